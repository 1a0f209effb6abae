/*
 * Presents the outcome of a raid from the results held in g_pNRaidInfo. SetVisibleResult leads the
 * showing: UpdateResult fills the rows and starts the animations, then the sound plays, the
 * disconnect popup closes and the player's character loses its control input. The rows follow the
 * order of the results, and that order alone gives the rank. The lobby button and the back key
 * both end in OnGetLobbyBtnUp, which leaves the room and then the battle.
 */
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "engine/actions/Actions.h"
#include "net/realtime/NRaidGameTcp.h"
#include "state/NRaidInfo.h"
#include "ui/popups/battle/LeaveBattle.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

enum Tag {
    kParticles = 1,
    kTopPane = 3,
    kRowGroup = 6,
    kRowPane = 7,
    kRowButton = 8,
    kRowBackground = 9,
    kRowPortrait = 11,
    kRowGrade = 13,
    kRowLevel = 14,
    kRowName = 15,
    kRowRank = 17,
    kRowShare = 19,
    kBottomPane = 20,
    kCubes = 24,
    kCubesCaption = 25,
    kBonus = 29,
    kBonusCaption = 30,
    kBanner = 32,
    kTitle = 33,
    kLobbyButton = 35,
    kLobbyCaption = 38,
};

enum Text { kTown = 8, kRankSuffix = 88, kCubesText = 1915, kBonusText = 1916 };

constexpr int kVibrateMilliseconds = 500;
constexpr float kSlideSeconds = 0.3f;
constexpr engine::Vec2 kSlide{0, 10};

}  // namespace

void NUiGamePopUpRaidResult::CustomizeByType() {
    m_Title.Bind(*this, kBanner, kTitle, {this, &NUiGamePopUpRaidResult::OnTitleTrigger});
    SetCaptions({{kLobbyCaption, kTown}, {kCubesCaption, kCubesText}, {kBonusCaption, kBonusText}});
    SetCommaNumber(FindText(kCubes), g_pNRaidInfo->m_nResultPoint1);
    SetCommaNumber(FindText(kBonus), g_pNRaidInfo->m_nResultPoint2);
    BindTap(kLobbyButton, &NUiGamePopUpRaidResult::OnGetLobbyBtnUp);
    g_pNStage->PlayVibrate(kVibrateMilliseconds);
}

void NUiGamePopUpRaidResult::SetVisibleResult(bool show, bool win) {
    // Hiding ignores the outcome passed in, so IsWin keeps the last one shown.
    if (!show) return SetUiVisible(false);
    UpdateResult(win);
    PlayResultSound(win);
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::RaidDisconnected);
    if (NObject_Character* player = g_pNCharMgr->getMainPlayer()) player->ClearControl();
}

void NUiGamePopUpRaidResult::UpdateResult(bool win) {
    m_bWin = win;
    m_Title.SetOutcome(win);
    // Hidden before the title plays, as OnTitleTrigger fades the text in later.
    Hide(m_Title.getUiTextTitle());

    NUiPane* first = Find(kRowPane);
    m_nShownRows = 0;
    // The loop ends at the first null result. A skipped one advances the entry but not the row, so
    // the rows stay adjacent: if entry 1 is empty, entries 0 and 2 become rows 0 and 1 with ranks
    // 1 and 2.
    for (int entry = 0; const stRaidResutInfo* result = g_pNRaidInfo->GetResultInfoIdx(entry); ++entry) {
        const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(result->nUID);
        // The record has a place for every member the room can hold; those of nobody are empty.
        if (!member || result->nUID <= 0) continue;
        const int row = m_nShownRows++;
        const WidgetScope scope = AddRow(first, row);
        NUiPane* pane = scope.GetRootPane();
        if (pane && first) {
            pane->setVisible(true);
            // Rows stand one template width apart: with the template at x 20 and 150 wide, row 2
            // goes to 320.
            pane->setPositionX(first->getPositionX() + static_cast<float>(row) * GetSize(first).width);
        }
        stCharSlotUi slot;
        slot.Bind(scope, {.button = kRowButton,
                          .background = kRowBackground,
                          .portrait = kRowPortrait,
                          .grade = kRowGrade,
                          .level = kRowLevel});
        const stHeroInfo& hero = member->HeroInfo;
        NUiHelper::SetCharImg(slot.m_UiPaneCharImg, hero.nID, slot.m_UiPaneCharImgBg, hero.nGrade);
        NUiHelper::SetGradeIcon(slot.m_Grade, hero.nGrade, 0);
        SetText(slot.m_UiTextLevel, NHelper::GetLevelText(hero.nLevel));
        SetText(scope.FindText(kRowName), hero.GetNickName());
        SetText(scope.FindText(kRowRank), FormatText("%d%s", row + 1, GameText(kRankSuffix)));
        // The value is printed as a percentage as it stands, with no division by a total here: 25
        // reads 25.0%.
        SetText(scope.FindText(kRowShare), FormatText("%0.1f%%", static_cast<double>(result->nDamage)));
    }
    // With nobody to rank, the template row stays out of sight.
    Show(first, m_nShownRows > 0);

    if (NUiPane* group = Find(kRowGroup); group && first && group->getParent()) {
        const float width = GetSize(first).width * static_cast<float>(m_nShownRows);
        SetWidth(group, width);
        const float parentWidth = GetSize(group->getParent()).width;
        // Centres the group whatever its anchor. Three rows of 200 in a parent 1000 wide start at
        // 500 - 300 = 200; an anchor of 0.5 adds 300 and gives 500.
        group->setPositionX(parentWidth / 2 - width / 2 + width * group->getAnchorPoint().x);
    }
    m_Title.Play(win);
    PlayMoveShowAction(Find(kTopPane));
    PlayMoveShowAction(Find(kBottomPane));
    if (win) PlayResultFireworks(Find(kParticles));
}

engine::Retained<engine::Action> NUiGamePopUpRaidResult::GetMoveShowAction() {
    using namespace engine::act;
    return Spawn(FadeIn(kSlideSeconds), MoveBy(kSlideSeconds, kSlide));
}

void NUiGamePopUpRaidResult::PlayMoveShowAction(NUiPane* pane) {
    if (!pane) return;
    pane->setVisible(true);
    // Starts the pane short of its place by the slide, so that the relative move ends where the
    // layout put it: y 100 starts at 90 and returns to 100.
    pane->setPosition(pane->getPosition() - kSlide);
    pane->setOpacity(0);
    pane->runAction(GetMoveShowAction());
}

void NUiGamePopUpRaidResult::OnTitleTrigger() {
    m_Title.FadeInText();
}

bool NUiGamePopUpRaidResult::IsBackKeyClose() {
    OnGetLobbyBtnUp();
    return false;
}

void NUiGamePopUpRaidResult::OnGetLobbyBtnUp() {
    // The back key leads here too; the room is left once.
    if (std::exchange(m_bLeaving, true)) return;
    NRaidGameTcp::LeaveRoom();
    LeaveBattleFor(eLOBBY_SHOW_TYPE::Raid);
}
