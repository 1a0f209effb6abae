// What the player watches while a battle loads: a bar and a tip, and before a guild battle both line-ups.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiProgressBar;

class NUiGameLoad : public NUiGame {
public:
    enum class eLOAD_TYPE { Normal = 0, GuildBattle = 1 };

    NUiGameLoad();
    ~NUiGameLoad() override;

    bool Init(engine::Node* parent) override;
    void SetType(eLOAD_TYPE type);
    // `step` moves the dots after the title.
    void SetRate(float rate, int step);

private:
    void ShowTip();
    void ShowTitle(int dots);
    void InitGuildBattleItem();

    engine::Retained<NUiProgressBar> m_UiBarLoad;
    engine::Retained<NUiText> m_UiTextLoad;
    engine::Retained<NUiText> m_UiTextTitle;
};
