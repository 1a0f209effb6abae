/*
 * Implements the slot operations on spans, so teams of different lengths share them and edits land
 * directly in the caller's array.
 */
#include "state/Team.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/Containers.h"

namespace team {

int Count(std::span<const int> slots) {
    return CountIf(slots, IsFilled);
}

int IndexOf(std::span<const int> slots, int id) {
    return IndexBy(slots, std::identity{}, id);
}

// The id must be 1 or more; otherwise the slot still counts as empty and the next call takes it
// again.
bool Add(std::span<int> slots, int id) {
    int* slot = FindIf(slots, std::not_fn(IsFilled));
    if (!slot) return false;
    *slot = id;
    return true;
}

bool Remove(std::span<int> slots, int id) {
    int* slot = FindBy(slots, std::identity{}, id);
    if (!slot) return false;
    *slot = kEmptySlot;
    return true;
}

bool RemoveAt(std::span<int> slots, int index) {
    int* slot = AtOrNull(slots, index);
    if (!slot || !IsFilled(*slot)) return false;
    *slot = kEmptySlot;
    return true;
}

bool RemoveAndCloseUp(std::span<int> slots, int index) {
    int* slot = AtOrNull(slots, index);
    if (!slot) return false;
    *slot = kEmptySlot;
    if (slot != &slots.back()) {
        // With index 1, {11, 12, 13, 0} has become {11, 0, 13, 0} and ends as {11, 13, 0, 0}. The
        // fill is needed because remove_if leaves unspecified values behind the members it keeps.
        std::fill(std::remove_if(slots.begin(), slots.end(), std::not_fn(IsFilled)), slots.end(), kEmptySlot);
    }
    return true;
}

bool Swap(std::span<int> slots, int a, int b) {
    int* first = AtOrNull(slots, a);
    int* second = AtOrNull(slots, b);
    if (!first || !second) return false;
    std::swap(*first, *second);
    return true;
}

}  // namespace team
