/*
 * Presents the hero and item book as empty: counts are 0, lookups are null and selection changes
 * are not kept.
 */
#include "ui/screens/codex/NUiGameBook.h"

NObject_Character* NUiGameBook::getMainChar() const {
    return nullptr;
}
bool NUiGameBook::Init(engine::Node*) {
    return false;
}
void NUiGameBook::Update(float) {}
// Agrees with the lookup below: a loop from 0 up to this count runs zero times and so never meets
// its null result.
int NUiGameBook::GetCharCountWithClass(int) const {
    return 0;
}
const stCharInfo* NUiGameBook::GetCharInfoIdxWithClass(int, int) const {
    return nullptr;
}
// Stays 0 after SetSelectHeroNID; passing 7 there still reads back as 0 here.
int NUiGameBook::GetSelectHeroNID() const {
    return 0;
}
void NUiGameBook::SetSelectHeroNID(int) {}
void NUiGameBook::UpdateHero() {}
int NUiGameBook::GetItemCountWithType(ItemKind) const {
    return 0;
}
const stItemInfo* NUiGameBook::GetItemInfoIdxWithType(int, ItemKind) const {
    return nullptr;
}
int NUiGameBook::GetSelectItemNID() const {
    return 0;
}
void NUiGameBook::SetSelectItemNID(int) {}
void NUiGameBook::UpdateItem() {}
