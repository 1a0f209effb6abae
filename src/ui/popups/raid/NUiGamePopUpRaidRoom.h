// Collects the texts of a boss raid room: the name and optional four-digit password of a new room, the number of a
// room to find, or the password of a locked room. Its edit boxes stay invisible and only bring up the keyboard; the
// typed text shows in ordinary text widgets.
#pragma once

#include "engine/input/EditBox.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpRaidRoom : public NUiGamePopUpBase, public engine::EditBoxDelegate {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::RaidRoom;
    enum Variant { kMakeRoom = 0, kFindRoom = 1, kEnterPassword = 2 };

    void SetType(int variant);
};
