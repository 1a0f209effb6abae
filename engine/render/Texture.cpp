#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/Gpu.h"

namespace engine {

Texture::Texture() = default;

Texture::Texture(Image image) : m_image(std::move(image)) {}

Texture::~Texture() = default;

void Texture::setImage(Image image) {
    m_image = std::move(image);
    m_uploaded.reset();
}

void Texture::paste(const Image& part, int x, int y) {
    for (int row = 0; row < part.getHeight(); ++row) {
        std::ranges::copy(part.getRow(row), m_image.getRow(y + row).subspan(x * Image::kBytesPerPixel).begin());
    }
    if (m_uploaded) m_uploaded->invalidateRows(y, y + part.getHeight());
}

Rect Texture::toFractions(const Rect& pixels) const {
    const Size whole = getSize();
    return {pixels.minX() / whole.width, pixels.minY() / whole.height, pixels.size.width / whole.width,
            pixels.size.height / whole.height};
}

}  // namespace engine
