/*
 * Lists the floors of the tower whose level is set in NMyInfo, and shows each as cleared, current
 * or locked. The floors come from that level's table, while their state and the selection come
 * from NMyInfo. A tap finds the row by its button and passes the floor to SetSelectHellGateID; if
 * that accepts it, the list updates and the selection mark moves.
 */
#include "ui/lists/NUiScrollHellGateInfo.h"

#include "data/GameText.h"
#include "data/ModeTables.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kButton = 15, kBackground = 16, kFloor = 17, kMark = 18, kReward = 19, kSelection = 27 };
enum Text { kFloorName = 229 };
enum Frame { kClearedStamp = 0, kClearedBackground = 3, kOpenBackground = 4 };

constexpr engine::Color3 kLockedTint{100, 100, 100};
constexpr engine::Color3 kBattleFloorText{255, 230, 132};
constexpr engine::Color3 kLockedText{250, 175, 136};
constexpr float kStampScale = 0.4f;
constexpr int kFramesPerMap = 4;

// A level other than these two has no table, and the list is then empty.
const NTblChart<TblHellGate>* Tower(HellGateLevel level) {
    switch (level) {
        case HellGateLevel::Normal: return g_pNTblHellGate;
        case HellGateLevel::Hell: return g_pNTblHellGateHell;
    }
    return nullptr;
}

}  // namespace

int NUiScrollHellGateInfo::GetMaxUiItemCount() const {
    const auto* tower = Tower(g_pNMyInfo->m_nHellGateLevel);
    return tower ? tower->GetCount() : 0;
}

void NUiScrollHellGateInfo::BindRow(stUIHellGateItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiBtn = widgets.BindTap(kButton, &NUiScrollHellGateInfo::OnSlotBtnUp);
    row.m_UiPaneBg = widgets.Find(kBackground);
    row.m_UiPaneClear = widgets.Find(kMark);
    row.m_UiTextFloor = widgets.FindText(kFloor);
    row.m_UiPaneSelect = widgets.Find(kSelection);
    row.m_Reward.Bind(widgets, kReward);
}

void NUiScrollHellGateInfo::SetItemInfo(stUIHellGateItem& row, int index) {
    const HellGateLevel level = g_pNMyInfo->m_nHellGateLevel;
    const auto* tower = Tower(level);
    const TblHellGate* floor = tower ? tower->GetRecordOrder(index) : nullptr;
    // A row beyond the floors offers no floor of an earlier fill to its button.
    row.m_nFloorID = floor ? floor->floorId : 0;
    if (!floor) return;

    const HellFloorType state = g_pNMyInfo->GetHellGateFloorType(floor->floorId);
    // Each map has its own block of four frames, with map ids counted from 1. Map 3 has base 8, so
    // a cleared floor shows frame 11 and any other frame 12. A locked floor shares the open frame
    // and differs by its tint.
    const int base = (floor->mapId - 1) * kFramesPerMap;
    const bool locked = state == HellFloorType::Locked;
    SetFrame(row.m_UiPaneBg, base + (state == HellFloorType::Cleared ? kClearedBackground : kOpenBackground));
    // The tint rests on the background alone; what lies on it keeps its own colour after a highlight.
    if (NUiPane* background = row.m_UiPaneBg.get()) {
        const engine::Color3 tint = locked ? kLockedTint : engine::kWhite;
        background->setColor(tint);
        background->SetColorBase(tint, false);
    }

    SetText(row.m_UiTextFloor, GameText(kFloorName, std::to_string(floor->floorId)));
    SetFontColor(row.m_UiTextFloor, state == HellFloorType::Current ? kBattleFloorText
                                    : locked                        ? kLockedText
                                                                    : engine::kWhite);

    // One widget serves as both the cleared stamp and the lock; the current floor shows neither.
    Show(row.m_UiPaneClear, state != HellFloorType::Current);
    if (state == HellFloorType::Cleared) {
        SetFrame(row.m_UiPaneClear, "ui_hellgate.nspr", kClearedStamp);
        SetScale(row.m_UiPaneClear, kStampScale);
    } else if (locked) {
        SetFrame(row.m_UiPaneClear, kLobbySheet, kLockFrame);
        // The scale is set back here, or a row that showed a stamp before would draw its lock at
        // 0.4.
        SetScale(row.m_UiPaneClear, 1);
    }
    NUiHelper::SetRewardItemInfo(row.m_Reward, floor->rewardType, floor->rewardId, -1, false);
    // The selection is asked for by level, so the mark is compared with the pick for the tower on
    // show.
    Show(row.m_UiPaneSelect, g_pNMyInfo->GetSelectHellGateID(level) == floor->floorId);
}

void NUiScrollHellGateInfo::UpdateListSelectID(int floor) {
    NUiScrollView* view = getUiScroll();
    NUiPane* container = getUiPaneItem();
    NUiPane* rowTemplate = getUiPaneBase();
    if (!view || !container || !rowTemplate) return;
    // Takes floor k to be the k-th row: floor 5 with rows 90 high lies 360 beyond the container's
    // position.
    const float y = container->getPositionY() + static_cast<float>(floor - 1) * rowTemplate->getContentSize().height;
    view->setLocateContainer({0, y});
}

int NUiScrollHellGateInfo::GetBtnID(const NUiPane* button) const {
    for (const stUIHellGateItem& row : m_Rows) {
        if (button && row.m_UiBtn.get() == button) return row.m_nFloorID;
    }
    return -1;
}

void NUiScrollHellGateInfo::OnSlotBtnUp(NUiPane* sender) {
    const int floor = GetBtnID(sender);
    // Stops both -1, for a button of no row, and 0, for a row without a floor.
    if (floor <= 0) return;
    // A refused floor leaves the list as it is, with no needless update.
    if (g_pNMyInfo->SetSelectHellGateID(floor)) ReUpdateList();
}
