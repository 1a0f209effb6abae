// The guild master picks a new emblem for the guild.
#pragma once

#include "ui/popups/guild/GuildIconGrid.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpChangeGuildIcon : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ChangeGuildIcon;

protected:
    void CustomizeByType() override;

private:
    void OnDoneUp();

    GuildIconGrid m_Icons;
};
