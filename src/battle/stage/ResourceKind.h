// What a resource file holds, told by the extension in its name.
#pragma once

#include <string_view>
#include <utility>

// A fixed table pairs each extension with a kind, and a name that holds none of them, the empty
// name included, is Unknown.
enum class ResourceKind { Unknown, Animation, Action, Particle, ParticleGroup, Sheet, Sound };

constexpr ResourceKind GetResourceKind(std::string_view fileName) {
    constexpr std::pair<std::string_view, ResourceKind> kExtensions[] = {
        {".nani", ResourceKind::Animation},      {".nact", ResourceKind::Action}, {".spar", ResourceKind::Particle},
        {".sgpar", ResourceKind::ParticleGroup}, {".nspr", ResourceKind::Sheet},  {".ogg", ResourceKind::Sound},
    };
    for (const auto& [extension, kind] : kExtensions) {
        // The extension may stand anywhere in the name, so "a.ogg.bak" is still Sound; case
        // matters, so "a.OGG" is Unknown.
        if (fileName.find(extension) != std::string_view::npos) return kind;
    }
    return ResourceKind::Unknown;
}
