// Enhancing, over-enhancing and crafting. Each has one request for an item in the bag and one for a worn item, which
// has no serial and is named by its hero and slot.
#include "core/Format.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/popups/item/NUiGamePopUpItemCraft.h"
#include "ui/popups/item/NUiGamePopUpItemOverEn.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Numbers of game texts, shown through ShowMessage or looked up with GameText. The refusal
// functions below map the server's result codes to them.
enum Text {
    kTooLittleGold = 291,
    kNeedSameGrade = 315,
    kNeedFullyEnhanced = 316,
    kOverEnhanceAtMaximum = 317,
    kEnhanceAtMaximum = 611,
    kTooFewStones = 720,
    kTooFewPvPPoints = 721,
    kTooFewSoulStones = 762,
    kTooLittleHonor = 1737,
    kCraftFailed = 1946,
    kNotCraftable = 1947,
    kCraftLevelTooLow = 1948,
};

// The three request families number their refusals differently. The code -3 means the maximum
// here, another grade in OverEnhanceResult and no recipe in CraftResult, so each reply must be
// read with its own enum.
enum class EnhanceResult { NoGold = -1, NoItem = -2, AtMaximum = -3 };
enum class OverEnhanceResult { OtherGrade = -3, OtherGradeStep = -4, LevelTooLow = -5, NoGold = -6, AtMaximum = -7 };
// NoRecipe and NotStored have no text of their own. ShowCraftRefusal shows them as the general
// failure text with the code behind it.
enum class CraftResult {
    NoItem = -1,
    NotCraftable = -2,
    NoRecipe = -3,
    LevelTooLow = -4,
    NoStones = -5,
    NoHonor = -6,
    NoPvPPoints = -7,
    NoSoulStones = -8,
    NoGold = -9,
    NotStored = -10,
};

// From these on, everybody hears of it in the chat.
constexpr int kNewsworthyEnhance = 5;
// Compared with >=, so reaching 6 is announced and so is each level above it.
constexpr int kNewsworthyOverEnhance = 6;

// The reply carries the serial back under the same key, and FindBagTarget finds the item by it.
JsonBuilder NameBagTarget() {
    return {{"SID", g_pNLobby->GetSelectItemSID()}};
}

// The hero goes out as "HID", but the enhancing replies bring it back as "nID", which is where
// FindWornTarget reads it.
JsonBuilder NameWornTarget() {
    return {{"HID", g_pNMyInfo->m_nSelectHeroNID}, {"eMainType", g_pNLobby->GetSelectEquipItemSlot()}};
}

// The keys count from 1 while the selection counts from 0. Empty places are left out without
// renumbering: with places 0 and 2 filled, the request holds SID1 and SID3.
JsonBuilder WithMaterials(JsonBuilder request) {
    for (int i = 0; i < NLobby::kMaxEnhanceMaterials; ++i) {
        if (const int serial = g_pNLobby->GetSelectItemSID(i); serial > 0) request.Set(Key("SID", i + 1), serial);
    }
    return request;
}

// Over-enhancing takes one material, from the first place of the selection. Its key is the one
// WithMaterials gives that place too.
JsonBuilder WithOneMaterial(JsonBuilder request) {
    return request.Set("SID1", g_pNLobby->GetSelectItemSID(0));
}

// The player's item, null if there is none, and what the reply says it has become.
struct Target {
    // Points at the player's own record, so writing through it is what stores the result.
    stItemInfo* item = nullptr;
    stItemInfo after;
};

// The new state is read even when the bag has no such item, so whoever uses the result must check
// the pointer and not the state.
Target FindBagTarget(const JsonView& reply) {
    return {g_pNMyInfo->GetItemInfoSID(reply.Int("SID")), ReadItemWithOptions(reply)};
}

// The slot comes from the reply and not from the present selection, which may have changed since
// the request. Without a worn item the state is not read and the pointer stays null.
Target FindWornTarget(const JsonView& reply) {
    const auto slot = reply.Enum<EquipSlot>("eMainType");
    stItemInfo* item = g_pNMyInfo->GetEquipItemInfo(reply.Int("nID"), slot);
    return item ? Target{item, ReadWornItem(reply, slot)} : Target{};
}

// The caller must have checked that there is an item.
void TakeOptions(const Target& target) {
    target.item->nOption = target.after.nOption;
    target.item->nOptionValue = target.after.nOptionValue;
}

// This moves the items of the bag, so the target must have been written before.
void ConsumeMaterials(const JsonView& reply, int count) {
    // Reads SID1 up to the given count, the same numbering as in the request.
    for (int number = 1; number <= count; ++number) {
        const int serial = reply.Int(Key("SID", number));
        // A number without a serial is only a gap, so the ones after it are still read.
        if (serial <= 0) continue;
        // The selection has to forget the serial too, or it would go on naming an item that has
        // left the bag.
        g_pNLobby->DeleteSelectItemSID(serial);
        g_pNMyInfo->DeleteItemInfo(serial);
    }
}

// Tells whether the level rose.
bool StoreEnhanced(const Target& target) {
    if (!target.item) return false;
    stItemInfo& item = *target.item;
    // Must be worked out before nPlus is overwritten two lines below; afterwards both levels are
    // equal and no rise would ever be seen.
    const bool rose = target.after.nPlus > item.nPlus;
    item.nExp = target.after.nExp;
    item.nPlus = target.after.nPlus;
    // Experience alone leaves the options as they are. Going from 4 to 5 takes the new options and
    // is announced, while staying at 5 with more experience ends here.
    if (!rose) return false;

    TakeOptions(target);
    if (item.nPlus >= kNewsworthyEnhance) g_pNChatInfo->SendEnhanceMsg(item.nID, item.nPlus);
    return true;
}

// Shared by bag and worn items. Gold, materials and the mission are settled even when the target
// is null; then only the item is left out and the animation plays as for no rise.
void AcceptEnhance(const JsonView& reply, const Target& target) {
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    const bool rose = StoreEnhanced(target);
    ConsumeMaterials(reply, NLobby::kMaxEnhanceMaterials);
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::ItemEnhance, 1);
    if (NUiGameInven* inventory = screens::LobbyInventory()) inventory->PlayItemEnhanceAni(rose);
    g_pNIgaWorks->ReportStep("Enhance Item");
}

void ShowEnhanceRefusal(const JsonView& reply) {
    // A result outside these three shows nothing, unlike over-enhancing, which has a default text.
    switch (reply.Enum<EnhanceResult>("Result")) {
        case EnhanceResult::NoGold: ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven); break;
        case EnhanceResult::NoItem: ShowMessage("RecvEnhanceItemInvenAck -2"); break;
        case EnhanceResult::AtMaximum: ShowMessage(kEnhanceAtMaximum); break;
    }
}

// Unlike enhancing, this can turn the item into another one, so nID is taken over as well. The
// experience is not touched here.
void AcceptOverEnhance(const JsonView& reply, const Target& target) {
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    if (stItemInfo* item = target.item) {
        item->nID = target.after.nID;
        item->nPlus = target.after.nPlus;
        TakeOptions(target);
        // There is no comparison with the old level: each accepted over-enhancement that ends at 6
        // or more is announced.
        if (item->nPlus >= kNewsworthyOverEnhance) g_pNChatInfo->SendEnhanceMsg(item->nID, item->nPlus);
    }
    ConsumeMaterials(reply, 1);
    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpItemOverEn>()) popup->PlayOverAni();
    g_pNIgaWorks->ReportStep("Over Enhance Item");
}

// The popup is closed before any message is shown. The format needs one %d for the result code, so
// that an unknown refusal tells which reply it came from.
void ShowOverEnhanceRefusal(const JsonView& reply, std::string_view unknownResultFormat) {
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::ItemOverEn);
    switch (reply.Enum<OverEnhanceResult>("Result")) {
        case OverEnhanceResult::OtherGrade:
        case OverEnhanceResult::OtherGradeStep: ShowMessage(kNeedSameGrade); break;
        case OverEnhanceResult::LevelTooLow: ShowMessage(kNeedFullyEnhanced); break;
        case OverEnhanceResult::NoGold: ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven); break;
        case OverEnhanceResult::AtMaximum: ShowMessage(kOverEnhanceAtMaximum); break;
        default: ShowMessage(FormatText(unknownResultFormat, reply.Result())); break;
    }
}

// The reply holds the new totals, not the price, so each value replaces the old one. Note the
// server's names: "Brave" is the PvP points and "Stone" the golem stones.
void StoreCraftCurrencies(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    me.SetMoney(reply.Int("Gold"), false);
    me.m_nHonor = reply.Count("Honor");
    me.SetPvPPoint(reply.Int("Brave"));
    me.SetGolemStone(reply.Int("Stone"));
    me.SetSoulStoneCount(reply.Int("SoulStone"), false);
}

// Crafting opens its popup only now, whereas AcceptOverEnhance expects one that is already open.
void PlayCraftEffect() {
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpItemCraft>()) popup->PlayOverAni();
}

void ShowCraftRefusal(const JsonView& reply) {
    switch (reply.Enum<CraftResult>("Result")) {
        case CraftResult::NoItem: ShowMessage(kCraftFailed); break;
        case CraftResult::NotCraftable: ShowMessage(kNotCraftable); break;
        case CraftResult::LevelTooLow: ShowMessage(kCraftLevelTooLow); break;
        case CraftResult::NoStones: ShowMessage(kTooFewStones); break;
        case CraftResult::NoHonor: ShowMessage(kTooLittleHonor); break;
        case CraftResult::NoPvPPoints: ShowMessage(kTooFewPvPPoints); break;
        case CraftResult::NoSoulStones: ShowMessage(kTooFewSoulStones); break;
        case CraftResult::NoGold: ShowMessage(kTooLittleGold); break;
        // For a missing recipe this gives the failure text followed by [-3]; NoItem shows the same
        // text without a number.
        case CraftResult::NoRecipe:
        case CraftResult::NotStored: ShowMessage(FormatText("%s[%d]", GameText(kCraftFailed), reply.Result())); break;
    }
}

}  // namespace

void NHttpConnector::SendEnhanceItemInvenReq() {
    Send(enWEBProtocol::EnhanceItemInven, WithMaterials(NameBagTarget()));
}

void NHttpConnector::RecvEnhanceItemInvenAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowEnhanceRefusal(reply);
    AcceptEnhance(reply, FindBagTarget(reply));
}

void NHttpConnector::SendEnhanceItemEquipReq() {
    Send(enWEBProtocol::EnhanceItemEquip, WithMaterials(NameWornTarget()));
}

void NHttpConnector::RecvEnhanceItemEquipAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowEnhanceRefusal(reply);
    const Target target = FindWornTarget(reply);
    // AcceptEnhance does not copy nID, so a worn item gets it here. It has to come first, because
    // the chat message names the item by nID.
    if (target.item) target.item->nID = target.after.nID;
    AcceptEnhance(reply, target);
}

void NHttpConnector::SendOverEnhanceItemInvenReq() {
    Send(enWEBProtocol::OverEnhanceItemInven, WithOneMaterial(NameBagTarget()));
}

void NHttpConnector::RecvOverEnhanceItemInvenAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowOverEnhanceRefusal(reply, "RecvOverEnhanceItemInvenAck %d");
    AcceptOverEnhance(reply, FindBagTarget(reply));
}

void NHttpConnector::SendOverEnhanceItemEquipReq() {
    Send(enWEBProtocol::OverEnhanceItemEquip, WithOneMaterial(NameWornTarget()));
}

void NHttpConnector::RecvOverEnhanceItemEquipAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowOverEnhanceRefusal(reply, "RecvOverEnhanceItemEquipAck %d");
    const Target target = FindWornTarget(reply);
    // AcceptOverEnhance leaves the experience alone, so the worn item takes it from the reply
    // here.
    if (target.item) target.item->nExp = target.after.nExp;
    AcceptOverEnhance(reply, target);
}

// The item is named by the caller and not by the lobby's selection, and there are no materials to
// send.
void NHttpConnector::SendItemCraftInvenReq(int serial) {
    Send(enWEBProtocol::ItemCraftInven, {{"SID", serial}});
}

void NHttpConnector::RecvItemCraftInvenAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowCraftRefusal(reply);
    StoreCraftCurrencies(reply);

    const int craftedId = reply.Int("nDestID");
    // Only the serial and the count survive. Every field not named in the assignment falls back to
    // its default, so level, experience and options start afresh.
    if (stItemInfo* item = g_pNMyInfo->GetItemInfoSID(reply.Int("SID"))) {
        // The reply has no count, and an item without one would sell for nothing.
        *item = {.nSID = item->nSID, .nID = craftedId, .nCount = item->nCount, .bNew = true};
        PlayCraftEffect();
    }
    g_pNChatInfo->SendCraftMsg(craftedId);
}

void NHttpConnector::SendItemCraftEquipReq(int heroId, EquipSlot slot) {
    Send(enWEBProtocol::ItemCraftEquip, {{"HID", heroId}, {"eMainType", slot}});
}

void NHttpConnector::RecvItemCraftEquipAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowCraftRefusal(reply);
    StoreCraftCurrencies(reply);

    const int craftedId = reply.Int("nDestID");
    // The crafting reply names the hero as "HID", as its request does, and not as "nID" like the
    // enhancing replies.
    stItemInfo* worn = g_pNMyInfo->GetEquipItemInfo(reply.Int("HID"), reply.Enum<EquipSlot>("eMainType"));
    // The currencies are already stored by now. Without the worn item there is neither effect nor
    // chat message, while the bag version still sends the message.
    if (!worn) return;
    *worn = {.nID = craftedId};
    PlayCraftEffect();
    g_pNChatInfo->SendCraftMsg(craftedId);
}
