#include "state/DamageTable.h"

#include <iterator>

void DamageTable::AddDamage(int id, int damage) {
    if (const auto entry = m_damage.find(id); entry != m_damage.end()) entry->second += damage;
}

int DamageTable::GetDamage(int id) const {
    const auto entry = m_damage.find(id);
    return entry != m_damage.end() ? entry->second : -1;
}

int DamageTable::GetID(int index) const {
    return index >= 0 && index < GetCount() ? std::next(m_damage.begin(), index)->first : 0;
}
