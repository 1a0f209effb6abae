// The damage ranking, with which a fight against another player's team ends: each hero of both sides with the damage
// it dealt, as a number that counts up and a bar on the scale of the match's best hero, and one way back to the lobby.
#pragma once

#include <vector>

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/ResultPresentation.h"
#include "ui/toolkit/SlotWidgets.h"

class NUiProgressBar;

class NUiGamePopUpDamage : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Damage;

    struct stDamageInfo {
        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiPane> m_UiPaneCharImg;
        engine::Retained<NUiPane> m_UiPaneCharImgBg;
        engine::Retained<NUiText> m_UiTextDamage;
        engine::Retained<NUiProgressBar> m_UiBar;
        stGradeUi m_Grade;
    };

    // `value` is the honour gained in a guild battle.
    void PlayTitleAni(bool win, int value);
    // Back to the mode's screen in the lobby; the back key does the same, for there is no other way out.
    void OnCloseUp();
    bool IsBackKeyClose() override;

    const std::vector<stDamageInfo>& GetMyPartyRows() const { return m_MyParty; }
    const std::vector<stDamageInfo>& GetEnemyPartyRows() const { return m_EnemyParty; }
    int GetHighestDamage() const { return m_nHighestDamage; }

private:
    void CustomizeByType() override;
    void AddItem();
    void SetMyPartyItem();
    void SetEnemyPartyItem();
    void OnTitleTrigger();

    std::vector<stDamageInfo> m_MyParty;
    std::vector<stDamageInfo> m_EnemyParty;
    int m_nHighestDamage = 0;
    ResultTitle m_Title;
};
