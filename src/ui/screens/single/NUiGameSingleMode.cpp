/*
 * Runs a paged chapter map that recycles three pages and three backgrounds instead of building one
 * per chapter. The player's records first decide the progress chapter and stage, then the pages
 * around the shown chapter are filled and placed. A drag or an arrow changes m_nShownChapter and
 * m_nMoveDirection, after which OnSwapBG rotates the backgrounds and UpdateScrollInfo rotates the
 * pages to match. A title banner plays when the map settles and holds touches until it comes to
 * rest. Tapping a reachable stage stores the choice in g_pNMyInfo and opens the ready popup.
 */
#include "ui/screens/single/NUiGameSingleMode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "core/Saturate.h"
#include "data/GameText.h"
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/guild/NUiGamePopUpGuildExplain.h"
#include "ui/popups/single/NUiGamePopUpSingleMisson.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticle.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

namespace {

enum Tag {
    kFirstBackground = 2,
    kMap = 5,
    kPage = 7,
    kMissionIcon = 172,
    kMissionTitle = 173,
    kMissionInfo = 174,
    kBarTitle = 176,
    kBar = 178,
    kBarText = 181,
    kRewardSlot = 182,
    kRewardButton = 191,
    kGetOff = 192,
    kGetOn = 193,
    kButtonText = 194,
    kInfoButton = 195,
    kTop = 196,
    kTitleAni = 197,
    kTitleParticles = 198,
    kTitle = 199,
    kLeftArrow = 200,
    kRightArrow = 201,
};

// A stage's widgets lie at these distances below its button's tag.
enum StageTag { kFirstStageButton = 32, kStageTagStep = 15 };
// The largest offset, 13, stays below the step of 15, so neighbouring stages never share a tag.
// Stage 3 has its button at 32 + 15 * 2 = 62, its lock at 61 and its marker at 49, just past stage
// 2's button at 47.
enum StageOffset {
    kMarker = 13,
    kBottom = 12,
    kStar = 11,
    kCharPane = 10,
    kPortraitBg = 9,
    kPortrait = 6,
    kGrade = 4,
    kStageText = 2,
    kLock = 1
};

enum Text { kBarCaption = 340, kReceive = 1853, kNeedLevel = 1869 };

constexpr int kPageTagStep = 10000;
constexpr int kChapterCount = kSingleChapterCount;
constexpr int kStageCount = kSingleStageCount;
constexpr int kExplainKind = NUiGamePopUpGuildExplain::kSingleModeHelp;
constexpr int kExplainPages = 3;
constexpr float kPageSeconds = 0.5f;
constexpr int kTitleMotion = 0;
constexpr float kArrowSeconds = 0.8f;
constexpr float kStarScale = 1.25f;
constexpr int kTitleCutFrame = 83;
constexpr int kStarAtRest = 2;
// The three pages and their backgrounds, around the chapter shown.
enum PagePlace { kPageBehind, kPageShown, kPageAhead };
// PagePlace indexes both m_Pages and m_Backgrounds, so its last value has to be their last index.
static_assert(kPageAhead + 1 == NUiGameSingleMode::kPageCount);
// Of m_nMoveDirection.
enum MoveDirection { kTowardsNext = 0, kTowardsPrevious = 1 };
// The fifth and the tenth stage of a chapter are a boss's and stand on a plate of their own.
constexpr int kBossStages[] = {5, 10};
constexpr int kBossPlateFrame = 1;

enum TitleTrigger { kShowTitle = 1, kTitleSparks = 3, kTitleRests = 10 };

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = kRewardSlot, .background = 183, .portrait = 187, .icon = 185, .grade = 190, .count = 188};

std::string ChapterSheet(int chapter) {
    return FormatText("singlemode_%d.nspr", chapter);
}

// The stars are the server's, so they are summed wide and the total stops at what an int holds.
int StarTotal(const stSingleModeInfo& chapter) {
    return SaturatedInt(std::accumulate(chapter.nStar.begin(), chapter.nStar.end(), std::int64_t{0}));
}

}  // namespace

// Gives the first mission of the chapter whose reward is not yet taken, or the last one when all
// are taken. Mission numbers run on through the chapters, so chapter 2 begins at
// kSingleMissionCount + 1. Without a record the result is 0, which no mission's number formula
// yields.
int NUiGameSingleMode::GetMissionNid(int chapter) {
    const stSingleModeInfo* record = g_pNMyInfo->GetSingleModeInfoNID(chapter);
    if (!record) return 0;
    for (int i = 0; i < kSingleMissionCount; ++i) {
        if (record->Mission[i].nState != MissionState::Rewarded) return (chapter - 1) * kSingleMissionCount + i + 1;
    }
    return chapter * kSingleMissionCount;
}

bool NUiGameSingleMode::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_singlemode.ngui")) return false;
    m_PaneTop = Find(kTop);
    m_PaneTitleAni = Find(kTitleAni);
    m_PaneTitlePar = Find(kTitleParticles);
    m_TextTitle = FindText(kTitle);
    m_UiScrollMap = Find<NUiScrollView>(kMap);
    // The width measured here is the unit of the whole map: page places, scroll offsets and the
    // drag's fade are reckoned from it, so it must be known before InitMapItem places the pages.
    if (m_UiScrollMap) {
        const engine::Size view = m_UiScrollMap->getContentSize();
        m_fWidth = view.width;
        m_UiScrollMap->setContainerSize({view.width * kChapterCount, view.height}, false);
        m_UiScrollMap->m_bBounceable = false;
        m_UiScrollMap->m_fPageWidth = m_fWidth;
        m_UiScrollMap->m_fAnimationTime = kPageSeconds;
        m_UiScrollMap->setScrollCallback(this, [this](engine::Vec2 delta) { OnScrollMove(delta); });
        Bind(m_UiScrollMap, eCONTROL_EVENT::ScrollFinished, &NUiGameSingleMode::OnScrollEnd);
        BindTap(m_UiScrollMap, &NUiGameSingleMode::OnScrollTouchEnd);
    }
    m_BtnLeft = BindTap(kLeftArrow, &NUiGameSingleMode::OnLeftUp);
    m_BtnRight = BindTap(kRightArrow, &NUiGameSingleMode::OnRightUp);

    // The order matters: the progress decides the shown chapter, InitMapItem creates and places
    // the pages around it, and SetMapItem then fills them.
    SetStartMapStage();
    InitMapItem();
    SetMapItem();
    for (int p = 0; p < kPageCount; ++p) {
        m_Backgrounds[p] = Find(kFirstBackground + p);
        SetBackground(m_Backgrounds[p], m_nShownChapter - 1 + p, p == kPageShown ? engine::kOpaque : 0);
    }
    // Hiding does not use up the first-scroll step, so that is still pending when the screen is
    // first shown.
    SetUiVisible(false, parent);
    return true;
}

// Off stage the title and the turn of the page stand still, and their holds would keep the touches off wherever the
// player has gone. They go on when the screen comes back, without holding the touches again.
void NUiGameSingleMode::onExit() {
    m_TitleBusy.Lower();
    m_MoveBusy.Lower();
    NUiGame::onExit();
}

// A chapter outside the range keeps the pane's old picture and only sets its opacity. This happens
// beside the first and the last chapter, where the neighbour is 0 or kChapterCount + 1.
void NUiGameSingleMode::SetBackground(NUiPane* pane, int chapter, std::uint8_t opacity) {
    if (chapter >= 1 && chapter <= kChapterCount) SetFrame(pane, ChapterSheet(chapter), 0);
    SetOpacity(pane, opacity);
}

void NUiGameSingleMode::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    // The map stops nowhere by itself before the first drag, so the first showing puts it on the player's chapter.
    if (show && m_bFirstScroll) OnScrollEnd();
}

void NUiGameSingleMode::SetSubUiType(int type) {
    if (type != GetSubUiType()) NUiGame::SetSubUiType(type);
}

// Progress is the first stage without stars, searched in chapter order. With chapters 1 and 2
// complete and four stages starred in chapter 3, i = 2 and k = 4 give chapter 3, stage 5. A
// missing record ends the search.
void NUiGameSingleMode::SetStartMapStage() {
    m_nProgressChapter = 0;
    m_nProgressStage = 0;
    for (int i = 0; i < kChapterCount && !m_nProgressChapter; ++i) {
        const stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoIdx(i);
        if (!chapter) break;
        for (int k = 0; k < kStageCount; ++k) {
            if (chapter->nStar[k] != 0) continue;
            m_nProgressChapter = i + 1;
            m_nProgressStage = k + 1;
            break;
        }
    }
    // Finding no empty stage can also mean that records are missing, so progress goes to the very
    // last stage only if that stage has stars.
    if (!m_nProgressChapter) {
        const stSingleModeInfo* last = g_pNMyInfo->GetSingleModeInfoIdx(kChapterCount - 1);
        if (last && last->nStar[kStageCount - 1] > 0) {
            m_nProgressChapter = kChapterCount;
            m_nProgressStage = kStageCount;
        }
    }
    // With progress left at 0, IsReachable refuses every stage, and the shown chapter and the
    // stored choice keep their earlier values.
    if (!m_nProgressChapter) return;
    m_nShownChapter = m_nProgressChapter;
    g_pNMyInfo->m_nSingleModeChapter = m_nProgressChapter;
    g_pNMyInfo->m_nSingleModeStage = m_nProgressStage;
}

// The tap handlers keep the address of a record in m_PageRecords. Later turns rotate only the
// pointers in m_Pages, so those addresses stay right and a handler can tell whether its page is
// the shown one.
void NUiGameSingleMode::InitMapItem() {
    NUiPane* pageTemplate = Find(kPage);
    for (int p = 0; p < kPageCount; ++p) {
        const WidgetScope widgets = AddRow(pageTemplate, p, kPageTagStep);
        stMapInfo& page = m_PageRecords[p];
        m_Pages[p] = &page;
        page.m_MainPane = widgets.GetRootPane();
        page.m_TextMissionTitle = widgets.FindText(kMissionTitle);
        page.m_TextMissionInfo = widgets.FindText(kMissionInfo);
        page.m_TextBarTitle = widgets.FindText(kBarTitle);
        page.m_TextBar = widgets.FindText(kBarText);
        page.m_TextBtn = widgets.FindText(kButtonText);
        page.m_Bar = widgets.Find<NUiProgressBar>(kBar);
        page.m_BtnReward = widgets.BindTap(kRewardButton, &NUiGameSingleMode::OnGetRewardUp, &page);
        page.m_BtnBottomInfo = widgets.BindTap(kInfoButton, &NUiGameSingleMode::OnInfoUp);
        page.m_PaneGetOff = widgets.Find(kGetOff);
        page.m_PaneGetOn = widgets.Find(kGetOn);
        page.m_PaneMissionIcon = widgets.Find(kMissionIcon);
        page.m_Reward.Bind(widgets, kRewardTags);
        for (int k = 0; k < kStageCount; ++k) {
            // The offsets are subtracted from the button's tag, and the handler gets the stage
            // number counted from 1.
            const int t = kFirstStageButton + kStageTagStep * k;
            stStageInfo& stage = page.m_Stages[k];
            stage.m_BtnStage = widgets.BindTap(t, &NUiGameSingleMode::OnStageUp, &page, k + 1);
            stage.m_PaneChar = widgets.Find(t - kCharPane);
            stage.m_PaneCharImg = widgets.Find(t - kPortrait);
            stage.m_PaneCharImgBg = widgets.Find(t - kPortraitBg);
            stage.m_PaneLockImg = widgets.Find(t - kLock);
            stage.m_PaneMyStageAni = widgets.Find(t - kMarker);
            stage.m_PaneStarAni = widgets.Find(t - kStar);
            stage.m_TextStage = widgets.FindText(t - kStageText);
            stage.m_Grade.m_UiPaneImg = widgets.Find(t - kGrade);
            stage.m_PaneBottomImg = widgets.Find(t - kBottom);
        }
        // Beside the first chapter this yields chapter 0, whose page lies one width left of the
        // map's start.
        page.m_nChapter = m_nShownChapter - 1 + p;
        PlacePage(page);
    }
}

// Chapter 1 begins at x = 0. With a width of 1000, chapter 3 lies at 2000, and the map shows it at
// a scroll offset of -2000.
void NUiGameSingleMode::PlacePage(stMapInfo& page) {
    SetPositionX(page.m_MainPane, static_cast<float>(page.m_nChapter - 1) * m_fWidth);
}

void NUiGameSingleMode::UpdateArrows() {
    Show(m_BtnLeft, m_nShownChapter > 1);
    Show(m_BtnRight, m_nShownChapter < kChapterCount);
}

// Renumbers and refills all three pages around m_nShownChapter but does not move them. Their
// places come from PlacePage, in InitMapItem and UpdateScrollInfo.
void NUiGameSingleMode::SetMapItem() {
    UpdateArrows();
    for (int p = 0; p < kPageCount; ++p) {
        m_Pages[p]->m_nChapter = m_nShownChapter - 1 + p;
        FillPage(*m_Pages[p]);
    }
}

// Expects m_nShownChapter and m_nMoveDirection to describe the finished turn already. Going from
// chapter 3 to 4 rotates the pages (2, 3, 4) into (3, 4, 2), and the page of chapter 2 is then
// refilled and placed as chapter 5. Only that one page needs work.
void NUiGameSingleMode::UpdateScrollInfo() {
    UpdateArrows();
    // The page that has fallen two chapters behind becomes the new neighbour ahead.
    if (m_nMoveDirection == kTowardsNext) {
        std::rotate(m_Pages.begin(), m_Pages.begin() + 1, m_Pages.end());
    } else {
        // Rotating by one less than the count is a single step the other way: (2, 3, 4) becomes
        // (4, 2, 3), and the page of chapter 4 turns into chapter 1.
        std::rotate(m_Pages.begin(), m_Pages.begin() + kPageCount - 1, m_Pages.end());
    }
    stMapInfo& far = *m_Pages[m_nMoveDirection == kTowardsNext ? kPageAhead : kPageBehind];
    const int chapter = m_nShownChapter + (m_nMoveDirection == kTowardsNext ? 1 : -1);
    // At either end the spare page keeps its old chapter and place. After a turn from 7 to 8 the
    // pages are (7, 8, 6), and turning back rotates them into (6, 7, 8).
    if (chapter < 1 || chapter > kChapterCount) return;
    far.m_nChapter = chapter;
    FillPage(far);
    PlacePage(far);
}

// Progress at 3-5 opens all of chapters 1 and 2 and stages 1 to 5 of chapter 3, so the progress
// stage itself can be played.
bool NUiGameSingleMode::IsReachable(int chapter, int stage) const {
    return chapter < m_nProgressChapter || (chapter == m_nProgressChapter && stage <= m_nProgressStage);
}

// Shows the chapter's current mission against its total of stars. With 34 stars and a goal of 30
// the text reads 30/30 when capped and 34/30 otherwise, while the bar stops at full in both cases.
// Without a record or a mission the page stays as it was.
void NUiGameSingleMode::FillMission(stMapInfo& page, bool capped) {
    const stSingleModeInfo* record = g_pNMyInfo->GetSingleModeInfoNID(page.m_nChapter);
    const TblSingleMission* mission = g_pNTblSingleMission->GetRecord(GetMissionNid(page.m_nChapter));
    if (!record || !mission) return;
    const int stars = StarTotal(*record);
    const int goal = mission->goalCount;
    NUiHelper::SetRewardItemInfo(page.m_Reward, mission->rewardType, mission->rewardId, mission->rewardCount, true);
    SetFrame(page.m_PaneMissionIcon, mission->iconIndex);
    Show(page.m_PaneGetOn);
    Hide(page.m_PaneGetOff);
    SetTextTable(page.m_TextBtn, kReceive);
    SetText(page.m_TextMissionTitle, SingleMissionTitle(mission->missionId));
    SetText(page.m_TextMissionInfo, SingleMissionDescription(mission->missionId));
    SetTextTable(page.m_TextBarTitle, kBarCaption);
    SetRate(page.m_Bar, std::min(1.0f, SafeRate(stars, goal)));
    SetText(page.m_TextBar, FormatText("%d/%d", capped ? std::min(stars, goal) : stars, goal));
    // The button follows the end of the title, so the title's text must be set before it is
    // measured. A title at x = 100 that is 200 wide puts a button 40 wide at x = 340.
    if (page.m_TextMissionTitle && page.m_BtnBottomInfo) {
        SetPositionX(page.m_BtnBottomInfo, GetPosition(page.m_TextMissionTitle).x +
                                               GetTextSize(page.m_TextMissionTitle).width +
                                               GetSize(page.m_BtnBottomInfo).width);
    }
}

// Pages are reused for other chapters, so whatever differs between chapters has to be set anew
// here. A chapter without a record or a table row leaves the page untouched.
void NUiGameSingleMode::FillPage(stMapInfo& page) {
    const int c = page.m_nChapter;
    const stSingleModeInfo* record = g_pNMyInfo->GetSingleModeInfoNID(c);
    if (!record || !g_pNTblSingleMode->GetRecord(c)) return;
    FillMission(page, true);

    const int avatar = g_pNMyInfo->m_nAvatarID;
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(avatar);
    const int grade = hero ? hero->nGrade : 0;
    for (int k = 0; k < kStageCount; ++k) {
        stStageInfo& stage = page.m_Stages[k];
        // Only the boss plates are taken from the chapter's sheet. They sit at the same stages in
        // every chapter, so a reused page never has to turn one back into a common plate.
        if (Contains(kBossStages, k + 1)) SetFrame(stage.m_PaneBottomImg, ChapterSheet(c), kBossPlateFrame);
        SetText(stage.m_TextStage, FormatText("%d-%d", c, k + 1));

        const bool marked = c == m_nProgressChapter && k + 1 == m_nProgressStage;
        // The widgets are also hidden when the stage is not marked, since this page may have
        // carried the marker for its previous chapter.
        Show({stage.m_PaneChar, stage.m_PaneMyStageAni, stage.m_PaneCharImg}, marked);
        if (marked) {
            NUiHelper::SetCharImg(stage.m_PaneCharImg, avatar, stage.m_PaneCharImgBg, grade);
            NUiHelper::SetGradeIcon(stage.m_Grade, grade);
            // One marker goes with the progress stage wherever it is drawn.
            m_AniMyStage.Play(stage.m_PaneMyStageAni, "singlemode_choose.nani", 0);
        }
        Show(stage.m_PaneLockImg, !IsReachable(c, k + 1));

        // The server's count picks the motion, so it is kept to the three stars that the file has.
        const int stars = std::clamp(record->nStar[k], 0, 3);
        Show(stage.m_PaneStarAni, stars >= 1);
        if (stars >= 1) {
            SetScale(stage.m_PaneStarAni, kStarScale);
            // One, two and three stars pick motions 1, 3 and 5. The formula would give -1 for no
            // stars, so that case only hides the pane.
            stage.m_AniStar.Play(stage.m_PaneStarAni, "singlemode_star.nani", kStarAtRest * stars - 1);
        }
    }
}

// Refreshes only the page in the middle and shows the true star total, where FillPage caps it at
// the goal.
void NUiGameSingleMode::UpdateMission() {
    if (stMapInfo* shown = m_Pages[kPageShown]) FillMission(*shown, false);
}

// The argument is ignored: the answer is the first stage's button on the page now shown, or null
// without a page.
NUiButton* NUiGameSingleMode::GetTutoBtn(int) const {
    return m_Pages[kPageShown] ? m_Pages[kPageShown]->m_Stages[0].m_BtnStage.get() : nullptr;
}

// The offset is 0 at the first chapter and grows more negative towards the last.
float NUiGameSingleMode::GetMapX() const {
    return m_UiScrollMap ? m_UiScrollMap->getContentOffset().x : 0;
}

// Crossfades the shown background with the neighbour that the drag uncovers. A positive distance
// uncovers the previous chapter. With a width of 1020 a step is 4, so a drag of 408 gives 102 to
// the neighbour and leaves 153 to the shown one.
void NUiGameSingleMode::OnScrollMove(engine::Vec2 delta) {
    // An arrow's move fades the backgrounds by itself.
    if (m_bFirstScroll || m_bMoving || m_fWidth <= 0) return;
    CutTitleShort();
    m_fDragDistance += delta.x;
    const float step = m_fWidth / 255;
    const float d = std::abs(m_fDragDistance);
    // The clamp has to come before the cast, because a drag longer than the width would not fit
    // into eight bits.
    const auto toward = static_cast<std::uint8_t>(std::clamp(d / step, 0.0f, 255.0f));
    SetOpacity(m_Backgrounds[kPageShown], static_cast<std::uint8_t>(255 - toward));
    SetOpacity(m_Backgrounds[m_fDragDistance > 0 ? kPageBehind : kPageAhead], toward);
}

// Serves three cases: the first showing, which puts the map in place, the end of a drag, which may
// turn the page, and the end of an arrow's glide, where OnSwapBG is left to the fade and only the
// title is played.
void NUiGameSingleMode::OnScrollEnd() {
    if (m_bFirstScroll) {
        if (m_UiScrollMap) {
            m_UiScrollMap->setContentOffset({-static_cast<float>(m_nProgressChapter - 1) * m_fWidth, 0});
        }
        m_fDragDistance = 0;
        m_bFirstScroll = false;
        PlayStageTitle();
        return;
    }
    if (!m_bMoving) {
        const float d = m_fDragDistance;
        // This amounts to a drag of at least one sixth of the width. With a width of 1200, a drag
        // of 200 gives 200 + 400 >= 600 and turns the page, while 190 does not.
        const bool counts = std::abs(d) + m_fWidth / 3 >= m_fWidth * 0.5f;
        const int target = m_nShownChapter + (d > 0 ? -1 : 1);
        // The map neither bounces nor runs past its eight chapters, but a drag is never taken beyond them.
        if (counts && d != 0 && target >= 1 && target <= kChapterCount) {
            // Opacities are set by place, so this must come before OnSwapBG, which moves the panes
            // to other places. The chapter and the direction must be set before it too, as it
            // reads both.
            SetOpacity(m_Backgrounds[kPageShown], 0);
            SetOpacity(m_Backgrounds[d > 0 ? kPageBehind : kPageAhead], engine::kOpaque);
            m_nShownChapter = target;
            m_nMoveDirection = d > 0 ? kTowardsPrevious : kTowardsNext;
            OnSwapBG();
        } else {
            // The drag was too short or led past an end, so the crossfade is undone and the
            // distance starts again from 0.
            SetOpacity(m_Backgrounds[kPageShown], engine::kOpaque);
            SetOpacity(m_Backgrounds[kPageBehind], 0);
            SetOpacity(m_Backgrounds[kPageAhead], 0);
            m_fDragDistance = 0;
        }
    }
    PlayStageTitle();
}

// A tap brings the title back only when the map rests against its first or last chapter.
// PlayStageTitle itself ignores the call while a banner is still running.
void NUiGameSingleMode::OnScrollTouchEnd() {
    if (IsVisible(m_TextTitle) || !m_UiScrollMap) return;
    const float x = GetMapX();
    if (x >= 0 || x <= m_UiScrollMap->minContainerOffset().x) PlayStageTitle();
}

void NUiGameSingleMode::OnLeftUp() {
    if (m_nShownChapter > 1) MoveByArrow(-1);
}

void NUiGameSingleMode::OnRightUp() {
    if (m_nShownChapter < kChapterCount) MoveByArrow(1);
}

// The shown chapter changes at once, but the pages and backgrounds keep their old places until
// OnSwapBG. Until then m_bMoving keeps OnScrollMove and OnScrollEnd from treating the glide as a
// drag, and m_MoveBusy holds the touches.
void NUiGameSingleMode::MoveByArrow(int step) {
    using namespace engine::act;
    CutTitleShort();
    m_nShownChapter += step;
    m_nMoveDirection = step > 0 ? kTowardsNext : kTowardsPrevious;
    m_bMoving = true;
    m_MoveBusy.Raise();
    // To the chapter's own place, which is one width on from a map at rest; a map still gliding after a drag would
    // otherwise come to rest beside its page.
    if (m_UiScrollMap) {
        m_UiScrollMap->setContentOffsetInDuration({-static_cast<float>(m_nShownChapter - 1) * m_fWidth, 0},
                                                  kArrowSeconds, false);
    }
    NUiPane* target = m_Backgrounds[step > 0 ? kPageAhead : kPageBehind];
    if (m_Backgrounds[kPageShown]) m_Backgrounds[kPageShown]->runAction(FadeTo(kArrowSeconds, 0));
    if (target) {
        // The swap waits for the end of the incoming fade, since it rotates the very panes that
        // are fading.
        target->runAction(Sequence(FadeTo(kArrowSeconds, engine::kOpaque), [this] { OnSwapBG(); }));
    } else {
        // Without the background there is no fade to wait for.
        OnSwapBG();
    }
    g_pNStage->PlayEffectSound("FX_Stagemove");
}

// Makes the uncovered background the shown one and gives the pane that drops out the next
// neighbour's picture. From chapter 3 to 4 the backgrounds (2, 3, 4) become (3, 4, 2), and the
// last is then loaded with chapter 5. Both drags and arrows end here, with the chapter and
// direction already updated.
void NUiGameSingleMode::OnSwapBG() {
    m_MoveBusy.Lower();
    m_bMoving = false;
    // Remembered before the rotation, after which kPageShown names another pane.
    NUiPane* oldShown = m_Backgrounds[kPageShown];
    if (m_nMoveDirection == kTowardsNext) {
        std::rotate(m_Backgrounds.begin(), m_Backgrounds.begin() + 1, m_Backgrounds.end());
        if (m_nShownChapter <= kChapterCount - 1) SetBackground(m_Backgrounds[kPageAhead], m_nShownChapter + 1, 0);
    } else {
        std::rotate(m_Backgrounds.begin(), m_Backgrounds.begin() + kPageCount - 1, m_Backgrounds.end());
        if (m_nShownChapter >= 2) SetBackground(m_Backgrounds[kPageBehind], m_nShownChapter - 1, 0);
    }
    SetOpacity(oldShown, 0);
    // The fade or the drag has made it so already; whichever way the page turned, the shown one is whole.
    SetOpacity(m_Backgrounds[kPageShown], engine::kOpaque);
    UpdateScrollInfo();
    m_fDragDistance = 0;
}

void NUiGameSingleMode::OnStageUp(const stMapInfo* page, int stage) {
    // A neighbour's page can be tapped while the map glides to it; its stages are not the shown chapter's.
    if (page != m_Pages[kPageShown]) return;
    const int chapter = m_nShownChapter;
    // A locked stage ignores the tap silently, while too low a level is answered with a message.
    // Neither changes the stored choice.
    if (!IsReachable(chapter, stage)) return;
    const int level = NHelper::GetAbleSingleModeLevel(chapter);
    if (g_pNMyInfo->m_nUserLevel < level) return ShowMessage(GameText(kNeedLevel, level));
    // The chosen stage and the game mode are stored before the ready popup is created.
    g_pNMyInfo->m_nSingleModeChapter = chapter;
    g_pNMyInfo->m_nSingleModeStage = stage;
    g_pNStage->SetGameMode(eGAME_MODE::SingleMode);
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
        ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::SingleMode);
    }
}

void NUiGameSingleMode::OnInfoUp() {
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpGuildExplain>()) popup->SetInfo(kExplainKind, kExplainPages);
}

void NUiGameSingleMode::OnGetRewardUp(const stMapInfo* page) {
    // As with its stages, a neighbour's button would show the missions of the chapter that the map is leaving.
    if (page != m_Pages[kPageShown]) return;
    auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpSingleMisson>();
    if (!popup) return;
    // The popup is told its chapter before its mission rows are filled one by one.
    popup->SetChapter(m_nShownChapter);
    for (int i = 0; i < kSingleMissionCount; ++i) popup->SetItem(i);
}

// Starts the banner for the shown chapter unless one is still running. The animation is loaded on
// first use, and a failed load is tried again at the next call.
void NUiGameSingleMode::PlayStageTitle() {
    if (!m_PaneTitleAni || !m_PaneTitlePar || !m_TextTitle || m_bTitleShowing) return;
    if (!m_TitleAni && !m_TitleAni.Load(m_PaneTitleAni, "stagetitle.nani",
                                        {.onEnd = {this, &NUiGameSingleMode::OnTitleEnd},
                                         .onTrigger = {this, &NUiGameSingleMode::OnTitleTrigger}})) {
        return;
    }
    if (!m_TitleAni.HasMotion(kTitleMotion)) return;
    // Raised only after every early return, so touches are not held for a banner that never
    // starts.
    m_TitleBusy.Raise(true);
    Show(m_PaneTop);
    SetText(m_TextTitle, SingleModeTitle(m_nShownChapter));
    // The text is already set but stays hidden until the animation fires kShowTitle.
    Hide(m_TextTitle);
    m_TitleAni.Play(kTitleMotion);
    m_bTitleShowing = true;
}

void NUiGameSingleMode::OnTitleTrigger(int value) {
    switch (value) {
        case kShowTitle: Show(m_TextTitle); break;
        case kTitleSparks:
            if (NParticle* sparks = PlayParticles(m_PaneTitlePar, "PA_stagetitle.spar")) {
                SetPosition(sparks, GetSize(m_PaneTitleAni).center());
            }
            break;
        case kTitleRests:
            // The banner stops here and stays on screen with touches released. A drag or an arrow
            // sends it on through CutTitleShort.
            m_TitleAni.Pause();
            m_TitleBusy.Lower();
            break;
    }
}

void NUiGameSingleMode::OnTitleEnd() {
    // The banner's last picture would stay behind as a line across the map.
    Hide({m_TextTitle, m_PaneTop});
    // Clearing the flag lets PlayStageTitle start the next banner. The hold is lowered here as
    // well, for a run that ends without passing kTitleRests.
    m_bTitleShowing = false;
    m_TitleBusy.Lower();
}

// Sends a running banner to its closing part instead of stopping it, so that OnTitleEnd still does
// the clearing up.
void NUiGameSingleMode::CutTitleShort() {
    if (!m_bTitleShowing) return;
    Hide(m_TextTitle);
    // A shorter banner than the game's own simply plays on to its end.
    if (NVrAniAction* player = m_TitleAni.GetPlayer(); player && player->GetMaxFrame() > kTitleCutFrame) {
        player->SetCurMotionFrame(kTitleCutFrame);
    }
    // Needed because a banner at rest is paused and would otherwise stay at the frame just set.
    m_TitleAni.Resume();
}
