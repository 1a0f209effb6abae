/*
 * Collects quads into batches by texture and blend, and hands them to the Gpu only when flushed. A
 * batch does not record its clip, so a change of scissor or stencil flushes before the state
 * changes. Masks take the same path: pushStencil switches the Gpu to editing the stencil and
 * visits the mask node, whose quads come back through drawQuads. beginFrame must come first, since
 * the clip area and the pixel scale rest on its sizes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// How many batches a quad may jump to join an earlier one. It bounds the search, not the picture's correctness.
constexpr std::size_t kBatchLookBack = 16;
constexpr float kPixelExactTolerance = 0.001f;

// Needs at least one quad, which drawQuads makes sure of.
Rect BoundsOf(std::span<const Quad> quads) {
    Vec2 low = quads.front().front().position;
    Vec2 high = low;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Unlike `Rect::intersects`, edges that only touch do not count: they share no pixel.
bool Overlap(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// On a shared page, so that bars and panels join the pictures drawn around them.
Retained<Texture> MakeWhite() {
    const Image white(1, 1, kWhite);
    const auto texture = Make<Texture>();
    if (!TextureAtlas::instance().place(*texture, white)) texture->setImage(white);
    return texture;
}

}  // namespace

Color4 Modulate(Color4 color, Color4 factor) {
    // Adding half rounds to the nearest: 101 by 128 is 50.7 and gives 51, and a factor of 255
    // changes nothing.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + kOpaque / 2) / kOpaque); };
    return {times(color.r, factor.r), times(color.g, factor.g), times(color.b, factor.b), times(color.a, factor.a)};
}

Color4 ToBytes(Color4F color) {
    // A NaN fails the comparison and gives 0; 0.5 gives 128.
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * kOpaque + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color4 Premultiplied(Color4 color) {
    return Modulate(color, {color.a, color.a, color.a, kOpaque});
}

Quad MakeQuad(const Rect& area, const Transform& toWorld, const Rect& picture, Color4 vertexColor) {
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{toWorld.apply(Vec2(x, y)), {u, v}, vertexColor};
    };
    // The world's y goes up and the texture's goes down, so the bottom of the area takes the
    // picture's maxY.
    return {corner(area.minX(), area.minY(), picture.minX(), picture.maxY()),
            corner(area.maxX(), area.minY(), picture.maxX(), picture.maxY()),
            corner(area.maxX(), area.maxY(), picture.maxX(), picture.minY()),
            corner(area.minX(), area.maxY(), picture.minX(), picture.minY())};
}

Renderer::Renderer() : m_gpu(std::make_unique<Gpu>()), m_white(MakeWhite()) {}

// Defined here because unique_ptr needs the complete Gpu to delete it.
Renderer::~Renderer() = default;

void Renderer::beginFrame(Size frameSize, Size visibleSize) {
    m_frameSize = frameSize;
    m_visibleSize = visibleSize;
    // Neither side of visibleSize may be zero. 1080 pixels over 720 units give 1.5.
    m_pixelScale = {frameSize.width / visibleSize.width, frameSize.height / visibleSize.height};
    m_scissors.clear();
    m_stencils.clear();
    m_drawCalls = 0;
    m_gpu->beginFrame(frameSize, visibleSize);
}

void Renderer::endFrame() {
    flush();
}

Image Renderer::readPixels() {
    flush();
    return m_gpu->readPixels(m_frameSize);
}

void Renderer::finish() {
    flush();
    m_gpu->finish();
}

void Renderer::drawQuads(Texture& texture, Blend blend, std::span<const Quad> quads) {
    if (quads.empty() || texture.isEmpty()) return;
    const Rect bounds = BoundsOf(quads);
    // Quads outside the scissor are dropped here, and so do not widen m_drawnArea either.
    if (!Overlap(bounds, getClipArea())) return;

    std::vector<Quad>& batched = batchFor(texture.getDrawn(), blend, bounds).quads;
    batched.insert(batched.end(), quads.begin(), quads.end());
    m_drawnArea = m_drawnArea ? m_drawnArea->united(bounds) : bounds;
}

void Renderer::fillRect(const Rect& area, const Transform& toWorld, Color4F color, Blend blend) {
    const Color4 bytes = ToBytes(color);
    const Color4 vertexColor = blend.source == BlendFactor::SourceAlpha ? bytes : Premultiplied(bytes);
    const Quad quad = MakeQuad(area, toWorld, m_white->toFractions({0, 0, 1, 1}), vertexColor);
    drawQuads(*m_white, blend, {&quad, 1});
}

Renderer::Batch& Renderer::batchFor(Texture& texture, Blend blend, const Rect& bounds) {
    const std::size_t oldest = m_openBatches - std::min(m_openBatches, kBatchLookBack);
    // Goes back from the newest batch. The match is tested before the overlap, since quads within
    // a batch keep their order; passing over another batch that overlaps would draw the new quads
    // beneath it. With a button and its caption batched, a second button clear of that caption
    // joins the first.
    for (std::size_t index = m_openBatches; index > oldest; --index) {
        Batch& batch = m_batches[index - 1];
        if (batch.texture.get() == &texture && batch.blend == blend) {
            batch.bounds = batch.bounds.united(bounds);
            return batch;
        }
        if (Overlap(batch.bounds, bounds)) break;
    }

    if (m_openBatches == m_batches.size()) m_batches.emplace_back();
    // The slot may be an old one, emptied by flush. The reference holds only until the list of
    // batches grows again.
    Batch& batch = m_batches[m_openBatches++];
    batch.texture = &texture;
    batch.blend = blend;
    batch.bounds = bounds;
    return batch;
}

void Renderer::flush() {
    for (Batch& batch : std::span(m_batches).first(m_openBatches)) {
        // 40000 quads take three calls, of 16384, 16384 and 7232.
        for (std::span<const Quad> rest = batch.quads; !rest.empty(); ++m_drawCalls) {
            const std::size_t count = std::min(rest.size(), Gpu::kMaxQuadsPerCall);
            m_gpu->draw(*batch.texture, batch.blend, rest.first(count));
            rest = rest.subspan(count);
        }
        batch.quads.clear();
        batch.texture.reset();
    }
    m_openBatches = 0;
}

void Renderer::pushScissor(const Rect& area) {
    flush();
    // Cut to the enclosing area, so that the last entry alone is the whole clip.
    m_scissors.push_back(area.intersection(getClipArea()));
    applyScissor();
}

void Renderer::popScissor() {
    flush();
    m_scissors.pop_back();
    applyScissor();
}

std::optional<Rect> Renderer::getScissor() const {
    return m_scissors.empty() ? std::nullopt : std::optional(m_scissors.back());
}

void Renderer::applyScissor() {
    std::optional<Rect> area = getScissor();
    if (area) area = Transform::scaling(m_pixelScale.x, m_pixelScale.y).apply(*area);
    m_gpu->setScissor(area);
}

Rect Renderer::getClipArea() const {
    return m_scissors.empty() ? Rect({}, m_visibleSize) : m_scissors.back();
}

// A pixel's stencil value is the number of nested stencils that it lies within.
void Renderer::pushStencil(Node* mask, const Transform& parentToWorld, float alphaThreshold, bool inverted) {
    flush();
    const int level = static_cast<int>(m_stencils.size());
    m_drawnArea.reset();
    // Both ways leave the wanted pixels at level + 1. Inverted at level 1, the clip area's pixels
    // at 1 go up to 2, then those of the mask go back to 1.
    if (inverted) {
        m_gpu->editStencil(Gpu::StencilEdit::Raise, level);
        cover(getClipArea());
        m_gpu->editStencil(Gpu::StencilEdit::Lower, level + 1, alphaThreshold);
    } else {
        m_gpu->editStencil(Gpu::StencilEdit::Raise, level, alphaThreshold);
    }
    if (mask) mask->visit(*this, parentToWorld);
    // The mask's quads must go out while the edit is in force, or they would appear in the
    // picture.
    flush();
    // Empty when nothing was drawn into the stencil, and popStencil then has nothing to undo.
    m_stencils.push_back(m_drawnArea);
    m_gpu->clipToStencil(level + 1);
}

void Renderer::popStencil() {
    flush();
    // A scissor pushed since the matching push must be popped by now, or it would cut the cover
    // short and leave raised pixels behind.
    const std::optional<Rect> raised = m_stencils.back();
    m_stencils.pop_back();
    const int level = static_cast<int>(m_stencils.size());
    if (raised) {
        // A pixel wider, so that no rounding at the mask's edge leaves a trace.
        const Vec2 margin(1 / m_pixelScale.x, 1 / m_pixelScale.y);
        m_gpu->editStencil(Gpu::StencilEdit::Flatten, level);
        cover({raised->origin - margin, raised->size + Size(margin.x, margin.y) * 2});
    }
    m_gpu->clipToStencil(level);
}

void Renderer::cover(const Rect& area) {
    fillRect(area, {}, Color4F(kWhite));
    // Not left for later, since the callers change the stencil mode next.
    flush();
}

bool Renderer::isPixelExact(const Transform& toWorld) const {
    // The outer abs allows for rounding, the inner one lets mirrored pictures pass.
    const auto isOne = [](float scale) { return std::abs(std::abs(scale) - 1) < kPixelExactTolerance; };
    return toWorld.b == 0 && toWorld.c == 0 && isOne(toWorld.a * m_pixelScale.x) && isOne(toWorld.d * m_pixelScale.y);
}

// At two pixels a unit, 10.3 becomes 20.6 pixels, then 21, and comes back as 10.5.
Transform Renderer::snapToPixel(Transform toWorld) const {
    // Halves always go up, so that pictures a whole number of pixels apart stay so on both sides of zero.
    toWorld.tx = std::floor(toWorld.tx * m_pixelScale.x + 0.5f) / m_pixelScale.x;
    toWorld.ty = std::floor(toWorld.ty * m_pixelScale.y + 0.5f) / m_pixelScale.y;
    return toWorld;
}

}  // namespace engine
