// Equipping and unequipping the selected hero, the worn item beside the one chosen in the list, the two potion quick
// slots, using items, and the size of the inventory.
#include <cstdint>

#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/Saturate.h"
#include "core/ToInt.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/hero/NUiGamePopUpItemExp.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using SubState = NUiGameInven::eSUB_STATE;

// Layout tags that BindEquip looks up. A name starting with kFirst opens a run: the left names
// start at 194 and the left values at 198, the right ones at 577 and 581. That leaves room for
// four lines; a fifth would take its name from the widget of the first value.
enum Tag {
    kNoSlotPane = 97,
    kLeftItemPanel = 184,
    kUnequipButton = 187,
    kUnequipCaption = 189,
    kLeftEnhanceButton = 190,
    kLeftEnhanceCaption = 192,
    kFirstLeftName = 194,
    kFirstLeftValue = 198,
    kLeftItemClose = 202,
    kLeftItemName = 203,
    kEnhanceEventMark = 234,
    kLimitPane = 469,
    kLimitBackground = 470,
    kLimitText = 471,
    kSellButton = 475,
    kSellCaption = 477,
    kSelectSellButton = 478,
    kFixedSelectCaption = 480,
    kNormalTitle = 481,
    kTipName = 482,
    kLimitButton = 483,
    kWorkbenchTitle = 486,
    kWorkbenchTitleText = 487,
    kSelectCount = 488,
    kApplyButton = 489,
    kApplyCaption = 491,
    kMaterialSlots = 492,
    kSellPricePane = 563,
    kFixedPriceCaption = 564,
    kSellPrice = 566,
    kOtherPricePane = 567,
    kOtherPriceCaption = 568,
    kOtherPriceIcon = 569,
    kOtherPrice = 570,
    kEnhanceTip = 571,
    kMergeTip = 572,
    kEnhanceButton = 573,
    kEnhanceCaption = 575,
    kDetailPane = 576,
    kFirstRightName = 577,
    kFirstRightValue = 581,
    kQuickSlotPane = 585,
    kFirstQuickSlot = 586,
    kFirstPotionSelect = 596,
    kBuySlotsButton = 602,
    kSlotCount = 606,
    kSweepTip = 607,
};
// Rows of the game's text table. kFirstClass and kFirstWeaponKind are bases to which an index is
// added, so class 2 reads row 103 and weapon kind 2 reads row 1203. The entries aren't sorted by
// number.
enum Text {
    kCancel = 14,
    kSweepTicketOnly = 199,
    kSelectSell = 201,
    kSellTotal = 206,
    kEnhance = 207,
    kEnhanceHint = 213,
    kMergeHint = 219,
    kMerge = 215,
    kOverEnhance = 221,
    kAskSwap = 246,
    kAskUnequip = 250,
    kGold = 298,
    kOnlyPieces = 301,
    kWrongKind = 309,
    kUnequip = 311,
    kLevelTooLow = 328,
    kUse = 331,
    kSell = 57,
    kEquip = 59,
    kAskBuySlots = 641,
    kAskUseBonus = 1121,
    kFirstClass = 101,
    kFirstWeaponKind = 1201,
    kHeavyArmour = 1301,
    kLightArmour = 1302,
    kCraft = 1936,
    kExp = 39,
    kSweepTip1911 = 1911,
};
// Separate tags let the opening and closing slides of the limit tip be found and stopped
// independently.
enum ActionTag { kOpenTip = 237, kCloseTip = 238 };

// The widgets of slot n start at 30 + n * 10: slot 2 starts at 50, and its icon, at offset 3, is
// tag 53.
constexpr int kEquipSlotTagStep = 10;
constexpr int kFirstEquipSlot = 30;
// Indexed by slot, like kTabOfSlot. BindEquip loops up to kEquipSlotCount and not to the length of
// the array, so a new slot needs an entry in both tables.
constexpr int kSlotCaptions[] = {33, 34, 35, 658, 1932};
// The item tab of each equipment slot.
constexpr int kTabOfSlot[] = {ToInt(ItemTab::Weapon), ToInt(ItemTab::Accessory), ToInt(ItemTab::Jewel),
                              ToInt(ItemTab::Armor), ToInt(ItemTab::Wing)};
constexpr int kUnequipGemsPerGrade = 30;
constexpr float kTipSeconds = 3.0f;
constexpr float kTipSlideSeconds = 0.15f;
// Height of the opened tip; when closed it sits lower by its own height.
constexpr float kTipRestY = 198;
constexpr float kLimitInfoPadding = 18;
// Room shared by the name, the gap and the value of one line.
constexpr float kLineWidth = 240;
constexpr float kLineGap = 10;
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kRed{255, 0, 0};

// Accepts null, so a selection can be passed straight in. A row that isn't null therefore also
// proves that the item isn't null, and several callers test just the row before they use the item.
const TblItem* RowOf(const stItemInfo* item) {
    return item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
}

// The kind is tested first, so that gear with one of these stats isn't taken for a potion.
bool IsQuickPotion(const TblItem& row) {
    if (row.kind != ItemKind::Consumable) return false;
    switch (row.statType) {
        case StatType::MaxHp:
        case StatType::MaxSp:
        case StatType::PartyHpPercent:
        case StatType::PartySpPercent: return true;
        default: return false;
    }
}

// Relies on the order of StatType: whatever stands between the two ends, both included, counts as
// hero material.
bool IsHeroMaterial(const TblItem& row) {
    return row.statType >= StatType::FirstHeroMaterial && row.statType <= StatType::LastHeroMaterial;
}

// The plus is written only above zero: an item named Sword reads "Sword" at 0 and "Sword +3" at 3.
std::string ItemTitle(const stItemInfo& item) {
    const std::string name = ItemName(item.nID);
    return item.nPlus > 0 ? FormatText("%s +%d", name, item.nPlus) : name;
}

// The enhance button's word by what the next step for the item is.
int EnhanceCaption(const stItemInfo& item, const TblItem& row) {
    if (item.nPlus < kHighestEnhance) return kEnhance;
    // Reached only once the normal steps are used up, so the order of these tests matters.
    if (item.nPlus < kHighestOverEnhance) return kOverEnhance;
    // Both kinds of enhancing are used up here. An item of the craftable grade offers crafting;
    // other grades fall back to the normal word.
    return row.grade == kCraftableGrade ? kCraft : kEnhance;
}

// Gems for unequipping, by the item's grade.
int UnequipPrice(int grade) {
    // Grade 0 costs 30 and grade 3 costs 3 * 30 + 30 = 120, so the lowest grade isn't free.
    return grade * kUnequipGemsPerGrade + kUnequipGemsPerGrade;
}

// In gems, rising with the size already bought.
int ItemSlotPrice(int slots) {
    // A limit belongs to the dearer side: 179 slots give a price of 10, 180 and 209 give 20, and
    // 210 gives 30.
    constexpr int kFirstDearerSize = 180, kSecondDearerSize = 210;
    constexpr int kCheapPrice = 10, kDearerPrice = 20, kDearestPrice = 30;
    return slots < kFirstDearerSize ? kCheapPrice : slots < kSecondDearerSize ? kDearerPrice : kDearestPrice;
}

}  // namespace

// Fills the widget members that the other methods write to, and ties the buttons to their
// handlers, so it has to run before anything is drawn or tapped.
void NUiGameInven::BindEquip() {
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const WidgetScope scope = Shifted(kFirstEquipSlot + slot * kEquipSlotTagStep);
        m_EquipSlots[slot].Bind(scope, {.button = 0,
                                        .caption = 2,
                                        .icon = 3,
                                        .selection = 4,
                                        .grade = 6,
                                        .enhanceBackground = 7,
                                        .enhanceLevel = 8,
                                        .count = 9});
        SetTextTable(m_EquipSlots[slot].m_UiTextBg, kSlotCaptions[slot]);
        Hide(m_EquipSlots[slot].m_UiPaneSelect);
        // The slot number is bound with the tap, so one handler serves all the slots.
        scope.BindTap(m_EquipSlots[slot].m_UiBtn, &NUiGameInven::OnEquipSlotUp, slot);
    }

    m_UiPaneLeftItemInfo = Find(kLeftItemPanel);
    Hide(m_UiPaneLeftItemInfo);
    BindTap(kLeftItemClose, &NUiGameInven::OnLeftItemInfoClose);
    m_UiTextLeftItemName = FindText(kLeftItemName);
    for (int line = 0; line < SizeOf(m_LeftItemLines); ++line) {
        m_LeftItemLines[line] = {FindText(kFirstLeftName + line), FindText(kFirstLeftValue + line)};
        m_ItemLines[line] = {FindText(kFirstRightName + line), FindText(kFirstRightValue + line)};
    }
    BindTap(kUnequipButton, &NUiGameInven::OnReleaseEquipItem);
    m_UiTextReleaseCaption = FindText(kUnequipCaption);
    BindTap(kLeftEnhanceButton, &NUiGameInven::OnEnhanceEquipItem);
    m_UiTextLeftEnhanceCaption = FindText(kLeftEnhanceCaption);
    m_UiPaneEnhanceEvent = Find(kEnhanceEventMark);
    m_UiPaneNoSlot = Find(kNoSlotPane);

    m_UiTextItemTipName = FindText(kTipName);
    m_UiBtnItemLimit = BindTap(kLimitButton, &NUiGameInven::OnItemLimitInfoUp);
    m_UiPaneItemTipInfo = Find(kDetailPane);
    m_UiPaneLimitInfo = Find(kLimitPane);
    m_UiResizeLimitInfo = Find<NUiResizePane>(kLimitBackground);
    m_UiTextLimitInfo = FindText(kLimitText);
    Hide(m_UiPaneLimitInfo);
    // Besides being hidden, the tip starts fully transparent, because its first opening fades it
    // in.
    SetOpacity(m_UiPaneLimitInfo, 0);

    m_UiPaneItemInfoTitleNormal = Find(kNormalTitle);
    m_UiPaneItemInfoTitleEtc = Find(kWorkbenchTitle);
    m_UiTextItemInfoEtcTitle = FindText(kWorkbenchTitleText);
    m_UiTextItemInfoSelectCount = FindText(kSelectCount);
    m_UiPaneItemInfoSelectList = Find(kMaterialSlots);
    m_UiPaneItemInfoPriceSell = Find(kSellPricePane);
    m_UiTextItemInfoPriceSell = FindText(kSellPrice);
    m_UiPaneItemInfoPriceEtc = Find(kOtherPricePane);
    m_UiTextItemInfoPriceTitleEtc = FindText(kOtherPriceCaption);
    m_UiPaneItemInfoPriceIconEtc = Find(kOtherPriceIcon);
    m_UiTextItemInfoPriceEtc = FindText(kOtherPrice);
    m_UiTextItemInfoEnTip = FindText(kEnhanceTip);
    m_UiTextItemInfoSumTip = FindText(kMergeTip);
    m_UiTextItemInfoSweepTip = FindText(kSweepTip);
    SetTextTable(m_UiTextItemInfoEnTip, kEnhanceHint);
    SetTextTable(m_UiTextItemInfoSumTip, kMergeHint);
    SetTextTable(m_UiTextItemInfoSweepTip, kSweepTip1911);
    // Stays hidden until UpdateItemInfo finds a sweep ticket chosen.
    Hide(m_UiTextItemInfoSweepTip);
    m_UiBtnItemInfoSell = BindTap(kSellButton, [this] { OnSellOrCancellUp(); });
    m_UiTextItemInfoSellCancel = FindText(kSellCaption);
    m_UiBtnItemInfoSelectSell = BindTap(kSelectSellButton, &NUiGameInven::OnSelectSellUp);
    m_UiBtnItemInfoApply = BindTap(kApplyButton, &NUiGameInven::OnEquipApplyUp);
    m_UiTextItemInfoApply = FindText(kApplyCaption);
    m_UiBtnItemInfoEnhance = BindTap(kEnhanceButton, &NUiGameInven::OnEnhanceUp);
    m_UiTextItemInfoEnhance = FindText(kEnhanceCaption);
    SetCaptions({{kFixedSelectCaption, kSelectSell}, {kFixedPriceCaption, kSellTotal}});

    m_UiPaneItemUseSlot = Find(kQuickSlotPane);
    Hide(m_UiPaneItemUseSlot);
    m_PotionSlots.Bind(*this, {.firstSlot = kFirstQuickSlot, .firstSelect = kFirstPotionSelect},
                       &NUiGameInven::OnEquipSelectUp);
    BindTap(kBuySlotsButton, &NUiGameInven::OnItemSlotUp);
    m_UiTextItemSlot = FindText(kSlotCount);
}

// ---- Equipment slots ----

EquipSlot NUiGameInven::GetSelectEquipItemIdx() const {
    // The lobby keeps a plain number. Anything outside 0 to kEquipSlotCount - 1 becomes None, so
    // that a stray value isn't cast into a slot.
    const int slot = g_pNLobby->GetSelectEquipItemSlot();
    return slot >= 0 && slot < kEquipSlotCount ? static_cast<EquipSlot>(slot) : EquipSlot::None;
}

// Runs on a tap and also from UpdateEquipSlot. It turns to the item tab of the slot and swaps the
// no-slot pane for the panel of the worn item. It doesn't fill that panel; UpdateLeftItemInfo
// does.
void NUiGameInven::OnEquipSlotUp(int slot) {
    m_bEquipMode = true;
    SetVisibleEquipSelectUi(false);
    // Walks over all the slots, so the mark of the one selected before goes away in the same pass.
    for (int other = 0; other < kEquipSlotCount; ++other) Show(m_EquipSlots[other].m_UiPaneSelect, other == slot);
    SetSelectStatusMenu(kItemTab);
    SetSelectItemMenu(kTabOfSlot[slot]);
    Hide(m_UiPaneNoSlot);
    m_StatSheet.ShowButton(false);
    Show(m_UiPaneLeftItemInfo);
    // Stored last: while the tabs above are being switched, GetSelectEquipItemIdx still answers
    // with the slot selected before.
    g_pNLobby->SetSelectEquipItemSlot(slot);
}

// Selects the slot that fits the item chosen in the list, just as if it had been tapped, item tab
// included. Consumables and kinds without a slot leave the selection as it was.
void NUiGameInven::UpdateEquipSlot() {
    const TblItem* row = RowOf(g_pNMyInfo->GetItemSelectInfo());
    if (!row || row->kind == ItemKind::Consumable) return;
    const EquipSlot slot = NHelper::GetItemTypeToEquipSlot(row->kind);
    if (slot != EquipSlot::None) OnEquipSlotUp(ToInt(slot));
}

// Takes back what OnEquipSlotUp shows: marks, left panel and stored slot. m_bEquipMode is left as
// it is.
void NUiGameInven::OnClearEquipItem() {
    for (const stUiEquipSlot& slot : m_EquipSlots) Hide(slot.m_UiPaneSelect);
    SetText(m_UiTextLeftItemName, "");
    // The lines are blanked here so that the next opening of the panel doesn't start with the
    // previous item's text.
    for (const stUiItemInfo& line : m_LeftItemLines) {
        SetText(line.m_UiTextName, "");
        SetText(line.m_UiTextValue, "");
    }
    SetTextTable(m_UiTextReleaseCaption, kUnequip);
    SetTextTable(m_UiTextLeftEnhanceCaption, kEnhance);
    Show(m_UiPaneNoSlot);
    m_StatSheet.ShowButton(true);
    Hide(m_UiPaneLeftItemInfo);
    g_pNLobby->SetSelectEquipItemSlot(NLobby::kNoSelection);
}

// Draws the item worn by the selected hero in the selected slot. With no item record at all the
// panel keeps its text; a record without a table row blanks it.
void NUiGameInven::UpdateLeftItemInfo() {
    const stItemInfo* item = g_pNMyInfo->GetEquipItemInfo(g_pNMyInfo->m_nSelectHeroNID, GetSelectEquipItemIdx());
    if (!item) return;
    const TblItem* row = RowOf(item);
    SetTextTable(m_UiTextReleaseCaption, kUnequip);
    if (!row) {
        SetText(m_UiTextLeftItemName, "");
        // Null makes ShowItemLines clear every line.
        ShowItemLines(m_LeftItemLines, nullptr);
        SetTextTable(m_UiTextLeftEnhanceCaption, kEnhance);
        return;
    }
    SetText(m_UiTextLeftItemName, ItemTitle(*item));
    SetTextTable(m_UiTextLeftEnhanceCaption, EnhanceCaption(*item, *row));
    ShowItemLines(m_LeftItemLines, item);
    // The event mark is only brought up to date while the layout around it is visible.
    if (IsVisible(m_UiPaneLeftEnLayout)) Show(m_UiPaneEnhanceEvent, NHelper::GetIsEvent(GameEvent::DoubleEnhanceExp));
}

// The new item shows with the next drawing of the hero page.
void NUiGameInven::UpdateNewEquipItemSlot(EquipSlot) {}

void NUiGameInven::ShowItemLines(const ItemLines& lines, const stItemInfo* item) {
    const TblItem* row = RowOf(item);
    // Measures the name, so it must run after the name's text is set. A name 80 wide at x 20 puts
    // its value at 20 + 80 + 10 = 110, with 240 - 90 = 150 left for the width.
    const auto place = [](const stUiItemInfo& line) {
        const float nameWidth = GetTextSize(line.m_UiTextName).width;
        SetPositionX(line.m_UiTextValue, GetPosition(line.m_UiTextName).x + nameWidth + kLineGap);
        SetWidth(line.m_UiTextValue, kLineWidth - (nameWidth + kLineGap));
    };
    for (int index = 0; index < SizeOf(lines); ++index) {
        const stUiItemInfo& line = lines[index];
        if (!row) {
            SetText(line.m_UiTextName, "");
            SetText(line.m_UiTextValue, "");
            continue;
        }
        if (index == 0) {
            Show({line.m_UiTextName, line.m_UiTextValue});
            SetText(line.m_UiTextName, NHelper::GetStatusName(row->statType));
            SetText(line.m_UiTextValue, NHelper::GetStatusEnValeString(row->statType, item->nID, item->nPlus, true));
            place(line);
            continue;
        }
        const TblItemEnOption* option = g_pNTblItemEnOption->GetRecord(item->nOption[index - 1]);
        // An option without a row hides its line. Both widgets are shown again here as soon as an
        // item has that option, so the hiding doesn't stick.
        Show({line.m_UiTextName, line.m_UiTextValue}, option != nullptr);
        if (!option) continue;
        SetText(line.m_UiTextName, NHelper::GetStatusName(option->statType));
        SetText(line.m_UiTextValue, NHelper::GetStatusValeString(item->nOptionValue[index - 1], option->statType));
        place(line);
    }
}

// ---- Equip and unequip ----

void NUiGameInven::OnApllyEquip() {
    // The checks run before any request, and the first that fails decides which message the player
    // sees. After a non-null row the item can be used without a test of its own.
    const stItemInfo* item = g_pNMyInfo->GetItemSelectInfo();
    const TblItem* row = RowOf(item);
    if (!row) return;
    // A consumable isn't worn: the quick slot selectors open instead, and the request follows from
    // OnEquipSelectUp.
    if (row->kind == ItemKind::Consumable) return SetVisibleEquipSelectUi(true);
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    const TblHero* heroRow = hero ? g_pNTblHero->GetRecord(hero->nID) : nullptr;
    if (!heroRow) return;
    if (!hero->IsOwned()) return ShowMessage(kOnlyPieces);
    // Weapons and armour must match the hero's own kind; items of other kinds pass both tests and
    // are held back only by level and slot.
    if (row->kind == ItemKind::Weapon && heroRow->weaponKind != row->subKind) return ShowMessage(kWrongKind);
    if (row->kind == ItemKind::Armor && heroRow->armorKind != row->subKind) return ShowMessage(kWrongKind);
    // The needed level itself is enough: with needLevel 20, a hero of level 19 is refused and one
    // of level 20 passes.
    if (hero->nLevel < row->needLevel) return ShowMessage(kLevelTooLow);

    const EquipSlot slot = NHelper::GetItemTypeToEquipSlot(row->kind);
    // A type that no slot takes has nowhere to be worn, so nothing is asked of the server.
    if (slot == EquipSlot::None) return;
    // An id of 1 or more means the slot is taken. The swap is then confirmed first, and the popup
    // carries the hero's id and the item's SID; an empty slot sends the request at once.
    if (hero->EquipItem[slot].nID >= 1) {
        AskToConfirm(ePOPUP_TYPE::AskEquipItem, kNoticeTitle, kAskSwap, hero->nID, item->nSID);
    } else {
        g_Http->SendEquipItemReq(hero->nID, item->nSID);
    }
    UpdateItemInfo();
    UpdateItemInfo_Info();
}

// Only asks; nothing is sent from here. The popup carries the hero's id and the slot number, so
// the answer doesn't depend on what is selected by then.
void NUiGameInven::OnApplyEquipRelease() {
    const EquipSlot slot = GetSelectEquipItemIdx();
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    if (slot == EquipSlot::None || !hero) return;
    if (!hero->IsOwned()) return ShowMessage(kOnlyPieces);
    const stItemInfo& worn = hero->EquipItem[slot];
    // An empty slot yields no row, and the tap ends without a popup.
    const TblItem* row = worn.nID > 0 ? RowOf(&worn) : nullptr;
    if (!row) return;
    const std::string price = NHelper::GetCommaString(UnequipPrice(row->grade));
    AskToConfirm(ePOPUP_TYPE::AskUnequipItem, kNoticeTitle, GameText(kAskUnequip, price), hero->nID, ToInt(slot));
}

// One button serves every mode. The sub state picks the action first; only in the remaining states
// does the chosen item decide what the tap means.
void NUiGameInven::OnEquipApplyUp() {
    switch (GetSubState()) {
        case SubState::Sell: return OnApplySell();
        case SubState::Enhance: return OnApplyEnhance();
        case SubState::Sum: return OnApplySum();
        case SubState::OverEn: return OnApplyOverEnhance();
        case SubState::Craft: return OnApllyCraft();
        default: break;
    }
    const stItemInfo* item = g_pNMyInfo->GetItemSelectInfo();
    const TblItem* row = RowOf(item);
    if (g_pNLobby->GetSelectItemSID() <= 0 || !row) return;
    if (row->statType == StatType::ExpPotion) return OnApplyUseExp();
    if (row->statType == StatType::GoldBonus || row->statType == StatType::ExpBonus) {
        // For a bonus item baseValue is the key of a row in the bonus table, not an amount.
        const TblBonus* bonus = g_pNTblBonus->GetRecord(row->baseValue);
        const std::string name = ItemName(item->nID);
        if (!bonus || name.empty()) return;
        const int kind = row->statType == StatType::GoldBonus ? kGold : kExp;
        // The arguments go in as value, gold or experience word, count and item name; the text row
        // must expect them in that order.
        const std::string text = GameText(kAskUseBonus, std::to_string(bonus->bonusValue), GameText(kind),
                                          std::to_string(bonus->bonusCount), name);
        // The popup may not come up, hence the test. The SID goes along so that the answer knows
        // which item to use.
        if (auto* popup = g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskUseBonusItem, kNoticeTitle, text)) {
            popup->SetCustomData(item->nSID);
        }
        return;
    }
    // Other consumables come this way too; OnApllyEquip turns them to the quick slots.
    OnApllyEquip();
}

void NUiGameInven::OnApplyUseExp() {
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpItemExp>()) {
        popup->SetSelectItemSID(g_pNLobby->GetSelectItemSID());
    }
}

// ---- Potions ----

void NUiGameInven::UpdateItemUseSlot() {
    m_PotionSlots.Fill();
}

void NUiGameInven::SetVisibleEquipSelectUi(bool show) {
    m_PotionSlots.ShowSelects(show);
}

void NUiGameInven::OnEquipSelectUp(int slot) {
    // The selectors close before the request goes out, so one choice gives one request.
    SetVisibleEquipSelectUi(false);
    g_Http->SendSetPotionReq(slot, g_pNLobby->GetSelectItemSID());
}

// ---- The item panel ----

void NUiGameInven::UpdateItemInfo() {
    const SubState state = GetSubState();
    // The comparisons here rest on the order of eSUB_STATE: states up to Items show the plain
    // panel, Enhance and later ones the other price pane, Sum and later ones the merge tip. A new
    // state must be placed with that in mind.
    const bool plain = state <= SubState::Items;
    Show({m_UiPaneItemInfoTitleNormal, m_UiBtnItemInfoSelectSell}, plain);
    Show(m_UiPaneItemInfoTitleEtc, !plain);
    // Selling and enhancing are the modes that show a list of picked items and their count.
    Show({m_UiTextItemInfoSelectCount, m_UiPaneItemInfoSelectList},
         state == SubState::Sell || state == SubState::Enhance);
    Show(m_UiPaneItemInfoPriceSell, state == SubState::Sell);
    Show(m_UiPaneItemInfoPriceEtc, state >= SubState::Enhance);
    Show(m_UiTextItemInfoSumTip, state >= SubState::Sum);
    Show(m_UiTextItemInfoEnTip, state == SubState::Enhance);
    Show(m_UiBtnItemInfoSell);
    // The same button sells in the plain panel and cancels in the other modes.
    SetTextTable(m_UiTextItemInfoSellCancel, plain ? kSell : kCancel);

    const stItemInfo* item = g_pNMyInfo->GetItemSelectInfo();
    const TblItem* row = RowOf(item);
    switch (state) {
        case SubState::Sell: SetTextTable(m_UiTextItemInfoApply, kSelectSell); break;
        case SubState::Enhance: SetTextTable(m_UiTextItemInfoApply, kEnhance); break;
        case SubState::Sum: SetTextTable(m_UiTextItemInfoApply, kMerge); break;
        case SubState::OverEn: SetTextTable(m_UiTextItemInfoApply, kOverEnhance); break;
        case SubState::Craft: SetTextTable(m_UiTextItemInfoApply, kCraft); break;
        default: {
            // These are the three stats that OnEquipApplyUp handles before it turns to equipping;
            // a new usable item has to be added in both places.
            const bool usable = row && (row->statType == StatType::ExpPotion || row->statType == StatType::GoldBonus ||
                                        row->statType == StatType::ExpBonus);
            SetTextTable(m_UiTextItemInfoApply, usable ? kUse : kEquip);
            break;
        }
    }
    // Without a chosen item the enhance button would lead nowhere, so it waits for one.
    Show(m_UiBtnItemInfoEnhance, (plain && row && row->kind != ItemKind::Consumable) || state == SubState::Sum);
    Show(m_UiPaneItemTipInfo, plain && item);

    if (plain) {
        const bool potion = row && IsQuickPotion(*row);
        const bool sweepTicket = row && row->statType == StatType::SweepTicket;
        Show(m_UiPaneItemUseSlot, potion);
        // Potions are placed through the quick slots, so they need no apply button. With no item
        // chosen all three tests are false and the button stays visible; a tap then ends in
        // OnEquipApplyUp, which finds no row.
        Show(m_UiBtnItemInfoApply, !potion && !sweepTicket && !(row && IsHeroMaterial(*row)));
        Show(m_UiTextItemInfoSweepTip, sweepTicket);
        // Also closes the selectors when the choice moves from a potion to something else.
        SetVisibleEquipSelectUi(potion);
        UpdateItemInfo_Info();
        return;
    }
    // These belong to the plain panel and may still be showing from before the mode changed.
    Hide({m_UiPaneItemUseSlot, m_UiTextItemInfoSweepTip});
    SetVisibleEquipSelectUi(false);
    Show(m_UiBtnItemInfoApply);
    // The shared widgets are set by now; each mode fills in its own part.
    switch (state) {
        case SubState::Sell: return UpdateItemInfo_SelectSell();
        case SubState::Enhance: return UpdateItemInfo_Enhance();
        case SubState::Sum: return UpdateItemInfo_Sum();
        case SubState::OverEn: return UpdateItemInfo_OverEnhance();
        case SubState::Craft: return UpdateItemInfo_Craft();
        default: return;
    }
}

void NUiGameInven::UpdateItemInfo_Info() {
    const stItemInfo* item = g_pNMyInfo->GetItemSelectInfo();
    Show({m_UiTextItemTipName, m_UiBtnItemLimit, m_UiPaneItemTipInfo}, item != nullptr);
    const TblItem* row = RowOf(item);
    if (!row) return;
    SetText(m_UiTextItemTipName, ItemTitle(*item));
    // Overrides the showing above: consumables have no limit button.
    Show(m_UiBtnItemLimit, row->kind != ItemKind::Consumable);
    ShowItemLines(m_ItemLines, item);
    SetTextTable(m_UiTextItemInfoEnhance, EnhanceCaption(*item, *row));
    // If the choice changes while the tip is open, its text is rewritten for the new item and its
    // three seconds start again.
    if (IsVisible(m_UiPaneLimitInfo)) {
        m_fLimitInfoTime = kTipSeconds;
        UpdateItemLimitInfo();
    }
}

// ---- The tip of who may use the item ----

void NUiGameInven::UpdateItemLimitInfo() {
    const TblItem* row = RowOf(g_pNMyInfo->GetItemSelectInfo());
    if (!row) return;
    std::string text = NHelper::GetLevelText(row->needLevel);
    // A negative set only keeps the item out of the codex; its bits count as they stand.
    const auto classAllowed = [&](int heroClass) { return (row->classMask >> heroClass) & 1; };
    // Each allowed class gets its own entry. A classMask of 5 has bits 0 and 2 set, so with
    // subKind 1 the text joins row 101 with row 1202, then row 103 with row 1202.
    if (row->kind == ItemKind::Weapon) {
        for (int heroClass = 0; heroClass < kHeroClassCount; ++heroClass) {
            if (!classAllowed(heroClass)) continue;
            text += FormatText(" %s[%s]", GameText(kFirstClass + heroClass), GameText(kFirstWeaponKind + row->subKind));
        }
    } else if (row->kind == ItemKind::Armor) {
        // Armour names its type once and lists the classes inside one pair of brackets; a
        // classMask of 5 gives classes 0 and 2 with a slash between them.
        text += FormatText(" %s[", GameText(row->subKind == 0 ? kHeavyArmour : kLightArmour));
        bool first = true;
        for (int heroClass = 0; heroClass < kHeroClassCount; ++heroClass) {
            if (!classAllowed(heroClass)) continue;
            // The slash goes before every class but the first allowed one, which need not be class
            // 0.
            text += first ? GameText(kFirstClass + heroClass) : "/" + GameText(kFirstClass + heroClass);
            first = false;
        }
        text += "]";
    } else {
        text = " " + GameText(kSweepTicketOnly);
    }
    SetText(m_UiTextLimitInfo, text);
    // Measured after the text is set, so the background follows its length: a text 150 wide gives
    // 168.
    SetWidth(m_UiResizeLimitInfo, GetTextSize(m_UiTextLimitInfo).width + kLimitInfoPadding);
}

void NUiGameInven::OnItemLimitInfoUp() {
    // A tip that is sliding out still counts as visible, so the closing action is asked for too; a
    // tap during the slide opens the tip again.
    SetVisibleItemLimitInfo(!IsVisible(m_UiPaneLimitInfo) || m_UiPaneLimitInfo->getActionByTag(kCloseTip));
}

// Opens or closes the tip and may be called again in the middle of a slide: the opposite slide is
// stopped first, and one already running the same way isn't started twice.
void NUiGameInven::SetVisibleItemLimitInfo(bool show) {
    using namespace engine::act;
    NUiPane* tip = m_UiPaneLimitInfo;
    if (!tip) return;
    const float x = GetPosition(tip).x;
    if (show) {
        m_fLimitInfoTime = kTipSeconds;
        // Left running, the closing slide would end by hiding the tip that was just reopened.
        tip->stopActionByTag(kCloseTip);
        // Comes before the early return, so a repeated call still renews the text and the time.
        UpdateItemLimitInfo();
        if (tip->getActionByTag(kOpenTip)) return;
        Show(tip);
        tip->runAction(Spawn(MoveTo(kTipSlideSeconds, {x, kTipRestY}), FadeIn(kTipSlideSeconds)), kOpenTip);
        return;
    }
    // Zero tells Update that nothing is being counted, so it doesn't ask for the closing again on
    // each frame.
    m_fLimitInfoTime = 0;
    tip->stopActionByTag(kOpenTip);
    if (tip->getActionByTag(kCloseTip)) return;
    // A tip 50 high goes down to 198 - 50 = 148.
    const float hiddenY = kTipRestY - GetSize(tip).height;
    // Hiding is the last step of the sequence, so the tip stays visible while it slides.
    tip->runAction(Sequence(Spawn(MoveTo(kTipSlideSeconds, {x, hiddenY}), FadeIn(kTipSlideSeconds)),
                            Call([this] { Hide(m_UiPaneLimitInfo); }, this)),
                   kCloseTip);
}

// Counts down the open tip. The time starts with the opening, so the slide of 0.15 seconds is part
// of the 3 seconds.
void NUiGameInven::Update(float dt) {
    if (m_fLimitInfoTime <= 0) return;
    m_fLimitInfoTime -= dt;
    if (m_fLimitInfoTime <= 0) SetVisibleItemLimitInfo(false);
}

// ---- The inventory's size ----

void NUiGameInven::UpdateItemSlotCount() {
    const NMyInfo& me = *g_pNMyInfo;
    const int held = SizeOf(me.m_vecItemInfo);
    // Both come from the server, so their sum stops at what an int holds.
    const int maximum = SaturatedInt(std::int64_t{me.m_nItemMaxSlot} + me.m_nVipItemSlot);
    SetText(m_UiTextItemSlot, FormatText("%d/%d", held, maximum));
    // A full inventory is already red: 119/120 is white, 120/120 is red.
    SetFontColor(m_UiTextItemSlot, held < maximum ? kWhite : kRed);
}

void NUiGameInven::OnItemSlotUp() {
    // The price follows the m_nItemMaxSlot size alone; the VIP slots, which UpdateItemSlotCount
    // adds to the shown maximum, don't raise it.
    const int price = ItemSlotPrice(g_pNMyInfo->m_nItemMaxSlot);
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskBuyItemSlot, kNoticeTitle, GameText(kAskBuySlots, price));
}
