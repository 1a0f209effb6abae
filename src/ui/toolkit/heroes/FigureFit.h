// Shrinking a standing figure so that all it draws stays inside the frame that hosts it.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The world box of every sprite with a picture below the node that its own subtree shows; empty when there is none.
engine::Rect DrawnBox(const engine::Node& node);

// The scale, at most 1, about the point `feet` at which `drawn` keeps inside `frame` on the left, right and top. What
// hangs below the feet is not counted: a figure stands on its frame's floor. All three in one space.
float FitScale(const engine::Rect& frame, engine::Vec2 feet, const engine::Rect& drawn);

// Scales the figure, standing on its position inside the frame node, so that what it draws now keeps inside the frame.
// A figure that fits keeps its own size, so that small and big monsters still look it.
void FitInFrame(engine::Node& figure, const engine::Node& frame);
