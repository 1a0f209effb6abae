#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>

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

// A texture wider or taller than this cannot be drawn on every device. The size that a file claims is checked before
// its pixels are made, since a few bytes can claim gigabytes of them.
constexpr int kMostSide = 4096;

struct Size {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

std::int64_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::int64_t value = 0;
    for (int index = 0; index < count; ++index) value = value << 8 | bytes[at + index];
    return value;
}

std::optional<Size> PngSize(std::span<const std::uint8_t> file) {
    // The signature, then the header chunk's length and name, then its width and height.
    constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr std::size_t kSizeAt = sizeof kStart, kSizeEnd = kSizeAt + 8;
    if (file.size() < kSizeEnd || !std::equal(std::begin(kStart), std::end(kStart), file.begin())) return std::nullopt;
    return Size{BigEndian(file, kSizeAt, 4), BigEndian(file, kSizeAt + 4, 4)};
}

// The first frame header, found by the lengths of the segments before it.
std::optional<Size> JpegSize(std::span<const std::uint8_t> file) {
    constexpr std::uint8_t kMark = 0xFF, kStartOfImage = 0xD8, kStartOfScan = 0xDA, kEndOfImage = 0xD9;
    if (file.size() < 2 || file[0] != kMark || file[1] != kStartOfImage) return std::nullopt;
    for (std::size_t at = 2; at + 4 <= file.size();) {
        if (file[at] != kMark) return std::nullopt;
        const std::uint8_t marker = file[at + 1];
        if (marker == kMark) {
            ++at;  // a fill byte
            continue;
        }
        // Markers without a length: a restart, or the temporary one.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) return std::nullopt;
        // C0 to CF are frame headers, but for the tables C4 and CC and the reserved C8.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // The length, the precision, then the height and the width.
            if (at + 9 > file.size()) return std::nullopt;
            return Size{BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
        }
        at += 2 + static_cast<std::size_t>(BigEndian(file, at + 2, 2));
    }
    return std::nullopt;
}

// The value of an attribute of the opening tag, matched as a whole word.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    const auto skipSpaces = [&tag](std::size_t at) { return std::min(tag.find_first_not_of(' ', at), tag.size()); };
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t value = skipSpaces(at + name.size());
        if (value == tag.size() || tag[value] != '=') continue;
        value = skipSpaces(value + 1);
        if (value == tag.size() || (tag[value] != '"' && tag[value] != '\'')) return std::nullopt;
        const std::size_t end = tag.find(tag[value], value + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(value + 1, end - value - 1);
    }
    return std::nullopt;
}

bool IsSide(double pixels) {
    return pixels > 0 && pixels <= kMostSide;
}

// A length in pixels, with no unit or "px"; anything else is not understood.
std::optional<double> Pixels(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view unit = text.substr(static_cast<std::size_t>(end - text.data()));
    if (error != std::errc() || !(unit.empty() || unit == "px") || !IsSide(value)) return std::nullopt;
    return value;
}

// The width and height of the outermost element, else those of its view box. The drawing is made at that size
// whatever its shapes say, so nothing larger is ever made.
std::optional<Size> SvgSize(std::span<const std::uint8_t> file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    const std::size_t start = text.find("<svg");
    const std::size_t end = text.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(start, end - start);
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    std::optional<double> across, down;
    if (width && height) {
        across = Pixels(*width);
        down = Pixels(*height);
    } else if (const auto box = Attribute(tag, "viewBox")) {
        std::string numbers(*box);
        std::ranges::replace(numbers, ',', ' ');
        std::istringstream in(numbers);
        double left = 0, top = 0, boxWidth = 0, boxHeight = 0;
        if (in >> left >> top >> boxWidth >> boxHeight && IsSide(boxWidth) && IsSide(boxHeight)) {
            across = boxWidth;
            down = boxHeight;
        }
    }
    if (!across || !down) return std::nullopt;
    return Size{static_cast<std::int64_t>(std::ceil(*across)), static_cast<std::int64_t>(std::ceil(*down))};
}

bool Fits(const std::optional<Size>& size) {
    return size && size->width > 0 && size->height > 0 && size->width <= kMostSide && size->height <= kMostSide;
}

// Only the three formats that the game's files come in are read, each at the size that its header claims.
SDL_Surface* Load(std::span<const std::uint8_t> file) {
    SDL_RWops* const bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!bytes) return nullptr;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> closing(bytes, SDL_RWclose);
    if (const auto size = PngSize(file)) return Fits(size) ? IMG_LoadPNG_RW(bytes) : nullptr;
    if (const auto size = JpegSize(file)) return Fits(size) ? IMG_LoadJPG_RW(bytes) : nullptr;
    if (!IMG_isSVG(bytes)) return nullptr;
    const std::optional<Size> size = SvgSize(file);
    if (!Fits(size)) return nullptr;
    return IMG_LoadSizedSVG_RW(bytes, static_cast<int>(size->width), static_cast<int>(size->height));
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
    const Surface decoded(Load(file));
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
