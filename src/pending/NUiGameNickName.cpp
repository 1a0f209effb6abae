/*
 * Reports failure from Init and discards the name and nation it is given.
 */
#include "battle/ui/NUiGameNickName.h"

bool NUiGameNickName::Init(engine::Node*) {
    return false;
}
void NUiGameNickName::SetName(const std::string&) {}
void NUiGameNickName::SetNation(int) {}
