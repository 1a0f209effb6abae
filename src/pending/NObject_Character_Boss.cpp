/*
 * Reports failure from boss setup whatever the team, id or scale, and ignores the UID given to
 * InitAgroUID.
 */
#include "battle/bosses/NObject_Character_Boss.h"

bool NObject_Character_Boss::InitObjectCharBoss(Team, int, float) {
    return false;
}
void NObject_Character_Boss::InitAgroUID(int) {}
