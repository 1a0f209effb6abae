// A picture that can be drawn. It reaches the graphics driver when it is first drawn, so it needs no window before.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class GpuTexture;

// May be subclassed. It is empty, and draws nothing, until it is given an image.
class Texture : public Ref {
public:
    Texture();
    explicit Texture(Image image);
    ~Texture() override;

    void setImage(Image image);
    // Overwrites the part whose top-left pixel is (x, y). It must lie inside the texture.
    void paste(const Image& part, int x, int y);

    const Image& getImage() const { return m_image; }
    bool isEmpty() const { return m_image.isEmpty(); }
    // In pixels.
    Size getSize() const { return {m_image.getWidth(), m_image.getHeight()}; }
    // A rectangle of pixels as fractions of the texture, which must not be empty.
    Rect toFractions(const Rect& pixels) const;

private:
    friend class Gpu;

    Image m_image;
    std::unique_ptr<GpuTexture> m_uploaded;
};

}  // namespace engine
