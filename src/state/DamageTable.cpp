#include "state/DamageTable.h"

#include <iterator>

#include "core/Saturate.h"

void DamageTable::AddDamage(int id, int damage) {
    if (const auto entry = m_damage.find(id); entry != m_damage.end()) {
        // The heroes' stats come from the server, so a long fight may deal more than an int counts.
        entry->second = SaturatedInt(std::int64_t{entry->second} + damage);
    }
}

int DamageTable::GetDamage(int id) const {
    const auto entry = m_damage.find(id);
    return entry != m_damage.end() ? entry->second : -1;
}

int DamageTable::GetID(int index) const {
    return index >= 0 && index < GetCount() ? std::next(m_damage.begin(), index)->first : 0;
}
