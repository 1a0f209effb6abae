// Shows a sector of a sprite, like the hand of a clock that sweeps from twelve.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

// Takes the sprite's size and is anchored at its centre. The sprite is no child: only its picture and colour count.
class RadialTimer : public Node {
public:
    static constexpr float kFull = 100;

    explicit RadialTimer(Sprite* sprite);

    // From 0 (at first) to 100.
    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage);

    // The sector opens clockwise unless reversed.
    void setReverseDirection(bool reversed) { m_reversed = reversed; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const Retained<Sprite> m_sprite;
    float m_percentage = 0;
    bool m_reversed = false;
};

}  // namespace engine
