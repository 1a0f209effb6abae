/*
 * Handles taps and holds on hero slots. OnSlotBtnUp sends a tap to the handler for the list type;
 * most of these change a team or a selection and then redraw the list or the preparation popup. In
 * the potion list a hold starts a timer on the potion popup, whose ticks call FeedPotion until the
 * finger leaves, the release arrives or a potion is refused. The running timer is itself the sign
 * that a hold is feeding, and StopFeeding reports it so that the final release does not count as a
 * tap.
 */
#include "battle/effects/NEffectMgr.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "core/NLobby.h"
#include "platform/NIgaWorks.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/LineUps.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"
#include "ui/popups/hero/NUiGamePopUpItemExp.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kNeedsWeapon = 253, kHeroAlreadyInParty = 1724, kOwnMercenaryStays = 1725 };

// The interval between potions during a hold: four a second.
constexpr float kFeedSeconds = 0.25f;

void RedrawPreparation() {
    // The team may be edited while that popup is closed; then there is nothing to redraw.
    if (auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()) ready->UpdateParty();
}

// Tells the player when not.
bool CheckArmed(const stCharInfo* hero) {
    // An unknown hero is refused silently; the message is for a hero without a weapon.
    if (!hero) return false;
    const bool armed = hero->EquipItem[EquipSlot::Weapon].nID > 0;
    if (!armed) ShowMessage(kNeedsWeapon);
    return armed;
}

// Takes the hero out, or puts it in while there is room. Tells whether the team changed.
bool Toggle(const stLineUp& team, int heroId, int limit) {
    NMyInfo& me = *g_pNMyInfo;
    // The check comes before the split below, so it applies to taking a hero out as well as to
    // putting one in.
    if (!CheckArmed(me.GetCharInfoNID(heroId))) return false;
    // The limit stops only additions. With a limit of 5 and five heroes in the team, 5 < 5 fails,
    // add is not called and the team counts as unchanged, while a tap on a member still removes
    // it.
    const bool changed = std::invoke(team.has, me, heroId)
                             ? std::invoke(team.remove, me, heroId)
                             : std::invoke(team.count, me) < limit && std::invoke(team.add, me, heroId);
    if (changed) RedrawPreparation();
    return changed;
}

void OnSlotBtnReady(int heroId) {
    const bool changed = Toggle(kBattleParty, heroId, GetPartyLimit(g_pNStage->GetGameMode()));
    // The world party is remembered only after a real change, and only in these two modes.
    if (changed && (ModeIs(eGAME_MODE::World) || ModeIs(eGAME_MODE::Invade))) RememberWorldParty();
}

void OnSlotBtnDefenderSelect(const stLineUp& team, int heroId) {
    Toggle(team, heroId, ModeIs(eGAME_MODE::World) ? GetPartyLimit(eGAME_MODE::World) : kPartySize);
}

void OnSlotBtnCave(int heroId) {
    auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
    if (!CheckArmed(g_pNMyInfo->GetCharInfoNID(heroId)) || !ready) return;
    // The popup holds this team itself. Removal is tried first, and adding follows only if it
    // fails, so one tap never does both.
    if (ready->DelCaveTempMember(heroId) || ready->AddCaveTempMember(heroId)) ready->UpdateParty();
}

void OnSlotBtnGuildMercenarySelect(int heroId) {
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(heroId);
    const stCharInfo* lent = g_pNGuildInfo->GetMyMercenaryInfo();
    // At most one hero is lent at a time. While one is, a tap on it takes it back and taps on
    // others do nothing.
    if (!hero || (lent && lent->nID != heroId)) return;
    lent ? g_pNGuildInfo->ClearMyMercenaryInfo() : g_pNGuildInfo->SetMyMercenaryInfo(*hero);
    RedrawPreparation();
}

// A member of this party is recorded twice, by hero id in g_pNMyInfo and by owner in
// g_pNGuildInfo, and both records must change together. The owner is what tells apart two
// mercenaries that are the same hero.
void OnSlotBtnGuildBattle(int ownerUid) {
    NMyInfo& me = *g_pNMyInfo;
    const stGuildMercenaryList* mercenary = g_pNGuildInfo->GetMercenaryListUID(ownerUid);
    if (!mercenary || !CheckArmed(&mercenary->CharInfo)) return;

    const int heroId = mercenary->CharInfo.nID;
    if (me.GetIsPartyMemberFromID(heroId)) {
        // If owners 11 and 22 both lend hero 7 and 11's is in the party, a tap on 22's finds the
        // hero but not the owner, so it is refused instead of removing 11's.
        if (!g_pNGuildInfo->GetPartyUID(ownerUid)) return ShowMessage(kHeroAlreadyInParty);
        if (ownerUid == me.m_nUID) return ShowMessage(kOwnMercenaryStays);
        me.DeletePartyNID(heroId);
        g_pNGuildInfo->DeletePartyUID(ownerUid);
    } else {
        // The hero is added first because that step can fail; the owner is recorded only after it
        // succeeds, so a refusal leaves both records as they were.
        if (me.GetPartyCount() >= kGuildPartySize || !me.AddPartyNID(heroId)) return;
        g_pNGuildInfo->AddPartyUID(ownerUid);
    }
    RedrawPreparation();
}

void OnSlotBtnGuildMercenart(int ownerUid) {
    const stGuildMercenaryList* mercenary = ownerUid > 0 ? g_pNGuildInfo->GetMercenaryListUID(ownerUid) : nullptr;
    if (!mercenary) return;
    // Set before the popup is created, so the kind is already known while it is being built.
    g_pNMyInfo->m_nCharInfoPopUpType = HeroCardKind::OtherPlayer;
    if (auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCharInfo>()) {
        // The owner first: the card's buttons depend on whether the owner is a friend.
        card->SetOwner(ownerUid, mercenary->strNick);
        card->SetType(HeroCardKind::OtherPlayer);
        card->SetCharInfo(&mercenary->CharInfo, nullptr);
    }
}

}  // namespace

void NUiScrollCharInfo::OnSlotBtnUp(const stUiCharSlot& slot) {
    using enum HeroListType;
    const int heroId = slot.m_nCharNID;
    // An empty slot has no hero id, and a tap on it does nothing in any list.
    if (heroId <= 0) return;
    switch (m_eScrollUiType) {
        case Inventory: return OnSlotBtnInven(heroId);
        case Codex: return OnSlotBtnBook(heroId);
        case Avatar: return OnSlotBtnAvatar(heroId);
        case ExpPotion: return OnSlotBtnExp(heroId);
        case ArenaDefence: return OnSlotBtnDefenderSelect(kArenaDefence, heroId);
        case DayPvPDefence: return OnSlotBtnDefenderSelect(kDayPvPDefence, heroId);
        case InvadeDefence: Toggle(kCityDefence, heroId, kPartySize); return;
        case CaveParty: return OnSlotBtnCave(heroId);
        case MercenaryRegister: return OnSlotBtnGuildMercenarySelect(heroId);
        // The guild lists pass the owner, since a hero id does not identify a mercenary.
        case GuildBattleParty: return OnSlotBtnGuildBattle(slot.m_nOwnerUID);
        case GuildMercenaries: return OnSlotBtnGuildMercenart(slot.m_nOwnerUID);
        case SetBuff: return;
        default: return OnSlotBtnReady(heroId);
    }
}

void NUiScrollCharInfo::OnSlotBtnInven(int heroId) {
    // A tap on the hero already selected would only redraw the same list.
    if (heroId == g_pNMyInfo->m_nSelectHeroNID) return;
    g_pNMyInfo->SetSelectHeroNID(heroId);
    ReUpdateList();
}

void NUiScrollCharInfo::OnSlotBtnBook(int heroId) {
    NUiGameBook* codex = screens::Switchboard().getUiGameBook();
    if (!codex || codex->GetSelectHeroNID() == heroId) return;
    codex->SetSelectHeroNID(heroId);
    codex->UpdateHero();
    ReUpdateList();
}

void NUiScrollCharInfo::OnSlotBtnAvatar(int heroId) {
    g_pNMyInfo->m_nAvatarID = heroId;
    ReUpdateList();
}

NUiGamePopUpItemExp* NUiScrollCharInfo::GetPotionPopUp() const {
    // The host of the list decides: only when it is the potion popup can a hold be timed or a
    // potion fed.
    return dynamic_cast<NUiGamePopUpItemExp*>(m_pUiGame);
}

void NUiScrollCharInfo::OnSlotBtnExp(int heroId) {
    // The release that ends a hold feeds nothing more.
    if (!StopFeeding() && FeedPotion(heroId)) g_pNIgaWorks->ReportStep("Use ExpUp Item");
}

void NUiScrollCharInfo::OnSlotBtnDownTime(const stUiCharSlot& slot) {
    if (slot.m_nCharNID <= 0) return;
    // Stored before the timer starts, because the tick has no slot to read and feeds whichever
    // hero is noted here.
    m_nHoldCharNID = slot.m_nCharNID;
    if (auto* popUp = GetPotionPopUp()) popUp->schedule(&NUiGamePopUpItemExp::OnSlotBtnDownTimeTick, kFeedSeconds);
}

void NUiScrollCharInfo::OnSlotBtnDownTimeTick(float) {
    // The first refusal ends the hold, so the timer does not keep trying.
    if (!FeedPotion(m_nHoldCharNID)) StopFeeding();
}

bool NUiScrollCharInfo::StopFeeding() {
    auto* popUp = GetPotionPopUp();
    // False means that no timer was running, which OnSlotBtnExp takes as a plain tap.
    if (!popUp || !popUp->isScheduled(&NUiGamePopUpItemExp::OnSlotBtnDownTimeTick)) return false;
    popUp->unschedule(&NUiGamePopUpItemExp::OnSlotBtnDownTimeTick);
    return true;
}

bool NUiScrollCharInfo::FeedPotion(int heroId) {
    auto* popUp = GetPotionPopUp();
    bool levelUp = false;
    // The popup is tested before the potion is used, so nothing is spent in a list without it.
    // AddCharExpItem also tells through levelUp whether this potion raised the level.
    if (!popUp || !g_pNMyInfo->AddCharExpItem(heroId, g_pNLobby->GetSelectItemSID(), 1, &levelUp)) return false;
    ReUpdateList();
    popUp->UpdateItemCount();
    popUp->AddUseItemInfo(heroId, 1);

    // Looked up after the refresh above, which may have moved the hero to another slot. If no slot
    // shows the hero, both the effect and the sound are left out.
    if (NUiButton* button = levelUp ? GetBtnFromID(heroId) : nullptr) {
        const engine::Size size = button->getContentSize();
        // Half the size centres the effect on the button: 120 by 80 gives the point (60, 40).
        g_pNEffectMgr->CreateEffect("EF_lvup.nani", button, {size.width / 2, size.height / 2}, 0, nullptr);
        g_pNStage->PlayEffectSound("FX_levelup");
    }
    return true;
}
