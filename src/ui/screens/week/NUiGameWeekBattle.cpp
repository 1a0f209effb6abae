#include "ui/screens/week/NUiGameWeekBattle.h"

#include "core/NHelper.h"
#include "state/NMyInfo.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/lists/NUiScrollWeekBattle.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kItemPane = 26, kItemIcon = 28, kItemCount = 29, kPlayCount = 32, kListView = 33 };
enum Text { kPlaysLeft = 1712, kFirstDayCaption = 1970 };

constexpr int kDayCount = 7;
constexpr int kTabTagStep = 3;
constexpr int kListPoolCount = 4;
// Days 0 to 4 each have a hero-enhance material; the week's end has none.
constexpr int kMaterialDays = 5;
constexpr int kFirstMaterialFrame = 4;

}  // namespace

NUiGameWeekBattle::NUiGameWeekBattle() = default;
NUiGameWeekBattle::~NUiGameWeekBattle() = default;

bool NUiGameWeekBattle::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_week_battle.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;
    for (int day = 0; day < kDayCount; ++day) {
        const int tab = day + 1;
        m_Tabs.Add(*this, tab * kTabTagStep, kFirstDayCaption + day);
    }
    m_Tabs.BindTaps(*this, &NUiGameWeekBattle::SetSelectMenu);
    m_Scroll = CreateList<NUiScrollWeekBattle>(*this, {kListView, kListPoolCount});
    m_UiPaneItem = Find(kItemPane);
    m_UiPaneItemIcon = Find(kItemIcon);
    m_UiTextItemCount = FindText(kItemCount);
    m_UiTextPlayCount = FindText(kPlayCount);
    setVisible(false);
    return true;
}

void NUiGameWeekBattle::SetUiVisible(bool show, engine::Node* parent) {
    if (show && !isVisible()) {
        // Opening again on another day starts on that day. The server's day is asked for every hour, and the battles
        // that it enables are those of the tab opened here. On the same day, or on a day without a tab, the tab stays
        // and the list and counts are shown afresh.
        SetSelectMenu(NHelper::GetConvertWeekDayStoC(g_pNMyInfo->m_nServerWeek));
        UpdateItemInfo();
    }
    NUiGame::SetUiVisible(show, parent);
}

void NUiGameWeekBattle::SetSelectMenu(int day) {
    if (day < 0 || day >= kDayCount || !m_Tabs.Select(day)) return;
    UpdateItemInfo();
}

int NUiGameWeekBattle::GetSelectMenu() const {
    return m_Tabs.GetSelected();
}

void NUiGameWeekBattle::UpdateItemInfo() {
    const int day = GetSelectMenu();
    if (m_Scroll) m_Scroll->UpdateList();
    const bool hasMaterial = day >= 0 && day < kMaterialDays;
    Show(m_UiPaneItem, hasMaterial);
    if (hasMaterial) {
        SetFrame(m_UiPaneItemIcon, day + kFirstMaterialFrame);
        SetText(m_UiTextItemCount, NHelper::GetCommaString(g_pNMyInfo->GetHeroEnItem(day)));
    }
    const NMyInfo& me = *g_pNMyInfo;
    SetText(m_UiTextPlayCount, FormatText("%s {color;255;255;255;%d/%d}", GameText(kPlaysLeft), me.m_nWeekBattleCount,
                                          me.m_nWeekBattleMaxCount));
}
