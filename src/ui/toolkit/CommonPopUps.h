// The dialogs that screens and replies open all the time. Every text may be a string id or the text itself.
#pragma once

#include <cstdint>
#include <optional>

#include "core/enums/eLOBBY_UI_TYPE.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

// The string id of the usual title.
constexpr int kNoticeTitle = 308;

// The message box, under the usual title.
void ShowMessage(const PopUpText& contents);

// A generic question whose confirm action reads the two numbers back as its custom data.
void AskToConfirm(ePOPUP_TYPE type, const PopUpText& title, const PopUpText& contents, std::int64_t data,
                  std::optional<std::int64_t> data2 = std::nullopt);

// The values are the shop's tabs that sell them.
enum class eLACKING { Cash = 1, Gold = 2, Item = 3 };

// Offers to go to the shop, which leads back to `returnScreen`, or else to the hub.
void OfferShop(eLACKING lacking, const PopUpText& title, const PopUpText& contents,
               std::optional<eLOBBY_UI_TYPE> returnScreen = std::nullopt);
// The same with the usual words for too little cash or gold.
void ShowNotEnoughCash(std::optional<eLOBBY_UI_TYPE> returnScreen = std::nullopt);
void ShowNotEnoughGold(std::optional<eLOBBY_UI_TYPE> returnScreen = std::nullopt);

// For a purchase that would not fit: offers the inventory, which leads back to that shop or tab of `returnScreen`.
void OfferInventory(eLOBBY_UI_TYPE returnScreen, int returnTab);
