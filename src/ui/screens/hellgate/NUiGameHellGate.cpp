/*
 * Shows the hell gate's floors on the left and, on the right, either the selected floor or the
 * rules, and opens the ready pop-up for the current floor. Difficulty and selected floor are kept
 * in g_pNMyInfo: SetSelectLeftMenu writes them, and the redrawing methods read them back, so they
 * must be written first. Both right pages share one title, picture and stamp, which
 * UpdateHellGateInfo and UpdateRule fill in their own way. Opening and closing slide two panels,
 * and the screen is hidden only when the right one has finished closing.
 */
#include "ui/screens/hellgate/NUiGameHellGate.h"

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "data/ModeTables.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lists/NUiScrollHellGateInfo.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Widget tags in gui_hellgate.ngui. Only the first tab of each bar is listed; the second lies
// kTabTagStep further, which gives 4 and 7 for the difficulties and 33 and 36 for the pages.
enum Tag {
    kLeftPanel = 2,
    kLeftShown = 3,
    kFirstDifficultyTab = 4,
    kFloorList = 12,
    kHidden = 28,
    kTime = 30,
    kRightPanel = 31,
    kFirstPageTab = 33,
    kPicture = 41,
    kBaseTitle = 46,
    kReadyButton = 47,
    kReadyCaption = 49,
    kReadyIcon = 50,
    kInfoPage = 51,
    kStamp = 52,
    kConditionText = 53,
    kPartyText = 54,
    kStaminaText = 55,
    kRewardCaption = 56,
    kTip = 57,
    kTipName = 60,
    kTipValue = 61,
    kRewardSlot = 62,
    kTipButton = 70,
    kRulePage = 71,
    kRuleView = 72,
    kRulePane = 73,
    kRuleBody = 74,
};

// Ids in the game's text table. Those ending in Format take an argument, such as a count already
// joined with its unit.
enum Text {
    kHellGate = 67,
    kBattle = 80,
    kResetIn = 227,
    kFloorName = 229,
    kDetails = 230,
    kRules = 231,
    kConditionFormat = 232,
    kPartyFormat = 233,
    kStaminaFormat = 234,
    kReward = 235,
    kHeroesUnit = 240,
    kStaminaUnit = 241,
    kRulesText = 242,
    kFloorCleared = 293,
    kFloorLocked = 294,
    kNormal = 1934,
    kHell = 1935,
};

constexpr int kTabTagStep = 3;
constexpr int kTutorialAfter = 8;
constexpr int kHellGateTutorial = 17;
constexpr int kRulePicture = 2;
constexpr int kFramesPerMap = 4;
constexpr float kRuleMargin = 40;
constexpr float kReadyIconGap = 10;
constexpr float kTipSeconds = 0.25f;
constexpr float kTipClosed = 0.1f;
// Marks the tip's running animation so that it can be stopped. It has the same number as the tip's
// widget tag, but the two are used for different lookups.
constexpr int kTipActionTag = 57;
constexpr float kLockedStampScale = 1.5f;
constexpr engine::Color3 kLockedTint{100, 100, 100};

// Each difficulty has its own table of floors. A value that is neither of the two gives null,
// which SelectedFloor passes on.
const NTblChart<TblHellGate>* Tower(HellGateLevel level) {
    switch (level) {
        case HellGateLevel::Normal: return g_pNTblHellGate;
        case HellGateLevel::Hell: return g_pNTblHellGateHell;
    }
    return nullptr;
}

const TblHellGate* SelectedFloor() {
    const HellGateLevel level = g_pNMyInfo->m_nHellGateLevel;
    const auto* tower = Tower(level);
    return tower ? tower->GetRecord(g_pNMyInfo->GetSelectHellGateID(level)) : nullptr;
}

}  // namespace

NUiGameHellGate::NUiGameHellGate() {
    // With no page selected, the first showing finds kNone and opens the floor's page itself.
    m_RightPages.ForgetSelection();
    // No difficulty at first, rather than the first one, so that the first showing styles the stored one's tab.
    m_Difficulties.ForgetSelection();
}

bool NUiGameHellGate::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_hellgate.ngui")) return false;
    m_LeftPanel.Set(Find(kLeftPanel));
    m_RightPanel.Set(Find(kRightPanel));
    m_UiTextTime = FindText(kTime);
    m_UiScrollInfo = CreateList<NUiScrollHellGateInfo>(*this, {kFloorList, NUiScrollHellGateInfo::kPoolCount});

    // The position in the bar is what the tap handler receives, so tabs must be added in the order
    // of eRIGHT_PAGE, and below in that of HellGateLevel.
    m_RightPages.Add(*this, kFirstPageTab, kDetails);
    m_RightPages.Add(*this, kFirstPageTab + kTabTagStep, kRules);
    m_RightPages.BindTaps(*this, &NUiGameHellGate::SetSelectRightMenu);
    m_Difficulties.Add(*this, kFirstDifficultyTab, kNormal);
    m_Difficulties.Add(*this, kFirstDifficultyTab + kTabTagStep, kHell);
    m_Difficulties.BindTaps(*this, &NUiGameHellGate::SetSelectLeftMenu);

    m_UiTextBaseTitle = FindText(kBaseTitle);
    m_UiTextCondition = FindText(kConditionText);
    m_UiTextPartyCount = FindText(kPartyText);
    m_UiTextNeedHeart = FindText(kStaminaText);
    m_UiPaneInfoBg = Find(kPicture);
    m_UiPaneInfoClear = Find(kStamp);
    m_UiPaneRightInfo = Find(kInfoPage);
    m_UiPaneRightRule = Find(kRulePage);
    m_Reward.Bind(*this, kRewardSlot);

    // The rules are as tall as their text, from the top of their view.
    NUiText* rules = FindText(kRuleBody);
    SetTextTable(rules, kRulesText);
    WrapText(rules);
    // Measured after wrapping, when the number of lines is known. A text 560 high gives 600 with
    // its margin, for the text, its pane and the scrolled area alike.
    const float height = GetTextSize(rules).height + kRuleMargin;
    SetHeight(rules, height);
    NUiPane* rulePane = Find(kRulePane);
    SetHeight(rulePane, height);
    if (auto* view = Find<NUiScrollView>(kRuleView)) {
        view->m_bBounceable = false;
        view->setContainerSize({view->getContentSize().width, height}, false);
        view->setLocateContainer({0, view->minContainerOffset().y});
    }

    SetCaptions({{kRewardCaption, kReward}, {kReadyCaption, kBattle}});
    NUiText* readyCaption = FindText(kReadyCaption);
    // Puts the icon to the left of the caption: with the caption's centre at 100 and a width of
    // 60, it goes to 100 - 30 - 10 = 60. The caption must have its text by then, or the width
    // would be wrong.
    SetPositionX(Find(kReadyIcon), GetPosition(readyCaption).x - GetTextSize(readyCaption).width / 2 - kReadyIconGap);
    m_UiBtnReady = BindTap(kReadyButton, &NUiGameHellGate::OnReadyBattleUp);
    BindTap(kTipButton, &NUiGameHellGate::OnTipUp);

    const HellGateLevel level = g_pNMyInfo->m_nHellGateLevel;
    // The floor to fight next is selected before the two updates below, which both read the
    // selection.
    g_pNMyInfo->SetSelectHellGateID(g_pNMyInfo->GetHellGateBattleFloorID(level));
    UpdateHellGate();
    UpdateHellGateInfo();
    Hide(Find(kHidden));
    Show(Find(kLeftShown));
    // Looked up only after the first UpdateHellGateInfo, so that method's check for a missing tip
    // pane matters on this first call.
    m_UiPaneTip = Find(kTip);
    Hide(m_UiPaneTip);
    m_UiTextTipName = FindText(kTipName);
    m_UiTextTipValue = FindText(kTipValue);
    SetUiVisible(false, parent);
    return true;
}

void NUiGameHellGate::SetUiVisible(bool show, engine::Node* parent) {
    if (!show) {
        // A screen that is not showing has no panels to slide away.
        if (!isVisible()) return NUiGame::SetUiVisible(false, parent);
        // The screen stays visible while its panels slide out; OnEndUiClose hides it afterwards.
        PlayUiClose(eUI_OPEN_TYPE::Left, m_LeftPanel.m_BasePos, m_LeftPanel.m_UiPane);
        PlayUiClose(eUI_OPEN_TYPE::Right, m_RightPanel.m_BasePos, m_RightPanel.m_UiPane);
        Hide(m_UiPaneTip);
        m_bTipOpen = false;
        // Without its right panel the screen has nothing to wait for.
        if (!m_RightPanel.m_UiPane) NUiGame::SetUiVisible(false, parent);
        return;
    }
    NUiGame::SetUiVisible(true, parent);
    PlayUiOpen(eUI_OPEN_TYPE::Left, m_LeftPanel.m_BasePos, m_LeftPanel.m_UiPane);
    PlayUiOpen(eUI_OPEN_TYPE::Right, m_RightPanel.m_BasePos, m_RightPanel.m_UiPane);
    // Applies to the first showing only. Later ones keep the page the player had open.
    if (m_RightPages.GetSelected() == TabBar::kNone) SetSelectRightMenu(ToInt(eRIGHT_PAGE::Info));
    // Redraws the open page on its own account, so its content is fresh even if the difficulty bar
    // does not accept the selection below.
    SetSubUiType(0);
    SetSelectLeftMenu(ToInt(g_pNMyInfo->m_nHellGateLevel));
}

void NUiGameHellGate::SetSubUiType(int type) {
    NUiGame::SetSubUiType(type);
    m_RightPages.GetSelected() == ToInt(eRIGHT_PAGE::Rule) ? UpdateRule() : UpdateHellGateInfo();
}

void NUiGameHellGate::OnEndUiOpen(engine::Node* pane) {
    NUiGame::OnEndUiOpen(pane);
    // The tutorial plays once event 8 is recorded, and only as long as its own event, 17, is not.
    if (g_pNMyInfo->GetIsEventID(kTutorialAfter) && !g_pNMyInfo->GetIsEventID(kHellGateTutorial)) {
        g_pNScript->PlayScriptTutorial(kHellGateTutorial);
    }
}

void NUiGameHellGate::OnEndUiClose(engine::Node* pane) {
    NUiGame::OnEndUiClose(pane);
    // The end of the left panel's slide is ignored, so that it cannot cut off the right one.
    if (pane == m_RightPanel.m_UiPane.get()) NUiGame::SetUiVisible(false);
}

void NUiGameHellGate::OnCompleteOpen() {
    // A positive remaining time counts as current and needs no request; at zero or below, the
    // server is asked for new data.
    if (g_pNMyInfo->m_fHellGateTime <= 0) g_Http->SendHellInfoReq();
}

void NUiGameHellGate::SetSelectLeftMenu(int difficulty) {
    if (difficulty != ToInt(HellGateLevel::Normal) && difficulty != ToInt(HellGateLevel::Hell)) return;
    if (!m_Difficulties.Select(difficulty)) return;
    const auto level = static_cast<HellGateLevel>(difficulty);
    // The level is stored before the floor is selected and the lists are drawn, because the
    // updates find their table and their floor through it. A change of difficulty moves the
    // selection to that tower's battle floor.
    g_pNMyInfo->m_nHellGateLevel = level;
    g_pNMyInfo->SetSelectHellGateID(g_pNMyInfo->GetHellGateBattleFloorID(level));
    UpdateHellGate();
    UpdateHellGateInfo();
}

void NUiGameHellGate::SetSelectRightMenu(int page) {
    if (page != ToInt(eRIGHT_PAGE::Info) && page != ToInt(eRIGHT_PAGE::Rule)) return;
    if (!m_RightPages.Select(page)) return;
    const bool info = page == ToInt(eRIGHT_PAGE::Info);
    // The page is filled before the panes are exchanged.
    info ? UpdateHellGateInfo() : UpdateRule();
    Show(m_UiPaneRightInfo, info);
    Show(m_UiPaneRightRule, !info);
}

void NUiGameHellGate::UpdateHellGate() {
    if (m_UiScrollInfo) {
        m_UiScrollInfo->UpdateList();
        // The selection is marked after the list has been filled.
        m_UiScrollInfo->UpdateListSelectID(g_pNMyInfo->GetSelectHellGateID(g_pNMyInfo->m_nHellGateLevel));
    }
    UpdateHellGateTime();
}

// Refreshes the floors without setting the list's selection again, unlike UpdateHellGate.
void NUiGameHellGate::ReUpdateHellGate() {
    if (m_UiScrollInfo) m_UiScrollInfo->ReUpdateList();
    UpdateHellGateTime();
}

void NUiGameHellGate::UpdateHellGateTime() {
    // Fractions of a second are dropped. The time goes into the inner color markup and appears
    // white, apart from the words before it.
    const int seconds = static_cast<int>(g_pNMyInfo->m_fHellGateTime);
    SetText(m_UiTextTime,
            FormatText("%s {color;255;255;255;%s}", GameText(kResetIn), NHelper::GetConvertSecToTime(seconds, false)));
}

void NUiGameHellGate::UpdateHellGateInfo() {
    const TblHellGate* floor = SelectedFloor();
    // With no record for the selection, the right side keeps what it shows.
    if (!floor) return;
    SetText(m_UiTextBaseTitle,
            FormatText("%s %s", GameText(kHellGate), GameText(kFloorName, std::to_string(floor->floorId))));
    SetTextTable(m_UiTextCondition, kConditionFormat, floor->name);
    SetTextTable(m_UiTextPartyCount, kPartyFormat, FormatText("%d%s", floor->heroCount, GameText(kHeroesUnit)));
    SetTextTable(m_UiTextNeedHeart, kStaminaFormat, FormatText("%d%s", floor->heartCost, GameText(kStaminaUnit)));

    const HellFloorType state = g_pNMyInfo->GetHellGateFloorType(floor->floorId);
    // Each map has four frames, counted from 1, of which this picks the first for a cleared floor
    // and the second for others. Map 1 gives 1 or 2, map 3 gives 4 * 2 + 1 = 9 or 10.
    const int base = kFramesPerMap * (floor->mapId - 1) + 1;
    SetFrame(m_UiPaneInfoBg, state == HellFloorType::Cleared ? base : base + 1);
    SetColor(m_UiPaneInfoBg, state == HellFloorType::Locked ? kLockedTint : engine::kWhite);
    // One widget serves as both the cleared stamp and the lock, so each case sets picture and
    // scale again. The current floor has neither.
    Show(m_UiPaneInfoClear, state != HellFloorType::Current);
    if (state == HellFloorType::Cleared) {
        SetFrame(m_UiPaneInfoClear, "ui_hellgate.nspr", 0);
        SetScale(m_UiPaneInfoClear, 1);
    } else if (state == HellFloorType::Locked) {
        SetFrame(m_UiPaneInfoClear, kLobbySheet, kLockFrame);
        SetScale(m_UiPaneInfoClear, kLockedStampScale);
    }
    NUiHelper::SetShopTip(m_UiTextTipName, m_UiTextTipValue, floor->rewardType, floor->rewardId);
    // Another floor's tip goes at once, also one that was still shrinking: stopped, it would stay half closed.
    if (m_UiPaneTip) m_UiPaneTip->stopActionByTag(kTipActionTag);
    Hide(m_UiPaneTip);
    m_bTipOpen = false;
    NUiHelper::SetRewardItemInfo(m_Reward, floor->rewardType, floor->rewardId, floor->rewardCount, true);
}

// Fills only the title and picture shared with the floor's page; the text of the rules was set
// once in Init.
void NUiGameHellGate::UpdateRule() {
    SetText(m_UiTextBaseTitle, FormatText("%s %s", GameText(kHellGate), GameText(kRules)));
    SetFrame(m_UiPaneInfoBg, kRulePicture);
    // The rules' picture keeps neither a locked floor's grey nor its stamp.
    SetColor(m_UiPaneInfoBg, engine::kWhite);
    Hide(m_UiPaneInfoClear);
}

// Only the current floor can be fought. Cleared and locked floors each get their message and leave
// the game mode unchanged.
void NUiGameHellGate::OnReadyBattleUp() {
    const HellGateLevel level = g_pNMyInfo->m_nHellGateLevel;
    switch (g_pNMyInfo->GetHellGateFloorType(g_pNMyInfo->GetSelectHellGateID(level))) {
        case HellFloorType::Cleared: return ShowMessage(kFloorCleared);
        case HellFloorType::Locked: return ShowMessage(kFloorLocked);
        case HellFloorType::Current: break;
    }
    // The mode carries the difficulty into the battle, and it is set before the ready pop-up is
    // created.
    g_pNStage->SetGameMode(level == HellGateLevel::Hell ? eGAME_MODE::HellGateHell : eGAME_MODE::HellGate);
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
        ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::HellGate);
    }
}

void NUiGameHellGate::OnTipUp() {
    if (!m_UiPaneTip) return;
    using namespace engine::act;
    // A tap during an animation stops it first, so that opening and closing never run against each
    // other.
    m_UiPaneTip->stopActionByTag(kTipActionTag);
    if (m_bTipOpen) return CloseTip();
    m_bTipOpen = true;
    Show(m_UiPaneTip);
    // Sets both directions back to a tenth, since closing shrinks only the height. From there the
    // tip grows to full size in a quarter of a second and swings slightly past it.
    m_UiPaneTip->setScale(kTipClosed);
    m_UiPaneTip->runAction(EaseBackOut(ScaleTo(kTipSeconds, 1)), kTipActionTag);
}

void NUiGameHellGate::CloseTip() {
    if (!m_UiPaneTip || !m_bTipOpen) return;
    using namespace engine::act;
    m_bTipOpen = false;
    m_UiPaneTip->stopActionByTag(kTipActionTag);
    // Closing starts from full size, even if the tip was still growing.
    m_UiPaneTip->setScale(1);
    NUiPane* tip = m_UiPaneTip;
    // The width stays at 1 while the height shrinks to 0.1, and then the pane is hidden. The
    // hiding is part of the tagged sequence, so stopping it for a new opening also drops the step
    // that would hide the tip again.
    m_UiPaneTip->runAction(Sequence(EaseBackIn(ScaleTo(kTipSeconds, 1, kTipClosed)), [tip] { tip->setVisible(false); }),
                           kTipActionTag);
}
