// Colours, as bytes and as fractions. None of them is premultiplied.
#pragma once

#include <cstdint>

namespace engine {

constexpr std::uint8_t kOpaque = 255;

struct Color3 {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    // The default is fully transparent black, whereas a Color4 made from a Color3 is opaque unless
    // told otherwise.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4() = default;
    constexpr Color4(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Not explicit, so a Color3 can be passed wherever a Color4 is expected.
    constexpr Color4(Color3 color, std::uint8_t alpha = kOpaque) : Color4(color.r, color.g, color.b, alpha) {}

    // Drops the alpha; converting the result back to Color4 gives an opaque colour.
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

// Channels from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Dividing by 255 maps the full byte to exactly 1, and 51 to about 0.2. Explicit, so a change
    // from bytes to fractions is visible at the call.
    constexpr explicit Color4F(Color4 color)
        : Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f) {}

    constexpr bool operator==(const Color4F&) const = default;
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr Color3 kYellow{255, 255, 0};

}  // namespace engine
