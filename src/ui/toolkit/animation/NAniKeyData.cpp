#include "ui/toolkit/animation/NAniKeyData.h"

#include <algorithm>

NAniKeyData NAniKeyData::BlendedTowards(const NAniKeyData& next, int frame) const {
    if (length == 0) return *this;
    const float t = (static_cast<float>(frame) - static_cast<float>(startFrame)) / static_cast<float>(length);
    const auto mix = [t](auto from, auto to) { return from + (to - from) * t; };
    const auto mixChannel = [&](float from, float to) {
        return static_cast<std::uint8_t>(std::clamp<float>(mix(from, to), 0, UINT8_MAX));
    };

    NAniKeyData blended = *this;
    blended.position = mix(position, next.position);
    blended.scale = mix(scale, next.scale);
    blended.rotation = mix(rotation, next.rotation);
    blended.color = {mixChannel(color.r, next.color.r), mixChannel(color.g, next.color.g),
                     mixChannel(color.b, next.color.b), mixChannel(color.a, next.color.a)};
    return blended;
}
