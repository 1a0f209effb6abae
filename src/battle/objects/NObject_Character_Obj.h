// A treasure box or a breakable prop: a character that only stands, takes hits and drops loot.
#pragma once

#include "battle/objects/NObject_Character.h"

class NObject_Character_Obj : public NObject_Character {
public:
    // Both fail without a chart row.
    bool InitObjectCharObj(Team team, int heroId, float groundY);
    bool InitObjectTresureBox(Team team, int heroId, float groundY);

    bool SetMotState(MotionState state, bool force) override;
    using NObject_Character::ProcDamageed;
    int ProcDamageed(int skillId, NObject_Character* attacker, bool apply) override;
    void OnVrAniLoop(const stVrEvent& event) override {}
};
