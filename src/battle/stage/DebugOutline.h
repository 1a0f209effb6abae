// For looking into a battle while working on it. The game itself draws no outlines.
#pragma once

#include "engine/render/Renderer.h"

// `box` is in the world.
inline void DrawDebugOutline(engine::Renderer& renderer, const engine::Rect& box, engine::Color4F color) {
    constexpr float kLine = 1;
    const auto [width, height] = box.size;
    const engine::Rect edges[] = {{box.minX(), box.minY(), width, kLine},
                                  {box.minX(), box.maxY() - kLine, width, kLine},
                                  {box.minX(), box.minY(), kLine, height},
                                  {box.maxX() - kLine, box.minY(), kLine, height}};
    for (const engine::Rect& edge : edges) renderer.fillRect(edge, {}, color);
}
