/*
 * Finds which of five known extensions a file name contains, trying them in table order with the
 * case as written; a name with none of them is Unknown.
 */
#include "battle/effects/EffectFiles.h"

#include <utility>

EffectFile GetEffectFileKind(std::string_view fileName) {
    constexpr std::pair<std::string_view, EffectFile> kExtensions[] = {
        {".nani", EffectFile::Animation},      {".nact", EffectFile::Action},   {".nspr", EffectFile::Sheet},
        {".sgpar", EffectFile::ParticleGroup}, {".spar", EffectFile::Particle},
    };
    for (const auto& [extension, kind] : kExtensions) {
        if (fileName.find(extension) != std::string_view::npos) return kind;
    }
    return EffectFile::Unknown;
}
