/*
 * Keeps a picture either in an image of its own or as a place on a shared page. Whether a page is
 * set decides which: reads, pastes and fractions are then shifted by the place's origin and go to
 * the page. Both ways of changing the source give up the old place first.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/Gpu.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

Texture::Texture() = default;

Texture::Texture(Image image) : m_image(std::move(image)) {}

Texture::~Texture() {
    leavePage();
}

void Texture::setImage(Image image) {
    leavePage();
    m_image = std::move(image);
    m_uploaded.reset();
}

void Texture::showFromPage(Texture* page, const Rect& area, const Rect& pixels) {
    // Must come before the new area is stored, because the old one is what gets handed back.
    leavePage();
    m_image = Image();
    m_uploaded.reset();
    m_page = page;
    m_pageArea = area;
    m_pagePixels = pixels;
}

void Texture::leavePage() {
    if (!m_page) return;
    // The atlas may drop the page during this call, so the reference held here is let go only
    // afterwards.
    TextureAtlas::instance().release(*m_page, m_pageArea);
    m_page.reset();
}

Color4 Texture::getPixel(int x, int y) const {
    if (!m_page) return m_image.getPixel(x, y);
    return m_page->getPixel(static_cast<int>(m_pagePixels.minX()) + x, static_cast<int>(m_pagePixels.minY()) + y);
}

Size Texture::getSize() const {
    return m_page ? m_pagePixels.size : Size(m_image.getWidth(), m_image.getHeight());
}

void Texture::paste(const Image& part, int x, int y) {
    if (m_page) {
        m_page->paste(part, static_cast<int>(m_pagePixels.minX()) + x, static_cast<int>(m_pagePixels.minY()) + y);
        return;
    }
    for (int row = 0; row < part.getHeight(); ++row) {
        std::ranges::copy(part.getRow(row), m_image.getRow(y + row).subspan(x * Image::kBytesPerPixel).begin());
    }
    // Only the rows from y up to, not including, y plus the part's height are marked as changed.
    if (m_uploaded) m_uploaded->invalidateRows(y, y + part.getHeight());
}

Rect Texture::toFractions(const Rect& pixels) const {
    const Size whole = m_page ? m_page->getSize() : getSize();
    // On a page 2048 wide, x 511 of a picture placed at 513 gives 1024 / 2048 = 0.5.
    const Vec2 origin = m_page ? m_pagePixels.origin + pixels.origin : pixels.origin;
    return {origin.x / whole.width, origin.y / whole.height, pixels.size.width / whole.width,
            pixels.size.height / whole.height};
}

}  // namespace engine
