/*
 * Opens the common dialogs through the popup manager. The shop and inventory offers all end in
 * AskToConfirm, which leaves on the popup the numbers that its confirm action needs.
 */
#include "ui/toolkit/CommonPopUps.h"

#include "core/ToInt.h"
#include "data/GameText.h"

namespace {
enum Text { kCash = 297, kGold = 298, kNoRoomToBuy = 643, kNotEnough = 1157 };
}

void ShowMessage(const PopUpText& contents) {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kNoticeTitle, contents);
}

void AskToConfirm(ePOPUP_TYPE type, const PopUpText& title, const PopUpText& contents, std::int64_t data,
                  std::optional<std::int64_t> data2) {
    NUiGamePopUpBase* popUp = g_pNPopUpMgr->AddPopUp(type, title, contents);
    popUp->SetCustomData(data);
    // Set only when given, so a 0 passed on purpose still counts as a value.
    if (data2) popUp->SetCustomData2(*data2);
}

void OfferShop(eLACKING lacking, const PopUpText& title, const PopUpText& contents,
               std::optional<eLOBBY_UI_TYPE> returnScreen) {
    // The first number is the shop tab, 2 for gold; the second is the screen to return to, left
    // unset when there is none.
    AskToConfirm(ePOPUP_TYPE::AskGoShop, title, contents, ToInt(lacking),
                 returnScreen ? std::optional<std::int64_t>(ToInt(*returnScreen)) : std::nullopt);
}

void ShowNotEnoughCash(std::optional<eLOBBY_UI_TYPE> returnScreen) {
    OfferShop(eLACKING::Cash, nullptr, GameText(kNotEnough, GameText(kCash)), returnScreen);
}

void ShowNotEnoughGold(std::optional<eLOBBY_UI_TYPE> returnScreen) {
    OfferShop(eLACKING::Gold, nullptr, GameText(kNotEnough, GameText(kGold)), returnScreen);
}

void OfferInventory(eLOBBY_UI_TYPE returnScreen, int returnTab) {
    AskToConfirm(ePOPUP_TYPE::InventoryFull, kNoticeTitle, kNoRoomToBuy, ToInt(returnScreen), returnTab);
}
