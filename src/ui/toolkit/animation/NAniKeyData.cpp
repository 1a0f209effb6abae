/*
 * Works out how a key looks partway to the next, by linear mixing over the key's length.
 */
#include "ui/toolkit/animation/NAniKeyData.h"

namespace {

float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

engine::Vec2 Mix(engine::Vec2 from, engine::Vec2 to, float t) {
    return from + (to - from) * t;
}

// Only for a key whose length is not 0.
float Progress(const NAniKeyData& key, int frame) {
    // Not clamped: a key with start 10 and length 4 gives 0.5 at frame 12 and 1.5 at frame 16.
    return (static_cast<float>(frame) - static_cast<float>(key.startFrame)) / static_cast<float>(key.length);
}

}  // namespace

NAniKeyData NAniKeyData::BlendedTowards(const NAniKeyData& next, int frame) const {
    // A key of length 0 holds its look; the check also keeps Progress from dividing by zero.
    if (length == 0) return *this;
    const float t = Progress(*this, frame);
    // Sheet, sprite frame, anchor, colour and blend mode stay this key's own.
    NAniKeyData blended = *this;
    blended.position = Mix(position, next.position, t);
    blended.scale = Mix(scale, next.scale, t);
    blended.rotation = Mix(rotation, next.rotation, t);
    return blended;
}

stAniColor NAniKeyData::ColorTowards(const NAniKeyData* next, int frame) const {
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value); };
    const stAniColor own{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    if (!next || length == 0) return own;
    const float t = Progress(*this, frame);
    return {Mix(own.r, next->color.r, t), Mix(own.g, next->color.g, t), Mix(own.b, next->color.b, t),
            Mix(own.a, next->color.a, t)};
}
