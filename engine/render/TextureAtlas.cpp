#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Pixels of the picture's own edge around it, so that filtering at its edge never reaches a neighbour.
constexpr int kRim = 1;
// A row is taken for a picture of at least this share of its height.
constexpr float kMinRowFill = 0.7f;

struct Area {
    int x;
    int y;
    int width;
    int height;

    Rect toRect() const { return {x, y, width, height}; }
};

// The picture with its edge pixels repeated around it.
Image WithRim(const Image& picture) {
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    Image framed(width + 2 * kRim, height + 2 * kRim);
    for (int y = 0; y < framed.getHeight(); ++y) {
        const int fromY = std::clamp(y - kRim, 0, height - 1);
        std::ranges::copy(picture.getRow(fromY), framed.getRow(y).subspan(kRim * Image::kBytesPerPixel).begin());
        for (int x = 0; x < kRim; ++x) {
            framed.setPixel(x, y, picture.getPixel(0, fromY));
            framed.setPixel(kRim + width + x, y, picture.getPixel(width - 1, fromY));
        }
    }
    return framed;
}

}  // namespace

// Filled in rows, each as high as the first picture in it. A freed place is cut to fit the next picture.
class TextureAtlas::Page {
public:
    Page() : m_texture(Make<Texture>(Image(kPageSide, kPageSide))) {}

    Texture& getTexture() const { return *m_texture; }

    bool isEmpty() const { return m_placesTaken == 0; }

    std::optional<Area> take(int width, int height) {
        std::optional<Area> area = takeNew(width, height);
        if (area) ++m_placesTaken;
        return area;
    }

    void release(const Rect& area) {
        --m_placesTaken;
        m_free.push_back({static_cast<int>(area.minX()), static_cast<int>(area.minY()),
                          static_cast<int>(area.size.width), static_cast<int>(area.size.height)});
    }

private:
    struct Row {
        int y;
        int height;
        int used;
    };

    std::optional<Area> takeNew(int width, int height) {
        if (const std::optional<Area> reused = takeFree(width, height)) return reused;
        for (Row& row : m_rows) {
            if (row.height >= height && height >= row.height * kMinRowFill && row.used + width <= kPageSide) {
                const Area area{row.used, row.y, width, row.height};
                row.used += width;
                return area;
            }
        }
        if (m_rowsEnd + height > kPageSide) return std::nullopt;
        m_rows.push_back({m_rowsEnd, height, width});
        m_rowsEnd += height;
        return Area{0, m_rows.back().y, width, height};
    }

    // The smallest free place that fits; what the picture leaves of it to the right and below is free again.
    std::optional<Area> takeFree(int width, int height) {
        const auto fits = [&](const Area& area) { return area.width >= width && area.height >= height; };
        auto best = m_free.end();
        for (auto place = m_free.begin(); place != m_free.end(); ++place) {
            if (fits(*place) && (best == m_free.end() || place->width * place->height < best->width * best->height)) {
                best = place;
            }
        }
        if (best == m_free.end()) return std::nullopt;
        const Area place = *best;
        m_free.erase(best);
        // The cut runs along the longer leftover, which keeps the larger of the two pieces whole.
        const int right = place.width - width;
        const int below = place.height - height;
        const bool cutAcross = right > below;
        if (right > 0) m_free.push_back({place.x + width, place.y, right, cutAcross ? place.height : height});
        if (below > 0) m_free.push_back({place.x, place.y + height, cutAcross ? width : place.width, below});
        return Area{place.x, place.y, width, height};
    }

    const Retained<Texture> m_texture;
    std::vector<Row> m_rows;
    int m_rowsEnd = 0;
    std::vector<Area> m_free;
    int m_placesTaken = 0;
};

TextureAtlas& TextureAtlas::instance() {
    // Never destroyed, because static textures leave their places while the process exits.
    static TextureAtlas& atlas = *new TextureAtlas;
    return atlas;
}

TextureAtlas::TextureAtlas() = default;

TextureAtlas::~TextureAtlas() = default;

bool TextureAtlas::place(Texture& texture, const Image& picture) {
    if (picture.isEmpty() || picture.getWidth() > kMaxPictureSide || picture.getHeight() > kMaxPictureSide)
        return false;
    const int width = picture.getWidth() + 2 * kRim;
    const int height = picture.getHeight() + 2 * kRim;

    std::optional<Area> area;
    Page* page = nullptr;
    for (const std::unique_ptr<Page>& candidate : m_pages) {
        if ((area = candidate->take(width, height))) {
            page = candidate.get();
            break;
        }
    }
    if (!page) {
        page = m_pages.emplace_back(std::make_unique<Page>()).get();
        area = page->take(width, height);
    }

    page->getTexture().paste(WithRim(picture), area->x, area->y);
    const Rect pixels(area->x + kRim, area->y + kRim, picture.getWidth(), picture.getHeight());
    texture.showFromPage(&page->getTexture(), area->toRect(), pixels);
    return true;
}

void TextureAtlas::release(const Texture& page, const Rect& area) {
    const auto owner =
        std::ranges::find(m_pages, &page, [](const auto& candidate) { return &candidate->getTexture(); });
    if (owner == m_pages.end()) return;
    (*owner)->release(area);
    // Its pixels go with it, once the last texture on it has gone.
    if ((*owner)->isEmpty()) m_pages.erase(owner);
}

}  // namespace engine
