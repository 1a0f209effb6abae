#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color4 color, Size size) : ColorLayer(color) {
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    // Every screen is a clear layer, and a software renderer pays for each pixel whether it shows or not.
    if (getOpacity() == 0) return;
    renderer.fillRect({{}, getContentSize()}, toWorld, Color4F(Color4(getColor(), getOpacity())));
}

}  // namespace engine
