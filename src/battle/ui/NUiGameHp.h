// The small bars that float over a character.
#pragma once

#include <optional>

#include "battle/objects/ObjectKinds.h"
#include "ui/toolkit/NUiGame.h"

class NUiProgressBar;
enum class HpState;

class NUiGameHp : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void SetType(Team team);
    // Once the HP has reached 0 the bars stay hidden.
    void SetHp(int hp, int maxHp, HpState state);
    void SetSp(int sp, int maxSp);
    // In the world; empty without a bar.
    engine::Rect GetBarRect() const;

private:
    engine::Retained<NUiProgressBar> m_UiBar;
    engine::Retained<NUiProgressBar> m_UiBarSp;
    // What blinks at low HP.
    engine::Retained<NUiPane> m_UiPaneHp;
    std::optional<Team> m_Team;
    HpState m_eHpState{};
};
