// An item's icon, enhance badge and grade in a confirmation popup, and what the item popups share.
#pragma once

#include "ui/toolkit/WidgetScope.h"

class NUiGameInven;
struct stItemInfo;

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
