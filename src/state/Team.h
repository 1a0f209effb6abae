// Operations on a team: a fixed row of slots, each holding an id or, when empty, a value below 1. The battle party, the
// three defence teams, the hell-gate party and the guild-battle party are all of this shape.
#pragma once

#include <span>

namespace team {

inline constexpr int kEmptySlot = 0;

constexpr bool IsFilled(int slot) {
    return slot > kEmptySlot;
}

int Count(std::span<const int> slots);

// The first slot that holds the id, or -1.
int IndexOf(std::span<const int> slots, int id);

// Takes the first empty slot; false when the team is full. It does not look whether the id is in the team already.
bool Add(std::span<int> slots, int id);

// Both leave a gap, and tell whether they emptied a slot.
bool Remove(std::span<int> slots, int id);
bool RemoveAt(std::span<int> slots, int index);

// Empties a slot and, unless it is the last, moves the other members to the front in their order. False when the index
// is outside the team.
bool RemoveAndCloseUp(std::span<int> slots, int index);

// False, with nothing changed, when either index is outside the team.
bool Swap(std::span<int> slots, int a, int b);

}  // namespace team
