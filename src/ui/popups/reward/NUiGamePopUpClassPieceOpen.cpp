/*
 * Reveals a drawn reward in steps that follow one another by callback. SetItem keeps the reward
 * and starts one of two animations, one for hero tickets and one for the other types. The trigger
 * of that animation fills and shows the slot, and the end of the slot's own action shows the tip
 * and tells the chat about a notable draw. The callbacks read the id, count and type from the
 * members, so these must not change until the reveal is over.
 */
#include "ui/popups/reward/NUiGamePopUpClassPieceOpen.h"

#include <algorithm>
#include <utility>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/ToInt.h"
#include "data/ItemTables.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/CurrencyIcons.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/ResultPresentation.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using enum eREWARD_TYPE;

constexpr int kNoneDrawn = 0;

enum Tag {
    kFireworks = 2,
    kDoneButton = 9,
    kDoneCaption = 11,
    kAnimation = 12,
    kReward = 13,
    kTip = 14,
    kTipName = 17,
    kTipValue = 18,
    kSlot = 19,
    kSlotBackground = 20,
    kPortrait = 22,
    kPicture = 23,
    kGradeGroup = 24,
    kGrade = 25,
    kCount = 26,
    kName = 29,
};

enum Text { kOk = 13, kSoulStonesGained = 763, kHeroPiecesDrawn = 1610 };

constexpr int kChestOpenMotion = 1;
constexpr int kShowRewardEvent = 1;
// The motions before it are those of the class tickets.
constexpr int kAnyHeroMotion = 7;

bool IsConsumable(int itemId) {
    const TblItem* item = g_pNTblItem->GetRecord(itemId);
    return item && item->kind == ItemKind::Consumable;
}

// An id without a row in the table is neither consumable nor equipment.
bool IsEquipment(int itemId) {
    return g_pNTblItem->GetRecord(itemId) && !IsConsumable(itemId);
}

}  // namespace

void NUiGamePopUpClassPieceOpen::CustomizeByType() {
    BindTap(kDoneButton, &NUiGamePopUpClassPieceOpen::OnDoneUp);
    SetCaptions({{kDoneCaption, kOk}});
    m_PaneAni = Find(kAnimation);
    Hide(Find(kReward));
    PlayResultFireworks(Find(kFireworks));
}

void NUiGamePopUpClassPieceOpen::SetItem(int id, eREWARD_TYPE type, int count) {
    m_nID = id;
    // What was drawn is told from two totals of the server; one below what was held drew nothing, and the reveal shows
    // no count below 0.
    m_nCount = std::max(count, kNoneDrawn);
    m_eType = type;
    m_bEquipment = false;
    // A type below gold is no reward at all, not an item to reveal.
    if (!m_PaneAni || type < Gold || type > ExtraItemTicket3) return;

    NUiText* name = FindText(kName);
    if (IsHeroTicket(type)) {
        // A class ticket's motion is its distance from ClassTicket1: the first plays 0, the next
        // 1. The enum must therefore keep these tickets in a row, in the order of the motions.
        const int motion = IsClassTicket(type) ? ToInt(type) - ToInt(ClassTicket1) : kAnyHeroMotion;
        m_Ani.Play(m_PaneAni, "heroopen.nani", motion,
                   {.onTrigger = {this, &NUiGamePopUpClassPieceOpen::OnAniTrigger}});
        SetTextTable(name, kHeroPiecesDrawn);
        return;
    }

    // An item ticket counts as equipment without a look at the table; a plain item must have a row
    // there and not be a consumable.
    m_bEquipment = IsItemTicket(type) || (type == Item && IsEquipment(id));
    m_Ani.Play(m_PaneAni, "ui_shop_get_crystal01.nani", kChestOpenMotion,
               {.onTrigger = {this, &NUiGamePopUpClassPieceOpen::OnAniItemTrigger}});
    // A ticket is named after the item it drew, and if that has no name the text widget is left
    // alone.
    if (!IsItemTicket(type)) {
        SetText(name, NHelper::GetRewardItemName(type, id));
    } else if (const std::string itemName = ItemName(id); !itemName.empty()) {
        SetText(name, itemName);
    }
}

void NUiGamePopUpClassPieceOpen::OnAniTrigger() {
    Show(Find(kReward));
    if (NUiPane* portrait = Find(kPortrait)) {
        NUiHelper::SetCharImg(portrait, m_nID);
        // The tip and the chat message wait for the end of this action, so without a portrait pane
        // neither comes.
        NUiHelper::PlayItemShowAction(Find(kSlot), [this] { OnLastActionEnd(); });
    }
    SetCommaNumber(FindText(kCount), m_nCount);
    g_pNStage->PlayEffectSound("FX_ShopDraw");
    Hide({Find(kTip), Find(kGradeGroup), Find(kPicture)});
}

void NUiGamePopUpClassPieceOpen::OnLastActionEnd() {
    // The tip is that of hero pieces, not of the ticket in m_eType, because pieces are what was
    // drawn.
    ShowTip(HeroPieces);
    if (m_nCount >= NChatInfo::kNotablePieces) g_pNChatInfo->SendTicketHero(m_nID, m_nCount, m_eType);
}

void NUiGamePopUpClassPieceOpen::OnAniItemTrigger(int event) {
    if (event != kShowRewardEvent) return;
    Show(Find(kReward));
    ShowPicture();
    // Among items only consumables show a count; among the other types only a whole hero goes
    // without one.
    if (IsItem() ? IsConsumable(m_nID) : m_eType != Hero) SetCommaNumber(FindText(kCount), m_nCount);

    NUiHelper::PlayItemShowAction(Find(kSlot), [this] { OnLastActionItemEnd(); });
    Hide({Find(kTip), Find(kPortrait)});
    SetFrame(Find(kSlotBackground), kSmallSlotFrame);

    const stGradeUi stars{Find(kGrade)};
    if (!m_bEquipment) {
        Hide(stars.m_UiPaneImg);
    } else if (const TblItem* item = g_pNTblItem->GetRecord(m_nID)) {
        NUiHelper::SetGradeIcon(stars, item->grade, item->gradeStep);
    }
}

void NUiGamePopUpClassPieceOpen::ShowPicture() {
    NUiPane* picture = Find(kPicture);
    // A type that is no item, no hero and has no currency icon leaves the picture as it is.
    if (IsItem()) {
        NUiHelper::SetEquipItemImg(picture, m_nID);
    } else if (m_eType == HeroPieces || m_eType == Hero) {
        NUiHelper::SetCharImg(picture, m_nID);
    } else if (const stCurrencyIcon* icon = FindBy(kCurrencyIcons, &stCurrencyIcon::type, m_eType)) {
        SetFrame(picture, kLobbySheet, icon->smallFrame);
        SetScale(picture, icon->scale);
    }
}

void NUiGamePopUpClassPieceOpen::OnLastActionItemEnd() {
    ShowTip(m_eType);
    // The gain is read and set to 0 in one step, so a later reveal does not tell of it again.
    if (const int soulStones = std::exchange(g_pNMyInfo->m_nPieceSoulStoneGain, 0); soulStones > 0) {
        ShowMessage(GameText(kSoulStonesGained, soulStones));
    }
    AnnounceItem();
}

void NUiGamePopUpClassPieceOpen::AnnounceItem() const {
    // Only an item's id is a row of the item chart; a hero's or a currency's could name one by chance.
    const TblItem* item = IsItem() ? g_pNTblItem->GetRecord(m_nID) : nullptr;
    if (!item || item->grade < NChatInfo::kNotableItemGrade) return;
    // Up to Gold, the announcement carries the reward's own type. Above it the announcement kind
    // is sent instead, but only for a plain item; an item ticket then announces nothing.
    if (m_eAnnouncementKind <= Gold) {
        g_pNChatInfo->SendTicketItem(m_nID, m_eType);
    } else if (m_eType == Item) {
        g_pNChatInfo->SendTicketItem(m_nID, m_eAnnouncementKind);
    }
}

void NUiGamePopUpClassPieceOpen::ShowTip(eREWARD_TYPE type) {
    Show(Find(kTip));
    NUiHelper::SetShopTip(FindText(kTipName), FindText(kTipValue), type, m_nID);
}

bool NUiGamePopUpClassPieceOpen::IsItem() const {
    return m_eType == Item || IsItemTicket(m_eType);
}
