// Private to the engine: all that the renderer asks of OpenGL ES 2.
#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A texture's copy in the driver. It may outlive its context, as the textures of static objects do.
class GpuTexture {
public:
    GpuTexture(const Image& image, std::weak_ptr<const void> context);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    bool isLost() const { return m_context.expired(); }
    void invalidateRows(int begin, int end);
    // Also uploads the rows of `image` that have changed.
    void bind(const Image& image);

private:
    const std::weak_ptr<const void> m_context;
    GLuint m_name = 0;
    int m_staleBegin = 0;
    int m_staleEnd = 0;
};

class Gpu {
public:
    // The most that 16-bit indices reach.
    static constexpr std::size_t kMaxQuadsPerCall = 0x10000 / 4;

    enum class StencilEdit {
        // Pixels at the level go up one.
        Raise,
        // Pixels at the level go down one.
        Lower,
        // Pixels above the level go back to it.
        Flatten,
    };

    // Throws std::runtime_error when the driver refuses the shaders.
    Gpu();

    void beginFrame(Size frameSize, Size visibleSize);
    void draw(Texture& texture, Blend blend, std::span<const Quad> quads);
    Image readPixels(Size frameSize) const;
    // Until the driver has drawn all that it was given.
    void finish() const;

    // In pixels.
    void setScissor(const std::optional<Rect>& area);
    // Drawing now changes the stencil, and not the picture, wherever its alpha exceeds the threshold.
    void editStencil(StencilEdit edit, int level, float alphaThreshold = Renderer::kNoAlphaTest);
    // Drawing now shows where the stencil is at the level.
    void clipToStencil(int level);

private:
    class Program {
    public:
        explicit Program(const char* fragmentShader);
        ~Program();
        Program(const Program&) = delete;
        Program& operator=(const Program&) = delete;

        void use(Size visibleSize, float alphaThreshold = 0) const;

    private:
        const GLuint m_name;
        GLint m_visibleSize = -1;
        GLint m_alphaThreshold = -1;
    };

    void bind(Texture& texture);

    // Expires with the context, which tells the textures that their names are gone.
    const std::shared_ptr<const void> m_lifetime = std::make_shared<char>();
    const Program m_plain;
    // A program of its own, since a shader that may discard is slower even where it does not.
    const Program m_alphaTested;
    std::vector<GLushort> m_indices;
    Size m_visibleSize;
};

}  // namespace engine
