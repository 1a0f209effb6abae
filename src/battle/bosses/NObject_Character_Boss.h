// The base of the raid bosses. By itself it is only their figure on a lobby screen.
#pragma once

#include "battle/objects/NObject_Character.h"

class NObject_Character_Boss : public NObject_Character {
public:
    virtual bool InitObjectCharBoss(Team team, int heroId, float groundY);
    // Makes the entrance.
    virtual void ProcShowAction() {}
    // Kills every player, because the time is up.
    virtual void FireAllDie() {}
    // Forgets the damage that this player has dealt.
    void InitAgroUID(int uid);
};
