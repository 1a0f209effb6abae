// The item page: the item drawn large at the enhance level chosen, who may use it, and its stat.
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kTitle = 402,
    kPicture = 513,
    kEnhanceDown = 514,
    kEnhanceUp = 515,
    kEnhanceLevel = 516,
    kGradeIcon = 519,
    kGlow = 520,
    kWingPane = 521,
    kName = 526,
    kRestriction = 528,
    kStatName = 529,
    kStatValue = 530,
};
// The class and weapon texts are consecutive, so an index is added to the first: class 2 has text
// 103, and weapon kind 2 has text 1203.
enum Text { kFirstClass = 101, kAnyone = 199, kFirstWeaponKind = 1201, kHeavyArmour = 1301, kLightArmour = 1302 };

constexpr engine::Vec2 kPictureHome{225, 135};
constexpr int kHighestItemPlus = 7;

// Who may use the item: each class with the weapon kind, the armour's weight with its classes, or anyone.
std::string RestrictionText(const TblItem& row) {
    // The class mask holds one bit for each class, so a mask of 5 admits classes 0 and 2. A weapon
    // then lists both classes, each followed by the weapon kind in brackets, while armour names
    // its weight once and puts both classes in one bracket with a slash between them. The other
    // kinds ignore the mask.
    std::string text;
    switch (row.kind) {
        case ItemKind::Weapon:
            for (int heroClass = 0; heroClass < kHeroClassCount; ++heroClass) {
                if ((row.classMask & (1 << heroClass)) == 0) continue;
                text +=
                    FormatText(" %s[%s]", GameText(kFirstClass + heroClass), GameText(kFirstWeaponKind + row.subKind));
            }
            return text;
        case ItemKind::Armor: {
            text = FormatText(" %s[", GameText(row.subKind != 0 ? kLightArmour : kHeavyArmour));
            // Empty before the first class and a slash afterwards, so that no slash leads or
            // trails.
            const char* separator = "";
            for (int heroClass = 0; heroClass < kHeroClassCount; ++heroClass) {
                if ((row.classMask & (1 << heroClass)) == 0) continue;
                text += separator + GameText(kFirstClass + heroClass);
                separator = "/";
            }
            return text + "]";
        }
        default: return " " + GameText(kAnyone);
    }
}

}  // namespace

// Runs after BindHeroPage, which has hidden the wing pane that the picture receives here.
void NUiGameBook::BindItemPage() {
    m_ItemPicture.Bind(Find(kPicture), Find(kGlow), Find(kWingPane), kPictureHome);
    BindTap(kEnhanceDown, &NUiGameBook::OnItemStep, -1);
    BindTap(kEnhanceUp, &NUiGameBook::OnItemStep, 1);
}

// Redraws the item page from the codex's copy of the selected item, at the enhance level that the
// copy holds.
void NUiGameBook::UpdateItem() {
    const stItemInfo* item = GetItemInfoNID(m_nSelectItemNID);
    const TblItem* row = item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
    const std::string name = row ? ItemName(row->itemId) : std::string();
    // Covers three cases at once: no such item in the catalogue, no row in the chart, and no name.
    // Past this line both item and row are set.
    if (name.empty()) return;

    NUiHelper::SetGradeIcon({Find(kGradeIcon)}, row->grade, row->gradeStep);
    m_ItemPicture.Show(*row, item->nPlus);
    SetText(FindText(kTitle), name);
    SetText(FindText(kName), name);
    SetText(FindText(kEnhanceLevel), FormatText("+%d", item->nPlus));
    SetText(FindText(kRestriction), RestrictionText(*row));
    // Worked out for the previewed level, which is why OnItemStep has to redraw the page.
    SetText(FindText(kStatValue), NHelper::GetStatusEnValeString(row->statType, row->itemId, item->nPlus, true));
    SetText(FindText(kStatName), NHelper::GetStatusName(row->statType));
    if (m_UiScrollItem) m_UiScrollItem->ReUpdateList();
}

void NUiGameBook::OnItemStep(int step) {
    stItemInfo* item = FindItem(m_nSelectItemNID);
    if (!item) return;
    // At +7 a further step up gives 8, which is clamped back to 7; a step down from 0 stays at 0.
    item->nPlus = std::clamp(item->nPlus + step, 0, kHighestItemPlus);
    UpdateItem();
}
