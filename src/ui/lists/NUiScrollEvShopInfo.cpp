/*
 * Fills the slots from the table of the rotating shop on show and turns taps into questions to the
 * player. A tap hands over only the button, so the handlers search the rows for it, take the offer
 * id of its slot and look the offer up again. Buying or opening a slot begins here with a
 * confirmation popup; PlaySoldOut and PlayBuySlot then animate the slot with a given id. The
 * opening of a lock holds input through m_Busy until OnBuySlotAniEnd releases it and updates the
 * list.
 */
#include "ui/lists/NUiScrollEvShopInfo.h"

#include "core/NHelper.h"
#include "data/ShopTables.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "ui/screens/shop/Purchase.h"
#include "ui/screens/shop/RotatingShops.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum SlotTag {
    kSlot = 0,
    kTip = 1,
    kTipName = 4,
    kTipValue = 5,
    kName = 10,
    kTipSelectBg = 12,
    kTipSelect = 17,
    kSoldCover = 21,
    kSoldCaption = 23,
    kSoldStamp = 24,
    kTipButton = 25,
    kBuyButton = 26,
    kPriceIcon = 28,
    kPrice = 29,
    kLock = 30,
};

enum Text {
    kCash = 297,
    kGold = 298,
    kSoldOut = 326,
    kLockedSlot = 740,
    kOpenSlotFor = 741,
    kToOpen = 742,
};

// The locked motion is started by SetSlotInfo, the opening one by PlayBuySlot; OnBuySlotAniEnd
// tells them apart by these numbers.
enum LockMotion { kLockedMotion = 2, kOpeningMotion = 3 };

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = 11, .background = 13, .portrait = 15, .icon = 16, .grade = 19, .count = 20};
constexpr int kFirstSlotTag = 29;
// A slot takes 31 tags, offsets 0 to 30, so the first slot covers 29 to 59 and the second starts
// at 60. The buy buttons are therefore 55 and 86. A new offset above 30 would run into the next
// slot.
constexpr int kSlotTagStep = 31;
constexpr int kSlotsPerColumn = 2;
constexpr float kColumnMargin = 15;
constexpr float kStampScale = 1.5f;
constexpr float kStampSeconds = 0.5f;
constexpr float kPriceIconGap = 5;
constexpr eLOBBY_UI_TYPE kScreen = eLOBBY_UI_TYPE::EventShop;

// What an offer's "nBuyType" asks the player to pay with.
struct stPayment {
    int buyType;
    // A pointer to the member, so that one lookup by buy type also tells which balance of NMyInfo
    // to compare with the price.
    int NMyInfo::*balance;
    int labelId;
    // A message, where gold and gems offer the shop instead.
    std::optional<int> shortageId;
};

// A buy type without an entry here skips the balance check in AskToBuy and is labelled as gold. An
// entry without a shortage message must be gold or cash, because AskToBuy then chooses between
// just those two popups.
constexpr stPayment kPayments[] = {
    {0, &NMyInfo::m_nMoney, kGold, std::nullopt}, {1, &NMyInfo::m_nCash, kCash, std::nullopt},
    {3, &NMyInfo::m_nSoulStoneCount, 761, 762},   {5, &NMyInfo::m_nPvPPoint, 711, 721},
    {6, &NMyInfo::m_nHonor, 712, 1737},           {10, &NMyInfo::m_nGolemStone, 710, 720},
    {30, &NMyInfo::m_nCube, 1929, 1927},
};
constexpr int kCashBuyType = 1;

// Null while no rotating shop is on show, which the callers treat as a shop without offers.
const RotatingShopTable* ShownTable() {
    return GetShownRotatingShopUi() ? &GetRotatingShopTable(g_pNMyInfo->m_nEventShopType) : nullptr;
}

// Locks count in the event shop alone; the same offer id in another shop is never locked.
bool IsLocked(int offerId) {
    return g_pNMyInfo->m_nEventShopType == ShopKind::Event && g_pNMyInfo->GetEventShopSlotLock(offerId);
}

int PriceFrame(const TblEventShop& offer, bool locked) {
    // Needs a shop on show. SetSlotInfo gets here only with an offer, which it can have only
    // through ShownTable's check.
    const stRotatingShopUi& shop = *GetShownRotatingShopUi();
    if (shop.kind != ShopKind::Event) return shop.currencyFrame;
    // A locked slot shows the cash icon whatever its offer costs, since AskToOpenSlot charges its
    // opening against m_nCash.
    return offer.buyType == kCashBuyType || locked ? kCashFrame : kGoldFrame;
}

bool IsTipOpen(const stUiEvShopItemSlot& slot) {
    return IsVisible(slot.m_UiPaneTip);
}

// A tip opens together with its two selection marks, so SetVisibleTip passes over a slot that
// lacks one of the three.
bool HasTip(const stUiEvShopItemSlot& slot) {
    return slot.m_UiPaneTip && slot.m_UiPaneTipSelect && slot.m_UiPaneTipSelectBg;
}

void HideTip(const stUiEvShopItemSlot& slot) {
    // A tip still in motion is stopped first, so that no running action goes on changing it once
    // hidden.
    if (slot.m_UiPaneTip) slot.m_UiPaneTip->stopAllActions();
    Hide({slot.m_UiPaneTip, slot.m_UiPaneTipSelect, slot.m_UiPaneTipSelectBg});
}

void OpenTip(const stUiEvShopItemSlot& slot) {
    Show({slot.m_UiPaneTipSelect, slot.m_UiPaneTipSelectBg});
    OpenShopTip(slot.m_UiPaneTip);
}

// The marks vanish at once while the tip itself is left to CloseShopTip; HideTip is the way to
// drop all three immediately.
void CloseTip(const stUiEvShopItemSlot& slot) {
    Hide({slot.m_UiPaneTipSelect, slot.m_UiPaneTipSelectBg});
    CloseShopTip(slot.m_UiPaneTip);
}

void AskToOpenSlot(int offerId) {
    const stEventShopSlotInfo* slot = g_pNMyInfo->GetEventShopSlotInfo(offerId);
    if (!slot) return;
    // A balance equal to the price is enough: 50 against 50 goes on to the question, 49 does not.
    if (g_pNMyInfo->m_nCash < slot->nPrice) return ShowNotEnoughCash(kScreen);
    AskToConfirm(ePOPUP_TYPE::AskBuyEventShopSlot, nullptr,
                 GameText(kOpenSlotFor, NHelper::GetCommaString(slot->nPrice)), offerId);
}

void AskToBuy(const TblEventShop& offer) {
    const stPayment* payment = FindBy(kPayments, &stPayment::buyType, offer.buyType);
    if (payment && g_pNMyInfo->*payment->balance < offer.price) {
        if (payment->shortageId) {
            // A plain word of what is missing, without the notice heading.
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, nullptr, *payment->shortageId);
            return;
        }
        // Only the gold and cash entries lack a shortage message, so the label is enough to tell
        // the two apart.
        return payment->labelId == kCash ? ShowNotEnoughCash(kScreen) : ShowNotEnoughGold(kScreen);
    }
    AskToBuy(ePOPUP_TYPE::AskBuyRotatingShopItem, offer.name, payment ? payment->labelId : kGold, offer.price,
             offer.offerId);
}

}  // namespace

NUiScrollEvShopInfo::NUiScrollEvShopInfo() {
    m_fLeftMargin = kColumnMargin;
}

int NUiScrollEvShopInfo::GetMaxUiItemCount() const {
    const RotatingShopTable* table = ShownTable();
    return table ? GetRowCount(table->GetCount(), kSlotsPerColumn) : 0;
}

void NUiScrollEvShopInfo::BindRow(stUiEvShopItemListItem& row, const WidgetScope& widgets) {
    for (int j = 0; j < kSlotsPerColumn; ++j) {
        const WidgetScope scope = widgets.Shifted(kFirstSlotTag + j * kSlotTagStep);
        stUiEvShopItemSlot& slot = row.m_Slots[j];
        slot.m_UiPane = scope.Find(kSlot);
        slot.m_UiTextName = scope.FindText(kName);
        slot.m_UiPanePriceIcon = scope.Find(kPriceIcon);
        slot.m_UiTextPrice = scope.FindText(kPrice);
        // The handler is bound without the slot and finds it again from the button that was
        // tapped.
        slot.m_UiBtnBuy = scope.BindTap(kBuyButton, &NUiScrollEvShopInfo::OnSlotBtnUp);
        slot.m_UiPaneSoldIcon = scope.Find(kSoldStamp);
        slot.m_UiPaneSoldBtn = scope.Find(kSoldCover);
        slot.m_UiPaneTip = scope.Find(kTip);
        slot.m_UiTextTipName = scope.FindText(kTipName);
        slot.m_UiTextTipVal = scope.FindText(kTipValue);
        slot.m_UiBtnTip = scope.BindTap(kTipButton, &NUiScrollEvShopInfo::OnSlotTipBtnUp);
        slot.m_UiPaneTipSelect = scope.Find(kTipSelect);
        slot.m_UiPaneTipSelectBg = scope.Find(kTipSelectBg);
        slot.m_UiPaneLock = scope.Find(kLock);
        slot.m_Reward.Bind(scope, kRewardTags);
        SetTextTable(scope.FindText(kSoldCaption), kSoldOut);
    }
}

void NUiScrollEvShopInfo::SetItemInfo(stUiEvShopItemListItem& row, int index) {
    // Each list item is a column of two consecutive offers: item 3 shows offers 6 and 7.
    for (int j = 0; j < kSlotsPerColumn; ++j) SetSlotInfo(row.m_Slots[j], index * kSlotsPerColumn + j);
}

void NUiScrollEvShopInfo::SetSlotInfo(stUiEvShopItemSlot& slot, int index) {
    const RotatingShopTable* table = ShownTable();
    const TblEventShop* offer = table ? table->GetRecordOrder(index) : nullptr;
    // An empty slot would still show, and sell, the offer that it showed before.
    Show(slot.m_UiPane, offer != nullptr);
    if (!offer) {
        slot.m_nID = 0;
        return;
    }

    slot.m_nID = offer->offerId;
    Show(slot.m_UiBtnBuy, !offer->bought);
    Show(slot.m_UiPaneSoldBtn, offer->bought);
    Show(slot.m_UiBtnTip, !offer->bought);
    // A stamp that PlaySoldOut has set in motion is left alone, so an update during its half
    // second cannot hide it.
    if (slot.m_UiPaneSoldIcon && slot.m_UiPaneSoldIcon->getNumberOfRunningActions() == 0) {
        Show(slot.m_UiPaneSoldIcon, offer->bought);
    }

    const bool locked = IsLocked(offer->offerId);
    Show(slot.m_UiPaneLock, locked);
    // A player that has opened one lock must close again for the next, or a locked slot would show open.
    if (locked) {
        slot.m_AniLock.Play(slot.m_UiPaneLock, "unlock.nani", kLockedMotion,
                            {.onEnd = {this, &NUiScrollEvShopInfo::OnBuySlotAniEnd}});
    }

    SetText(slot.m_UiTextName, locked ? GameText(kLockedSlot) : offer->name);
    NUiHelper::SetRewardItemInfo(slot.m_Reward, offer->itemType, offer->itemId, offer->count, true);
    // Hides what the fill above has just set, so that a locked slot does not give away its reward.
    // The order matters: filling after hiding could bring the widgets back.
    if (locked) {
        Hide({slot.m_Reward.m_UiPaneItemImg, slot.m_Reward.m_UiPaneCharImg, slot.m_Reward.m_UiTextCount,
              slot.m_Reward.m_Grade.m_UiPaneImg});
    }

    if (slot.m_UiPanePriceIcon && slot.m_UiTextPrice) {
        const stEventShopSlotInfo* lock = locked ? g_pNMyInfo->GetEventShopSlotInfo(offer->offerId) : nullptr;
        if (locked) {
            // A locked slot shows the price of its opening here, not that of the offer; without
            // lock data the text is empty.
            SetText(slot.m_UiTextPrice, lock ? FormatText("%d %s", lock->nPrice, GameText(kToOpen)) : "");
        } else {
            SetCommaNumber(slot.m_UiTextPrice, offer->price);
        }
        SetFrame(slot.m_UiPanePriceIcon, PriceFrame(*offer, locked));
        // Placed after the text is set, because the text's width decides the spot: a price at x
        // 100 and 40 wide puts the icon at 100 - 20 - 5 = 75.
        slot.m_UiPanePriceIcon->setPositionX(GetPosition(slot.m_UiTextPrice).x -
                                             GetTextSize(slot.m_UiTextPrice).width / 2 - kPriceIconGap);
    }
    NUiHelper::SetShopTip(slot.m_UiTextTipName, slot.m_UiTextTipVal, offer->itemType, offer->itemId);
}

void NUiScrollEvShopInfo::SetVisibleTip(int id) {
    for (stUiEvShopItemListItem& row : m_Rows) {
        for (stUiEvShopItemSlot& slot : row.m_Slots) {
            if (!HasTip(slot)) continue;
            // Any negative id hides every tip without a closing motion, including one still on its
            // way open or shut.
            if (id < 0) {
                HideTip(slot);
            } else if (slot.m_nID == id) {
                // The second call for the same offer lands here with the tip visible and closes
                // it.
                IsTipOpen(slot) ? CloseTip(slot) : OpenTip(slot);
            } else if (IsTipOpen(slot)) {
                CloseTip(slot);
            }
        }
    }
}

void NUiScrollEvShopInfo::TipVisibleOff() {
    for (stUiEvShopItemListItem& row : m_Rows) {
        for (stUiEvShopItemSlot& slot : row.m_Slots) {
            if (!IsTipOpen(slot)) continue;
            HideTip(slot);
            // Stops at the first visible tip; SetVisibleTip closes the others whenever it opens
            // one, so normally no second one is open.
            return;
        }
    }
}

// Acts on the first slot that shows the offer and has a stamp; if no row shows it, nothing
// happens.
void NUiScrollEvShopInfo::PlaySoldOut(int id) {
    for (stUiEvShopItemListItem& row : m_Rows) {
        for (stUiEvShopItemSlot& slot : row.m_Slots) {
            if (slot.m_nID != id || !slot.m_UiPaneSoldIcon) continue;
            NUiPane& stamp = *slot.m_UiPaneSoldIcon;
            stamp.setVisible(true);
            stamp.setScale(kStampScale);
            // The stamp shrinks from 1.5 to its normal size in half a second, and the easing takes
            // it slightly past 1 before it settles. While this action runs, SetSlotInfo does not
            // touch the stamp's visibility.
            stamp.runAction(EaseBackOut(ScaleTo(kStampSeconds, 1.0f)));
            return;
        }
    }
}

void NUiScrollEvShopInfo::PlayBuySlot(int id) {
    for (stUiEvShopItemListItem& row : m_Rows) {
        for (stUiEvShopItemSlot& slot : row.m_Slots) {
            if (slot.m_nID != id || !slot.m_UiPaneLock || !slot.m_AniLock) continue;
            // Raised before the motion starts, because OnBuySlotAniEnd returns at once unless the
            // hold is up. An end reported earlier would be lost.
            m_Busy.Raise();
            slot.m_AniLock.Play(kOpeningMotion);
            // A lock without its opening would never end, and input would stay locked.
            if (slot.m_AniLock.GetMotion() != kOpeningMotion) OnBuySlotAniEnd();
            return;
        }
    }
    // Without a lock to open, the slot shows open at once.
    ReUpdateList();
}

// Only an opening ends while input waits; the locked motion loops.
void NUiScrollEvShopInfo::OnBuySlotAniEnd() {
    if (!m_Busy.IsRaised()) return;
    // Lowered first, so that a further end reported during the update below is ignored.
    m_Busy.Lower();
    for (stUiEvShopItemListItem& row : m_Rows) {
        for (stUiEvShopItemSlot& slot : row.m_Slots) {
            // Catches the lock that has just played its opening, and also the slots that NMyInfo
            // no longer counts as locked. The other locks stay visible.
            if (slot.m_AniLock.GetMotion() == kOpeningMotion || !g_pNMyInfo->GetEventShopSlotLock(slot.m_nID)) {
                Hide(slot.m_UiPaneLock);
            }
        }
    }
    ReUpdateList();
}

int NUiScrollEvShopInfo::GetBtnID(const NUiButton* button) const {
    return FindSlotId(&stUiEvShopItemSlot::m_UiBtnBuy, button);
}

int NUiScrollEvShopInfo::GetTipBtnID(const NUiButton* button) const {
    return FindSlotId(&stUiEvShopItemSlot::m_UiBtnTip, button);
}

// The member pointer picks the buy or the tip button, so both lookups share one search. The id is
// the one the slot shows now, not the one from when the button was bound.
int NUiScrollEvShopInfo::FindSlotId(engine::Retained<NUiButton> stUiEvShopItemSlot::*which,
                                    const NUiButton* button) const {
    for (const stUiEvShopItemListItem& row : m_Rows) {
        for (const stUiEvShopItemSlot& slot : row.m_Slots) {
            if (slot.*which == button) return slot.m_nID;
        }
    }
    return -1;
}

// The offer is fetched again from the table on show, so a tap after the shop has closed or lost
// the offer does nothing. A locked slot leads to the question about its opening, never straight to
// the purchase.
void NUiScrollEvShopInfo::OnSlotBtnUp(NUiPane* sender) {
    const int id = sender ? GetBtnID(dynamic_cast<NUiButton*>(sender)) : -1;
    const RotatingShopTable* table = ShownTable();
    const TblEventShop* offer = id >= 0 && table ? table->GetRecord(id) : nullptr;
    if (!offer) return;
    IsLocked(id) ? AskToOpenSlot(id) : AskToBuy(*offer);
}

void NUiScrollEvShopInfo::OnSlotTipBtnUp(NUiPane* sender) {
    const int id = sender ? GetTipBtnID(dynamic_cast<NUiButton*>(sender)) : -1;
    // A tip would describe the reward that SetSlotInfo keeps hidden on a locked slot.
    if (id < 0 || IsLocked(id)) return;
    SetVisibleTip(id);
}
