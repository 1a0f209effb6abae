// What a battle is fought for. It decides the start and result requests, the real-time links and the party size.
#pragma once

enum class eGAME_MODE {
    None = -1,
    World = 0,      // a city's stage on the world map
    Arena = 1,      // against a stored team
    Colloseum = 2,  // real-time PvP
    HellGate = 3,
    HellGateHell = 4,  // the hell gate's hell difficulty
    Invade = 5,        // another player's city
    GuildBattle = 6,
    SingleMode = 7,
    Raid = 8,  // real-time boss raid
    WeekBattle = 9,
    DayPvP = 10,
};
