// One key of an animation layer: which picture it shows from which frame on, and how that picture is placed.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

enum class eANI_BLEND : std::int16_t { Normal = 0, Additive = 1, Multiply = 2 };

// A key's colour on its own scale of 0 to 255, before it is cut to whole numbers.
struct stAniColor {
    float r, g, b, a;
};

struct NAniKeyData {
    static constexpr int kNoSheet = -1;

    int startFrame = 0;
    // The frames over which it blends into the next key. The blend runs on past them until that key starts.
    int length = 0;
    int sheetIndex = kNoSheet;
    // Negative hides the layer.
    int spriteFrame = -1;
    // Of the picture's bottom-left corner.
    engine::Vec2 position;
    engine::Vec2 scale{1, 1};
    float rotation = 0;
    engine::Vec2 anchor;
    engine::Color4 color{engine::kWhite};
    eANI_BLEND blend = eANI_BLEND::Normal;

    // This key with its position, scale and rotation as they are at `frame` on the way to `next`.
    NAniKeyData BlendedTowards(const NAniKeyData& next, int frame) const;
    // Its colour at `frame` on the way to `next`, or its own without one. Only the tint by the owner cuts it to whole
    // numbers, so that it is cut once.
    stAniColor ColorTowards(const NAniKeyData* next, int frame) const;
};
