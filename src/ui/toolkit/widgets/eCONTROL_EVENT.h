// What a widget reports to its handlers. Each kind is one bit, so kinds can be joined into a mask.
#pragma once

enum class eCONTROL_EVENT {
    Down = 1,
    DragInside = 2,
    DragOutside = 4,
    DragEnter = 8,
    DragExit = 16,
    UpInside = 32,  // a tap
    UpOutside = 64,
    Cancel = 128,
    // The kinds below carry the position (0, 0).
    BarWrapped = 0x200,
    TextCountFinished = 0x400,
    BarAnimationFinished = 0x800,
    NumberCountFinished = 0x1000,
    ScrollFinished = 0x2000,
    LongPress = 0x4000,  // once for each press
};

constexpr eCONTROL_EVENT operator|(eCONTROL_EVENT a, eCONTROL_EVENT b) {
    return static_cast<eCONTROL_EVENT>(static_cast<int>(a) | static_cast<int>(b));
}
