// The calendar of daily log-in rewards: a card a day, seven to a row, with a check mark on the days collected. On the
// day's first log-in the newest card is stamped, and leaving the screen after that offers the VIP pass.
#pragma once

#include <memory>
#include <vector>

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGameAttendance : public NUiGame {
public:
    // One day's card.
    struct stAttendanceItem {
        void Clear();

        stUiRewardSlot m_Reward;
        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiResizePane> m_UiResizePaneBg;
        engine::Retained<NUiText> m_UiTextItemCount;
        engine::Retained<NUiPane> m_UiPaneCheckIn;
        engine::Retained<NUiText> m_UiTextDayCount;
        engine::Retained<NUiPane> m_UiPaneCheckInAni;
        engine::Retained<NUiPane> m_UiPaneGrade;
    };

    static constexpr int kDaysPerRow = 7;
    // The screen is locked while the stamp plays, until its end event, and no longer than its motion's length or this.
    static constexpr float kLongestStampSec = 10;

    NUiGameAttendance();
    ~NUiGameAttendance() override;

    bool Init(engine::Node* parent) override;
    // Hiding it after the stamp offers the VIP pass to an account without one.
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    void InitItem();
    void SetItemInfo(stAttendanceItem* item, int day);
    int GetCardCount() const { return static_cast<int>(m_vecItem.size()); }
    bool IsStamping() const { return m_Busy.IsRaised(); }

private:
    void CheckInAni(engine::Node* stamp);
    void OnCheckInAniEnd();
    void BindCard(stAttendanceItem& item, const WidgetScope& widgets);
    void SetHeader();
    void FitFrame(float gridHeight);
    void OnBackBtn();

    std::vector<std::unique_ptr<stAttendanceItem>> m_vecItem;
    bool m_bCheckIn = false;
    UiAnimation m_AniCheckIn;
    // From the stamp's start until its animation has ended.
    BusyHold m_Busy;
};
