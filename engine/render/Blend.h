// How a picture is combined with what is already on the screen: picture x source + screen x destination.
#pragma once

namespace engine {

// The values are those of OpenGL.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SourceAlpha = 770,
    OneMinusSourceAlpha = 771,
    DestinationAlpha = 772,
    OneMinusDestinationAlpha = 773,
    DestinationColor = 774,
    OneMinusDestinationColor = 775,
    SourceAlphaSaturate = 776,
};

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

// Every texture has premultiplied alpha, so this is plain "over".
constexpr Blend kBlendNormal{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
constexpr Blend kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};
constexpr Blend kBlendMultiply{BlendFactor::DestinationColor, BlendFactor::OneMinusSourceAlpha};

}  // namespace engine
