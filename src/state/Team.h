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

// Takes the first empty slot; false when the team is full. It does not look whether the id is in the team already.
bool Add(std::span<int> slots, int id);

// Both leave a gap, and tell whether they emptied a slot.
bool Remove(std::span<int> slots, int id);
bool RemoveAt(std::span<int> slots, int index);

// Moves the members to the front, in their order.
void CloseGaps(std::span<int> slots);

// False, with nothing changed, when either index is outside the team.
bool Swap(std::span<int> slots, int a, int b);

}  // namespace team
