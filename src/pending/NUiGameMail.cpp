/*
 * Ignores mail refreshes, reports failure from Init and returns null for the mail list.
 */
#include "ui/screens/mail/NUiGameMail.h"

NUiScrollMail* NUiGameMail::getUiScrollMail() const {
    return nullptr;
}
bool NUiGameMail::Init(engine::Node*) {
    return false;
}
void NUiGameMail::UpdateAllInfo() {}
void NUiGameMail::UpdateMailSubNew() {}
