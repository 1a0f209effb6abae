/*
 * Loads a small layout and fills in its name and flag; the nation number serves directly as the
 * flag's frame number.
 */
#include "battle/ui/NUiGameNickName.h"

#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kFlag = 1, kName = 3 };

}  // namespace

bool NUiGameNickName::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_nickname_bar.ngui")) return false;
    SetUiVisible(true, parent);
    return true;
}

void NUiGameNickName::SetName(const std::string& name) {
    SetText(FindText(kName), name);
}

void NUiGameNickName::SetNation(int nation) {
    SetFrame(Find(kFlag), nation);
}
