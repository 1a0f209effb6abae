/*
 * Fills the raid's chat bubbles from the channel chat kept in NChatInfo, with NHelper making the
 * texts of each line.
 */
#include "ui/lists/NUiScrollChatRaid.h"

#include "core/NHelper.h"
#include "state/NChatInfo.h"

namespace {

constexpr int kRowTag = 240;

}  // namespace

int NUiScrollChatRaid::GetMaxUiItemCount() const {
    return g_pNChatInfo->GetChannelChatRaidModeCount();
}

void NUiScrollChatRaid::BindRow(stUiChatRaid& row, const WidgetScope& widgets) {
    row.Bind(widgets, kRowTag);
}

void NUiScrollChatRaid::SetItemInfo(stUiChatRaid& row, int index) {
    // Counts back from the end: of 5 lines, row 0 asks for entry 4 and row 4 for entry 0.
    const stChatInfo* line = g_pNChatInfo->GetRaidModeChannelChat(GetMaxUiItemCount() - 1 - index);
    if (!line) return;
    row.SetLine(NHelper::GetChatType(*line), NHelper::GetChatName(*line), NHelper::GetChatMsg(*line), line->eLanguage,
                line->eType);
}
