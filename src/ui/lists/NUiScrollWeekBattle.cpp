/*
 * Fills a fixed set of columns from the week-battle table for the day picked on the owning screen,
 * and opens the ready popup when a column's button is tapped. BindRow collects a column's widgets;
 * SetItemInfo then finds the record for the shown day and column index and leaves the figure to
 * ShowEnemy and the prizes to ShowRewards. The battle id kept in the column links drawing to
 * tapping: OnSlotBtnUp gets it back through GetBtnID and hands it on in g_pNMyInfo.
 */
#include "ui/lists/NUiScrollWeekBattle.h"

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/ItemTables.h"
#include "data/ModeTables.h"
#include "state/NMyInfo.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/week/NUiGameWeekBattle.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/FigureFit.h"

namespace {

enum Tag {
    kBackground = 36,
    kTitle = 41,
    kEnemy = 42,
    kCondition = 43,
    kHeadingText = 45,
    kRewardFrame = 46,
    kFirstReward = 47,
    kButton = 87,
    kButtonSkin = 88,
    kButtonCaption = 90,
};

// kFirstClass and kFirstTitle are bases to which a value from the table is added, so their strings
// must stay consecutive: title index 3 reads string 1969.
enum Text {
    kBattle = 80,
    kFirstClass = 101,
    kMale = 1170,
    kFemale = 1171,
    kTitleFormat = 236,
    kConditionFormat = 232,
    kHeading = 1916,
    kFirstTitle = 1966,
    kNotToday = 1995,
};

// Entry k starts at tag 47 + 8 * k, and the offsets below count from there. The last entry, k = 4,
// starts at 79 and has its count at 86, just under kButton.
constexpr int kRewardTagStep = 8;
enum RewardOffset { kRewardBg = 1, kRewardPortrait = 3, kRewardIcon = 4, kRewardGrade = 6, kRewardCount = 7 };
enum Frame { kTodaySkin = 11, kOtherDaySkin = 164, kItemSlot = 44, kItemIcon = 318 };

// An unknown limit type, or a category other than 0 and 1, gives an empty string rather than a
// wrong condition.
std::string ConditionText(const TblWeekBattle& battle) {
    switch (battle.limitType) {
        case HeroCondition::Category:
            if (battle.limitValue == 0) return GameText(kMale);
            if (battle.limitValue == 1) return GameText(kFemale);
            return {};
        case HeroCondition::HeroClass: return GameText(kFirstClass + battle.limitValue);
        default: return {};
    }
}

// Gives the day in the server's numbering, so that it can be compared with m_nServerWeek. An owner
// that is null or another kind of screen gives -1, which SetItemInfo takes as no day.
int ShownWeekDay(const NUiGame* owner) {
    const auto* screen = dynamic_cast<const NUiGameWeekBattle*>(owner);
    return screen ? NHelper::GetConvertWeekDayCtoS(screen->GetSelectMenu()) : -1;
}

}  // namespace

NUiScrollWeekBattle::NUiScrollWeekBattle() {
    // Equal to GetMaxUiItemCount, so each battle index has a column of its own.
    m_nPoolCount = kColumnCount;
}

NUiScrollWeekBattle::~NUiScrollWeekBattle() {
    // The rows belong to the base class and still exist while this body runs, so the figures can
    // be detached from their panes here.
    for (stUiWeekBattleItem& column : m_Rows) {
        if (column.m_ObjChar) column.m_ObjChar->removeFromParent();
    }
}

void NUiScrollWeekBattle::BindRow(stUiWeekBattleItem& column, const WidgetScope& widgets) {
    column.m_UiPane = widgets.GetRootPane();
    column.m_UiBtn = widgets.BindTap(kButton, &NUiScrollWeekBattle::OnSlotBtnUp);
    column.m_UiResizeBtn = widgets.Find<NUiResizePane>(kButtonSkin);
    column.m_UiPaneChar = widgets.Find(kEnemy);
    column.m_UiTextTitle = widgets.FindText(kTitle);
    column.m_UiTextCondition = widgets.FindText(kCondition);
    column.m_UiPaneBg = widgets.Find(kBackground);
    column.m_UiPaneReward = widgets.Find(kRewardFrame);
    column.m_UiTextBattle = widgets.FindText(kButtonCaption);
    for (int k = 0; k < SizeOf(column.m_Rewards); ++k) {
        const int m = kFirstReward + kRewardTagStep * k;
        stUiWeekBattleReward& reward = column.m_Rewards[k];
        reward.m_UiPane = widgets.Find(m);
        reward.m_Slot.Bind(widgets, {.background = m + kRewardBg,
                                     .portrait = m + kRewardPortrait,
                                     .icon = m + kRewardIcon,
                                     .grade = m + kRewardGrade,
                                     .count = m + kRewardCount});
    }
    // The heading is set once, here. The button caption is only a starting value, since
    // SetItemInfo sets it again for each battle it shows.
    widgets.SetCaptions({{kHeadingText, kHeading}, {kButtonCaption, kBattle}});
}

void NUiScrollWeekBattle::SetItemInfo(stUiWeekBattleItem& column, int index) {
    const int weekDay = ShownWeekDay(m_pUiGame);
    const TblWeekBattle* battle = weekDay < 0 ? nullptr : g_pNTblWeekBattle->GetRecordTypeIdx(weekDay, index);
    // A day with fewer battles leaves nothing of another day's battle to fight.
    Show(column.m_UiPane, battle != nullptr);
    // Must be set before the early return. An empty column then holds -1, and OnSlotBtnUp drops a
    // tap that resolves to it.
    column.m_nWeekBattleID = battle ? battle->weekBattleId : -1;
    if (!battle) return;

    const bool today = g_pNMyInfo->m_nServerWeek == weekDay;
    SetText(column.m_UiTextTitle,
            FormatText("%s : %s", GameText(kTitleFormat), GameText(kFirstTitle + battle->titleIndex)));
    ShowEnemy(column, battle->bossHeroId);
    SetTextTable(column.m_UiTextCondition, kConditionFormat, ConditionText(*battle));
    SetTextTable(column.m_UiTextBattle, today ? kBattle : kNotToday);
    SetEnabled(column.m_UiBtn, today);
    const int skin = today ? kTodaySkin : kOtherDaySkin;
    // Each skin is three consecutive frames, named by the first: 11, 12, 13 for today and 164,
    // 165, 166 for other days.
    SetSlices(column.m_UiResizeBtn, {skin, skin + 1, skin + 2});
    ShowRewards(column, *battle);
}

// The figure is created once per column and reloaded only when the hero changes. It is fitted
// again on every call, because another hero may have another size.
void NUiScrollWeekBattle::ShowEnemy(stUiWeekBattleItem& column, int heroId) {
    if (!column.m_ObjChar) {
        column.m_ObjChar = g_pNCharMgr->CreateLobbyChar(Team::Enemy, heroId);
        if (column.m_ObjChar && column.m_UiPaneChar) {
            const engine::Size size = column.m_UiPaneChar->getContentSize();
            const engine::Vec2 anchor = column.m_UiPaneChar->getAnchorPoint();
            // Puts the figure on the pane's own anchor point, in the pane's coordinates: a pane of
            // 200 by 300 with anchor (0.5, 0) gives (100, 0).
            column.m_ObjChar->setPosition({size.width * anchor.x, size.height * anchor.y});
            column.m_UiPaneChar->addChild(column.m_ObjChar);
        }
    } else if (column.m_ObjChar->GetHeroID() != heroId) {
        column.m_ObjChar->InitObjectLobbyChar(Team::Enemy, heroId);
    }
    // Monsters come in their battle sizes; a big one is shrunk to stand under the title and inside its card.
    if (column.m_ObjChar && column.m_UiPaneChar) FitInFrame(*column.m_ObjChar, *column.m_UiPaneChar);
}

void NUiScrollWeekBattle::ShowRewards(stUiWeekBattleItem& column, const TblWeekBattle& battle) {
    if (!column.m_UiPaneReward) return;
    const TblWeekBattle::Reward none{eREWARD_TYPE::None, -1, -1};
    // The table has three rewards but the column has five entries. The padding has id -1, so the
    // loop also hides the two spare entries.
    const std::array<TblWeekBattle::Reward, 5> rewards = {battle.reward[0], battle.reward[1], battle.reward[2], none,
                                                          none};
    float width = 0;
    for (int k = 0; k < SizeOf(rewards); ++k) {
        const TblWeekBattle::Reward& reward = rewards[k];
        const stUiWeekBattleReward& entry = column.m_Rewards[k];
        if (!entry.m_UiPane) continue;
        Show(entry.m_UiPane, reward.id >= 0);
        if (reward.id < 0) continue;
        // Only shown entries count towards the frame's width: two rewards in panes 60 wide make it
        // 120, and no reward makes it 0.
        width += GetSize(entry.m_UiPane).width;
        // The id is looked up as an item only for item rewards; for other types it could match an
        // unrelated item's record.
        const TblItem* item = reward.type == eREWARD_TYPE::Item ? g_pNTblItem->GetRecord(reward.id) : nullptr;
        if (item && item->kind != ItemKind::Consumable) {
            // Equipment is not named in advance: a plain chest stands for it, with its grade.
            SetFrame(entry.m_Slot.m_UiPaneBg, kItemSlot);
            Hide(entry.m_Slot.m_UiPaneCharImg);
            Show(entry.m_Slot.m_UiPaneItemImg);
            SetFrame(entry.m_Slot.m_UiPaneItemImg, kLobbySheet, kItemIcon);
            SetNumber(entry.m_Slot.m_UiTextCount, reward.count);
            NUiHelper::SetGradeIcon(entry.m_Slot.m_Grade, item->grade, item->gradeStep);
        } else {
            // Takes consumables, rewards that are not items, and item ids without a record.
            NUiHelper::SetRewardItemInfo(entry.m_Slot, reward.type, reward.id, reward.count, false);
        }
    }
    SetWidth(column.m_UiPaneReward, width);
}

// Compares widget pointers, so it works only for buttons that BindRow has stored. A null button
// matches nothing, not even a column whose own button is missing.
int NUiScrollWeekBattle::GetBtnID(const NUiPane* button) const {
    for (const stUiWeekBattleItem& column : m_Rows) {
        if (button && column.m_UiBtn.get() == button) return column.m_nWeekBattleID;
    }
    return -1;
}

void NUiScrollWeekBattle::OnSlotBtnUp(NUiPane* sender) {
    if (!sender || !m_pUiGame) return;
    const int id = GetBtnID(sender);
    if (id < 0) return;
    // The battle id and the game mode are set before the popup is created, so both are already in
    // place while it is being built. The day is not tested here, because SetItemInfo enables the
    // button for today's battles alone.
    g_pNMyInfo->m_nWeekBattleNID = id;
    g_pNStage->SetGameMode(eGAME_MODE::WeekBattle);
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
        ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::WeekBattle);
    }
}
