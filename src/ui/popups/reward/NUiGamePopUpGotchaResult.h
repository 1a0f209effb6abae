// What a gacha draw has given, revealed one result after another, with an offer to draw again.
#pragma once

#include <vector>

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGamePopUpGotchaResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::GotchaResult;

    // Lays out the lobby's gacha results, of a draw for gems or for gold, and starts to open them.
    void SetType(bool cash);
    bool IsRevealing() const { return m_Busy.IsRaised(); }
    bool IsBackKeyClose() override { return !IsRevealing(); }

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

private:
    static constexpr int kNoTip = -1;

    struct stUiGotchaResult {
        UiAnimation m_Ani;
        engine::Retained<NUiPane> m_UiPaneTip;
        engine::Retained<NUiButton> m_UiBtnTip;
        stUiRewardSlot m_Reward;
    };

    void ShowPrice();
    void AddCell(const WidgetScope& widgets);

    void PlayManyItemOpen();
    void OnAniTrigger(int event);
    void PlayItemShowAction(int cell);
    void OnLastActionEnd(int cell);
    void FinishReveal();

    void OnTipBtnUp(int cell);
    void OnDoneUp() { Close(); }
    void OnAgainUp();
    void OnCompleteClose() override;
    void DrawAgain() const;

    std::vector<stUiGotchaResult> m_vecCell;
    int m_nNextCell = 0;
    int m_nOpenTip = kNoTip;
    bool m_bCash = false;
    bool m_bAgain = false;
    BusyHold m_Busy;
};
