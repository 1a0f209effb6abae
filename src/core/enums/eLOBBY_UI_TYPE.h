// The screens of the lobby, as its switchboard numbers them.
#pragma once

enum class eLOBBY_UI_TYPE {
    None = -1,
    Hub = 0,
    WorldMap = 1,
    Inven = 2,
    Arena = 3,
    HellGate = 4,
    EventShop = 5,
    Mission = 6,
    Cave = 7,
    Shop = 8,
    Mail = 9,
    Colloseum = 10,
    Attendance = 11,
    Gotcha = 12,
    Friend = 13,
    Guild = 14,
    GuildBattle = 15,
    SingleMode = 16,
    VipLevel = 17,
    Book = 18,
    Raid = 19,
    WeekBattle = 20,
    TreasureHunt = 21,
    DayPvP = 22,
};

constexpr int kLobbyUiTypeCount = 23;
