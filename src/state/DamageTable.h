// The damage that each hero of one side has dealt in the current battle, for the damage ranking.
#pragma once

#include <map>

class DamageTable {
public:
    // Enters a hero with no damage; one already entered keeps its total.
    void Enter(int id) { m_damage.try_emplace(id, 0); }
    // Counts only for a hero that was entered.
    void AddDamage(int id, int damage);
    void Clear() { m_damage.clear(); }

    // -1 for a hero that was not entered.
    int GetDamage(int id) const;
    // In ascending order; 0 outside the table.
    int GetID(int index) const;
    int GetCount() const { return static_cast<int>(m_damage.size()); }

private:
    std::map<int, int> m_damage;
};
