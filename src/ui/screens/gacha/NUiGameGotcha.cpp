/*
 * Sells draws of heroes, equipment and wings, and plays the chest that reveals a result. Constant
 * tables tie each draw to its button, price and widgets, and Init walks them, so a table's
 * position often doubles as an index into the screen's arrays. A tap first closes the previous
 * result, then checks the balance or a free draw, and either sends a request or explains what is
 * lacking. The request itself plays nothing: the UpdateItemResult and UpdateWingResult calls start
 * the matching animation. Free draws depend on the countdowns in g_pNMyInfo, which UpdateTime and
 * UpdateNew turn into labels and tab marks.
 */
#include "ui/screens/gacha/NUiGameGotcha.h"

#include <cstdint>
#include <optional>

#include "core/NHelper.h"
#include "data/ItemKind.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/reward/GachaPrices.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using Gotcha = NUiGameGotcha;

// Tabs have the button tags 3, 8, 13 and 18. A tab's mark lies 3 above its button and the mark's
// text 4 above, so the second tab uses 8, 11 and 12.
enum Tag {
    kFirstTab = 3,
    kTabStride = 5,
    kMarkOffset = 3,
    kMarkTextOffset = 4,
    kVipLevelText = 186,
    kSingleRewardRoot = 187,
    kSingleBackground = 188,
    kSingleTip = 189,
    kSingleTipName = 192,
    kSingleTipValue = 193,
};

enum Text {
    kRareWingLocked = 1957,
    kFreeDraw = 389,
    kTimes = 386,
};

constexpr int kTabCaptions[NUiGameGotcha::kMenuCount] = {380, 381, 772, 1956};
constexpr int kMenuPanes[NUiGameGotcha::kMenuCount] = {24, 61, 100, 153};

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = kSingleRewardRoot, .background = 194, .portrait = 197, .icon = 195, .grade = 199, .count = 200};
constexpr int kSingleBackgroundMotion = 24;
// Used both for the check in OnWingUp and for the number shown on the screen, so the two cannot
// disagree.
constexpr int kRareWingVipLevel = 3;
constexpr float kNoteGap = 5;

// Indexes m_FreeUi, which Init fills in the order of kFreeTags; the two orders must match.
enum FreeUi { kCashFree, kGoldSingleFree, kGoldManyFree };

// The four draws of heroes. A free draw is sent whatever the balance.
struct stHeroDraw {
    // The price is in cash or in gold, as the cash flag says. An empty free field means that the
    // draw never comes free, as with the cash draw of many.
    int buttonTag;
    bool cash;
    int count;
    int price;
    std::optional<FreeGacha> free;
    int priceTag;
};

constexpr stHeroDraw kHeroDraws[] = {
    {37, true, 1, 30, FreeGacha::CashSingle, 41},
    {56, true, kManyDraws, kManyDrawsCashPrice, std::nullopt, 59},
    {74, false, 1, 5000, FreeGacha::GoldSingle, 78},
    {93, false, kManyDraws, kManyDrawsGoldPrice, FreeGacha::GoldTen, 97},
};

// The captions of the cash and gold tabs, and the note beside each draw of ten.
constexpr WidgetScope::stCaption kDrawCaptions[] = {
    {32, 382}, {51, 383}, {35, 384},   {54, 385},   {69, 382},   {88, 383},
    {72, 384}, {91, 384}, {161, 1958}, {177, 1959}, {164, 1960}, {180, 1961},
};
struct stManyNote {
    int priceTag;
    int noteTag;
};
constexpr stManyNote kManyNotes[] = {{59, 60}, {97, 98}};

struct stFreeTags {
    FreeGacha draw;
    int time;
    int price;
    int free;
};
constexpr stFreeTags kFreeTags[] = {
    {FreeGacha::CashSingle, 36, 39, 43},
    {FreeGacha::GoldSingle, 73, 76, 80},
    {FreeGacha::GoldTen, 92, 95, 99},
};
enum Label { kCountdown = 387 };

struct stChestTags {
    int glow;
    int pane;
    bool gems;
};
// The position here is the index into m_Chests, which UpdateWingResult addresses by kWingNormal
// and kWingRare, so the rows cannot be reordered on their own. The flag picks the crystal or the
// gold animation.
constexpr stChestTags kChestTags[] = {
    {33, 34, true}, {52, 53, true}, {70, 71, false}, {89, 90, false}, {162, 163, false}, {178, 179, true},
};

struct stWingDraw {
    int buttonTag;
    int priceTag;
    int price;
};
constexpr stWingDraw kNormalWing{165, 169, 200};
constexpr stWingDraw kRareWing{181, 184, 300};

// The seconds left until the draw is free again; zero or less means that it is free now.
float FreeSeconds(FreeGacha draw) {
    return g_pNMyInfo->m_fGotchaFreeTime[draw];
}

bool IsFree(FreeGacha draw) {
    return FreeSeconds(draw) <= 0;
}

}  // namespace

bool NUiGameGotcha::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_gotcha.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;

    for (int menu = 0; menu < kMenuCount; ++menu) {
        const int button = kFirstTab + menu * kTabStride;
        m_Tabs.Add(*this, button, kTabCaptions[menu]);
        m_UiPaneMark[menu] = Find(button + kMarkOffset);
        // The wing tab's mark is switched on for good and keeps the text from the layout, since
        // UpdateNew handles only the cash and gold marks. The others start hidden with a "!".
        Show(m_UiPaneMark[menu], menu == kWingMenu);
        if (menu != kWingMenu) SetText(FindText(button + kMarkTextOffset), "!");
        m_UiPaneMenu[menu] = Find(kMenuPanes[menu]);
    }
    m_Tabs.BindTaps(*this, &Gotcha::OnMenuUp);

    for (int draw = 0; draw < SizeOf(kHeroDraws); ++draw) {
        // The table position travels with the tap and comes back as the argument of OnHeroDrawUp.
        BindTap(kHeroDraws[draw].buttonTag, &Gotcha::OnHeroDrawUp, draw);
        SetCommaNumber(FindText(kHeroDraws[draw].priceTag), kHeroDraws[draw].price);
    }
    BindTap(kNormalWing.buttonTag, &Gotcha::OnWingUp, false);
    BindTap(kRareWing.buttonTag, &Gotcha::OnWingUp, true);
    SetCommaNumber(FindText(kNormalWing.priceTag), kNormalWing.price);
    SetCommaNumber(FindText(kRareWing.priceTag), kRareWing.price);
    for (const auto& [tag, stringId] : kDrawCaptions) SetTextTable(FindText(tag), stringId);
    for (const auto& [priceTag, noteTag] : kManyNotes) {
        // The note sits just right of the price, so the price must already have its final text,
        // set in the loop over kHeroDraws. A price at x 100 that is 60 wide puts the note at 165.
        const NUiText* price = FindText(priceTag);
        NUiText* note = FindText(noteTag);
        SetTextTable(note, kTimes, kManyDraws);
        SetPositionX(note, GetPosition(price).x + GetTextSize(price).width + kNoteGap);
    }

    for (int chest = 0; chest < kChestCount; ++chest) {
        BindChest(m_Chests[chest], kChestTags[chest].glow, kChestTags[chest].pane, kChestTags[chest].gems);
    }
    for (int i = 0; i < SizeOf(kFreeTags); ++i) {
        m_FreeUi[i] = {FindText(kFreeTags[i].time), Find(kFreeTags[i].price), FindText(kFreeTags[i].free)};
        SetTextTable(m_FreeUi[i].m_UiTextFree, kFreeDraw);
    }

    m_AniSingleBg.Play(Find(kSingleBackground), "lobby_shop.nani", kSingleBackgroundMotion);
    m_Reward.Bind(*this, kRewardTags);
    Hide(m_Reward.m_UiPane);
    BindEquipment();
    m_UiPaneSingleTip = Find(kSingleTip);
    Hide(m_UiPaneSingleTip);
    m_UiTextSingleTipName = FindText(kSingleTipName);
    m_UiTextSingleTipVal = FindText(kSingleTipValue);
    m_UiTextVipLevel = FindText(kVipLevelText);

    // Selecting a tab updates the countdowns and closes the single result, so this has to follow
    // the binding of those widgets.
    SetSelectMenu(kCashMenu);
    SetUiVisible(false, parent);
    return true;
}

// Shared by the draw chests and the equipment buttons. The glow just plays, while the chest's own
// animation reports its triggers and its end back to this screen.
void NUiGameGotcha::BindChest(stUiGotchaEquip& chest, int glowTag, int paneTag, bool gems) {
    chest.m_UiPaneBgAni = Find(glowTag);
    PlayAnimation(chest.m_UiPaneBgAni, gems ? "ui_shop_get_crystal02.nani" : "ui_shop_get_gold02.nani");
    chest.m_UiPaneAni = Find(paneTag);
    chest.m_AniItem.Play(chest.m_UiPaneAni, gems ? "ui_shop_get_crystal01.nani" : "ui_shop_get_gold01.nani", 0,
                         {.onEnd = {this, &Gotcha::OnAniEnd}, .onTrigger = {this, &Gotcha::OnAniTrigger}});
}

// The equipment buttons, in the order of their slot types.
namespace {
struct stEquipDraw {
    ItemKind kind;
    int nameId;
    int descriptionId;
};
constexpr stEquipDraw kEquipDraws[] = {
    {ItemKind::Weapon, 773, 1802},
    {ItemKind::Armor, 774, 1803},
    {ItemKind::Accessory, 775, 1804},
    {ItemKind::Jewel, 776, 1805},
};
// Offsets from each equipment button's tag, with buttons 13 apart. The second button is 109 + 13 =
// 122, its price 125, its name 119, its description 126, its glow 120 and its chest 121.
enum EquipTag { kEquipBase = 109, kEquipStep = 13, kEquipPrice = 3, kEquipName = -3, kEquipText = 4, kGlow = -2 };
constexpr int kEquipDrawPrice = 50;
}  // namespace

void NUiGameGotcha::BindEquipment() {
    for (int button = 0; button < SizeOf(kEquipDraws); ++button) {
        const WidgetScope widgets = Shifted(kEquipBase + button * kEquipStep);
        stUiGotchaEquip& equip = m_Equips[button];
        equip.m_UiBtn = widgets.BindTap(0, &Gotcha::OnCashItemUp, button);
        SetCommaNumber(widgets.FindText(kEquipPrice), kEquipDrawPrice);
        SetTextTable(widgets.FindText(kEquipName), kEquipDraws[button].nameId);
        SetTextTable(widgets.FindText(kEquipText), kEquipDraws[button].descriptionId);
        // BindChest looks tags up on the whole screen and not in the shifted scope, so the
        // button's offset is added by hand.
        BindChest(equip, kEquipBase + button * kEquipStep + kGlow, kEquipBase + button * kEquipStep + kGlow + 1, true);
    }
}

void NUiGameGotcha::SetUiVisible(bool show, engine::Node* parent) {
    // Read before the base class changes the visibility. Showing a screen that is already open
    // therefore does not close a result on view.
    const bool opening = show && !isVisible();
    NUiGame::SetUiVisible(show, parent);
    if (!opening) return;
    CloseSingleResult();
    UpdateNew();
    SetText(m_UiTextVipLevel, FormatText("%d", kRareWingVipLevel));
}

void NUiGameGotcha::OnMenuUp(int menu) {
    SetSelectMenu(menu);
}

void NUiGameGotcha::SetSelectMenu(int menu) {
    // Nothing changes for a number out of range or when the tab bar turns the selection down.
    // Select has to come first, because UpdateTime reads the selected tab.
    if (menu < 0 || menu >= kMenuCount || !m_Tabs.Select(menu)) return;
    for (int i = 0; i < kMenuCount; ++i) Show(m_UiPaneMenu[i], i == menu);
    UpdateTime();
    CloseSingleResult();
}

void NUiGameGotcha::ShowFree(const stFreeUi& widgets, float seconds) {
    // Price and countdown show together, and the free label replaces both. The seconds are cut to
    // whole ones, so 0.5 left is displayed as 0 though the draw still has its price.
    const bool free = seconds <= 0;
    Show(widgets.m_UiPanePrice, !free);
    Show(widgets.m_UiTextFree, free);
    Show(widgets.m_UiTextTime, !free);
    if (!free) {
        SetText(widgets.m_UiTextTime, FormatText("%s %s", GameText(kCountdown),
                                                 NHelper::GetConvertSecToTime(static_cast<int>(seconds), false)));
    }
}

// Refreshes only the labels of the cash tab when it is selected, and the gold ones on any other
// tab. A set with a missing widget is skipped, and the two gold sets are updated together or not
// at all.
void NUiGameGotcha::UpdateTime() {
    const auto complete = [](const stFreeUi& ui) { return ui.m_UiTextTime && ui.m_UiPanePrice && ui.m_UiTextFree; };
    if (GetSelectMenu() == kCashMenu) {
        if (complete(m_FreeUi[kCashFree])) ShowFree(m_FreeUi[kCashFree], FreeSeconds(FreeGacha::CashSingle));
    } else if (complete(m_FreeUi[kGoldSingleFree]) && complete(m_FreeUi[kGoldManyFree])) {
        ShowFree(m_FreeUi[kGoldSingleFree], FreeSeconds(FreeGacha::GoldSingle));
        ShowFree(m_FreeUi[kGoldManyFree], FreeSeconds(FreeGacha::GoldTen));
    }
}

void NUiGameGotcha::UpdateNew() {
    Show(m_UiPaneMark[kCashMenu], IsFree(FreeGacha::CashSingle));
    // One free gold draw of either size is enough to mark the tab.
    Show(m_UiPaneMark[kGoldMenu], IsFree(FreeGacha::GoldSingle) || IsFree(FreeGacha::GoldTen));
}

void NUiGameGotcha::OnHeroDrawUp(int draw) {
    CloseSingleResult();
    const stHeroDraw& kind = kHeroDraws[draw];
    const int balance = kind.cash ? g_pNMyInfo->m_nCash : g_pNMyInfo->m_nMoney;
    // A free draw passes even with an empty purse. Otherwise the balance must reach the price:
    // 5000 gold buys the single gold draw, 4999 brings up the message.
    if ((kind.free && IsFree(*kind.free)) || balance >= kind.price) {
        kind.cash ? g_Http->SendGotChaCashReq(kind.count) : g_Http->SendGotChaGoldReq(kind.count);
    } else {
        kind.cash ? ShowNotEnoughCash(eLOBBY_UI_TYPE::Gotcha) : ShowNotEnoughGold(eLOBBY_UI_TYPE::Gotcha);
    }
}

void NUiGameGotcha::OnCashItemUp(int button) {
    CloseSingleResult();
    if (g_pNMyInfo->m_nCash < kEquipDrawPrice) return ShowNotEnoughCash(eLOBBY_UI_TYPE::Gotcha);
    g_Http->SendItemGotchaReq(kEquipDraws[button].kind);
}

void NUiGameGotcha::OnWingUp(bool rare) {
    CloseSingleResult();
    const int price = rare ? kRareWing.price : kNormalWing.price;
    // The balance is checked before the VIP level, so a player who lacks both is told about the
    // cash first.
    if (g_pNMyInfo->m_nCash < price) return ShowNotEnoughCash(eLOBBY_UI_TYPE::Gotcha);
    if (rare && g_pNMyInfo->m_nVipLevel < kRareWingVipLevel) return ShowMessage(kRareWingLocked);
    g_Http->SendGotchaWingReq(rare);
}

void NUiGameGotcha::UpdateItemResult(int slotType) {
    // The server's slot type picks a button; one without a button, or out of range, reveals nothing.
    if (slotType < 0 || slotType > UINT8_MAX) return;
    const stEquipDraw* draw = FindBy(kEquipDraws, &stEquipDraw::kind, static_cast<ItemKind>(slotType));
    if (!draw) return;
    // FindBy yields a pointer into kEquipDraws, and its distance from the start is the button's
    // index: Armor is the second row, so m_Equips[1] plays.
    PlayDraw(&m_Equips[draw - std::begin(kEquipDraws)]);
}

void NUiGameGotcha::UpdateWingResult(bool rare) {
    PlayDraw(&m_Chests[rare ? kWingRare : kWingNormal]);
}
