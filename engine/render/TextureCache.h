// Shares textures by key, usually their file's name, and decodes images, at once or in the background.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Main thread only. A file that is missing or is no image is reported on the diagnostic channel and is not cached.
class TextureCache {
public:
    // Part of a file. The default is all of it.
    struct FileRange {
        std::size_t offset = 0;
        std::optional<std::size_t> size;
    };
    using Completion = std::function<void(Texture*)>;

    static TextureCache& instance();
    ~TextureCache();

    // Null when nothing is cached under the key.
    Texture* find(std::string_view key) const;

    // The cached texture of the file, else a new one; null on failure.
    Texture* load(const std::string& file);
    // The same in the background. `done` runs once, in a later frame, also when the texture was cached.
    void loadAsync(const std::string& file, Completion done);

    // These give the caller's own texture its image and then cache it under `key`.
    bool fillFromFile(Texture& texture, const std::string& key, const std::string& file);
    bool fillFromBytes(Texture& texture, const std::string& key, std::span<const std::uint8_t> bytes);
    // The key is `file`. The texture is held until `done` has run, once, in a later frame; after a failure `done`
    // gets it still empty.
    void fillAsync(Texture& texture, const std::string& file, FileRange range, Completion done);

    // Blocks until the background has nothing left to decode, so that the next frame runs every completion.
    void waitForBackground();

    // Drops the textures that only the cache holds.
    void removeUnused();

private:
    class Decoder;
    using Delivery = std::function<void(std::optional<Image>)>;

    TextureCache();

    bool store(Texture& texture, const std::string& key, std::optional<Image> image);
    void decodeInBackground(const std::string& file, FileRange range, Delivery delivery);
    void deliverOldest(std::optional<Image> image);

    std::map<std::string, Retained<Texture>, std::less<>> m_textures;
    // They hold counted objects, so they never leave the main thread.
    std::deque<Delivery> m_deliveries;
    std::unique_ptr<Decoder> m_decoder;
};

}  // namespace engine
