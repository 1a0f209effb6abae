// Founds a guild.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpCreateGuild : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::CreateGuild;

    void CloseUI();
};
