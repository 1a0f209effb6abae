// All that differs from one popup type to another before its own class takes over. The table itself lies beside the
// popups that it creates, in ui/popups/PopUpTraits.cpp.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

// What the back key does to a popup that does not answer it itself (`NUiGamePopUpBase::IsBackKeyClose`).
enum class eBACK_KEY_RULE {
    Close,
    // The popup stays, and the player is asked whether to leave the game.
    Blocking,
};

struct stPopUpTraits {
    using Factory = engine::Retained<NUiGamePopUpBase> (*)();

    ePOPUP_TYPE type;
    // Null gives the bare layout, with nothing bound.
    Factory create;
    const char* layout;
    NUiGame::eUI_OPEN_TYPE openType = NUiGame::eUI_OPEN_TYPE::Scale;
    eBACK_KEY_RULE backKey = eBACK_KEY_RULE::Close;
    int zOrder = 0;
};

// A type without a row is a plain generic popup.
const stPopUpTraits& GetPopUpTraits(ePOPUP_TYPE type);
