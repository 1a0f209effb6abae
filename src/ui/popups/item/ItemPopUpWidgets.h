// An item's icon, enhance badge and grade in a confirmation popup, and what the item popups share.
#pragma once

#include "ui/toolkit/WidgetScope.h"

class NUiGameInven;
struct stItemInfo;

// What every item popup's layout has.
enum ItemPopUpTag {
    kItemPopUpTitle = 10,
    kItemPopUpCancel = 11,
    kItemPopUpCancelCaption = 13,
    kItemPopUpDone = 14,
    kItemPopUpDoneCaption = 16,
    kItemPopUpInfo = 17,
    kItemPopUpCostCaption = 18,
    kItemPopUpCost = 20,
};

// The title, the confirm button's and the cost's captions, and "Cancel".
void SetItemPopUpCaptions(const WidgetScope& scope, int titleId, int doneId, int costCaptionId);

struct ItemPictureTags {
    int icon;
    int levelBackground = engine::kNoTag;
    int level = engine::kNoTag;
    int grade = engine::kNoTag;
};

// An item whose row the chart lacks leaves the widgets as the layout has them.
void ShowItemPicture(const WidgetScope& scope, const ItemPictureTags& tags, const stItemInfo* item);

// The inventory screen, while the lobby has it.
NUiGameInven* InventoryScreen();
// What the inventory's workbench is working on: a worn item or the one selected in the list.
stItemInfo* WorkbenchTarget();
// The lobby's materials, null past their end.
const stItemInfo* ChosenMaterial(int index);
int ChosenMaterialCount();

class BusyHold;
class NVrCallback;
class UiAnimation;

// The success effect of over-enhancing and crafting, during which `hold` keeps touches out. `onEnd` follows it, and
// must lower `hold`; without the animation it follows at once.
void PlayUpgradeEffect(const WidgetScope& scope, int animationTag, int particleTag, BusyHold& hold,
                       UiAnimation& animation, const NVrCallback& onEnd);
