// A picture that can be drawn. It reaches the graphics driver when it is first drawn, so it needs no window before.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class GpuTexture;

// May be subclassed. It is empty, and draws nothing, until it is given an image, or a place on a shared page of the
// atlas, which then holds its pixels.
class Texture : public Ref {
public:
    Texture();
    explicit Texture(Image image);
    ~Texture() override;

    // Also leaves its place on a shared page.
    void setImage(Image image);
    // Overwrites the part whose top-left pixel is (x, y). It must lie inside the texture.
    void paste(const Image& part, int x, int y);

    // Empty for a texture on a shared page: `getPixel` reads either kind.
    const Image& getImage() const { return m_image; }
    Color4 getPixel(int x, int y) const;
    bool isEmpty() const { return !m_page && m_image.isEmpty(); }
    // In pixels.
    Size getSize() const;
    // A rectangle of its pixels as fractions of what is drawn for it (see `getDrawn`). It must not be empty.
    Rect toFractions(const Rect& pixels) const;
    // The texture that the graphics driver draws: this one, or the shared page that it lies on.
    Texture& getDrawn() { return m_page ? *m_page : *this; }

private:
    friend class Gpu;
    friend class TextureAtlas;

    // From now on it shows `pixels` of the page, and holds `area` there until it leaves.
    void showFromPage(Texture* page, const Rect& area, const Rect& pixels);
    void leavePage();

    Image m_image;
    std::unique_ptr<GpuTexture> m_uploaded;
    Retained<Texture> m_page;
    Rect m_pageArea;
    Rect m_pagePixels;
};

}  // namespace engine
