// Gathers the pictures of many small files onto a few shared pages, so that sprites cut from different sheets, and
// the bars and shapes drawn between them, share one draw call.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Main thread only. The place of a texture that is freed or given another image is free for the next picture that
// fits it, and a page goes when nothing lies on it any more.
class TextureAtlas {
public:
    static constexpr int kPageSide = 2048;
    // A larger picture keeps a texture of its own.
    static constexpr int kMaxPictureSide = kPageSide / 2 - 2;

    // Usable at any time, also from the destructor of a static texture.
    static TextureAtlas& instance();

    // Copies the picture onto a page, with a rim of its edge pixels around it, and makes `texture` show it from
    // there. False, with nothing changed, for a picture that is empty or too large.
    bool place(Texture& texture, const Image& picture);
    int getPageCount() const { return static_cast<int>(m_pages.size()); }

private:
    class Page;
    friend class Texture;

    TextureAtlas();
    ~TextureAtlas();

    // Called by the texture that leaves `area`, rim included.
    void release(const Texture& page, const Rect& area);

    std::vector<std::unique_ptr<Page>> m_pages;
};

}  // namespace engine
