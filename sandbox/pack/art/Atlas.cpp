#include "sandbox/pack/art/Atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Image.h"

namespace pack {
namespace {

constexpr int kMaxSide = 4096;
// Each frame's outermost pixels are repeated around it, so that a stretched frame takes in nothing of its neighbours.
constexpr int kBorder = 1;

engine::Image Rasterise(const SheetFrame& frame) {
    const auto* svg = reinterpret_cast<const std::uint8_t*>(frame.svg.data());
    std::optional<engine::Image> picture =
        engine::Image::decode({svg, frame.svg.size()}, engine::Image::Alpha::AsStored);
    if (!picture) throw PackError(frame.place, "the frame is not a drawable SVG image");
    return *std::move(picture);
}

void PasteWithBorder(const engine::Image& picture, engine::Image& image, Atlas::Spot spot) {
    // The corners first, then the sides, then the picture itself: each covers all but the rim of the ones before.
    constexpr Atlas::Spot kShifts[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
    for (const auto [x, y] : kShifts) image.paste(picture, spot.x + x * kBorder, spot.y + y * kBorder);
}

}  // namespace

// Shelves, filled from the tallest frame down, in an image that comes out roughly square.
Atlas::Atlas(const Sheet& sheet) : m_Place(sheet.place) {
    std::vector<Picture*> pictures;
    double area = 0;
    for (const auto& [index, frame] : sheet.frames) {
        const auto [entry, isNew] = m_Pictures.emplace(frame.svg, Picture{&frame, {}});
        if (!isNew) continue;
        pictures.push_back(&entry->second);
        area += (frame.width + 2 * kBorder) * (frame.height + 2 * kBorder);
    }
    std::ranges::stable_sort(pictures, std::greater(), [](const Picture* picture) { return picture->frame->height; });

    const int shelfLength = std::min(kMaxSide, static_cast<int>(std::sqrt(2 * area)));
    Spot next;
    for (Picture* picture : pictures) {
        const int width = picture->frame->width + 2 * kBorder;
        if (next.x > 0 && next.x + width > shelfLength) next = {0, m_nHeight};
        picture->spot = {next.x + kBorder, next.y + kBorder};
        next.x += width;
        m_nWidth = std::max(m_nWidth, next.x);
        m_nHeight = std::max(m_nHeight, next.y + picture->frame->height + 2 * kBorder);
    }
    if (m_nHeight > kMaxSide) throw PackError(m_Place, "the frames do not fit into one image");
}

Bytes Atlas::DrawPng() const {
    engine::Image image(m_nWidth, m_nHeight);
    for (const auto& [svg, picture] : m_Pictures) PasteWithBorder(Rasterise(*picture.frame), image, picture.spot);
    Bytes png = image.encodePng();
    if (png.empty()) throw PackError(m_Place, "the image could not be written");
    return png;
}

}  // namespace pack
