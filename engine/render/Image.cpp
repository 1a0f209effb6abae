#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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

// The surface only borrows the pixels, and saving does not write to them.
Surface BorrowPixels(const Image& image, const std::vector<std::uint8_t>& pixels) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), image.getWidth(), image.getHeight(), Image::kBytesPerPixel * 8,
        image.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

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

std::optional<Image> Image::decode(std::span<const std::uint8_t> file, Alpha alpha) {
    if (file.empty() || file.size() > std::numeric_limits<int>::max()) return std::nullopt;
    InitCodecs();
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    if (alpha == Alpha::AsStored) {
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            std::copy_n(row, image.getRow(y).size(), image.getRow(y).begin());
        }
        return image;
    }

    // SDL premultiplies only this format. It has its alpha in the same byte as ours, and the rest are treated alike.
    static_assert(std::endian::native == std::endian::little);
    constexpr Uint32 kAlphaLast = SDL_PIXELFORMAT_ARGB8888;
    SDL_PremultiplyAlpha(rgba->w, rgba->h, kAlphaLast, rgba->pixels, rgba->pitch, kAlphaLast, image.m_pixels.data(),
                         rgba->w * kBytesPerPixel);
    return image;
}

bool Image::savePng(const std::string& path) const {
    InitCodecs();
    const Surface surface = BorrowPixels(*this, m_pixels);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::vector<std::uint8_t> Image::encodePng() const {
    InitCodecs();
    const Surface surface = BorrowPixels(*this, m_pixels);
    if (!surface) return {};
    // Even an image that does not compress at all stays below this.
    constexpr std::size_t kHeaderRoom = 1024;
    std::vector<std::uint8_t> png(2 * m_pixels.size() + kHeaderRoom);
    if (png.size() > std::numeric_limits<int>::max()) return {};
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> target(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!target || IMG_SavePNG_RW(surface.get(), target.get(), 0) != 0) return {};
    png.resize(static_cast<std::size_t>(SDL_RWtell(target.get())));
    return png;
}

void Image::paste(const Image& picture, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + picture.m_width, m_width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + picture.m_height, m_height); ++row) {
        const std::span<const std::uint8_t> from = picture.getRow(row - y);
        std::copy(from.begin() + static_cast<std::ptrdiff_t>(picture.offsetOf(left - x, 0)),
                  from.begin() + static_cast<std::ptrdiff_t>(picture.offsetOf(right - x, 0)),
                  getRow(row).begin() + static_cast<std::ptrdiff_t>(offsetOf(left, 0)));
    }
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
