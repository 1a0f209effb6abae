/*
 * Ignores cave display updates, reports failure from Init and answers 0 or null for the selected
 * cave and its button.
 */
#include "ui/screens/cave/NUiGameCave.h"

void NUiGameCave::UpdateCaveInfo(bool) {}
void NUiGameCave::PlayCaveOpenAni(int) {}
void NUiGameCave::SetVisibleCaveInfo(bool, int) {}
// The Finds pointer is not read, so passing null has no consequence here.
void NUiGameCave::SetVisibleCaveReward(bool, int, const Finds*) {}
bool NUiGameCave::Init(engine::Node*) {
    return false;
}
void NUiGameCave::UpdateCaveOnlyTime() {}
int NUiGameCave::GetSelectCaveID() const {
    return 0;
}
int NUiGameCave::GetSelectCaveNeedGrade() const {
    return 0;
}
NUiPane* NUiGameCave::GetCaveBtn(int) const {
    return nullptr;
}
