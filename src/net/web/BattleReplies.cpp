/*
 * Carries battle data between the player state, the stage and the JSON of the web protocol. At a
 * start the battle key and the opponents are stored, or a refusal is shown. At the end the key
 * goes back with the potions used, and the outcome opens either the result popup or the damage
 * ranking. The functions share global state, so order matters: a result takes its old values from
 * the player state before the new ones overwrite them.
 */
#include "net/web/BattleReplies.h"

#include "battle/stage/NItemMgr.h"
#include "battle/stage/NStage.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/popups/battle/NUiGamePopUpResult.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kNoStamina = 254, kInventoryFull = 642, kOpensAtLevel = 692, kAskBuyStamina = 1176 };

using HeroResult = NUiGamePopUpResult::stResultCharInfo;

// Fills the slot even if no item with that serial is owned; the count is then dropped, as there is
// no record to hold it.
void StorePotionSlot(int slot, int serial, int count) {
    g_pNMyInfo->SetItemSlotItem(slot, serial);
    if (stItemInfo* potion = g_pNMyInfo->GetItemInfoSID(serial)) potion->nCount = count;
}

// Before and after are equal, so the popup has no gain to show. An unknown hero keeps just its id.
HeroResult MakeUnchangedHero(int heroId) {
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(heroId);
    if (!hero) return {.nID = heroId};
    return {heroId, hero->nLevel, hero->nLevel, hero->nExp, hero->nExp};
}

// The old values are copied before the hero is overwritten: a hero of level 4 with a row saying 5
// gives a result from 4 to 5, and is then stored at 5. An unknown hero still gets a result, but
// nothing is stored.
HeroResult RaiseHero(const JsonView& row) {
    HeroResult result = MakeUnchangedHero(row.Int("nID"));
    result.nLevelAfter = row.Count("nLevel");
    result.nExpAfter = row.Count("nExp");
    if (stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(result.nID)) {
        hero->nLevel = result.nLevelAfter;
        hero->nExp = result.nExpAfter;
    }
    return result;
}

// The popup is filled before it is made visible. If it cannot be opened, the result is dropped
// silently, though heroes raised by the caller stay raised.
void RevealResult(bool won, const stBattleResult& result, std::span<const HeroResult> heroes) {
    auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpResult>();
    if (!popup) return;
    for (int i = 0; i < SizeOf(heroes); ++i) popup->SetResultCharInfo(i, heroes[i]);
    popup->SetResult(result);
    popup->SetVisibleResult(true, won);
}

}  // namespace

JsonBuilder WriteBattleReport(JsonBuilder members) {
    members.Set("GameKey", g_Http->m_strGameKey);
    for (int slot = 0; slot < kPotionSlotCount; ++slot) {
        // The player state still holds the count from before the battle and the stage what is left, so the server
        // is told how many were drunk.
        const stItemInfo* owned = g_pNMyInfo->GetItemSlotInfo(slot);
        const NStage::stItemSlotInfo* left = g_pNStage->GetItemSlotInfoIdx(slot);
        // With 10 owned before the battle and 7 left on the stage, slot 0 sends "nCount1" as 3. A
        // slot without an item on either side sends no member at all.
        if (owned && left && left->nID > 0) members.Set(Key("nCount", slot + 1), owned->nCount - left->nCount);
    }
    return members;
}

JsonBuilder WriteFilledSlots(std::span<const int> team) {
    JsonBuilder members;
    for (int slot = 0; slot < SizeOf(team); ++slot) {
        // The number in the name is the slot's place, not a running count: a team with an empty
        // second slot sends "HID1", "HID3" and "HID4".
        if (team::IsFilled(team[slot])) members.Set(Key("HID", slot + 1), team[slot]);
    }
    return members;
}

JsonBuilder WriteParty() {
    return WriteFilledSlots(std::span(g_pNMyInfo->m_nPartyNID).first<kPartySize>());
}

int GetBattleGold() {
    return g_pNStage->GetDropMoney() + g_pNItemMgr->GetLiveGold();
}

void StoreGameKey(const JsonView& reply) {
    g_Http->m_strGameKey = reply.Text("GameKey");
}

void ClearDuel() {
    g_pNMyInfo->ClearEnemyHeroList();
    g_pNMyInfo->ClearEnemyPartyDamage();
    g_pNMyInfo->ClearMyPartyDamage();
}

void StoreEnemyHeroes(const JsonView& reply, int ownerUid) {
    // The rows are added to the list already there, so a new fight needs ClearDuel first to be rid
    // of the last opponents.
    for (const JsonView& row : reply.List("LIST")) g_pNMyInfo->AddEnemyHeroInfo(ReadEnemyHero(row, ownerUid));
}

void ClosePreparation() {
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Ready);
}

void OfferStamina() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskBuyStamina, kAskBuyStamina);
}

void RefuseForStamina() {
    // On a screen that is neither lobby nor battle, the refusal passes without any popup or
    // message.
    if (screens::InLobby()) {
        OfferStamina();
        ClosePreparation();
    } else if (screens::InBattle()) {
        ShowMessage(kNoStamina);
    }
}

void ShowInventoryFull(int textId, eLOBBY_UI_TYPE returnScreen) {
    // The return screen travels as the popup's plain number argument.
    AskToConfirm(ePOPUP_TYPE::InventoryFull, kNoticeTitle, textId, ToInt(returnScreen));
}

void RefuseForFullInventory(eLOBBY_UI_TYPE returnScreen) {
    ShowInventoryFull(kInventoryFull, returnScreen);
    ClosePreparation();
}

void RefuseForLevel(int modeNameId, int level) {
    ShowMessage(GameText(kOpensAtLevel, GameText(modeNameId), level));
}

void StorePotionSlots(const JsonView& reply) {
    // The stage's slots go first, since they describe the finished battle; WriteBattleReport would
    // otherwise subtract their old counts from the new ones stored below.
    g_pNStage->ClearItemSlotInfo();
    StorePotionSlot(kHpPotionSlot, reply.Int("HPID"), reply.Count("HPCount"));
    StorePotionSlot(kSpPotionSlot, reply.Int("SPID"), reply.Count("SPCount"));
}

stBattleResult MakeUnchangedResult() {
    const NMyInfo& me = *g_pNMyInfo;
    return {.nLevelBefore = me.m_nUserLevel,
            .nLevelAfter = me.m_nUserLevel,
            .nExpBefore = me.m_nUserExp,
            .nExpAfter = me.m_nUserExp};
}

void ShowResult(bool won, const stBattleResult& result) {
    std::vector<HeroResult> heroes;
    // The heroes come from the party in the player state, as no reply is at hand to list them.
    for (int slot = 0; slot < g_pNMyInfo->GetPartyCount(); ++slot) {
        heroes.push_back(MakeUnchangedHero(g_pNMyInfo->GetPartyIDFromIdx(slot)));
    }
    RevealResult(won, result, heroes);
}

void ShowVictoryWithExp(const JsonView& reply, stBattleResult result) {
    std::vector<HeroResult> heroes;
    // Raises the stored heroes as a side effect, so handling the same reply twice would show the
    // second time no gain.
    for (const JsonView& row : reply.List("LIST")) heroes.push_back(RaiseHero(row));

    // Read from the player state, hence the call before StorePlayerProgress: a player going from
    // level 9 to 10 would otherwise be shown as going from 10 to 10.
    result.nLevelBefore = g_pNMyInfo->m_nUserLevel;
    result.nLevelAfter = reply.Count("UserLevel");
    result.nExpBefore = g_pNMyInfo->m_nUserExp;
    result.nExpAfter = reply.Int("Exp");
    result.nAddGold = reply.Count("AddGold");
    result.nAddExp = reply.Int("AddExp");
    RevealResult(true, result, heroes);
}

void StorePlayerProgress(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // Kept from before SetUserLevel, to notice a rise. A jump from 9 to 11 still reports the
    // mission trigger once.
    const int levelBefore = me.m_nUserLevel;
    StoreStaminaAndLimit(reply);
    me.SetUserLevel(reply.Count("UserLevel"));
    me.SetUserExp(reply.Int("Exp"));
    if (me.m_nUserLevel > levelBefore) me.CheckEventMission(MissionTrigger::LevelUp);
}

void ShowDuelResult(bool won, int honorGained) {
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpDamage>()) popup->PlayTitleAni(won, honorGained);
}

void RefuseStaleKey(std::string_view message, ResultFace face) {
    // The reply may arrive after the battle screen is gone; then the message alone is shown.
    if (screens::InBattle()) {
        if (face == ResultFace::Duel) {
            ShowDuelResult(false);
        } else {
            ShowResult(false);
        }
    }
    ShowMessage(std::string(message));
}
