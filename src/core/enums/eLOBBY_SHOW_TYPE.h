// The screen to open when the lobby is next entered.
#pragma once

enum class eLOBBY_SHOW_TYPE {
    Hub = 0,
    WorldMap = 1,
    Arena = 2,
    HellGate = 3,
    Colloseum = 4,
    GuildBattle = 5,
    Inven = 6,
    SingleMode = 7,
    Raid = 8,
    WeekBattle = 9,
    DayPvP = 10,
};
