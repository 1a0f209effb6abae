#include "sandbox/pack/art/Atlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pack {
namespace {

constexpr int kMaxSide = 4096;
// Each frame's outermost pixels are repeated around it, so that a stretched frame takes in nothing of its neighbours.
constexpr int kBorder = 1;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Rasterise(const SheetFrame& frame) {
    const Stream source(SDL_RWFromConstMem(frame.svg.data(), static_cast<int>(frame.svg.size())), SDL_RWclose);
    Surface picture(IMG_LoadSVG_RW(source.get()), SDL_FreeSurface);
    if (!picture) throw PackError(frame.place, IMG_GetError());
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    return picture;
}

void PasteWithBorder(SDL_Surface& picture, SDL_Surface& image, Atlas::Spot spot) {
    // The corners first, then the sides, then the picture itself: each covers all but the rim of the ones before.
    constexpr Atlas::Spot kShifts[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
    for (const auto [x, y] : kShifts) {
        SDL_Rect target{spot.x + x * kBorder, spot.y + y * kBorder, 0, 0};
        SDL_BlitSurface(&picture, nullptr, &image, &target);
    }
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
    const Surface image(SDL_CreateRGBSurfaceWithFormat(0, m_nWidth, m_nHeight, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
    if (!image) throw PackError(m_Place, SDL_GetError());
    for (const auto& [svg, picture] : m_Pictures) PasteWithBorder(*Rasterise(*picture.frame), *image, picture.spot);

    // Even an image that does not compress at all stays below this.
    constexpr std::size_t kHeaderRoom = 1024;
    Bytes png(2 * static_cast<std::size_t>(image->pitch) * m_nHeight + kHeaderRoom);
    const Stream target(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (IMG_SavePNG_RW(image.get(), target.get(), 0) != 0) throw PackError(m_Place, IMG_GetError());
    png.resize(static_cast<std::size_t>(SDL_RWtell(target.get())));
    return png;
}

}  // namespace pack
