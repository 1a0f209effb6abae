// What every shop of the game shares: the question before a purchase, and the tip bubble of what is on sale.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/enums/ePOPUP_TYPE.h"

class NUiPane;

// "Buy <goods> for <currency word><price>?", whose confirmation reads `data` back.
void AskToBuy(ePOPUP_TYPE type, std::string_view goods, int currencyWordId, int price, std::int64_t data);

// A tip of a reward unfolds upwards from a sliver, and folds away again before it hides. Either may interrupt the
// other. The shops and the missions show theirs alike.
void OpenShopTip(NUiPane* tip);
void CloseShopTip(NUiPane* tip);
