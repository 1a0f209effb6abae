/*
 * Draws batches of textured quads with OpenGL and keeps the uploaded copies of the textures up to
 * date. beginFrame resets the state and clears; each draw then goes out under the program, scissor
 * and stencil test that the last setScissor, editStencil or clipToStencil left in force. Stencil
 * values count how deeply a pixel is masked: editStencil sets up drawing that changes them and no
 * colour, and clipToStencil confines later drawing to one level. Changed rows of an image are only
 * noted by invalidateRows and are uploaded when the texture is next bound.
 */
#include "engine/render/Gpu.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexturePoint, kColor };

constexpr std::array<GLushort, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};
constexpr GLuint kAllStencilBits = 0xFF;

// Maps 0 to visibleSize onto OpenGL's -1 to 1: with a width of 480, x = 360 gives 0.75 * 2 - 1 =
// 0.5.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 color;
    uniform vec2 visibleSize;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position / visibleSize * 2.0 - 1.0, 0.0, 1.0);
        point = texturePoint;
        tint = color;
    })";

constexpr const char* kPlainShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 point;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, point) * tint; })";

// A discarded pixel leaves the stencil alone too, so a mask takes the picture's shape. Alpha equal
// to the threshold is discarded: at 0, the wholly clear pixels go.
constexpr const char* kAlphaTestedShader = R"(
    precision highp float;
    uniform sampler2D picture;
    uniform float alphaThreshold;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, point) * tint;
        if (gl_FragColor.a <= alphaThreshold) discard;
    })";

void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

std::string LinkLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(length, '\0');
    // The length asked for counts the closing zero; this call overwrites it with the length
    // without, to which the log is then cut.
    glGetProgramInfoLog(program, length, &length, log.data());
    log.resize(length);
    return log;
}

void SetColorWrites(GLboolean on) {
    glColorMask(on, on, on, on);
}

}  // namespace

GpuTexture::GpuTexture(const Image& image, std::weak_ptr<const void> context) : m_context(std::move(context)) {
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getRow(0).data());
}

GpuTexture::~GpuTexture() {
    // A name from a lost context is void, and a new context may have given it to another texture.
    if (!isLost()) glDeleteTextures(1, &m_name);
}

void GpuTexture::invalidateRows(int begin, int end) {
    // The end row is not included. Rows 10 to 20 and then 40 to 50 become 10 to 50; when nothing
    // is stale the new begin is taken alone, as the old one would widen the upload.
    m_staleBegin = m_staleBegin < m_staleEnd ? std::min(m_staleBegin, begin) : begin;
    m_staleEnd = std::max(m_staleEnd, end);
}

void GpuTexture::bind(const Image& image) {
    glBindTexture(GL_TEXTURE_2D, m_name);
    if (m_staleBegin >= m_staleEnd) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, image.getWidth(), m_staleEnd - m_staleBegin, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.getRow(m_staleBegin).data());
    m_staleBegin = m_staleEnd = 0;
}

Gpu::Program::Program(const char* fragmentShader) : m_name(glCreateProgram()) {
    AttachShader(m_name, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(m_name, GL_FRAGMENT_SHADER, fragmentShader);
    // Takes effect at the link, so it must come first. Both programs share these numbers, which
    // lets the constructor of Gpu enable the arrays once.
    glBindAttribLocation(m_name, kPosition, "position");
    glBindAttribLocation(m_name, kTexturePoint, "texturePoint");
    glBindAttribLocation(m_name, kColor, "color");
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refused a shader: " + LinkLog(m_name));
    m_visibleSize = glGetUniformLocation(m_name, "visibleSize");
    m_alphaThreshold = glGetUniformLocation(m_name, "alphaThreshold");
}

Gpu::Program::~Program() {
    glDeleteProgram(m_name);
}

void Gpu::Program::use(Size visibleSize, float alphaThreshold) const {
    glUseProgram(m_name);
    glUniform2f(m_visibleSize, visibleSize.width, visibleSize.height);
    // The plain shader has no such uniform; its location is then -1, which OpenGL ignores.
    glUniform1f(m_alphaThreshold, alphaThreshold);
}

Gpu::Gpu() : m_plain(kPlainShader), m_alphaTested(kAlphaTestedShader) {
    for (const GLuint attribute : {kPosition, kTexturePoint, kColor}) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Gpu::beginFrame(Size frameSize, Size visibleSize) {
    m_visibleSize = visibleSize;
    glViewport(0, 0, static_cast<GLsizei>(frameSize.width), static_cast<GLsizei>(frameSize.height));
    setScissor(std::nullopt);
    // glClear obeys the scissor and the colour mask, so what the last frame left is undone before
    // it. This also hands the new visible size to the plain program.
    clipToStencil(0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::draw(Texture& texture, Blend blend, std::span<const Quad> quads) {
    const std::size_t indexCount = quads.size() * kQuadTriangles.size();
    // The list only grows and serves later calls. The fourth quad gets 12, 13, 14, 12, 14, 15;
    // 16-bit indices reach 65536 vertices, so one call can hold 16384 quads at most.
    while (m_indices.size() < indexCount) {
        const std::size_t firstVertex = m_indices.size() / kQuadTriangles.size() * Quad().size();
        for (const GLushort corner : kQuadTriangles) m_indices.push_back(static_cast<GLushort>(firstVertex + corner));
    }

    bind(texture);
    glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
    // Needs at least one quad. OpenGL reads the vertices straight from this memory during
    // glDrawElements, so they may be overwritten once that returns.
    const Vertex& first = quads.front().front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texture);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, m_indices.data());
}

void Gpu::bind(Texture& texture) {
    if (!texture.m_uploaded || texture.m_uploaded->isLost()) {
        texture.m_uploaded = std::make_unique<GpuTexture>(texture.getImage(), m_lifetime);
    }
    texture.m_uploaded->bind(texture.getImage());
}

Image Gpu::readPixels(Size frameSize) const {
    const int width = static_cast<int>(frameSize.width);
    const int height = static_cast<int>(frameSize.height);
    Image image(width, height);
    if (image.isEmpty()) return image;

    // Blending leaves any alpha in the frame, which the screen ignores and a saved picture would not.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    // Writes the alpha of 1 that beginFrame put into the clear colour.
    glClear(GL_COLOR_BUFFER_BIT);
    SetColorWrites(GL_TRUE);
    // OpenGL counts rows from the bottom.
    for (int y = 0; y < height; ++y) {
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.getRow(y).data());
    }
    return image;
}

void Gpu::finish() const {
    glFinish();
}

void Gpu::setScissor(const std::optional<Rect>& area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    // Rounding the edges, not the size, keeps neighbouring areas from overlapping or leaving a gap.
    const auto round = [](float edge) { return static_cast<GLint>(std::lround(edge)); };
    const GLint left = round(area->minX());
    const GLint bottom = round(area->minY());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, round(area->maxX()) - left, round(area->maxY()) - bottom);
}

// Raise adds one where the value equals level, Lower subtracts one there, and Flatten sets every
// higher value back to level. At level 1, Raise turns 1 into 2; a second quad over the same pixel
// finds 2 and leaves it, so overlaps count once.
void Gpu::editStencil(StencilEdit edit, int level, float alphaThreshold) {
    SetColorWrites(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // OpenGL compares level with the stored value in this order, so GL_LESS passes where the
    // stored value is higher.
    glStencilFunc(edit == StencilEdit::Flatten ? GL_LESS : GL_EQUAL, level, kAllStencilBits);
    switch (edit) {
        case StencilEdit::Raise: glStencilOp(GL_KEEP, GL_KEEP, GL_INCR); break;
        case StencilEdit::Lower: glStencilOp(GL_KEEP, GL_KEEP, GL_DECR); break;
        case StencilEdit::Flatten: glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE); break;
    }
    (alphaThreshold < Renderer::kNoAlphaTest ? m_alphaTested : m_plain).use(m_visibleSize, alphaThreshold);
}

// Ends an edit of the stencil as well, by restoring the colour writes and the plain program. At
// level 0 nothing is clipped; otherwise only pixels whose value is exactly level are drawn.
void Gpu::clipToStencil(int level) {
    SetColorWrites(GL_TRUE);
    m_plain.use(m_visibleSize);
    if (level == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, level, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
