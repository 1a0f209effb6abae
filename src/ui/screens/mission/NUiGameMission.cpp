/*
 * Lists missions under a row of tabs and marks those tabs that hold a reward. Init builds tabs,
 * dots and the shared list in one loop order, so a tab's index also serves as its MissionList
 * value and its sub-type. Showing the screen returns it to the daily tab; a tap sets the sub-type
 * and then the tab bar, and both steps refresh the list.
 */
#include "ui/screens/mission/NUiGameMission.h"

#include "core/ToInt.h"
#include "data/MissionKinds.h"
#include "state/NMyInfo.h"
#include "ui/lists/NUiScrollMission.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Tab i has its button at 5i + 3, its red dot at 5i + 6 and that dot's text at 5i + 7.
constexpr int kTabTagStep = 5;
// Tab 2, for example, has its button at 13, its dot at 16 and the dot's text at 17.
constexpr int kFirstTab = 3;
constexpr int kFirstDot = 6;
constexpr int kFirstAlert = 7;
constexpr int kMissionView = 24;
// Text ids in tab order. Init reads one for each tab up to kMissionListCount, so the array must
// not be shorter than that.
constexpr std::array kTabCaptions = {338, 339, 678, 1172};

}  // namespace

NUiGameMission::NUiGameMission() = default;
NUiGameMission::~NUiGameMission() = default;

bool NUiGameMission::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_mission.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;
    for (int tab = 0; tab < kMissionListCount; ++tab) {
        m_Tabs.Add(*this, kFirstTab + tab * kTabTagStep, kTabCaptions[tab]);
        // Appended in tab order, so the position in the vector is the tab index that
        // UpdateMissionSubNew relies on.
        m_UiPaneNew.emplace_back(Find(kFirstDot + tab * kTabTagStep));
        SetText(FindText(kFirstAlert + tab * kTabTagStep), "!");
    }
    m_Tabs.BindTaps(*this, &NUiGameMission::OnMenuUp);
    m_ScrollMission = CreateList<NUiScrollMission>(*this, kMissionView);
    m_ScrollMission->UpdateList();
    UpdateMissionSubNew();
    NUiGame::SetUiVisible(false, parent);
    return true;
}

void NUiGameMission::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    if (!show) {
        // The list's tip is turned off with the screen, so that it is not left open behind it.
        if (m_ScrollMission) m_ScrollMission->OnTipOff();
        return;
    }
    // Clears the sub-type through the base class, so the next call sees a change and refreshes the
    // list even when the daily tab was already open.
    NUiGame::SetSubUiType(kNoSubUiType);
    SetSubUiType(ToInt(MissionList::Daily));
    SetSelectMenu(ToInt(MissionList::Daily));
}

void NUiGameMission::SetSubUiType(int type) {
    if (type == GetSubUiType()) return;
    NUiGame::SetSubUiType(type);
    if (m_ScrollMission) m_ScrollMission->UpdateList();
}

void NUiGameMission::OnMenuUp(int tab) {
    SetSubUiType(tab);
    SetSelectMenu(tab);
}

void NUiGameMission::SetSelectMenu(int menu) {
    // Besides bad indices this turns away the tab already selected, so tapping it again neither
    // closes the tip nor reloads the list here.
    if (menu < 0 || menu >= kMissionListCount || menu == m_Tabs.GetSelected()) return;
    if (m_ScrollMission) m_ScrollMission->OnTipOff();
    m_Tabs.Select(menu);
    if (m_ScrollMission) m_ScrollMission->UpdateList();
}

void NUiGameMission::UpdateMissionSubNew() {
    for (int tab = 0; tab < SizeOf(m_UiPaneNew); ++tab) {
        // The cast needs the tabs to stand in the order of the MissionList values.
        Show(m_UiPaneNew[tab], g_pNMyInfo->GetMissionIsReward(static_cast<MissionList>(tab)));
    }
}

NUiScrollMission* NUiGameMission::getScrollMission() const {
    return m_ScrollMission;
}
