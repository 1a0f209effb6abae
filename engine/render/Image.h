// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), with premultiplied alpha unless
// decoded as they stand.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// Safe to use on any thread.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    // Textures want their alpha premultiplied; an image that is written out again keeps the file's colours.
    enum class Alpha { Premultiplied, AsStored };

    Image() = default;
    // Transparent.
    Image(int width, int height);
    Image(int width, int height, Color4 fill);

    // Reads a whole PNG, JPEG or SVG file. Nothing when the bytes are not an image.
    static std::optional<Image> decode(std::span<const std::uint8_t> file, Alpha alpha = Alpha::Premultiplied);
    bool savePng(const std::string& path) const;
    // The PNG file, in memory; empty when it could not be made.
    std::vector<std::uint8_t> encodePng() const;
    // Copies the picture's pixels over this image's, with its top left corner at x, y; what falls outside is cut off.
    void paste(const Image& picture, int x, int y);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_pixels.empty(); }

    Color4 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4 color);
    std::span<std::uint8_t> getRow(int y);
    std::span<const std::uint8_t> getRow(int y) const;

private:
    std::size_t offsetOf(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
