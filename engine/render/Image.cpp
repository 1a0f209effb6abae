#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <limits>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// SDL_image sets its codecs up on first use, which two threads must not do at once.
void InitCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(offsetOf(0, height)) {}

Image::Image(int width, int height, Color4 fill) : Image(width, height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) setPixel(x, y, fill);
    }
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> file) {
    if (file.empty() || file.size() > std::numeric_limits<int>::max()) return std::nullopt;
    InitCodecs();
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    // SDL premultiplies only this format. It has its alpha in the same byte as ours, and the rest are treated alike.
    static_assert(std::endian::native == std::endian::little);
    constexpr Uint32 kAlphaLast = SDL_PIXELFORMAT_ARGB8888;
    Image image(rgba->w, rgba->h);
    SDL_PremultiplyAlpha(rgba->w, rgba->h, kAlphaLast, rgba->pixels, rgba->pitch, kAlphaLast, image.m_pixels.data(),
                         rgba->w * kBytesPerPixel);
    return image;
}

bool Image::savePng(const std::string& path) const {
    InitCodecs();
    // The surface only borrows the pixels, and saving does not write to them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width,
                                                             m_height, kBytesPerPixel * 8, m_width * kBytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Color4 Image::getPixel(int x, int y) const {
    const std::size_t at = offsetOf(x, y);
    return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]};
}

void Image::setPixel(int x, int y, Color4 color) {
    const std::size_t at = offsetOf(x, y);
    m_pixels[at] = color.r;
    m_pixels[at + 1] = color.g;
    m_pixels[at + 2] = color.b;
    m_pixels[at + 3] = color.a;
}

std::span<std::uint8_t> Image::getRow(int y) {
    return std::span(m_pixels).subspan(offsetOf(0, y), offsetOf(m_width, 0));
}

std::span<const std::uint8_t> Image::getRow(int y) const {
    return std::span(m_pixels).subspan(offsetOf(0, y), offsetOf(m_width, 0));
}

std::size_t Image::offsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel;
}

}  // namespace engine
