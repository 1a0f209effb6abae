// The chat window: the history, the channel tabs and the line being typed.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpChat : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Chat;

    // Both show a new line; the first also scrolls to it.
    void UpdateChat();
    void RefreshChat();
    void UpdateChannel();
};
