/*
 * Places each picture to the right of the last, and turns to a new row, then a new page, when room
 * runs out; a page once left gets no more pictures.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;

}  // namespace

GlyphAtlas::Slot GlyphAtlas::add(const Image& picture) {
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    if (picture.isEmpty() || width > kPageSide || height > kPageSide) return {};

    // The row is ended before the page check, so that `m_y` there is the row the picture will
    // really use.
    if (m_x + width > kPageSide) {
        m_y += m_rowHeight;
        m_x = m_rowHeight = 0;
    }
    if (!m_page || m_y + height > kPageSide) {
        m_page = Make<Texture>(Image(kPageSide, kPageSide));
        ++m_pagesOpened;
        m_x = m_y = m_rowHeight = 0;
    }

    const Slot slot{m_page, {m_x, m_y, width, height}};
    m_page->paste(picture, m_x, m_y);
    m_x += width;
    m_rowHeight = std::max(m_rowHeight, height);
    return slot;
}

}  // namespace engine
