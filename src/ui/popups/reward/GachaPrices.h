// What the gacha's draw of ten costs, on its screen and on the board that offers it again.
#pragma once

inline constexpr int kManyDraws = 10;
inline constexpr int kManyDrawsCashPrice = 270;
inline constexpr int kManyDrawsGoldPrice = 45000;
