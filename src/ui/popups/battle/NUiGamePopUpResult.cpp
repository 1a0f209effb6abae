/*
 * Fills the battle result popup and starts its reveal. SetResult and SetResultCharInfo have to
 * store the numbers first; SetVisibleResult then lets UpdateResult draw the state from before the
 * battle, with old levels, old experience and no gold, and hand over to OnResultGetActionEnd. From
 * there the popup is driven by events: a bar that wraps raises the level shown beside it, and each
 * drop's box animation reports its trigger and its end by the drop's index.
 */
#include "ui/popups/battle/NUiGamePopUpResult.h"

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "state/NMyInfo.h"
#include "ui/popups/battle/ExpFill.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/TemplateRows.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kFireworks = 1,
    kCenter = 3,
    kHeroRow = 6,
    kHeroBar = 16,
    kHeroRate = 17,
    kHeroLevelUp = 18,
    kRewardRow = 67,
    kDrop = 68,
    kDropAnimation = 70,
    kDropInfo = 71,
    kDropEventMark = 78,
    kLosePane = 79,
    kLoseAdvice = 80,
    kColloseumPane = 81,
    kColloseumShare = 84,
    kColloseumStones = 88,
    kColloseumKills = 91,
    kInvadePane = 92,
    kLootTitle = 94,
    kLoot = 95,
    kGuildScorePane = 96,
    kDamageTitle = 100,
    kTop = 101,
    kGold = 106,
    kPlayerBar = 109,
    kPlayerBarEdge = 110,
    kPlayerRate = 112,
    kPlayerLevel = 113,
    kBanner = 114,
    kTitle = 115,
    kGoldBonus = 116,
    kExpBonus = 119,
    kStars = 122,
    kBottom = 123,
};

enum Text {
    kGrowStronger = 10,
    kColloseumOver = 352,
    kStonesKept = 353,
    kKills = 354,
    kGoldLooted = 627,
};

constexpr stCharSlotUi::Tags kHeroTags{
    .pane = 7, .button = 8, .background = 9, .portrait = 11, .grade = 13, .level = 14};
// Hero slots repeat their widgets 12 tags apart: the third hero's bar is 16 + 2 * 12 = 40.
constexpr int kHeroTagStep = 12;
constexpr stUiRewardSlot::Tags kDropTags{
    .pane = kDrop, .background = 69, .portrait = 73, .icon = 74, .grade = 76, .count = 77};

constexpr int kBoxOpenMotion = 1;
constexpr int kVibrateMilliseconds = 500;

void SetLevel(NUiText* text, int level) {
    SetText(text, NHelper::GetLevelText(level));
}

void CenterRow(NUiPane* row, float width) {
    if (!row) return;
    SetWidth(row, width);
    // Centres the row whatever its anchor. In a parent of 600, a row of 200 starts at 300 - 100 =
    // 200; an anchor of 0 puts its position there, an anchor of 0.5 at 300.
    row->setPositionX(GetSize(row->getParent()).width / 2 - width / 2 + width * row->getAnchorPoint().x);
}

// The event counts only in a city that has been conquered.
bool HasPieceEvent(int cityId) {
    const stCityInfo* city = g_pNMyInfo->GetCityInfo(cityId);
    return city && g_pNMyInfo->GetIsEventWorldMap(cityId) &&
           (city->nState == CityState::Owned || city->nState == CityState::Taken);
}

void ShowDrop(const WidgetScope& widgets, const NStage::stDropItemInfo& drop) {
    stUiRewardSlot slot;
    slot.Bind(widgets, kDropTags);
    NUiHelper::SetRewardItemInfo(slot, drop.eType, drop.nID, drop.nCount, false);

    NUiPane* mark = widgets.Find(kDropEventMark);
    // Hidden first, so the mark shows only on hero pieces won in a city where the event counts.
    Hide(mark);
    if (drop.eType == eREWARD_TYPE::HeroPieces && HasPieceEvent(g_pNStage->GetMapID())) ShowPieceEventMark(mark);
}

}  // namespace

void NUiGamePopUpResult::CustomizeByType() {
    m_UiPaneTop = Find(kTop);
    m_UiPaneCenter = Find(kCenter);
    m_UiPaneCenterChar = Find(kHeroRow);
    m_UiPaneCenterItem = Find(kRewardRow);
    m_UiPaneCenterLose = Find(kLosePane);
    m_UiPaneCenterColloseum = Find(kColloseumPane);
    m_UiPaneCenterInvade = Find(kInvadePane);
    m_UiPaneBottom = Find(kBottom);
    // All sections start out hidden, and filling them in UpdateResult does not show them, so
    // nothing appears ahead of the reveal.
    Hide({m_UiPaneTop, m_UiPaneCenter, m_UiPaneCenterChar, m_UiPaneCenterItem, m_UiPaneCenterLose,
          m_UiPaneCenterColloseum, m_UiPaneCenterInvade, Find(kGuildScorePane), m_UiPaneBottom});

    m_Title.Bind(*this, kBanner, kTitle, {this, &NUiGamePopUpResult::OnTitleTrigger});
    m_UiPaneSingleTitleAni = Find(kStars);
    m_UiTextGetMoney = FindText(kGold);
    BindPlayerBar();
    for (int slot = 0; slot < kHeroSlotCount; ++slot) BindHeroSlot(slot);
    SetCaptions({{kLoseAdvice, kGrowStronger}});
    SetText(FindText(kDamageTitle), "Damage");

    m_GoldBonus.Bind(*this, kGoldBonus);
    m_ExpBonus.Bind(*this, kExpBonus);
    // The gold and experience bonuses are filled in only for a World battle.
    if (g_pNStage->GetGameMode() == eGAME_MODE::World) SetPackageItem();

    // Chapter, stage and party are copied as they stand when the popup is built, so later changes
    // in g_pNMyInfo do not reach these copies.
    m_nSingleChapter = g_pNMyInfo->m_nSingleModeChapter;
    m_nSingleStage = g_pNMyInfo->m_nSingleModeStage;
    for (int slot = 0; slot < kHeroSlotCount; ++slot) m_nPartyID[slot] = g_pNMyInfo->GetPartyIDFromIdx(slot);
    g_pNStage->PlayVibrate(kVibrateMilliseconds);
}

void NUiGamePopUpResult::BindPlayerBar() {
    m_UiTextUserLevel = FindText(kPlayerLevel);
    m_UiBarUserExp = Find<NUiProgressBar>(kPlayerBar);
    // Without the bar there is nothing to attach the edge, the rate text and the event to; the
    // level text is already found.
    if (!m_UiBarUserExp) return;
    m_UiBarUserExp->setUiPaneEdge(Find(kPlayerBarEdge));
    m_UiBarUserExp->SetUiTextRate(FindText(kPlayerRate));
    // The event comes once per wrap, so gaining several levels calls the handler several times.
    Bind(m_UiBarUserExp, eCONTROL_EVENT::BarWrapped, &NUiGamePopUpResult::OnUserBarExpMax);
}

void NUiGamePopUpResult::BindHeroSlot(int slot) {
    const WidgetScope widgets = Shifted(slot * kHeroTagStep);
    stCharSlotWithExp& ui = m_CharSlots[slot];
    ui.Bind(widgets, kHeroTags);
    ui.m_AniLevelUp.Load(widgets.Find(kHeroLevelUp), "EF_lvup.nani");
    // Loaded ahead and held, so the effect does not play while the popup opens.
    ui.m_AniLevelUp.Pause();

    ui.m_UiBarExp = widgets.Find<NUiProgressBar>(kHeroBar);
    if (!ui.m_UiBarExp) return;
    ui.m_UiBarExp->SetUiTextRate(widgets.FindText(kHeroRate));
    // The slot is bound into the handler, so one method serves all hero bars.
    Bind(ui.m_UiBarExp, eCONTROL_EVENT::BarWrapped, &NUiGamePopUpResult::OnCharBarExpMax, slot);
}

void NUiGamePopUpResult::SetPackageItem() {
    m_GoldBonus.Update(ResultBonus::Gold);
    m_ExpBonus.Update(ResultBonus::Exp);
}

void NUiGamePopUpResult::SetResult(const stBattleResult& result) {
    m_Result = result;
    // A counter of its own, so that the level can climb on screen while m_Result keeps the numbers
    // it was given.
    m_nShownUserLevel = result.nLevelBefore;
}

// Has to be called for each hero before SetVisibleResult, because UpdateHeroes takes the starting
// level and experience from these entries.
void NUiGamePopUpResult::SetResultCharInfo(int slot, const stResultCharInfo& hero) {
    SetAt(m_ResultCharInfo, slot, hero);
}

void NUiGamePopUpResult::SetVisibleResult(bool show, bool win) {
    if (!show) {
        Close();
        return;
    }
    // The flag for winning matters only on this path; hiding returns above without touching the
    // result.
    UpdateResult(win);
    PlayResultSound(win);
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::FieldDisconnected);
    if (NObject_Character* player = g_pNCharMgr->getMainPlayer()) player->ClearControl();
}

void NUiGamePopUpResult::UpdateResult(bool win) {
    // A popup tells one result; a second reply must not start a second reveal beside the first.
    if (m_eStep != Step::Top) return;
    m_bWin = win;
    // The Colloseum has a fixed title that names neither victory nor defeat.
    if (g_pNStage->GetGameMode() == eGAME_MODE::Colloseum) {
        SetTextTable(m_Title.getUiTextTitle(), kColloseumOver);
    } else {
        m_Title.SetOutcome(win);
    }
    UpdatePlayer();
    UpdateHeroes();
    UpdateButtons();
    UpdateDrops();
    UpdateModePane();
    if (win) PlayResultFireworks(Find(kFireworks));

    // These two come last: the busy mark goes up and the reveal begins only when every section has
    // its contents.
    m_Busy.Raise();
    OnResultGetActionEnd();
}

void NUiGamePopUpResult::UpdatePlayer() {
    SetLevel(m_UiTextUserLevel, m_Result.nLevelBefore);
    // Gold starts at 0 and the bar at the old experience, the values from which the reveal counts
    // up.
    SetNumber(m_UiTextGetMoney, 0);
    SetRate(m_UiBarUserExp, GetExpRate(m_Result.nLevelBefore, m_Result.nExpBefore));
}

// Draws the heroes of the current battle party. A slot without one is hidden and adds no width, so
// three heroes of 90 make a row of 270, centred as such.
void NUiGamePopUpResult::UpdateHeroes() {
    float width = 0;
    for (int slot = 0; slot < kHeroSlotCount; ++slot) {
        const stCharSlotWithExp& ui = m_CharSlots[slot];
        const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->GetPartyIDFromIdx(slot));
        Show(ui.m_UiPane, hero != nullptr);
        if (!hero) continue;

        const stResultCharInfo& result = m_ResultCharInfo[slot];
        // Uses the level from before the battle, not hero->nLevel, because OnCharBarExpMax adds
        // one for each wrap and would otherwise count from the wrong start.
        NUiHelper::SetCharSlot(ui, hero->nID, hero->nGrade, result.nLevelBefore);
        SetRate(ui.m_UiBarExp, GetExpRate(result.nLevelBefore, result.nExpBefore));
        width += GetSize(ui.m_UiPane).width;
    }
    CenterRow(m_UiPaneCenterChar, width);
}

void NUiGamePopUpResult::UpdateDrops() {
    const std::vector<NStage::stDropItemInfo>& drops = g_pNStage->GetDropItems();
    TemplateRows rows(*this, kDrop);
    rows.SetCount(drops.size());
    // A vertical step of 0 puts all drops side by side in one row.
    rows.Arrange({rows.GetRowSize().width, 0});

    // Sized once before the loop, so the entries do not move while their animations are being set
    // up. The callbacks keep the index i and look the entry up later.
    m_vecGetSlot.resize(drops.size());
    for (int i = 0; i < SizeOf(drops); ++i) {
        ShowDrop(rows[i], drops[i]);
        stUiResultGetSlot& slot = m_vecGetSlot[i];
        slot.m_UiPaneAni = rows[i].Find(kDropAnimation);
        slot.m_UiPaneItemInfo = rows[i].Find(kDropInfo);
        Show(slot.m_UiPaneAni);
        // The box is visible from the start, the item inside stays hidden for now.
        Hide(slot.m_UiPaneItemInfo);
        slot.m_Ani.Play(
            slot.m_UiPaneAni, "bossdrop.nani", kBoxOpenMotion,
            {.onEnd = [this, i] { OnGetItemAniEnd(i); }, .onTrigger = [this, i] { OnGetItemAniTrriger(i); }});
        // Playing and pausing at once sets the motion and its callbacks but holds the box closed
        // until the animation is resumed.
        slot.m_Ani.Pause();
    }
    // Every drop takes the template's width: five drops of 80 make a row of 400. With no drops the
    // width is 0.
    CenterRow(m_UiPaneCenterItem, rows.GetRowSize().width * static_cast<float>(rows.GetCount()));
}

// Only two modes have a section of their own to fill here; for the rest this does nothing.
void NUiGamePopUpResult::UpdateModePane() {
    if (g_pNStage->GetGameMode() == eGAME_MODE::Colloseum) {
        SetText(FindText(kColloseumShare),
                FormatText("{color;250;175;136;%s} %d%%", GameText(kStonesKept), m_Result.nColloseumStone));
        SetCommaNumber(FindText(kColloseumStones), m_Result.nColloseumStone);
        SetText(FindText(kColloseumKills),
                FormatText("%d {color;250;175;136;%s}", m_Result.nColloseumKill, GameText(kKills)));
    } else if (g_pNStage->GetGameMode() == eGAME_MODE::Invade) {
        SetCaptions({{kLootTitle, kGoldLooted}});
        SetCommaNumber(FindText(kLoot), m_Result.nAddGold);
    }
}

void NUiGamePopUpResult::OnUserBarExpMax() {
    // Counts before it draws: from level 9, two wraps show 10 and then 11.
    SetLevel(m_UiTextUserLevel, ++m_nShownUserLevel);
    g_pNStage->PlayEffectSound("FX_levelup");
}

void NUiGamePopUpResult::OnCharBarExpMax(int slot) {
    // Heroes have no separate counter, so nLevelBefore itself climbs. Once the bars are running it
    // holds the level on screen, no longer the one from before the battle.
    SetLevel(m_CharSlots[slot].m_UiTextLevel, ++m_ResultCharInfo[slot].nLevelBefore);
    g_pNStage->PlayEffectSound("FX_levelup");
}
