// The languages of the game. One selects the localised charts and the font.
#pragma once

enum class eLANGUAGE_TYPE {
    Korean = 0,
    English = 1,
    German = 2,
    French = 3,
    ChineseSimplified = 4,
    ChineseTraditional = 5,
    Japanese = 6,
    Russian = 7,
    Portuguese = 8,
    Spanish = 9,
    Thai = 10,
    Indonesian = 11,
    Vietnamese = 12,
};

constexpr int kLanguageCount = 13;
