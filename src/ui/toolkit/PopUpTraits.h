// All that differs from one popup type to another before its own class takes over.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

enum class eBACK_KEY_RULE {
    Close,
    // The popup stays, and the player is asked whether to leave the game.
    Blocking,
    CloseAfterReveal,
    SkipScript,
    LeaveResult,
    SkipOpening,
    // The popup's only way out, to the raid lobby, is taken.
    LeaveRaidResult,
    // The damage ranking's close button is the only way out of an ended battle.
    LeaveDamageRanking,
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
