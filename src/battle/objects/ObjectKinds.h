// The small enumerations by which everything on the battle field is described. Their numbers travel in datagrams.
#pragma once

enum class ObjectKind { None = 0, Scenery = 1, Effect = 2, Character = 3, Item = 4 };

// Pictures are drawn facing right, and mirrored for the left.
enum class Facing { Right = 0, Left = 1 };

enum class Team { Player = 0, Enemy = 1 };

// A lower state replaces a higher one only by force.
enum class MotionState {
    None = -1,
    Stand = 0,
    Run = 1,
    JumpUp = 2,
    DoubleJump = 3,
    Fall = 4,
    Attack = 5,
    Hit = 6,
    Skill = 7,
    Die = 8,
    Victory = 9,
    // A box or a raid boss that is still making its entrance.
    Appear = 10,
};

// A facing sent by a server or another player; anything but left is right.
constexpr Facing ToFacing(int direction) {
    return direction == static_cast<int>(Facing::Left) ? Facing::Left : Facing::Right;
}

// The sign of a step forwards.
constexpr float ForwardSign(Facing facing) {
    return facing == Facing::Left ? -1.0f : 1.0f;
}
