// Makes the numbers of a server or another player fit for the battle.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Geometry.h"
#include "state/records/HeroRecords.h"

// False for what is no number, or so far beyond any map that a depth could not be made of it.
inline bool IsPlausible(float coordinate) {
    constexpr float kLimit = 1e6f;
    return std::abs(coordinate) < kLimit;
}

// The least count or level that a server or another player can give: none sends one below 0.
inline constexpr int kLeastPeerCount = 0;

// A count or level from a server or another player; one below 0 reads as none.
inline int CountFromPeer(int value) {
    return std::max(value, kLeastPeerCount);
}

// A hero record from a server or another player, with its level and its enhance levels below 0 read as none.
inline stHeroInfo HeroFromPeer(stHeroInfo hero) {
    hero.nLevel = CountFromPeer(hero.nLevel);
    hero.nPlus = CountFromPeer(hero.nPlus);
    for (stHeroEquipInfo& item : hero.EquipItem) item.nPlus = CountFromPeer(item.nPlus);
    return hero;
}

template <std::size_t N>
void HeroesFromPeer(std::array<stHeroInfo, N>& heroes) {
    for (stHeroInfo& hero : heroes) hero = HeroFromPeer(hero);
}

inline bool IsPlausible(engine::Vec2 position) {
    return IsPlausible(position.x) && IsPlausible(position.y);
}
