// The inventory: its list and size, what heroes wear, the potion slots, selling, and the bonuses that items grant.
#include <array>
#include <cstdint>
#include <utility>

#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/ToInt.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollSweep.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpSweepResult.h"
#include "ui/popups/item/NUiGamePopUpUseItem.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Keeps the items, worn equipment, potion slots and bonuses in g_pNMyInfo in step with the server.
// The requests change nothing locally; it is the reply that updates the stored data and then
// redraws those screens that exist. Items are addressed by their serial, and an item is either in
// the inventory list or worn by a hero, so equipping and unequipping move it between the two.
// Refusals show a notice and leave the stored data as it was.
enum Text {
    kHeroNotFound = 247,
    kItemNotFound = 248,
    kCannotWear = 249,
    kLevelTooLowToWear = 328,
    kPotionNotFound = 336,
    kNotAPotion = 337,
    kSlotsAtMaximum = 644,
};

// Each reply numbers its refusals in its own way: -1 is a missing hero here, a lack of cash for
// UnequipResult and SlotResult, and a missing item for PotionResult.
enum class EquipResult { Ok = kResultOk, NoHero = -1, NoItem = -2, CannotWear = -3, LevelTooLow = -4 };
enum class UnequipResult { Ok = kResultOk, NoCash = -1 };
enum class PotionResult { Ok = kResultOk, NoItem = -1, NotAPotion = -2 };
enum class SlotResult { Ok = kResultOk, NoCash = -1, AtMaximum = -2 };

// By PackageBonus.
constexpr std::array kBonusItemSteps = {"Use Yellow Potion", "Use Green Potion"};

void AcceptEquip(const JsonView& reply) {
    stItemInfo worn = ReadItemWithOptions(reply, "ItemID");
    // Takes the serial out and leaves 0 in the worn copy. An item with serial 57 is worn with nSID
    // 0, while 57 is kept for removing it from the inventory below.
    const int serial = std::exchange(worn.nSID, 0);
    // A kind is a chart byte; a larger number names no kind, not the one that its low byte would.
    const int kind = reply.Int("eMainType");
    // The range is tested before the cast. A kind of 300 would shrink to 44 in a byte and could
    // pick a wrong slot; here it gives EquipSlot::None, as a negative number does.
    const EquipSlot slot =
        kind >= 0 && kind <= UINT8_MAX ? NHelper::GetItemTypeToEquipSlot(static_cast<ItemKind>(kind)) : EquipSlot::None;
    g_pNMyInfo->SetEquipItem(reply.Int("HeroID"), slot, worn);
    g_pNMyInfo->DeleteItemInfo(serial);

    if (NUiGameInven* inventory = screens::IfVisible(screens::Switchboard().getUiGameInven())) {
        inventory->UpdateItemSlotCount();
        inventory->UpdateLeftItemInfo();
        // The selection may still name the item that has just left the inventory, so it is
        // dropped.
        g_pNLobby->SetSelectItemSID(NLobby::kNoSelection);
    }
    g_pNStage->PlayEffectSound("FX_Slotmove_01");
}

// Taking an item off can be refused for lack of cash, so an accepted reply brings the new balance
// too.
void AcceptUnequip(const JsonView& reply) {
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    // Here "eMainType" is the slot itself, not the item's kind.
    g_pNMyInfo->SetEquipItem(reply.Int("HeroID"), reply.Enum<EquipSlot>("eMainType"), {});
    // The item is rebuilt from the reply, since the worn copy was stored with serial 0 and could
    // not be found by it again.
    g_pNMyInfo->AddItemInfo(ReadItemWithOptions(reply));

    if (NUiGameInven* inventory = screens::LobbyInventory()) {
        inventory->RefreshItem();
        inventory->UpdateItemSlotCount();
        inventory->UpdateLeftItemInfo();
    }
    g_pNStage->PlayEffectSound("FX_Slotmove_01");
}

// Potions can be changed in the lobby and in battle, so each place that shows the slots is looked
// for and refreshed on its own.
void AcceptPotion(const JsonView& reply) {
    g_pNMyInfo->SetItemSlotItem(reply.Int("Index"), reply.Int("SID"));

    if (NUiGameInven* inventory = screens::IfVisible(screens::LobbyInventory())) inventory->UpdateItemUseSlot();
    if (NUiGameBattle* battle = screens::IfVisible(screens::BattleInterface())) {
        // The stage takes over the new slots before the battle interface sets up its icons again.
        g_pNStage->UpdateItemSlotInfo();
        battle->InitSkillIcon();
    }
    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpUseItem>()) popup->UpdateSlot();
}

void AcceptItemSlot(const JsonView& reply) {
    g_pNMyInfo->SetItemMaxSlot(reply.Int("nMaxCount"), reply.Int("VipItemCount"));
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    g_pNStage->PlayEffectSound("FX_Slotup");
    g_pNIgaWorks->ReportStep("Buy Item Slot");
}

// A multiple selection goes before the single one: with 4 and 9 in the list and 7 selected singly,
// only 4 and 9 are sold. A single serial of 0 or less counts as no selection.
std::vector<int> SerialsForSale() {
    if (!g_pNLobby->GetSelectItemSIDs().empty()) return g_pNLobby->GetSelectItemSIDs();
    const int serial = g_pNLobby->GetSelectItemSID();
    return serial > 0 ? std::vector{serial} : std::vector<int>{};
}

}  // namespace

void NHttpConnector::SendGetItemListReq() {
    Send(enWEBProtocol::GetItemList);
}

void NHttpConnector::RecvGetItemListAck(const JsonView& reply) {
    // Without a "LIST" the items already held stay; with an empty one they are all cleared.
    if (reply.Has("LIST")) {
        NMyInfo& me = *g_pNMyInfo;
        me.ClearItemInfo();
        for (const JsonView& row : reply.List("LIST")) me.AddItemInfo(ReadItemWithOptions(row));
        // Sorted once after all rows are in, by the order that the inventory is currently set to.
        me.SortItem(me.m_nItemSortType);
    }

    // A sweep's results wait for the items that it has won, and are shown even when the list did not come.
    OpenSweepRuns();
}

// Does nothing unless the sweep popup is open and has its list, so any item list reply may call
// it.
void NHttpConnector::OpenSweepRuns() {
    const auto* sweep = g_pNPopUpMgr->GetPopUp<NUiGamePopUpSweepResult>();
    if (NUiScrollSweep* list = sweep ? sweep->getUiScrollSweep() : nullptr) list->OnShowOpenAction();
}

void NHttpConnector::SendEquipItemReq(int heroId, int serial) {
    Send(enWEBProtocol::EquipItem, {{"nID", heroId}, {"SID", serial}});
}

void NHttpConnector::RecvEquipItemAck(const JsonView& reply) {
    switch (reply.Enum<EquipResult>("Result")) {
        case EquipResult::Ok: AcceptEquip(reply); break;
        case EquipResult::NoHero: ShowMessage(kHeroNotFound); break;
        case EquipResult::NoItem: ShowMessage(kItemNotFound); break;
        case EquipResult::CannotWear: ShowMessage(kCannotWear); break;
        case EquipResult::LevelTooLow: ShowMessage(kLevelTooLowToWear); break;
    }
}

void NHttpConnector::SendEquipItemRestoreReq(int heroId, EquipSlot slot) {
    Send(enWEBProtocol::EquipItemRestore, {{"nID", heroId}, {"eMainType", slot}});
}

void NHttpConnector::RecvEquipItemRestoreAck(const JsonView& reply) {
    switch (reply.Enum<UnequipResult>("Result")) {
        case UnequipResult::Ok: AcceptUnequip(reply); break;
        case UnequipResult::NoCash: ShowNotEnoughCash(eLOBBY_UI_TYPE::Inven); break;
    }
}

void NHttpConnector::SendGetPotionReq() {
    Send(enWEBProtocol::GetPotion);
}

void NHttpConnector::RecvGetPotionAck(const JsonView& reply) {
    for (int slot = 0; slot < kPotionSlotCount; ++slot) {
        // Slots count from 0 but the reply's keys from 1, so slot 0 reads the "SID" key numbered
        // 1.
        g_pNMyInfo->SetItemSlotItem(slot, reply.Int(Key("SID", slot + 1)));
    }
}

void NHttpConnector::SendSetPotionReq(int slot, int serial) {
    Send(enWEBProtocol::SetPotion, {{"Index", slot}, {"SID", serial}});
}

void NHttpConnector::RecvSetPotionAck(const JsonView& reply) {
    switch (reply.Enum<PotionResult>("Result")) {
        case PotionResult::Ok: AcceptPotion(reply); break;
        case PotionResult::NoItem: ShowMessage(kPotionNotFound); break;
        case PotionResult::NotAPotion: ShowMessage(kNotAPotion); break;
    }
}

void NHttpConnector::SendSellItemReq() {
    JsonBuilder request;
    for (const int serial : SerialsForSale()) {
        // A selected serial that is no longer held is left out of the request. The count is that
        // of the whole stack, so a stack cannot be sold in part.
        if (const stItemInfo* item = g_pNMyInfo->GetItemInfoSID(serial)) {
            request.Append("LIST", {{"SID", serial}, {"Count", item->nCount}});
        }
    }
    Send(enWEBProtocol::SellItem, request);
}

void NHttpConnector::RecvSellItemAck(const JsonView& reply) {
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    // Removes what the reply lists rather than what was selected, so an item that the server did
    // not sell stays.
    for (const JsonView& row : reply.List("LIST")) g_pNMyInfo->DeleteItemInfo(row.Int("SID"));

    if (screens::InLobby()) {
        // SerialsForSale reads both the multiple and the single selection, so both must be emptied
        // or sold serials would be offered again.
        g_pNLobby->ClearSelectItemSID();
        g_pNLobby->SetSelectItemSID(NLobby::kNoSelection);
    }
    if (NUiGameInven* inventory = screens::LobbyInventory()) {
        inventory->UpdateItemSlotCount();
        inventory->SetSubUiType(ToInt(NUiGameInven::eSUB_STATE::Items));
    }
    g_pNStage->PlayEffectSound("FX_Sell");
    g_pNIgaWorks->ReportStep("Sell Item");
}

void NHttpConnector::SendBuyItemSlotReq() {
    Send(enWEBProtocol::BuyItemSlot);
}

void NHttpConnector::RecvBuyItemSlotAck(const JsonView& reply) {
    switch (static_cast<SlotResult>(reply.Result(ToInt(SlotResult::NoCash)))) {
        case SlotResult::Ok: AcceptItemSlot(reply); break;
        case SlotResult::NoCash: ShowNotEnoughCash(eLOBBY_UI_TYPE::Inven); break;
        case SlotResult::AtMaximum: ShowMessage(kSlotsAtMaximum); break;
    }
}

void NHttpConnector::SendGetUserBonusReq() {
    Send(enWEBProtocol::GetUserBonus);
}

void NHttpConnector::RecvGetUserBonusAck(const JsonView& reply) {
    // A reply without a list leaves the known bonuses alone; an empty list clears them.
    if (!reply.Has("LIST")) return;
    g_pNMyInfo->ClearPackageInfo();
    for (const JsonView& row : reply.List("LIST")) {
        g_pNMyInfo->AddPackageInfo({.nID = row.Int("nID"),
                                    .eType = row.Enum<PackageBonus>("eType"),
                                    .nValue = row.Count("nVal"),
                                    .fEndSec = row.WholeSeconds("EndSec")});
    }
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->SetPackageBonus();
}

void NHttpConnector::SendUseBonusItemReq(int serial) {
    Send(enWEBProtocol::UseBonusItem, {{"SID", serial}});
}

void NHttpConnector::RecvUseBonusItemAck(const JsonView& reply) {
    // A serial that is not held removes nothing, and the rest of the reply is still handled.
    if (const stItemInfo* item = g_pNMyInfo->GetItemInfoSID(reply.Int("SID"))) g_pNMyInfo->DeleteItemInfo(item->nSID);
    if (NUiGameInven* inventory = screens::Switchboard().getUiGameInven()) inventory->RefreshItem();
    // What the item did arrives with the account's values and the lists that follow them.
    SendGetUserInfoReq();
    g_pNStage->PlayEffectSound("FX_Potion");
    // Type 0 reports the yellow potion and type 1 the green one; a type outside the table falls
    // back to an empty text.
    g_pNIgaWorks->ReportStep(AtOr(kBonusItemSteps, reply.Int("eType"), ""));
}

void NHttpConnector::SendSetItemNewReq(ItemTab tab) {
    std::vector<int> serials;
    g_pNMyInfo->GetIsItemNew(tab, &serials);
    // A tab without new items costs no request. The marks are not cleared here but when the reply
    // names their serials, so until then a second call would send the same ones again.
    if (serials.empty()) return;

    JsonBuilder request;
    for (const int serial : serials) request.Append("LIST", {{"SID", serial}});
    Send(enWEBProtocol::SetItemNew, request);
}

void NHttpConnector::RecvSetItemNewAck(const JsonView& reply) {
    for (const JsonView& row : reply.List("LIST")) g_pNMyInfo->SetItemNew(row.Int("SID"), false);
}
