// Plane geometry for the battle. Degrees grow clockwise from +x on a screen whose y points up.
#pragma once

#include "engine/base/Geometry.h"

class NMath {
public:
    static float DistPosToPos(engine::Vec2 a, engine::Vec2 b);
    // The other leg of the right triangle with this hypotenuse and the x distance of the points as one leg.
    static float DistForDist(engine::Vec2 a, engine::Vec2 b, float hypotenuse);
    // The unit vector from one point to the other; (0, 0) when they are equal.
    static engine::Vec2 DirVector(engine::Vec2 from, engine::Vec2 to);
    // Against an ellipse half as high as it is wide: a circle on the ground, seen from the side.
    static bool CheckCollision_Ellipse(engine::Vec2 centre, float radius, engine::Vec2 point);

    // `value` moved towards `goal` by `step`, and no further than there.
    static float Approach(float value, float goal, float step);

    static float DegreeVectorToVector(engine::Vec2 from, engine::Vec2 to);
    static float VectorToDegree(engine::Vec2 vector);
    // Turns counter-clockwise.
    static engine::Vec2 VectorMoveDegree(engine::Vec2 vector, float radians);

    static float RadianToDegree(float radians);
    static float DegreeToRadian(float degrees);
};
