/*
 * Puts the goods and the price into the text of a confirmation question, and animates a tip pane
 * by scaling its height. Unfolding shows the pane before it grows, while folding ends in a
 * callback that hides it.
 */
#include "ui/screens/shop/Purchase.h"

#include "core/NHelper.h"
#include "data/GameText.h"
#include "engine/actions/Actions.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Text { kBuyFor = 295 };

constexpr float kTipSeconds = 0.25f;
constexpr float kFoldedTipScale = 0.1f;

void OnTipFolded(engine::Node* tip) {
    Hide(tip);
}

}  // namespace

void AskToBuy(ePOPUP_TYPE type, std::string_view goods, int currencyWordId, int price, std::int64_t data) {
    const std::string cost = FormatText("%s%s", GameText(currencyWordId), NHelper::GetCommaString(price));
    AskToConfirm(type, nullptr, GameText(kBuyFor, goods, cost), data);
}

void OpenShopTip(NUiPane* tip) {
    if (!tip) return;
    // Stopping the actions also drops a pending OnTipFolded, which would otherwise hide the tip
    // just reopened.
    tip->stopAllActions();
    tip->setVisible(true);
    tip->setScaleY(kFoldedTipScale);
    tip->runAction(EaseBackOut(ScaleTo(kTipSeconds, 1.0f, 1.0f)));
}

void CloseShopTip(NUiPane* tip) {
    if (!tip) return;
    tip->stopAllActions();
    tip->setScaleY(1.0f);
    tip->runAction(Sequence(EaseBackIn(ScaleTo(kTipSeconds, 1.0f, kFoldedTipScale)), CallWithNode(OnTipFolded)));
}
