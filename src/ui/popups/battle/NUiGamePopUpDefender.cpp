/*
 * Shows five-slot-style teams in one popup with two faces: the player's own city defenders, or the
 * team of an invasion target with its loot and the price of another search. SetType chooses the
 * face, shows its widgets, binds its buttons and then fills the slots. The own team is read from
 * NMyInfo, while a target's heroes are handed in by the caller. Changing the defence and attacking
 * both lead to the preparation popup; a new search waits until this popup has closed.
 */
#include "ui/popups/battle/NUiGamePopUpDefender.h"

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

enum Tag {
    kTitle = 7,
    kFirstSlotName = 17,
    kCloseButton = 103,

    kOwnHint = 10,
    kOwnButtons = 104,
    kChangeButton = 105,
    kChangeCaption = 107,
    kDoneButton = 108,
    kDoneCaption = 110,

    kTargetButtons = 111,
    kAttackButton = 112,
    kAttackLabel = 114,
    kAttackCaption = 115,
    kAttackIcon = 116,
    kSearchButton = 117,
    kSearchLabel = 119,
    kSearchPrice = 121,
    kSearchCaption = 122,
    kLootPane = 124,
    kLootCaption = 125,
    kLootGold = 127,
    kTargetHintPane = 128,
    kTargetHint = 130,
};

enum Text {
    kOk = 13,
    kChange = 60,
    kBattle = 80,
    kDefenceTeam = 90,
    kSearch = 613,
    kDefendsYourCities = 622,
    kLoot = 625,
    kDefeatToLoot = 626,
};

constexpr int kDefendersTutorial = 35;

// Both the attack and the change of defenders run under the Invade mode, and the ready type tells
// them apart. The mode is set first, so that it already holds while the preparation popup is being
// created. The type can follow only once the popup exists, and is skipped if it was not created.
void OpenPreparation(ReadyType type) {
    g_pNStage->SetGameMode(eGAME_MODE::Invade);
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) ready->SetReadyType(type);
}

// A missing text counts as an empty box, so the width sums below still work.
engine::Rect GetTextBox(const NUiText* text) {
    return text ? text->GetTextBoundingBox() : engine::Rect();
}

}  // namespace

// Binds what both faces share. The slots have to be bound before SetType, which fills them.
void NUiGamePopUpDefender::CustomizeByType() {
    m_Slots.Bind(*this, kFirstSlotName);
    m_Slots.BindTaps(*this, &NUiGamePopUpDefender::OnDefCharSlotUp);
    BindTap(kCloseButton, &NUiGamePopUpDefender::OnDefenderDoneUp);
}

// `heroes` matters for a target alone; for the own team it is ignored and may be null.
void NUiGamePopUpDefender::SetType(eDEFENDER_TYPE type, const Heroes* heroes) {
    // Stored before the slots are filled, because FindDefender reads it.
    m_eType = type;
    const bool isOwn = type == eDEFENDER_TYPE::Own;
    Show({Find(kOwnHint), Find(kOwnButtons)}, isOwn);
    Show({Find(kTargetHintPane), Find(kLootPane), Find(kTargetButtons)}, !isOwn);
    if (isOwn) {
        ArrangeForOwnTeam();
    } else {
        ArrangeForTarget();
    }
    UpdateDefenderSelect(heroes);
}

void NUiGamePopUpDefender::ArrangeForOwnTeam() {
    SetFontName(FindText(kTitle), NHelper::GetFontName());
    SetCaptions(
        {{kTitle, kDefenceTeam}, {kOwnHint, kDefendsYourCities}, {kChangeCaption, kChange}, {kDoneCaption, kOk}});
    BindTap(kDoneButton, &NUiGamePopUpDefender::OnDefenderDoneUp);
    BindTap(kChangeButton, &NUiGamePopUpDefender::OnDefenderSelectUp);
}

void NUiGamePopUpDefender::ArrangeForTarget() {
    NUiText* title = FindText(kTitle);
    // Asks for the Korean font explicitly, unlike the title of the own team, as this one contains
    // another player's nick.
    SetFontName(title, NHelper::GetFontName(eLANGUAGE_TYPE::Korean));
    SetText(title, FormatText("%s %s", NHelper::GetLevelText(g_pNMyInfo->m_nInvadeTargetLevel),
                              g_pNMyInfo->m_strInvadeTargetNick));
    // These have to be set before the widths below, which are measured from the captions.
    SetCaptions(
        {{kTargetHint, kDefeatToLoot}, {kLootCaption, kLoot}, {kAttackCaption, kBattle}, {kSearchCaption, kSearch}});
    SetCommaNumber(FindText(kLootGold), g_pNMyInfo->m_nInvadeTargetLootGold);
    SetCommaNumber(FindText(kSearchPrice), g_pNMyInfo->m_nInvadeSearchGold);

    // A label as wide as its contents is centred on its button in every language.
    SetWidth(Find(kAttackLabel), GetTextBox(FindText(kAttackCaption)).size.width + GetSize(Find(kAttackIcon)).width);
    // The label reaches to the right end of its caption: a caption at 45 whose box ends at 90
    // gives a width of 135.
    const NUiText* search = FindText(kSearchCaption);
    SetWidth(Find(kSearchLabel), GetPosition(search).x + GetTextBox(search).maxX());

    BindTap(kAttackButton, &NUiGamePopUpDefender::OnGoBattleUp);
    BindTap(kSearchButton, &NUiGamePopUpDefender::OnGoSearchUp);
}

// A target's sets are those of its own heroes' classes and grades, not of the player's heroes with the same ids.
void NUiGamePopUpDefender::UpdateDefenderSelect(const Heroes* heroes) {
    // Null stands for an empty slot.
    DefenderSlots::Team team{};
    for (int slot = 0; slot < kPartySize; ++slot) team[slot] = FindDefender(slot, heroes);
    m_Slots.ShowTeam(team);
}

// For a target the result points into the caller's own array, so it is valid only as long as that
// array is. An id of 0 or less marks an empty place.
const stCharInfo* NUiGamePopUpDefender::FindDefender(int slot, const Heroes* heroes) const {
    if (m_eType == eDEFENDER_TYPE::Own) return g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->GetInvadeDefenderNID(slot));
    return heroes && (*heroes)[slot].nID > 0 ? &(*heroes)[slot] : nullptr;
}

void NUiGamePopUpDefender::OnCompleteOpen() {
    NUiGamePopUpBase::OnCompleteOpen();
    // Played on each opening, for either face, until the player has it recorded.
    if (!g_pNMyInfo->GetIsEventID(kDefendersTutorial)) g_pNScript->PlayScriptTutorial(kDefendersTutorial);
}

// Starts the search noted by OnGoSearchUp now that the popup is out of the way. Without a world
// map on hand there is nothing to play it on, and the popup just closes.
void NUiGamePopUpDefender::OnCompleteClose() {
    NUiGameWorldMap* worldMap = g_pNLobby->GetLobbyMgr()->getUiGameWorldMap();
    if (m_bSearchAgain && worldMap) worldMap->PlayInvadeSearch(false);
    NUiGamePopUpBase::OnCompleteClose();
}

void NUiGamePopUpDefender::OnDefenderDoneUp() {
    Close();
}

// This popup is not closed here; the preparation opens while it is still there.
void NUiGamePopUpDefender::OnDefenderSelectUp() {
    OpenPreparation(ReadyType::CityDefense);
}

// Tapping a slot of a target does nothing, as its team cannot be changed.
void NUiGamePopUpDefender::OnDefCharSlotUp() {
    if (m_eType == eDEFENDER_TYPE::Own) OnDefenderSelectUp();
}

void NUiGamePopUpDefender::OnGoBattleUp() {
    OpenPreparation(ReadyType::Invade);
}

// The price is compared here but not taken: with a price of 500, a player with 500 gold searches
// and one with 499 gets the offer for more gold. The popup closes in both cases, and the flag
// tells OnCompleteClose which one it was.
void NUiGamePopUpDefender::OnGoSearchUp() {
    if (g_pNMyInfo->m_nMoney < g_pNMyInfo->m_nInvadeSearchGold) {
        // Only a missing layout keeps the offer from opening; the team goes either way, as no search follows.
        ShowNotEnoughGold(eLOBBY_UI_TYPE::WorldMap);
    } else {
        m_bSearchAgain = true;
    }
    Close();
}
