#include "ui/screens/treasure/NUiGameTreasureHunt.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/Random.h"
#include "data/GameText.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "ui/popups/reward/NUiGamePopUpClassPieceOpen.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/UiAnimation.h"

using namespace engine::act;

namespace {

enum Tag {
    kTitle = 5,
    kFreeMark = 6,
    kAlert = 7,
    kBoardTitle = 44,
    kCountdown = 46,
    kRule = 47,
    kPrize = 48,
    kDrawButton = 49,
    kPriceIcon = 51,
    kPrice = 52,
    kDrawCaption = 53,
    kTile = 22,
    kSelect = 25,
    kFlash = 33,
    kTaken = 34,
    kTakenAnimation = 35,
};

enum Text {
    kBuy = 28,
    kFree = 389,
    kTreasureHunt = 2003,
    kResetsIn = 2004,
    kRuleText = 2005,
    kPrizeText = 2006,
    kReset = 2007,
    kAskPaidDraw = 2008,
    kAskReset = 2009,
    kAskFreeDraw = 2010,
};

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = 26, .background = 27, .portrait = 28, .icon = 29, .grade = 32, .count = 30};

constexpr int kDrawPrice = 50;
constexpr int kResetPrice = 100;
constexpr int kTileTagStep = 1000;
constexpr int kColumns = 4;
constexpr float kColumnStep = 110;
constexpr float kRowStep = 100;
constexpr double kIdleSeconds = 1.0;

constexpr int kLastStep = NUiGameTreasureHunt::kRevealSteps - 1;
constexpr std::array<float, NUiGameTreasureHunt::kRevealSteps> kStepSeconds = {
    0.3f, 0.3f, 0.3f, 0.3f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f,
    0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f};
constexpr std::uint8_t kStepOpacity = 180;
constexpr std::uint8_t kLastOpacity = 30;
constexpr float kLastFadeSeconds = 0.3f;
constexpr float kLastScaleSeconds = 0.4f;
constexpr float kLastScale = 1.4f;

const stTreasureHuntInfo* Cell(int tile) {
    return g_pNMyInfo->GetTreasureHuntInfoIdx(tile);
}

}  // namespace

void NUiGameTreasureHunt::stTreasureHuntItem::Clear() {
    *this = {};
}

NUiGameTreasureHunt::~NUiGameTreasureHunt() {
    for (stTreasureHuntItem& tile : m_vecItem) tile.Clear();
}

bool NUiGameTreasureHunt::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_treasure_hunt.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;
    SetCaptions({{kTitle, kTreasureHunt}, {kBoardTitle, kTreasureHunt}, {kRule, kRuleText}, {kPrize, kPrizeText}});
    SetText(FindText(kAlert), "!");
    m_UiBtnGotcha = BindTap(kDrawButton, &NUiGameTreasureHunt::OnGotchaUp);
    // The caption lies on the button, so the word for a free draw stands at the middle of the button's width.
    m_fGotchaTextCenterX = GetSize(m_UiBtnGotcha).width / 2;
    m_UiPaneFree = Find(kFreeMark);
    m_UiPanePriceIcon = Find(kPriceIcon);
    m_UiTextPrice = FindText(kPrice);
    m_UiTextGotcha = FindText(kDrawCaption);
    m_UiTextTime = FindText(kCountdown);
    m_fGotchaTextX = GetPosition(m_UiTextGotcha).x;

    m_vecItem.resize(kTileCount);
    for (int tile = 0; tile < kTileCount; ++tile) AddItem(tile);
    SetItem();
    UpdateTreasureInfo();
    UpdateTimeText();
    NUiGame::SetUiVisible(false, parent);
    return true;
}

void NUiGameTreasureHunt::AddItem(int tile) {
    NUiPane* first = m_vecItem.front().m_UiPane;
    if (tile > 0 && !first) return;
    const WidgetScope widgets = tile == 0 ? Shifted(0) : AddRow(first, tile, kTileTagStep);
    stTreasureHuntItem& item = m_vecItem[tile];
    item.m_UiPane = widgets.Find(kTile);
    item.m_UiPaneSelectBG = widgets.Find(kSelect);
    item.m_UiPaneFlash = widgets.Find(kFlash);
    item.m_UiPaneSoldOut = widgets.Find(kTaken);
    item.m_UiPaneSoldOutAni = widgets.Find(kTakenAnimation);
    item.m_Reward.Bind(widgets, kRewardTags);
    if (tile == 0 || !first) return;
    // A grid of four columns, rows going down.
    SetPosition(item.m_UiPane, first->getPosition() + engine::Vec2(static_cast<float>(tile % kColumns) * kColumnStep,
                                                                   -static_cast<float>(tile / kColumns) * kRowStep));
}

void NUiGameTreasureHunt::SetItem() {
    for (int tile = 0; tile < SizeOf(m_vecItem); ++tile) {
        const stTreasureHuntItem& item = m_vecItem[tile];
        const stTreasureHuntInfo* cell = Cell(tile);
        // A tile beyond a short board shows nothing that could be mistaken for a prize.
        Show(item.m_UiPane, cell != nullptr);
        if (!cell) continue;
        Hide({item.m_UiPaneSelectBG, item.m_UiPaneFlash});
        NUiHelper::SetRewardItemInfo(item.m_Reward, cell->nItemType, cell->nItemID, cell->nItemCount, true, -1);
        Show(item.m_UiPaneSoldOut, cell->bHave);
    }
}

void NUiGameTreasureHunt::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    if (!show) return;
    m_bGotcha = false;
    if (!m_vecSelectID.empty()) ShowSelect(m_vecSelectID.back(), false);
    UpdateTreasureInfo();
}

void NUiGameTreasureHunt::SetSubUiType(int type) {
    if (type != GetSubUiType()) NUiGame::SetSubUiType(type);
}

void NUiGameTreasureHunt::UpdateTreasureInfo() {
    const bool free = g_pNMyInfo->m_nTreasureHuntCount != 0;
    const bool full = IsFull();
    Show(m_UiPaneFree, free);
    if (free && !full) {
        Hide({m_UiPanePriceIcon.get(), m_UiTextPrice.get()});
        SetTextTable(m_UiTextGotcha, kFree);
        SetPositionX(m_UiTextGotcha, m_fGotchaTextCenterX);
        return;
    }
    Show({m_UiPanePriceIcon.get(), m_UiTextPrice.get()});
    SetNumber(m_UiTextPrice, full ? kResetPrice : kDrawPrice);
    SetTextTable(m_UiTextGotcha, full ? kReset : kBuy);
    SetPositionX(m_UiTextGotcha, m_fGotchaTextX);
}

void NUiGameTreasureHunt::UpdateTime(float dt) {
    if (m_bGotcha) return;
    m_dAutoTime += dt;
    if (m_dAutoTime <= kIdleSeconds) return;
    AutoChange();
    m_dAutoTime = 0;
}

void NUiGameTreasureHunt::UpdateTimeText() {
    SetTextTable(m_UiTextTime, kResetsIn,
                 NHelper::GetConvertSecToTime(static_cast<int>(g_pNMyInfo->m_fTreasureHuntSec), false));
}

void NUiGameTreasureHunt::OnGotchaUp() {
    const NMyInfo& me = *g_pNMyInfo;
    const bool free = me.m_nTreasureHuntCount != 0;
    const bool full = IsFull();
    if (!full && (free || me.m_nCash >= kDrawPrice)) {
        m_bGotcha = true;
        if (!m_vecSelectID.empty()) ShowSelect(m_vecSelectID.back(), false);
        if (m_nAutoIdx >= 0) ShowSelect(m_nAutoIdx, false);
        AskToConfirm(ePOPUP_TYPE::AskTreasureHuntReward, kNoticeTitle,
                     free ? GameText(kAskFreeDraw) : GameText(kAskPaidDraw, kDrawPrice), 0);
    } else if (full && me.m_nCash >= kResetPrice) {
        AskToConfirm(ePOPUP_TYPE::AskRefreshTreasureHunt, kNoticeTitle, GameText(kAskReset, kResetPrice), 0);
    } else {
        ShowNotEnoughCash(eLOBBY_UI_TYPE::TreasureHunt);
    }
}

void NUiGameTreasureHunt::AutoChange() {
    // Picked among the open tiles, so that a board without one cannot hold the frame.
    const std::vector<int> open = GetOpenTiles();
    if (open.empty()) return;
    const int tile = open[RandomBelow(SizeOf(open))];
    if (m_nAutoIdx >= 0) ShowSelect(m_nAutoIdx, false);
    ShowSelect(tile, true);
    m_nAutoIdx = tile;
}

void NUiGameTreasureHunt::SetItemRewardInfo(int id, eREWARD_TYPE type, int count) {
    m_nRewardID = id;
    m_eRewardType = type;
    m_nRewardCount = count;
}

void NUiGameTreasureHunt::AddSelecrID(int won) {
    // The draw's confirmation raised one level, whatever the board shows by now; this screen holds it from here on.
    // A draw confirmed from the question that stayed over the hub after the screen went reveals off the stage, where
    // its steps stand still until the screen comes back: there is nothing to hold the touches for.
    if (isRunning()) m_Busy.Raise();
    g_pNIndicator->StopIndicator();

    m_vecSelectID.clear();
    m_nStep = 0;
    // The reply has paid the reward even for a tile that this board holds as taken, so only an index outside the
    // sixteen tiles goes unrevealed.
    if (won < 0 || won >= kTileCount) {
        m_Busy.Lower();
        return;
    }
    const std::vector<int> open = GetOpenTiles();
    while (SizeOf(m_vecSelectID) < kLastStep) {
        // Never the same tile twice in a row; the won tile alone when nothing else is open.
        std::vector<int> choices;
        std::ranges::copy_if(open, std::back_inserter(choices),
                             [this](int tile) { return m_vecSelectID.empty() || tile != m_vecSelectID.back(); });
        if (open.size() <= 1 || choices.empty()) choices = {won};
        m_vecSelectID.push_back(choices[RandomBelow(SizeOf(choices))]);
    }
    m_vecSelectID.push_back(won);
    NextTurn();
}

void NUiGameTreasureHunt::NextTurn() {
    if (m_nStep >= kRevealSteps || m_vecSelectID.empty()) {
        m_nStep = 0;
        m_Busy.Lower();
        return;
    }
    if (m_nStep < kLastStep && GetOpenTiles().size() <= 1) m_nStep = kLastStep;

    stTreasureHuntItem* item = GetTile(m_vecSelectID[m_nStep]);
    NUiPane* flash = item ? item->m_UiPaneFlash.get() : nullptr;
    Show(flash);
    // The steps are timed on the screen, so that a missing flash cannot stop the reveal.
    if (m_nStep < kLastStep) {
        if (flash) flash->runAction(FadeTo(kStepSeconds[m_nStep], kStepOpacity));
        runAction(Sequence(Delay(kStepSeconds[m_nStep]), Call(this, &NUiGameTreasureHunt::SetFlashVisible)));
        g_pNStage->PlayEffectSound("FX_Select", false);
        return;
    }
    if (flash) flash->runAction(Spawn(FadeTo(kLastFadeSeconds, kLastOpacity), ScaleTo(kLastScaleSeconds, kLastScale)));
    runAction(Sequence(Delay(kLastScaleSeconds), Call(this, &NUiGameTreasureHunt::SetFlashVisible)));
    if (item) PlayAnimation(item->m_UiPaneSoldOutAni, "get.nani");
    g_pNStage->PlayEffectSound("FX_Lastselect", false);
}

void NUiGameTreasureHunt::SetFlashVisible() {
    if (m_vecSelectID.empty()) return NextTurn();
    const int tile = m_vecSelectID[std::min(m_nStep, kLastStep)];
    stTreasureHuntItem* item = GetTile(tile);
    NUiPane* flash = item ? item->m_UiPaneFlash.get() : nullptr;
    if (m_nStep == kLastStep) {
        SetScale(flash, 1);
        if (item) Show({item->m_UiPaneSelectBG.get(), item->m_UiPaneSoldOut.get()});
        OpenReward(tile);
    }
    if (flash) flash->stopAllActions();
    Hide(flash);
    SetOpacity(flash, 255);
    ++m_nStep;
    NextTurn();
}

void NUiGameTreasureHunt::OpenReward(int tile) {
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpClassPieceOpen>()) {
        stTreasureHuntInfo* cell = g_pNMyInfo->GetTreasureHuntInfoIdx(tile);
        if (cell) {
            cell->bHave = true;
            // The popup announces a rare item under the tile's reward type: a ticket's tile as what that ticket drew.
            popup->SetAnnouncementKind(cell->nItemType);
        }
        popup->SetItem(m_nRewardID, m_eRewardType, m_nRewardCount);
    }
    UpdateTreasureInfo();
}

std::vector<int> NUiGameTreasureHunt::GetOpenTiles() const {
    std::vector<int> open;
    for (int tile = 0; tile < kTileCount; ++tile) {
        if (IsOpen(tile)) open.push_back(tile);
    }
    return open;
}

bool NUiGameTreasureHunt::IsOpen(int tile) const {
    if (tile < 0 || tile >= kTileCount) return false;
    const stTreasureHuntInfo* cell = Cell(tile);
    return cell && !cell->bHave;
}

// A board without a hidden tile is full even when the server sent fewer than sixteen: nothing is left to draw.
bool NUiGameTreasureHunt::IsFull() const {
    return GetOpenTiles().empty();
}

void NUiGameTreasureHunt::ShowSelect(int tile, bool shown) const {
    if (const stTreasureHuntItem* item = AtOrNull(m_vecItem, tile)) Show(item->m_UiPaneSelectBG, shown);
}

NUiGameTreasureHunt::stTreasureHuntItem* NUiGameTreasureHunt::GetTile(int tile) {
    return AtOrNull(m_vecItem, tile);
}
