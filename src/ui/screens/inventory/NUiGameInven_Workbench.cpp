// The workbench: selling several items, enhancing with up to five materials, merging, over-enhancing with one, and
// crafting a grade-5 item into its next form. The list picks the materials; the apply button checks what the device
// can and opens the operation's popup, which asks the server.
#include <array>
#include <cstdint>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/SafeRate.h"
#include "core/Saturate.h"
#include "core/ToInt.h"
#include "data/ItemTables.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/screens/inventory/EnhancePreview.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using SubState = NUiGameInven::eSUB_STATE;

enum Tag {
    kEnhanceTarget = 209,
    kExpBar = 219,
    kExpRate = 223,
    kFixedBefore = 224,
    kFixedAfter = 225,
    kBeforeName = 226,
    kBeforeValue = 227,
    kAfterName = 228,
    kAfterValue = 229,
    kLevelText = 230,
    kFixedExp = 231,
    kEffectPane = 232,
    kSuccessText = 233,
    kFirstWorkbenchSlot = 237,
    kSecondWorkbenchSlot = 245,
    kPlusPane = 253,
    kTargetTitle = 254,
    kMaterialTitle = 255,
    kTip = 256,
    kFirstCraftLine = 454,
    kFirstMaterialSlot = 493,
};
enum Text {
    kCancelOrCraftTitle = 31,
    kWorkbenchSell = 204,
    kSelected = 205,
    kBefore = 208,
    kAfter = 209,
    kLevelFormat = 210,
    kExpCaption = 211,
    kEnhanceTitle = 212,
    kMaterialCost = 214,
    kMergeTitle = 215,
    kMergeTarget = 216,
    kMergeMaterial = 217,
    kMergeTip = 218,
    kMergeNote = 219,
    kMergeCost = 220,
    kOverEnhanceTitle = 221,
    kOverEnhanceTarget = 222,
    kOverEnhanceTip = 223,
    kOverEnhanceNote = 225,
    kOverEnhanceCost = 226,
    kEnhance = 207,
    kNoMaterial = 212,
    kTooLittleGold = 291,
    kNeedsFullEnhance = 316,
    kAtHighest = 317,
    kEnhanced = 327,
    kEnhanceAtMaximum = 611,
    kStones = 710,
    kPvPPoints = 711,
    kHonor = 712,
    kTooFewStones = 720,
    kTooFewPvPPoints = 721,
    kSoulStones = 761,
    kTooFewSoulStones = 762,
    kTooLittleHonor = 1737,
    kGradeName = 1856,
    kCraft = 1936,
    kCraftMaterial = 1938,
    kCraftTarget = 1939,
    kCraftCost = 1940,
    kFirstVariantName = 1942,
    kCraftTip = 1945,
};
// PlayItemEnhanceAni picks the motion, and OnItemEnhanceAniEnd reads it back to learn whether the
// level rose, so the number carries that fact through the animation.
enum EffectMotion { kEnhanced0 = 0, kLevelRose = 1 };

// From an item slot's button.
enum SlotTag {
    kSlotButton = 0,
    kSlotBackground = 1,
    kSlotIcon = 2,
    kSlotGrade = 5,
    kSlotEnhanceBackground = 6,
    kSlotEnhanceLevel = 7,
};

// Material slots are 7 tags apart, so offset 7 from one is already the button of the next: slot 0
// begins at 493 and slot 1 at 500. That is why BindWorkbench looks up no kSlotEnhanceLevel for
// them.
constexpr int kMaterialSlotStep = 7;
constexpr int kMergePlusFrame = 142;
// Used here for the "selected" text alone; this number does not itself stop a further selection.
constexpr int kMaxSellMaterials = 10;
constexpr int kVariantCount = 3;
constexpr float kBarSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.25f;
constexpr int kBlinkCount = 4;
constexpr engine::Color3 kEnough{255, 255, 255};
constexpr engine::Color3 kShort{255, 80, 80};

// One currency that crafting uses: its name, the message for having too little of it, and a
// pointer to the member of NMyInfo that holds the player's amount. With that pointer the display
// and the check can both loop over one table and cannot disagree on the order. Gold is not in it
// and is handled separately.
struct CraftCurrency {
    eREWARD_TYPE type;
    int nameId;
    int shortfallId;
    int NMyInfo::*owned;
};
// In the order of the lines and of the checks.
constexpr CraftCurrency kCraftCurrencies[] = {
    {eREWARD_TYPE::GolemStones, kStones, kTooFewStones, &NMyInfo::m_nGolemStone},
    {eREWARD_TYPE::Honor, kHonor, kTooLittleHonor, &NMyInfo::m_nHonor},
    {eREWARD_TYPE::SoulStones, kSoulStones, kTooFewSoulStones, &NMyInfo::m_nSoulStoneCount},
    {eREWARD_TYPE::PvPPoints, kPvPPoints, kTooFewPvPPoints, &NMyInfo::m_nPvPPoint},
};

// Passes a missing item through as a missing row, so callers need to test only the result.
const TblItem* RowOf(const stItemInfo* item) {
    return item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
}

const stItemInfo* Material(int index) {
    // Null stands for an empty place, and the callers rely on that to hide the slot or to skip it.
    return g_pNMyInfo->GetItemInfoSID(g_pNLobby->GetSelectItemSID(index));
}

// A stack's count comes from the server, so a price times it stops at what an int holds.
int AddPrice(int total, int price, int count) {
    // Both parts are widened before the arithmetic, since a cast of the finished product would
    // come too late. A price of 50,000 for 100,000 pieces makes 5,000,000,000, which is kept at
    // 2,147,483,647.
    return SaturatedInt(std::int64_t{total} + std::int64_t{price} * count);
}

// The name of a grade's variant; a chart's variant beyond the three has none.
std::string VariantName(int variant) {
    // The texts lie in a row from kFirstVariantName, and variants count from 1: variant 2 is text
    // 1943. Both 0 and 4 give an empty string.
    return variant >= 1 && variant <= kVariantCount ? GameText(kFirstVariantName + variant - 1) : std::string();
}

// The item tab that lists items of this kind.
int TabOfKind(ItemKind kind) {
    switch (kind) {
        case ItemKind::Accessory: return 2;
        case ItemKind::Jewel: return 3;
        case ItemKind::Consumable: return 5;
        case ItemKind::Armor: return 1;
        case ItemKind::Wing: return 4;
        // Weapons have no case of their own and land on tab 0, as does any kind not named above.
        default: return 0;
    }
}

}  // namespace

void NUiGameInven::BindTargetSlot(stUiInvenTargetSlot& slot, const WidgetScope& scope) {
    slot.m_UiBtn = scope.FindButton(kSlotButton);
    slot.m_UiPaneIconBg = scope.Find(kSlotBackground);
    slot.m_UiPaneIcon = scope.Find(kSlotIcon);
    slot.m_Grade.m_UiPaneImg = scope.Find(kSlotGrade);
    slot.m_UiPaneEnBg = scope.Find(kSlotEnhanceBackground);
    slot.m_UiTextEnLevel = scope.FindText(kSlotEnhanceLevel);
}

// Also used to empty a slot: with a null item, -1 goes out as both the item and the enhancement
// level, and the grade icon is hidden. The grade is hidden as well for an item that has no table
// row.
void NUiGameInven::ShowTargetSlot(const stUiInvenTargetSlot& slot, const stItemInfo* item) {
    const TblItem* row = RowOf(item);
    NUiHelper::SetEquipItemImg(slot.m_UiPaneIcon, item ? item->nID : -1);
    NUiHelper::SetEquipItemEnLevel(slot.m_UiPaneEnBg, slot.m_UiTextEnLevel, item ? item->nPlus : -1);
    if (row) {
        NUiHelper::SetGradeIcon(slot.m_Grade, row->grade, row->gradeStep);
    } else {
        Hide(slot.m_Grade.m_UiPaneImg);
    }
}

void NUiGameInven::BindWorkbench() {
    for (int slot = 0; slot < SizeOf(m_MiniSlots); ++slot) {
        const WidgetScope scope = Shifted(kFirstMaterialSlot + slot * kMaterialSlotStep);
        stUiInvenMiniSlot& mini = m_MiniSlots[slot];
        mini.m_UiBtn = scope.BindTap(kSlotButton, &NUiGameInven::OnSelectItemUp, slot);
        mini.m_UiPaneIcon = scope.Find(kSlotIcon);
        mini.m_Grade.m_UiPaneImg = scope.Find(kSlotGrade);
        mini.m_UiPaneEnBg = scope.Find(kSlotEnhanceBackground);
        // Slots start hidden; UpdateItemInfo_SelectCount_Price shows those that hold a material.
        Hide(mini.m_UiBtn);
    }
    // Slot 0 belongs to the enhance panel. Slots 1 and 2 are the target and the material of
    // merging, over-enhancing and crafting, which share one panel.
    BindTargetSlot(m_TargetSlots[0], Shifted(kEnhanceTarget));
    BindTargetSlot(m_TargetSlots[1], Shifted(kFirstWorkbenchSlot));
    BindTargetSlot(m_TargetSlots[2], Shifted(kSecondWorkbenchSlot));

    m_UiTextEnBeforeVal = FindText(kBeforeValue);
    m_UiTextEnBeforeStatus = FindText(kBeforeName);
    m_UiTextEnAfterVal = FindText(kAfterValue);
    m_UiTextEnAfterStatus = FindText(kAfterName);
    m_UiTextEnLevel = FindText(kLevelText);
    m_UiBarEn = Find<NUiProgressBar>(kExpBar);
    m_UiTextEnRate = FindText(kExpRate);
    if (m_UiBarEn) m_UiBarEn->SetUiTextRate(m_UiTextEnRate);
    m_UiPaneItemEnAni = Find(kEffectPane);
    m_AniItemEn.Load(m_UiPaneItemEnAni, "EF_itemlvup.nani",
                     {.onEnd = {this, &NUiGameInven::OnItemEnhanceAniEnd},
                      .onTrigger = {this, &NUiGameInven::OnItemEnhanceUpTrigger}});
    Hide(m_UiPaneItemEnAni);
    m_UiTextEnOk = FindText(kSuccessText);
    SetTextTable(m_UiTextEnOk, kEnhanced);
    Hide(m_UiTextEnOk);
    m_UiTextSumTargetTitle = FindText(kTargetTitle);
    m_UiTextSumTip = FindText(kTip);
    m_UiPaneSumPlus = Find(kPlusPane);
    m_UiTextSumSrcTitle = FindText(kMaterialTitle);
    for (int line = 0; line < SizeOf(m_UiTextCraftNeeds); ++line)
        m_UiTextCraftNeeds[line] = FindText(kFirstCraftLine + 4 * line);
    SetCaptions({{kFixedBefore, kBefore}, {kFixedAfter, kAfter}, {kFixedExp, kExpCaption}});
}

// The one place that decides which item the workbench acts on: the one selected in the list, or,
// in equip mode, the one the selected hero wears. The result can be null, and it depends on the
// current selection, so the methods here ask again each time instead of storing it.
stItemInfo* NUiGameInven::GetTargetItem() const {
    if (!m_bEquipMode) return g_pNMyInfo->GetItemSelectInfo();
    return g_pNMyInfo->GetEquipItemInfo(g_pNMyInfo->m_nSelectHeroNID, GetSelectEquipItemIdx());
}

// ---- Entries ----

void NUiGameInven::OnSelectSellUp() {
    SetSubUiType(ToInt(SubState::Sell));
}

void NUiGameInven::OnEnhanceUp() {
    // The mode is set on each entry, since one left over from the last visit would make
    // GetTargetItem return a worn item.
    m_bEquipMode = false;
    if (const stItemInfo* item = g_pNMyInfo->GetItemSelectInfo()) EnterWorkbenchFor(*item);
}

void NUiGameInven::OnEnhanceEquipItem() {
    // The mode has to be set before GetTargetItem is called, because that is what makes it look at
    // the hero's equipment.
    m_bEquipMode = true;
    const stItemInfo* item = GetTargetItem();
    // An empty equipment slot can come back as an item with ID 0, and there is nothing to work on
    // then.
    if (!item || item->nID == 0) return;
    // The target is worn, so a selection left in the list must not linger beside it. This comes
    // after the test above, so a tap on an empty slot leaves the selection alone.
    g_pNLobby->SetSelectItemSID(NLobby::kNoSelection);
    EnterWorkbenchFor(*item);
}

// Chooses the operation from the enhancement level, lowest range first. An item below
// kHighestEnhance is enhanced, one from there up to just below kHighestOverEnhance is
// over-enhanced, and a finished one can be crafted if its grade allows. The rest get a message and
// the screen stays where it is.
void NUiGameInven::EnterWorkbenchFor(const stItemInfo& item) {
    if (item.nPlus < kHighestEnhance) return SetSubUiType(ToInt(SubState::Enhance));
    if (item.nPlus < kHighestOverEnhance) return SetSubUiType(ToInt(SubState::OverEn));
    const TblItem* row = RowOf(&item);
    if (row && row->grade == kCraftableGrade) return SetSubUiType(ToInt(SubState::Craft));
    ShowMessage(kAtHighest);
}

// ---- Leaving ----

void NUiGameInven::OnSellOrCancellUp() {
    // The same button sells when the workbench is closed and leaves it when it is open. A single
    // selection and a multiple one are stored apart, so both are tested before the popup is
    // opened.
    if (!IsAtWorkbench()) {
        if (g_pNLobby->GetSelectItemSID() > 0 || !g_pNLobby->GetSelectItemSIDs().empty()) {
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ItemSell);
        }
        return;
    }
    // Without a target the list is left as it is, but the player still gets back to it.
    if (const TblItem* row = RowOf(GetTargetItem())) {
        const int tab = TabOfKind(row->kind);
        // The player returns to the tab that lists the target's kind; the tab is not set again
        // when it is already the open one.
        if (tab != GetSelectItemMenu()) SetSelectItemMenu(tab);
    }
    SetSubUiType(ToInt(SubState::Items));
}

// ---- The chosen materials ----

void NUiGameInven::OnSelectItemUp(int slot) {
    // A tap that removes nothing ends here, before any redrawing.
    if (!g_pNLobby->DeleteSelectItemIdx(slot)) return;
    UpdateItemInfo_SelectCount_Price();
    RefreshItem();
    switch (GetSubState()) {
        // False keeps the last preview as the starting point, so the bar moves from where it
        // stands down to the smaller gain.
        case SubState::Enhance: return UpdateEnhanceInfo(false);
        case SubState::Sum: return UpdateSum_OverEnhanceInfo(true);
        case SubState::OverEn: return UpdateSum_OverEnhanceInfo(false);
        default: return;
    }
}

// Redraws the chosen materials and adds up their price in one pass. What is summed depends on the
// state: sale prices in Sell, material costs in Enhance, and nothing in any other.
void NUiGameInven::UpdateItemInfo_SelectCount_Price() {
    const SubState state = GetSubState();
    int total = 0;
    for (int slot = 0; slot < SizeOf(m_MiniSlots); ++slot) {
        const stUiInvenMiniSlot& mini = m_MiniSlots[slot];
        const stItemInfo* item = Material(slot);
        Show(mini.m_UiBtn, item != nullptr);
        if (!item) continue;
        NUiHelper::SetEquipItemImg(mini.m_UiPaneIcon, item->nID, nullptr, false);
        NUiHelper::SetEquipItemEnLevel(mini.m_UiPaneEnBg, nullptr, item->nPlus);
        const TblItem* row = RowOf(item);
        if (!row) continue;
        // Selling takes the whole stack while enhancing uses one piece per slot: a stack of 3 at
        // 200 each adds 600 here, but one with a materialGold of 200 adds 200 below.
        if (state == SubState::Sell) total = AddPrice(total, row->sellPrice, item->nCount);
        if (state == SubState::Enhance) total = AddPrice(total, row->materialGold, 1);
        NUiHelper::SetGradeIcon(mini.m_Grade, row->grade, row->gradeStep);
    }
    const int maximum = state == SubState::Enhance ? NLobby::kMaxEnhanceMaterials : kMaxSellMaterials;
    SetTextTable(m_UiTextItemInfoSelectCount, kSelected, std::to_string(SizeOf(g_pNLobby->GetSelectItemSIDs())),
                 std::to_string(maximum));
    if (state == SubState::Sell) return SetCommaNumber(m_UiTextItemInfoPriceSell, total);
    ShowOtherPrice(total);
}

// The gold icon stands left of the right-aligned price.
void NUiGameInven::ShowOtherPrice(int price) {
    // The price is written first, because the icon's place depends on the width of the new text.
    // With the text at x 300, a width of 60 and an icon 20 wide, the icon goes to 220.
    SetCommaNumber(m_UiTextItemInfoPriceEtc, price);
    const float textX = GetPosition(m_UiTextItemInfoPriceEtc).x;
    SetPositionX(m_UiPaneItemInfoPriceIconEtc,
                 textX - GetTextSize(m_UiTextItemInfoPriceEtc).width - GetSize(m_UiPaneItemInfoPriceIconEtc).width);
}

void NUiGameInven::UpdateItemInfo_SelectSell() {
    SetTextTable(m_UiTextItemInfoEtcTitle, kWorkbenchSell);
    UpdateItemInfo_SelectCount_Price();
}

void NUiGameInven::UpdateItemInfo_Enhance() {
    SetTextTable(m_UiTextItemInfoEtcTitle, kEnhanceTitle);
    SetTextTable(m_UiTextItemInfoPriceTitleEtc, kMaterialCost);
    UpdateItemInfo_SelectCount_Price();
}

void NUiGameInven::UpdateItemInfo_Sum() {
    SetTextTable(m_UiTextItemInfoEtcTitle, kEnhanceTitle);
    SetTextTable(m_UiTextItemInfoPriceTitleEtc, kMergeCost);
    SetTextTable(m_UiTextItemInfoSumTip, kMergeNote);
}

void NUiGameInven::UpdateItemInfo_OverEnhance() {
    SetTextTable(m_UiTextItemInfoEtcTitle, kEnhanceTitle);
    SetTextTable(m_UiTextItemInfoPriceTitleEtc, kOverEnhanceCost);
    SetTextTable(m_UiTextItemInfoSumTip, kOverEnhanceNote);
    const TblItem* row = RowOf(GetTargetItem());
    // The cost depends on the target and not on the chosen material, so it is known before one is
    // picked.
    ShowOtherPrice(row ? row->overEnhanceGold : 0);
}

void NUiGameInven::UpdateItemInfo_Craft() {
    SetText(m_UiTextItemInfoEtcTitle, "");
    SetTextTable(m_UiTextItemInfoPriceTitleEtc, kCraftCost);
    SetTextTable(m_UiTextItemInfoSumTip, kCraftTip);
    const TblItem* row = RowOf(GetTargetItem());
    ShowOtherPrice(row ? NHelper::GetNeedCraftSource(row->grade, row->gradeStep, eREWARD_TYPE::Gold) : 0);
}

// ---- The left panels ----

void NUiGameInven::UpdateEnhanceInfo(bool reset) {
    // Shows the target as it is and as it would be with the chosen materials. Reset is for a new
    // target or a changed one: it forgets the last preview and sets the bar to the item's real
    // state. Without it the bar moves on from the last preview, for a material added or taken
    // away.
    SetTextTable(m_UiTextStatusName, kEnhance);
    const stItemInfo* target = GetTargetItem();
    const TblItem* row = RowOf(target);
    if (!row) return;

    ShowTargetSlot(m_TargetSlots[0], target);
    SetText(m_UiTextEnBeforeStatus, NHelper::GetStatusName(row->statType));
    SetText(m_UiTextEnAfterStatus, NHelper::GetStatusName(row->statType));
    SetText(m_UiTextEnBeforeVal, NHelper::GetStatusEnValeString(row->statType, target->nID, target->nPlus, true));
    if (reset) {
        m_nEnPreviewLevel = target->nPlus;
        m_nEnPreviewExp = target->nExp;
        m_fEnPreviewProgress = 0;
    }

    std::vector<int> grades;
    for (int index = 0; index < NLobby::kMaxEnhanceMaterials; ++index) {
        // Only the grades count toward the gain, and empty places add nothing.
        if (const TblItem* material = RowOf(Material(index))) grades.push_back(material->grade);
    }
    const int gain = EnhanceGain(grades, NHelper::GetIsEvent(GameEvent::DoubleEnhanceExp));
    const int total = AddEnhanceExp(target->nExp, gain);
    // Compared with the previous preview's total, so this has to come before that total is
    // overwritten. An unchanged total counts as decreasing too.
    const bool decreasing = total <= m_nEnPreviewExp;
    m_nEnPreviewExp = total;

    const std::array<int, kHighestEnhance> needExp = EnhanceNeedExp(row->grade);
    float start = m_UiBarEn ? m_UiBarEn->GetRate() : 0;
    if (reset) {
        // At the top level the bar is full; the replies hold no level below 0, which would leave it empty.
        const int* need = AtOrNull(needExp, target->nPlus);
        start = need ? SafeRate(target->nExp, *need) : target->nPlus < 0 ? 0.0f : 1.0f;
        SetRate(m_UiBarEn, start);
    }
    const stEnhancePreview preview = PreviewEnhance(target->nPlus, target->nExp, gain, needExp);
    m_nEnPreviewLevel = preview.level;
    // The cap applies to the stat value alone; the level text below prints the preview's level as
    // it is.
    SetText(m_UiTextEnAfterVal,
            NHelper::GetStatusEnValeString(row->statType, target->nID, std::min(preview.level, kHighestEnhance), true));
    SetTextTable(m_UiTextEnLevel, kLevelFormat, FormatText("%d", preview.level));

    // The whole part of the last progress is taken off, since the bar has already made those
    // turns. Going from 1.25 to 2.5 leaves 2.5 - 1 = 1.5, and going back from 1.25 to 0.5 leaves
    // -0.5.
    const float turns = preview.progress - static_cast<float>(static_cast<int>(m_fEnPreviewProgress));
    // More experience can leave the progress at the same whole number: from 2.0 to 2.0 the turns
    // are 0, and the bar is left alone.
    const bool grewInPlace = !decreasing && turns == 0;
    m_fEnPreviewProgress = preview.progress;
    if (!grewInPlace && m_UiBarEn) m_UiBarEn->SetAutoRate(start, turns, kBarSeconds, true, decreasing);
}

void NUiGameInven::UpdateSum_OverEnhanceInfo(bool merge) {
    SetTextTable(m_UiTextStatusName, merge ? kMergeTitle : kOverEnhanceTitle);
    SetTextTable(m_UiTextSumTargetTitle, merge ? kMergeTarget : kOverEnhanceTarget);
    SetTextTable(m_UiTextSumSrcTitle, kMergeMaterial);
    SetTextTable(m_UiTextSumTip, merge ? kMergeTip : kOverEnhanceTip);
    // Crafting puts another frame on this same pane, so each of the two methods sets its own when
    // it draws.
    SetFrame(m_UiPaneSumPlus, kLobbySheet, kMergePlusFrame);
    const stItemInfo* target = GetTargetItem();
    if (!RowOf(target)) return;
    ShowTargetSlot(m_TargetSlots[1], target);
    // With no material chosen this passes null, which empties the slot.
    ShowTargetSlot(m_TargetSlots[2], Material(0));
}

void NUiGameInven::UpdateItemCraftInfo() {
    SetTextTable(m_UiTextStatusName, kCraft);
    SetTextTable(m_UiTextSumTargetTitle, kCraftTarget);
    SetTextTable(m_UiTextSumSrcTitle, kCraftMaterial);
    SetFrame(m_UiPaneSumPlus, "go.nspr", 1);
    const stItemInfo* target = GetTargetItem();
    const TblItem* row = RowOf(target);
    if (!row) return;
    ShowTargetSlot(m_TargetSlots[1], target);
    // Crafting is paid in currencies, not with an item, so the material slot is cleared of
    // whatever a merge may have left in it.
    ShowTargetSlot(m_TargetSlots[2], nullptr);

    const auto need = [&](eREWARD_TYPE type) { return NHelper::GetNeedCraftSource(row->grade, row->gradeStep, type); };
    // The name is that of the next grade, while the variant and the enhancement level are the
    // target's own: a grade 5 item of variant 2 is announced as grade 6, variant 2, with the same
    // plus.
    std::string tip = FormatText("%s : %s %s +%d", GameText(kCancelOrCraftTitle), GameText(kGradeName, row->grade + 1),
                                 VariantName(row->gradeStep), target->nPlus);
    for (int line = 0; line < SizeOf(kCraftCurrencies); ++line) {
        const CraftCurrency& currency = kCraftCurrencies[line];
        const int needed = need(currency.type);
        const int owned = g_pNMyInfo->*currency.owned;
        tip += FormatText("\n%s : %d", GameText(currency.nameId), needed);
        // The lines are indexed by the currency table, so a currency added there also needs a text
        // in m_UiTextCraftNeeds.
        NUiText* text = m_UiTextCraftNeeds[line];
        SetText(text, FormatText("%d/%d", needed, owned));
        // Having exactly enough counts as enough: 30/30 is drawn in kEnough and 30/29 in kShort.
        // OnApllyCraft compares in the same way, so a line in kShort is one that stops the craft.
        SetFontColor(text, owned < needed ? kShort : kEnough);
    }
    SetText(m_UiTextSumTip, tip);
}

// ---- Apply ----

void NUiGameInven::OnApplySell() {
    if (g_pNLobby->GetSelectItemSID() > 0 || !g_pNLobby->GetSelectItemSIDs().empty()) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ItemSell);
    }
}

void NUiGameInven::OnApplyEnhance() {
    const stItemInfo* target = GetTargetItem();
    if (!target) return;
    // The level is tested before the materials, so a finished item gets the message about its
    // level even when nothing is chosen.
    if (target->nPlus >= kHighestEnhance) return ShowMessage(kEnhanceAtMaximum);
    if (g_pNLobby->GetSelectItemSIDs().empty()) return ShowMessage(kNoMaterial);
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ItemEnhance);
}

void NUiGameInven::OnApplySum() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ItemSum);
}

void NUiGameInven::OnApplyOverEnhance() {
    if (g_pNLobby->GetSelectItemSIDs().empty()) return ShowMessage(kNoMaterial);
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ItemOverEn);
}

void NUiGameInven::OnApllyCraft() {
    const stItemInfo* target = GetTargetItem();
    const TblItem* row = RowOf(target);
    if (!row) return;
    const auto need = [&](eREWARD_TYPE type) { return NHelper::GetNeedCraftSource(row->grade, row->gradeStep, type); };
    // The first currency that falls short, in table order, gives the message, and gold is checked
    // last. A player who lacks both honor and gold is told about honor.
    for (const CraftCurrency& currency : kCraftCurrencies) {
        if (g_pNMyInfo->*currency.owned < need(currency.type)) return ShowMessage(currency.shortfallId);
    }
    if (g_pNMyInfo->m_nMoney < need(eREWARD_TYPE::Gold)) return ShowMessage(kTooLittleGold);
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ItemCraft);
}

// ---- The enhance result ----

void NUiGameInven::PlayItemEnhanceAni(bool levelRose) {
    using namespace engine::act;
    g_pNStage->PlayEffectSound("FX_Enchant");
    // Chosen before the checks below, because whether the effect can play depends on this very
    // motion being present.
    const int motion = levelRose ? kLevelRose : kEnhanced0;
    // A screen that has gone, or is going, from the stage would hold the effect still, and with it the touches: an
    // answer that comes after the player left takes the way without it.
    const bool onStage = isRunning() && isVisible() && !IsClosing(this);
    const bool effect = onStage && m_UiPaneItemEnAni && m_AniItemEn.HasMotion(motion);
    if (effect) {
        g_pNStage->PlayEffectSound(levelRose ? "FX_Upgrade" : "FX_Enchantsucess");
        // Raised only when the effect really plays, since OnItemEnhanceAniEnd is what lowers it.
        m_ItemEnHold.Raise();
        Show(m_UiPaneItemEnAni);
        m_AniItemEn.Play(motion);
        m_AniItemEn.Resume();
    }
    if (m_UiTextEnOk) {
        // An earlier blink may still be running if results come quickly; left alone, it would fade
        // the text against the new one.
        m_UiTextEnOk->stopAllActions();
        Show(m_UiTextEnOk);
        SetOpacity(m_UiTextEnOk, 0);
        // Four rounds of 0.25 s in and 0.25 s out take 2 seconds. The text ends transparent but is
        // not hidden; CheckItemEnOkText does that.
        m_UiTextEnOk->runAction(Repeat(Sequence(FadeIn(kBlinkSeconds), FadeOut(kBlinkSeconds)), kBlinkCount));
    }
    UpdateItemSlotCount();
    // Without the effect the panels, the way back and the card come at once.
    if (!effect) {
        // The same two steps the animation would bring, in the same order: the trigger redraws the
        // panels, then the end may leave the workbench and open the card.
        OnItemEnhanceUpTrigger();
        FinishItemEnhance(levelRose);
    }
}

void NUiGameInven::OnItemEnhanceUpTrigger() {
    RefreshItem();
    UpdateStatusInfo(false);
    // The target's level and experience have changed, so the preview starts over from the new
    // values instead of moving on from the old ones.
    UpdateEnhanceInfo(true);
    UpdateItemInfo_Enhance();
}

void NUiGameInven::OnItemEnhanceAniEnd() {
    // Read first, before the animation is paused and put away, because the motion is the record of
    // whether the level rose.
    const int motion = m_AniItemEn.GetMotion();
    m_AniItemEn.Pause();
    Hide(m_UiPaneItemEnAni);
    m_ItemEnHold.Lower();
    FinishItemEnhance(motion == kLevelRose);
}

void NUiGameInven::FinishItemEnhance(bool levelRose) {
    const stItemInfo* target = GetTargetItem();
    if (!target) return;
    const SubState state = GetSubState();
    // An item that has reached the limit of the current operation cannot go on with it, so the
    // screen goes back to the list by the same way as the cancel button. The other states stay
    // open.
    if ((state == SubState::Enhance && target->nPlus >= kHighestEnhance) ||
        (state == SubState::OverEn && target->nPlus >= kHighestOverEnhance)) {
        OnSellOrCancellUp();
    }
    if (!levelRose) return;
    if (auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>()) {
        // The target is asked for again, because leaving the workbench above may have changed the
        // tab and the state since it was first read.
        card->SetType(NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE::ItemEnhance, GetTargetItem());
    }
}

void NUiGameInven::CheckItemEnOkText() {
    // Cuts the success text short, and does nothing when it is not showing. The blink is stopped
    // before the text is hidden, so it does not run on unseen.
    if (!IsVisible(m_UiTextEnOk)) return;
    m_UiTextEnOk->stopAllActions();
    Hide(m_UiTextEnOk);
}
