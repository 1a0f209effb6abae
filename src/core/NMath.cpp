// Every peer of a real-time battle must get the same bits, so the mix of single and double precision is deliberate.
#include "core/NMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Vec2;

namespace {
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;
}  // namespace

float NMath::DistPosToPos(Vec2 a, Vec2 b) {
    return b.distance(a);
}

float NMath::DistForDist(Vec2 a, Vec2 b, float hypotenuse) {
    const float dx = b.x - a.x;
    // Only the x distance counts, and the fraction is dropped before the root. With dx = 3 and a
    // hypotenuse of 5, 25 - 9 gives 4. `abs` keeps the root real when dx is the longer one.
    return std::sqrt(std::abs(std::trunc(hypotenuse * hypotenuse - dx * dx)));
}

Vec2 NMath::DirVector(Vec2 from, Vec2 to) {
    const Vec2 delta = to - from;
    const double length = std::sqrt(static_cast<double>(delta.lengthSquared()));
    // Equal points would otherwise divide by zero.
    if (length == 0) return {};
    return {delta.x / length, delta.y / length};
}

bool NMath::CheckCollision_Ellipse(Vec2 centre, float radius, Vec2 point) {
    if (radius <= 0) return false;
    if (centre.x - radius > point.x || point.x > centre.x + radius) return false;
    if (centre.y - radius > point.y || point.y > centre.y + radius) return false;
    // Doubling the height turns the ellipse into a circle. For radius 10, a point 6 across and 4
    // up counts as (6, 8), length 10, and is still inside; one 6 straight up passes the box above
    // but counts as 12 and is outside.
    return radius >= Vec2(point.x - centre.x, 2 * (point.y - centre.y)).length();
}

float NMath::Approach(float value, float goal, float step) {
    // Expects a step that is not negative; 5 towards 8 by 5 stops at 8.
    return value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

float NMath::DegreeVectorToVector(Vec2 from, Vec2 to) {
    const Vec2 a = from.normalized();
    const Vec2 b = to.normalized();
    // Rounding can push the product of two unit vectors just past 1.
    const float degrees = RadianToDegree(std::acos(std::clamp(a.dot(b), -1.0f, 1.0f)));
    return a.y - b.y < 0 ? kFullTurn - degrees : degrees;
}

float NMath::VectorToDegree(Vec2 vector) {
    // Straight down gives 90 and straight up 270.
    return DegreeVectorToVector({1, 0}, vector);
}

Vec2 NMath::VectorMoveDegree(Vec2 vector, float radians) {
    const double cosine = std::cos(static_cast<double>(radians));
    const double sine = std::sin(static_cast<double>(radians));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float NMath::RadianToDegree(float radians) {
    return static_cast<float>(radians * kHalfTurn / std::numbers::pi);
}

float NMath::DegreeToRadian(float degrees) {
    // Adds one turn only: -90 becomes 270, but -400 stays negative.
    if (degrees < 0) degrees += kFullTurn;
    return static_cast<float>(degrees * std::numbers::pi / kHalfTurn);
}
