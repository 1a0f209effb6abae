/*
 * Fills the rows of the invasion log from the player's data, and on a tap of a row's button
 * requests the map of the other side by the entry's nAUID. The base list calls BindRow once for
 * each new row, and SetItemInfo whenever a row is given an entry to show. A row keeps only the
 * index of its entry, so filling and tapping each look the entry up again in g_pNMyInfo.
 */
#include "ui/lists/NUiScrollInvadeLog.h"

#include "core/NHelper.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kName = 14,
    kTime = 15,
    kReMatch = 16,
    kReMatchCaption = 18,
    kStatePlate = 20,
    kStateIcon = 21,
    kState = 22,
    kGold = 24
};
enum Text { kDefenceLost = 615, kDefenceWon = 616, kAttackWon = 617, kAttackLost = 618, kReMatchWord = 619 };

struct Outcome {
    int text;
    int icon;
    int plate;
};

// Any type other than Attack takes the defence branch. The icon depends on the side alone and the
// text on side and result: a lost attack gives text 618 with icon 219.
Outcome GetOutcome(const stInvadeLogInfo& entry) {
    constexpr int kAttackIcon = 219, kDefenceIcon = 218, kGoodPlate = 211, kBadPlate = 212;
    if (entry.nType == InvadeLogType::Attack) {
        return entry.bWin ? Outcome{kAttackWon, kAttackIcon, kGoodPlate} : Outcome{kAttackLost, kAttackIcon, kBadPlate};
    }
    return entry.bWin ? Outcome{kDefenceWon, kDefenceIcon, kBadPlate} : Outcome{kDefenceLost, kDefenceIcon, kGoodPlate};
}

}  // namespace

int NUiScrollInvadeLog::GetMaxUiItemCount() const {
    return SizeOf(g_pNMyInfo->m_vecInvadeLogInfo);
}

void NUiScrollInvadeLog::BindRow(stUiInvadeLogItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiTextName = widgets.FindText(kName);
    row.m_UiTextTime = widgets.FindText(kTime);
    row.m_UiTextState = widgets.FindText(kState);
    row.m_UiTextMoney = widgets.FindText(kGold);
    row.m_UiBtnReMatch = widgets.BindTap(kReMatch, &NUiScrollInvadeLog::OnSlotBtnUp, std::cref(row));
    row.m_UiPaneStateBg = widgets.Find(kStatePlate);
    row.m_UiPaneStateIcon = widgets.Find(kStateIcon);
    // The caption is the same for every entry, so it is set once here and not in SetItemInfo.
    SetTextTable(widgets.FindIfPresent<NUiText>(kReMatchCaption), kReMatchWord);
}

void NUiScrollInvadeLog::SetItemInfo(stUiInvadeLogItem& row, int index) {
    row.m_nDataIdx = index;
    const stInvadeLogInfo* entry = g_pNMyInfo->GetInvadeLogInfo(index);
    // Hidden rows get an index past the data; they find no entry and keep their old contents.
    if (!entry) return;
    // A suffered raid differs in two ways below: loot of 1500 is shown as -1500, and the rematch
    // button is visible.
    const bool defence = entry->nType == InvadeLogType::Defense;
    SetText(row.m_UiTextName, fmt::format("{} {}", NHelper::GetLevelText(entry->nUserLevel), entry->strNick));
    SetText(row.m_UiTextTime, NHelper::GetConvertMinToPassStringDetail(entry->nTimeMin));
    if (row.m_UiTextState && row.m_UiPaneStateBg && row.m_UiPaneStateIcon) {
        const Outcome outcome = GetOutcome(*entry);
        SetTextTable(row.m_UiTextState, outcome.text);
        SetFrame(row.m_UiPaneStateIcon, outcome.icon);
        SetFrame(row.m_UiPaneStateBg, outcome.plate);
    }
    // Gold that a raider took from the player.
    SetCommaNumber(row.m_UiTextMoney, defence && entry->nLootGold > 0 ? -entry->nLootGold : entry->nLootGold);
    Show(row.m_UiBtnReMatch, defence);
}

void NUiScrollInvadeLog::OnSlotBtnUp(const stUiInvadeLogItem& row) {
    if (const stInvadeLogInfo* entry = g_pNMyInfo->GetInvadeLogInfo(row.m_nDataIdx)) {
        g_Http->SendGetTargetMapReq(entry->nAUID);
    }
}
