/*
 * Turns ids, grades and counts into sheet names, frames and texts, and puts them on widgets that
 * the caller owns. The small setters for a picture, a grade or an enhance badge are the building
 * blocks, and the slot setters look up the chart row and combine them. No state is kept between
 * calls, so a screen calls again whenever its data changes. The slot setters also hide the parts
 * that do not apply, which lets a slot be refilled without being cleared first.
 */
#include "ui/toolkit/NUiHelper.h"

#include <fmt/format.h>

#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "state/records/ItemRecords.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Text { kHighestGrade = 292 };

// From this grade on a hero has no next grade to collect pieces for.
constexpr int kMaxHeroGrade = 5;
constexpr int kSkillIconsPerSheet = 100;
constexpr int kNoItem = -1;
// By enhance level.
constexpr int kEnhanceBadgeFrames[] = {kNoFrame, 116, 116, 117, 117, 118, 119, 120};

}  // namespace

void NUiHelper::SetGradeIcon(const stGradeUi& icon, int grade, int variant) {
    SetFrame(icon.m_UiPaneImg, NHelper::GetGradeIconIdx(grade, variant));
    // Grade 0 is a grade like the others and stays visible.
    Show(icon.m_UiPaneImg, grade >= 0);
}

void NUiHelper::SetCharImg(NUiPane* portrait, int heroId, NUiPane* background, int backgroundFrame) {
    // Only a hero of the chart has a portrait: none has an id of 0 or below, and one that a server names and the chart
    // lacks has no sheet.
    const bool known = heroId > 0 && g_pNTblHero->GetRecord(heroId);
    Show(portrait, known);
    // `head_%03d` pads the id, so hero 7 uses `head_007.nspr`.
    if (known) SetFrame(portrait, FormatText("head_%03d.nspr", heroId), 0);
    // The background is set even when the portrait is hidden. A grade of -1, which callers use for
    // none, becomes frame 0.
    SetFrame(background, "ui_char_bg.nspr", std::max(backgroundFrame, 0));
}

void NUiHelper::SetCharSlot(const stCharSlotUi& slot, int heroId, int grade, int level) {
    SetCharImg(slot.m_UiPaneCharImg, heroId, slot.m_UiPaneCharImgBg, grade);
    SetGradeIcon(slot.m_Grade, grade);
    SetText(slot.m_UiTextLevel, NHelper::GetLevelText(level));
}

void NUiHelper::SetSkillIcon(NUiPane* icon, int iconId) {
    // Each sheet holds a hundred icons: id 237 is frame 37 of `icon_skill_02.nspr`.
    SetFrame(icon, FormatText("icon_skill_%02d.nspr", iconId / kSkillIconsPerSheet), iconId % kSkillIconsPerSheet);
}

void NUiHelper::SetClassPieceImg(NUiPane* icon, eREWARD_TYPE ticket) {
    // The frame is the distance from `ClassTicket1`, which has frame 0, so the order of the enum
    // must match that of the sheet.
    SetFrame(icon, "classpiece.nspr", static_cast<int>(ticket) - static_cast<int>(eREWARD_TYPE::ClassTicket1));
}

void NUiHelper::SetEquipItemImg(NUiPane* icon, int itemId, NUiPane* background, bool emptyBackground) {
    const bool hasItem = itemId > 0;
    // The two flags differ in just the two cases that show the background: an item without
    // `emptyBackground`, and no item with it.
    Show(background, hasItem != emptyBackground);
    Show(icon, hasItem);
    if (const TblItem* row = g_pNTblItem->GetRecord(itemId)) {
        SetFrame(icon, FormatText("icon_item_%d_%d.nspr", row->kind, row->subKind), row->iconIndex);
    }
}

void NUiHelper::SetEquipItemEnLevel(NUiPane* background, NUiText* text, int level) {
    Show({background, text}, level > 0);
    if (level <= 0) return;
    SetText(text, fmt::format("+{}", level));
    // Level 3 gives frame 117. A level past the end of the table, such as 8, falls back to
    // `kNoFrame`, as does a badge without its text.
    SetFrame(background, text ? AtOr(kEnhanceBadgeFrames, level, kNoFrame) : kNoFrame);
}

void NUiHelper::SetEquipItemWithEnLevel(const stUiEquipSlot& slot, const stItemInfo* item, bool emptyBackground) {
    const int itemId = item ? item->nID : kNoItem;
    SetEquipItemImg(slot.m_UiPaneImg, itemId, slot.m_UiTextBg, emptyBackground);
    SetEquipItemEnLevel(slot.m_UiPaneEnBg, slot.m_UiTextEnLevel, item ? item->nPlus : 0);

    const TblItem* row = item ? g_pNTblItem->GetRecord(itemId) : nullptr;
    // A consumable shows how many there are and no grade, other items show their grade and no
    // count. An item that the chart lacks shows neither.
    const bool stacks = row && row->kind == ItemKind::Consumable;
    Show(slot.m_UiTextCount, stacks);
    if (stacks) SetNumber(slot.m_UiTextCount, item->nCount);
    if (row && !stacks) {
        SetGradeIcon(slot.m_Grade, row->grade, row->gradeStep);
    } else {
        Hide(slot.m_Grade.m_UiPaneImg);
    }
}

void NUiHelper::SetStatusMenuType(std::span<const stMenuUi> tabs, int selected) {
    StyleTabs(tabs, selected, eTAB_STYLE::Status);
}

void NUiHelper::SetInvenMenuType(std::span<const stMenuUi> tabs, int selected, bool resize) {
    StyleTabs(tabs, selected, resize ? eTAB_STYLE::Inven : eTAB_STYLE::InvenFixedHeight);
}

// With 15 of 20 pieces the text is "15/20", the bar has its unfinished frame and the result is
// false; the twentieth piece makes it true. At the highest grade the bar is full and the result
// stays false, however many pieces there are.
bool NUiHelper::SetPieceCount(NUiProgressBar* bar, NUiText* text, int grade, int need, int have) {
    if (!bar || !text) return false;
    const bool isHighest = grade >= kMaxHeroGrade;
    text->SetText(isHighest ? GameText(kHighestGrade) : fmt::format("{}/{}", have, need));
    bar->SetSprIdx(isHighest || have >= need ? kBarFullFrame : kBarUnfinishedFrame);
    bar->SetRate(isHighest ? 1.0f : SafeRate(have, need));
    // A new frame shows whole until it is cropped, also when the rate has not changed.
    bar->UpdateBarRate();
    return !isHighest && have >= need;
}
