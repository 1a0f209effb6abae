// The steps in which the result appears. Input is blocked from the first to the last.
#include <algorithm>
#include <optional>

#include "battle/stage/NStage.h"
#include "core/ToInt.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "state/NMyInfo.h"
#include "ui/popups/battle/ExpFill.h"
#include "ui/popups/battle/NUiGamePopUpResult.h"
#include "ui/popups/reward/NUiGamePopUpClassPieceOpen.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Text { kSoulStonesGained = 763 };

enum Tutorial {
    kSingleModeLesson = 17,
    kFirstCityWon = 24,
    kFirstCityLost = 25,
    kFirstResult = 31,
    kAfterSingleMode = 37,
};

// Reaching these levels opens a mode. The tutorial points it out, unless the player has had that mode's own lesson.
struct stLevelTutorial {
    int level;
    int tutorial;
    int lesson;
};

constexpr stLevelTutorial kLevelTutorials[] = {{3, 38, 18}, {4, 39, 19}, {5, 40, 20}};

constexpr engine::Vec2 kSlide(0, 10);
constexpr float kSlideSeconds = 0.3f;
constexpr float kGoldCountSeconds = 0.3f;
constexpr float kBarFillSeconds = 1.0f;
// The next step does not wait for a bar to arrive.
constexpr float kBarLeadSeconds = 0.3f;
constexpr float kDropStartScale = 0.1f;
constexpr float kDropGrowSeconds = 0.3f;
// The stars' animation has one motion that brings them in, and one at rest, for each count.
constexpr int kMotionsPerStarCount = 2;
// A stage gives three stars at most; a larger count from the server shows as three.
constexpr int kMostStars = 3;

bool IsDone(int tutorial) {
    return g_pNMyInfo->GetIsEventID(tutorial);
}

std::optional<int> ChooseTutorial(const stBattleResult& result, bool win) {
    if (result.bFirstCity) return win ? kFirstCityWon : kFirstCityLost;
    if (!IsDone(kSingleModeLesson) && !IsDone(kAfterSingleMode) && g_pNStage->GetGameMode() == eGAME_MODE::SingleMode &&
        result.nLevelAfter < kLevelTutorials[0].level) {
        return kAfterSingleMode;
    }
    for (const auto& [level, tutorial, lesson] : kLevelTutorials) {
        const bool reached = result.nLevelBefore < level && result.nLevelAfter >= level;
        if (reached && !IsDone(tutorial) && !IsDone(lesson)) return tutorial;
    }
    if (!IsDone(kFirstResult)) return kFirstResult;
    return std::nullopt;
}

void RunBar(NUiProgressBar& bar, const stExpFill& fill) {
    bar.SetAutoRate(fill.from, fill.to, kBarFillSeconds, fill.wrapsAtEnd);
}

}  // namespace

void NUiGamePopUpResult::OnResultGetActionEnd() {
    const Step step = m_eStep;
    if (step != Step::Over) m_eStep = static_cast<Step>(ToInt(step) + 1);

    switch (step) {
        case Step::Top: PlayMoveShowAction(m_UiPaneTop); break;
        case Step::Title: ShowTitleAndGains(); break;
        case Step::Center:
            Show(m_UiPaneCenterChar);
            PlayMoveShowAction(m_UiPaneCenter);
            break;
        case Step::HeroBars: FillHeroBars(); break;
        case Step::ModePane: PlayMoveShowAction(GetModePane()); break;
        case Step::Drops: StartDrops(); break;
        case Step::Bottom:
            AnnounceExtraRewards();
            PlayMoveShowAction(m_UiPaneBottom);
            break;
        case Step::Over: OnRevealOver(); break;
    }
}

engine::Retained<engine::Action> NUiGamePopUpResult::GetMoveShowAction() {
    return Sequence(Spawn(FadeIn(kSlideSeconds), MoveBy(kSlideSeconds, kSlide)),
                    Call(this, &NUiGamePopUpResult::OnResultGetActionEnd));
}

// The reveal cannot go on without one of its panes, but the player gets the input back.
void NUiGamePopUpResult::PlayMoveShowAction(NUiPane* pane) {
    if (!pane) {
        m_Busy.Lower();
        return;
    }
    pane->setVisible(true);
    pane->setPosition(pane->getPosition() - kSlide);
    pane->setOpacity(0);
    pane->runAction(GetMoveShowAction());
}

void NUiGamePopUpResult::ContinueAfterBarStart() {
    runAction(After(kBarLeadSeconds, Call(this, &NUiGamePopUpResult::OnResultGetActionEnd)));
}

bool NUiGamePopUpResult::ShowsStars() const {
    return g_pNStage->GetGameMode() == eGAME_MODE::SingleMode && m_Result.nStar > 0;
}

void NUiGamePopUpResult::ShowTitleAndGains() {
    const eGAME_MODE mode = g_pNStage->GetGameMode();
    m_Title.Play(m_bWin || mode == eGAME_MODE::Colloseum);
    if (ShowsStars()) {
        m_AniStars.Play(m_UiPaneSingleTitleAni, "singlemode_star.nani",
                        (std::min(m_Result.nStar, kMostStars) - 1) * kMotionsPerStarCount);
    }
    // An invasion's loot has a pane of its own.
    if (mode != eGAME_MODE::Invade && m_UiTextGetMoney) {
        m_UiTextGetMoney->SetGoalNumber(0, m_Result.nAddGold, kGoldCountSeconds, eTEXT_GOAL_NUMBER_TYPE::Comma);
    }

    if (!m_UiBarUserExp) {
        m_Busy.Lower();
    } else if (const auto fill = GetPlayerExpFill(m_Result.nLevelBefore, m_Result.nExpBefore, m_Result.nAddExp)) {
        RunBar(*m_UiBarUserExp, *fill);
        ContinueAfterBarStart();
    } else {
        OnResultGetActionEnd();
    }
}

// The stars take the place of the words.
void NUiGamePopUpResult::OnTitleTrigger() {
    if (!ShowsStars()) m_Title.FadeInText();
}

void NUiGamePopUpResult::FillHeroBars() {
    bool running = false;
    for (int slot = 0; slot < kHeroSlotCount && m_Result.nAddExp != 0; ++slot) {
        const stResultCharInfo& hero = m_ResultCharInfo[slot];
        NUiProgressBar* bar = m_CharSlots[slot].m_UiBarExp;
        const auto fill =
            GetHeroExpFill(hero.nLevelBefore, hero.nExpBefore, m_Result.nAddExp, g_pNMyInfo->m_nUserLevel);
        if (hero.nID <= 0 || !bar || !fill) continue;
        RunBar(*bar, *fill);
        running = true;
    }
    running ? ContinueAfterBarStart() : OnResultGetActionEnd();
}

NUiPane* NUiGamePopUpResult::GetModePane() const {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::Colloseum: return m_UiPaneCenterColloseum;
        case eGAME_MODE::Invade: return m_UiPaneCenterInvade;
        default: return m_bWin ? m_UiPaneCenterItem : m_UiPaneCenterLose;
    }
}

void NUiGamePopUpResult::StartDrops() {
    if (!m_bWin || m_vecGetSlot.empty()) {
        OnResultGetActionEnd();
        return;
    }
    m_nDropIdx = 0;
    g_pNStage->PlayEffectSound("FX_get_item");
    OpenNextDrop();
}

// The boxes open in their order, each on screen waiting for its animation. One outside the screen (the row of a long
// list is wider than the screen) or without its animation opens at once, so that input stays blocked for as long as
// the player has boxes to watch, not for as long as the list is.
void NUiGamePopUpResult::OpenNextDrop() {
    while (stUiResultGetSlot* slot = AtOrNull(m_vecGetSlot, m_nDropIdx)) {
        const bool seen = IsOnScreen(slot->m_UiPaneAni);
        if (slot->m_Ani && seen) {
            slot->m_Ani.Resume();
            return;
        }
        ShowDropContents(m_nDropIdx, seen);
        ++m_nDropIdx;
    }
    OnResultGetActionEnd();
}

void NUiGamePopUpResult::OnGetItemAniTrriger(int drop) {
    // Only the box being opened leads on; a second trigger of its animation must not skip the next box.
    if (drop != m_nDropIdx) return;
    ShowDropContents(drop, true);
    ++m_nDropIdx;
    OpenNextDrop();
}

// A box that the player sees grows its contents and sounds; one outside the screen just has them.
void NUiGamePopUpResult::ShowDropContents(int drop, bool seen) {
    stUiResultGetSlot& slot = m_vecGetSlot[drop];
    if (NUiPane* item = slot.m_UiPaneItemInfo) {
        item->setVisible(true);
        item->setScale(seen ? kDropStartScale : 1.0f);
        if (seen) item->runAction(ScaleTo(kDropGrowSeconds, 1.0f));
    }
    if (!seen) {
        Hide(slot.m_UiPaneAni);
        return;
    }
    g_pNStage->PlayEffectSound("FX_get_item");
}

bool NUiGamePopUpResult::IsOnScreen(const NUiPane* pane) {
    return pane && pane->getWorldBoundingBox().intersects(engine::Director::instance().getVisibleRect());
}

void NUiGamePopUpResult::OnGetItemAniEnd(int drop) {
    Hide(m_vecGetSlot[drop].m_UiPaneAni);
}

void NUiGamePopUpResult::AnnounceExtraRewards() const {
    if (m_Result.nAddSoulStone > 0) ShowMessage(GameText(kSoulStonesGained, m_Result.nAddSoulStone));
    if (m_Result.nRewardID < 0) return;
    if (auto* reveal = g_pNPopUpMgr->AddPopUp<NUiGamePopUpClassPieceOpen>()) {
        reveal->SetItem(m_Result.nRewardID, m_Result.eRewardType, m_Result.nRewardCount);
    }
}

void NUiGamePopUpResult::OnRevealOver() {
    m_Busy.Lower();
    if (g_pNStage->GetAutoStage()) {
        const eGAME_MODE mode = g_pNStage->GetGameMode();
        if (mode == eGAME_MODE::World || mode == eGAME_MODE::SingleMode) OnGetRetryBtnUp();
    } else if (const std::optional<int> tutorial = ChooseTutorial(m_Result, m_bWin)) {
        g_pNScript->PlayScriptTutorial(*tutorial);
    }
}
