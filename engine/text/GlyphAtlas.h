// Packs many small pictures into few textures, so that text of all sizes can share a draw call.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
public:
    struct Slot {
        // Null for a picture that is empty or larger than a page.
        Retained<Texture> page;
        Rect pixels;
    };

    // A page lives for as long as one of its slots does.
    Slot add(const Image& picture);
    int getPagesOpened() const { return m_pagesOpened; }

private:
    Retained<Texture> m_page;
    int m_pagesOpened = 0;
    // The page is filled in rows, each as high as its highest picture.
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

}  // namespace engine
