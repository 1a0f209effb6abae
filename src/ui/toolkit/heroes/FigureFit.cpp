/*
 * Measures what a figure draws, in world space, and shrinks the figure about its feet until that
 * fits the frame.
 */
#include "ui/toolkit/heroes/FigureFit.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

engine::Rect DrawnBox(const engine::Node& node) {
    engine::Rect box;
    bool any = false;
    // The lambda takes itself as a parameter so that it can recurse.
    const auto visit = [&](const auto& self, const engine::Node& at) -> void {
        // A hidden node ends the walk for its whole subtree.
        if (!at.isVisible()) return;
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&at);
        if (sprite && sprite->getTexture() && at.getContentSize().width > 0 && at.getContentSize().height > 0) {
            const engine::Rect own = at.getWorldBoundingBox();
            // The first sprite replaces the initial box, which is no measurement and must not be
            // united with real ones.
            box = any ? box.united(own) : own;
            any = true;
        }
        for (const auto& child : at.getChildren()) self(self, *child);
    };
    visit(visit, node);
    return box;
}

float FitScale(const engine::Rect& frame, engine::Vec2 feet, const engine::Rect& drawn) {
    float scale = 1;
    // Each side that the figure passes limits the scale to the room between the feet and that side of the frame.
    const auto limit = [&scale](float room, float reach) {
        // A room of 80 and a reach of 100 give 0.8; the smallest result of the three sides wins.
        // Feet outside the frame give 0.
        if (reach > room && reach > 0) scale = std::min(scale, std::max(room, 0.0f) / reach);
    };
    limit(feet.x - frame.minX(), feet.x - drawn.minX());
    limit(frame.maxX() - feet.x, drawn.maxX() - feet.x);
    limit(frame.maxY() - feet.y, drawn.maxY() - feet.y);
    return scale;
}

void FitInFrame(engine::Node& figure, const engine::Node& frame) {
    // Must precede the measuring, or an earlier fit would shrink the measured box.
    figure.setScale(1);
    const engine::Rect drawn = DrawnBox(figure);
    if (drawn.size.width <= 0 || drawn.size.height <= 0) return;
    const engine::Vec2 feet = figure.getWorldPosition();
    figure.setScale(FitScale(frame.getWorldBoundingBox(), feet, drawn));
}
