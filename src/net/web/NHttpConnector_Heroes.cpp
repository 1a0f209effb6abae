// The player's heroes: their list, and all the ways in which one grows stronger.
#include "battle/stage/NStage.h"
#include "data/GameText.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/popups/hero/NUiGamePopUpItemExp.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text {
    kHeroNotFound = 247,
    kSkillAtMaximum = 290,
    kGems = 297,
    kGold = 298,
    kGradeAtMaximum = 302,
    kTooFewPieces = 303,
    kSkillLocked = 691,
    kHeroLevelTooLow = 693,
    kTooLittleOf = 1992,
    kEnhanceMaterial = 1993,
};

// The server tells several causes apart that the player sees as one: two of these share the
// message for a missing hero, and two the one for too low a level.
enum class SkillResult {
    NoHero = -1,
    NoSkill = -2,
    AtMaximum = -3,
    NoGold = -4,
    WrongIndex = -5,
    Locked = -6,
    LevelTooLow = -7,
    LevelTooLowForNext = -8,
};
enum class UpgradeResult { Ok = kResultOk, AtMaximum = -1, TooFewPieces = -2, NoGold = -3 };
// A failed attempt is an outcome of its own and not a refusal: like a success it is paid for, and
// its reply carries new figures.
enum class EnhanceResult { Ok = kResultOk, Failed = 0, NoMaterial = -1, NoCash = -2, NoGold = -3, AtMaximum = -10 };

// From these on, everybody hears of it in the chat.
constexpr int kNewsworthyGrade = 4;
constexpr int kNewsworthyPlus = 6;

void ShowSkillRefusal(SkillResult result) {
    switch (result) {
        case SkillResult::NoHero:
        case SkillResult::NoSkill: ShowMessage(kHeroNotFound); break;
        case SkillResult::AtMaximum: ShowMessage(kSkillAtMaximum); break;
        case SkillResult::NoGold: ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven); break;
        case SkillResult::WrongIndex: ShowMessage("RecvSkillUpAck Wrong Index"); break;
        case SkillResult::Locked: ShowMessage(kSkillLocked); break;
        case SkillResult::LevelTooLow:
        case SkillResult::LevelTooLowForNext: ShowMessage(kHeroLevelTooLow); break;
    }
}

// A skill and its attribute rise alike; `raised` is the id that the reply replaces.
void AcceptSkillReply(const JsonView& reply, int stSkillInfo::*raised, void (*playEffect)(NUiGameInven&, int row)) {
    if (reply.Result() != kResultOk) return ShowSkillRefusal(reply.Enum<SkillResult>("Result"));

    const int row = reply.Index("Index");
    stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(reply.Int("HID"));
    // The hero may be gone from the list, or the row may lie outside his skills; then no id is
    // replaced, but the gold is still brought up to date.
    if (stSkillInfo* skill = hero ? AtOrNull(hero->SkillInfo, row) : nullptr) skill->*raised = reply.Int("NextID");
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);

    if (NUiGameInven* inventory = screens::LobbyInventory()) playEffect(*inventory, row);
    g_pNStage->PlayEffectSound("FX_Skillup");
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::SkillUp, 1);
}

void AcceptUpgrade(const JsonView& reply) {
    const int heroId = reply.Int("HID");
    // Kept apart from the hero's own field, because the chat message at the end needs the grade
    // even if the hero is not found in the list.
    const int grade = ReadGrade(reply, "nGrade");
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    if (stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(heroId)) {
        hero->nPiece = reply.Count("nPiece");
        hero->nGrade = grade;
    }

    // The inventory is updated only after the hero has his new grade and pieces, since its marks
    // and skills are drawn from them.
    if (NUiGameInven* inventory = screens::IfVisible(screens::Switchboard().getUiGameInven())) {
        inventory->PlayHeroGradeUp(heroId);
        inventory->UpdateCharNew();
        inventory->UpdateSkillNew();
        inventory->UpdateSkillInfo();
    }
    g_pNStage->PlayEffectSound("FX_Evol");
    if (grade >= kNewsworthyGrade) g_pNChatInfo->SendEvolutionMsg(heroId);
}

// A failed attempt is paid for too, and may cost a level.
void AcceptEnhanceAttempt(const JsonView& reply, bool success) {
    NMyInfo& me = *g_pNMyInfo;
    me.SetMoney(reply.Int("Gold"), false);
    me.SetCash(reply.Int("Cash"));

    const int plus = reply.Int("NewPlus");
    stCharInfo* hero = me.GetCharSelectInfo();
    // Must be read before the next line overwrites the level. A failure at +0 has no level to
    // lose, which the popup is told separately; at +5 the value is false.
    const bool hadNoLevel = hero && hero->nPlus == 0;
    if (hero) hero->nPlus = plus;
    if (stItemInfo* material = me.GetItemInfoNID(reply.Int("NeedItemID")))
        material->nCount = reply.Count("NewItemCount");

    // The check for success matters: a failure that drops a hero from +7 to +6 still meets the
    // limit, but is no news to announce.
    if (success && plus >= kNewsworthyPlus) g_pNChatInfo->SendHeroEnhanceMsg(me.m_nSelectHeroNID, plus);
    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpHeroEnhance>()) {
        if (!success) popup->SetLevelKept(hadNoLevel);
        popup->PlayOverAni(success);
    }
}

}  // namespace

void NHttpConnector::SendGetHeroListReq() {
    Send(enWEBProtocol::GetHeroList);
}

void NHttpConnector::RecvGetHeroListAck(const JsonView& reply) {
    if (!reply.Has("LIST")) return;
    NMyInfo& me = *g_pNMyInfo;
    // The old heroes are cleared only when a new list has come. Adding follows the server's order,
    // so the player's chosen sorting is applied afterwards, before the waiting screen opens.
    me.ClearCharInfo();
    for (const JsonView& row : reply.List("LIST")) me.AddCharInfo(ReadHero(row));
    me.SortCharInfo(me.m_nCharSortType);
    screens::OpenAwaited(eLOBBY_UI_TYPE::Inven);
}

void NHttpConnector::SendSkillUpReq(int heroId, int skillIndex, int skillId) {
    // Skill rows count from 0 on the device and from 1 in the request: the first skill is sent as
    // 1. SendAttrLevelUpReq keeps to the same rule.
    Send(enWEBProtocol::SkillUp, {{"HID", heroId}, {"Index", skillIndex + 1}, {"SkillID", skillId}});
}

void NHttpConnector::RecvSkillUpAck(const JsonView& reply) {
    AcceptSkillReply(reply, &stSkillInfo::nSkillID, [](NUiGameInven& inventory, int row) {
        inventory.PlaySkillUp(row);
        inventory.UpdateSkillInfo();
        inventory.UpdateSkillNew();
        inventory.UpdateBattlePower();
    });
}

void NHttpConnector::SendAttrLevelUpReq(int heroId, int skillIndex, int attrId) {
    Send(enWEBProtocol::AttrLevelUp, {{"HID", heroId}, {"Index", skillIndex + 1}, {"AttrID", attrId}});
}

void NHttpConnector::RecvAttrLevelUpAck(const JsonView& reply) {
    AcceptSkillReply(reply, &stSkillInfo::nAttrID, [](NUiGameInven& inventory, int row) {
        inventory.PlaySkillAttrUp(row);
        inventory.UpdateSkillInfo();
        inventory.UpdateSkillNew();
    });
}

void NHttpConnector::SendUpgradeHeroReq(int heroId) {
    Send(enWEBProtocol::UpgradeHero, {{"HID", heroId}});
}

void NHttpConnector::RecvUpgradeHeroAck(const JsonView& reply) {
    switch (reply.Enum<UpgradeResult>("Result")) {
        case UpgradeResult::Ok: AcceptUpgrade(reply); break;
        case UpgradeResult::AtMaximum: ShowMessage(kGradeAtMaximum); break;
        case UpgradeResult::TooFewPieces: ShowMessage(kTooFewPieces); break;
        case UpgradeResult::NoGold: ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven); break;
    }
}

void NHttpConnector::SendHeroEnhanceReq(bool withCash) {
    // Takes the hero selected at this moment. The reply is likewise applied to the selected hero,
    // in AcceptEnhanceAttempt.
    Send(enWEBProtocol::HeroEnhance, {{"nID", g_pNMyInfo->m_nSelectHeroNID}, {"bCash", withCash}});
}

void NHttpConnector::RecvHeroEnhanceAck(const JsonView& reply) {
    switch (reply.Enum<EnhanceResult>("Result")) {
        case EnhanceResult::Ok: AcceptEnhanceAttempt(reply, true); break;
        case EnhanceResult::Failed: AcceptEnhanceAttempt(reply, false); break;
        case EnhanceResult::NoMaterial: ShowMessage(GameText(kTooLittleOf, GameText(kEnhanceMaterial))); break;
        case EnhanceResult::NoCash: ShowMessage(GameText(kTooLittleOf, GameText(kGems))); break;
        case EnhanceResult::NoGold: ShowMessage(GameText(kTooLittleOf, GameText(kGold))); break;
        case EnhanceResult::AtMaximum: ShowMessage("Already +10"); break;
    }
}

void NHttpConnector::SendUseExpPotionReq(int serial, const std::vector<stUseExpInfo>& uses) {
    // With no hero to feed there is nothing to ask, so no request is sent. Otherwise one request
    // covers one stack of potions, with a row for each use.
    if (uses.empty()) return;
    JsonBuilder request{{"SID", serial}};
    for (const stUseExpInfo& use : uses) request.Append("LIST", {{"HID", use.nHID}, {"Count", use.nCount}});
    Send(enWEBProtocol::UseExpPotion, request);
}

// The potions were applied on the device as they were tapped; the server's figures replace those.
void NHttpConnector::RecvUseExpPotionAck(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // The stack is found by its serial, and is removed once the server counts none left. The
    // pointer must not be used after the deletion.
    if (stItemInfo* potion = me.GetItemInfoSID(reply.Int("SID"))) {
        potion->nCount = reply.Count("nCount");
        if (potion->nCount == 0) me.DeleteItemInfo(potion->nSID);
    }
    for (const JsonView& row : reply.List("LIST")) {
        stCharInfo* hero = me.GetCharInfoNID(row.Int("nID"));
        // Each row has a result of its own, so one hero can be refused while the others are
        // updated. A refused hero keeps the figures he has on the device.
        if (!hero || row.Result() != kResultOk) continue;
        hero->nLevel = row.Count("nLevel");
        hero->nExp = row.Count("nExp");
    }

    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpItemExp>()) {
        popup->UpdateItemCount();
        popup->RefreshHero();
    }
    // Levels and experience may have changed the order, so the heroes are sorted again before the
    // inventory is redrawn.
    me.SortCharInfo(me.m_nCharSortType);
    if (NUiGameInven* inventory = screens::LobbyInventory()) {
        inventory->RefreshItem();
        inventory->UpdateSkillInfo();
        inventory->UpdateStatusInfo(false);
    }
}

void NHttpConnector::SendGetWorldHeroPieceListReq() {
    Send(enWEBProtocol::GetWorldHeroPieceList);
}

void NHttpConnector::RecvGetWorldHeroPieceListAck(const JsonView& reply) {
    for (const JsonView& row : reply.List("LIST")) {
        stCityInfo* city = g_pNMyInfo->GetCityInfo(row.Int("nID"));
        // A city the device does not know is skipped together with its maximum.
        if (!city) continue;
        city->nCount = row.Count("nCount");
        // There is one maximum for all the cities, so the last known row in the list decides it.
        g_pNMyInfo->m_nCityMaxBattleCount = row.Count("nMaxCount");
    }
}
