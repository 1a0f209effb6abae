// A layer that is filled with the node's colour at the node's opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    // As large as the visible screen, and by default clear.
    explicit ColorLayer(Color4 color = {});
    ColorLayer(Color4 color, Size size);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
