// Turns what the nodes draw into as few draw calls as the picture allows.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Blend.h"
#include "engine/render/Image.h"

namespace engine {

class Gpu;
class Node;
class Texture;

struct Vertex {
    // In the world.
    Vec2 position;
    // A fraction of the texture, y down.
    Vec2 texture;
    // Multiplies the texture as it is: see `Premultiplied`.
    Color4 color;
};

// Bottom-left, bottom-right, top-right, top-left.
using Quad = std::array<Vertex, 4>;

// Channel by channel, with 255 as 1.
Color4 Modulate(Color4 color, Color4 factor);
Color4 Premultiplied(Color4 color);
// Channels outside 0 to 1 are clamped.
Color4 ToBytes(Color4F color);

// `area` shows `picture`, which is given in fractions of the texture; a negative width or height mirrors it.
Quad MakeQuad(const Rect& area, const Transform& toWorld, const Rect& picture, Color4 vertexColor);

// Quads with the same texture, blend and clip share a draw call. They do so even when others were drawn in between,
// provided they do not overlap those, so a row of captioned buttons costs two calls and not two a button.
class Renderer {
public:
    // At this threshold a mask's transparent pixels count as well.
    static constexpr float kNoAlphaTest = 1;

    // Needs a current OpenGL ES 2 context, which must outlive it.
    Renderer();
    ~Renderer();

    // Clears `frameSize` pixels to black and stretches the world rectangle (0, 0, visibleSize) over them.
    void beginFrame(Size frameSize, Size visibleSize);
    void endFrame();
    // What has been drawn since `beginFrame`.
    Image readPixels();
    // Waits until the driver has drawn all that it was given.
    void finish();
    // Since `beginFrame`; complete after `endFrame`.
    int getDrawCalls() const { return m_drawCalls; }

    void drawQuads(Texture& texture, Blend blend, std::span<const Quad> quads);
    // The colour is premultiplied only for a blend whose source factor does not apply the alpha itself.
    void fillRect(const Rect& area, const Transform& toWorld, Color4F color, Blend blend = kBlendNormal);

    // Until the matching pop, drawing is kept inside `area` (in the world) and inside all enclosing scissors.
    void pushScissor(const Rect& area);
    void popScissor();
    // The area in force; nothing outside every push.
    std::optional<Rect> getScissor() const;

    // Until the matching pop, drawing is kept to where `mask` draws pixels whose alpha exceeds the threshold (or,
    // inverted, to everywhere else), within all enclosing stencils. The mask is not shown; null or hidden, it is empty.
    void pushStencil(Node* mask, const Transform& parentToWorld, float alphaThreshold = kNoAlphaTest,
                     bool inverted = false);
    void popStencil();

    // Pixels for one unit of the world.
    float getPixelScale() const { return m_pixelScale.y; }
    // Whether the transform shows a picture upright and one unit to a pixel.
    bool isPixelExact(const Transform& toWorld) const;
    // Moves the transform's origin to the nearest pixel corner, which keeps an unscaled picture sharp.
    Transform snapToPixel(Transform toWorld) const;

private:
    struct Batch {
        Retained<Texture> texture;
        Blend blend;
        Rect bounds;
        std::vector<Quad> quads;
    };

    Batch& batchFor(Texture& texture, Blend blend, const Rect& bounds);
    void flush();
    void cover(const Rect& area);
    void applyScissor();
    Rect getClipArea() const;

    std::unique_ptr<Gpu> m_gpu;
    Retained<Texture> m_white;
    Size m_frameSize;
    Size m_visibleSize;
    Vec2 m_pixelScale{1, 1};
    // Only the first `m_openBatches` are in use; the rest keep their memory for later frames.
    std::vector<Batch> m_batches;
    std::size_t m_openBatches = 0;
    std::vector<Rect> m_scissors;
    // For each stencil in force, the area in which it changed the stencil buffer.
    std::vector<std::optional<Rect>> m_stencils;
    // Around all that was drawn since the last stencil began.
    std::optional<Rect> m_drawnArea;
    int m_drawCalls = 0;
};

}  // namespace engine
