/*
 * Loads, shows and edits the team in the popup's slots. Where the team lives depends on the ready
 * type: the battle party or a defence line-up in NMyInfo, the guild party, the lent mercenary, or
 * m_CaveParty in the popup itself. LoadParty prepares that place and keeps a copy of what closing
 * may have to restore; GetMember reads from it, RemoveMember takes a hero out, and UpdateParty
 * redraws everything from it. Edits to a defence team or the mercenary act on the live data at
 * once, which is why RestoreUnconfirmed has to write the copy back.
 */
#include "core/NGameConfig.h"
#include "engine/actions/Actions.h"
#include "state/NGuildInfo.h"
#include "state/Screens.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/LineUps.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/PartySets.h"

namespace {

using Ready = NUiGamePopUpReady::eREADY_TYPE;

// Of the first slot.
constexpr stCharSlotUi::Tags kSlot = {.button = 114, .background = 115, .portrait = 116, .grade = 120, .level = 118};
enum Tag { kEmptyCaption = 121, kLock = 122, kBuffMark = 123, kFirstBadge = 124, kSecondBadge = 125 };
// The slots repeat the same widgets 13 tags apart: the third slot's button is 114 + 2 * 13 = 140.
constexpr int kSlotTagStep = 13;

enum Text { kHero = 25 };

constexpr float kPopScale = 1.1f;
constexpr float kPopSeconds = 0.1f;

// For these types UpdateParty leaves the set markers hidden.
constexpr Ready kWithoutPartyBuffs[] = {Ready::Cave, Ready::Mercenary, Ready::RaidQuickJoin, Ready::RaidCreateRoom,
                                        Ready::RaidEnterRoom};

// The guild party stores player uids, so a slot is resolved in two steps, from slot to uid and
// from uid to that player's mercenary. Null when no mercenary is found.
const stCharInfo* GetGuildPartyMember(int slot) {
    const stGuildMercenaryList* mercenary =
        g_pNGuildInfo->GetMercenaryListUID(g_pNGuildInfo->GetPartyMemberUIDIdx(slot));
    return mercenary ? &mercenary->CharInfo : nullptr;
}

// The player's own mercenary always leads a guild battle.
void EnlistOwnMercenary() {
    // UpdateParty comes here on each redraw, so both additions are checked first to avoid
    // enlisting twice. The uid goes to the guild party and the hero's id to the battle party; the
    // two lists have to stay in step, as RemoveMember deletes the same index from both.
    if (!g_pNGuildInfo->GetPartyUID(g_pNMyInfo->m_nUID)) g_pNGuildInfo->AddPartyUID(g_pNMyInfo->m_nUID);
    const stCharInfo* leader = GetGuildPartyMember(0);
    if (leader && !g_pNMyInfo->GetIsPartyMemberFromID(leader->nID)) g_pNMyInfo->AddPartyNID(leader->nID);
}

}  // namespace

void NUiGamePopUpReady::BindPartySlots() {
    // Binds the slots beyond the current limit as well, since the ready type is not known yet;
    // UpdateParty shows those as locked.
    for (int index = 0; index < SizeOf(m_PartySlots); ++index) {
        const WidgetScope widgets = Shifted(index * kSlotTagStep);
        stUiParySelect& slot = m_PartySlots[index];
        slot.m_CharSlot.Bind(widgets, kSlot);
        slot.m_UiTextEmpty = widgets.FindText(kEmptyCaption);
        slot.m_UiPaneLock = widgets.Find(kLock);
        slot.m_UiPaneSet = widgets.Find(kBuffMark);
        slot.m_UiPaneSetBadge = {widgets.Find(kFirstBadge), widgets.Find(kSecondBadge)};
        SetText(slot.m_UiTextEmpty, FormatText("%s%d", GameText(kHero), index + 1));
        BindTap(slot.m_CharSlot.m_UiBtn, &NUiGamePopUpReady::OnPartyCharUp, index);
    }
}

const stLineUp* NUiGamePopUpReady::GetDefenceTeam() const {
    switch (m_eReadyType) {
        case Ready::ArenaDefense: return &kArenaDefence;
        case Ready::CityDefense: return &kCityDefence;
        case Ready::DayPvPDefense: return &kDayPvPDefence;
        default: return nullptr;
    }
}

// Invade shares the party remembered for World, both when loading and after a change.
bool NUiGamePopUpReady::UsesWorldParty() const {
    return m_eReadyType == Ready::World || m_eReadyType == Ready::Invade;
}

void NUiGamePopUpReady::LoadParty() {
    NMyInfo& me = *g_pNMyInfo;
    // Both parties are emptied first, so types without a branch below, such as Arena or
    // WeekBattle, start with no heroes.
    me.ClearPartyInfo();
    g_pNGuildInfo->ClearPartyInfo();
    m_bUnconfirmed = true;

    if (UsesWorldParty()) {
        for (int slot = 0; slot < std::min(GetMaxPartyCount(), kPartySize); ++slot) {
            // The settings belong to the device, and may remember another account's heroes.
            const int heroId = g_pNGameConfig->GetWorldBattleParty(slot);
            if (!me.GetIsPieceHero(heroId)) me.AddPartyNID(heroId);
        }
    } else if (m_eReadyType == Ready::HellGate && me.m_nHellGateLevel == HellGateLevel::Hell) {
        for (int slot = 0; slot < me.GetHellPartyCount(); ++slot) me.SetPartyNID(slot, me.GetHellPartyID(slot));
    } else if (const stLineUp* team = GetDefenceTeam()) {
        // Only copies the defenders; the line-up itself stays in place and is what the popup
        // edits. std::invoke takes the object by reference here and by pointer elsewhere, with the
        // same effect.
        for (int slot = 0; slot < kPartySize; ++slot) m_SavedDefenders[slot] = std::invoke(team->at, me, slot);
    } else if (m_eReadyType == Ready::Cave && !g_pNScript->GetIsPlayScript()) {
        const NUiGameCave* caves = screens::Switchboard().getUiGameCave();
        const auto* saved = caves ? g_pNGameConfig->GetSaveCaveParty(caves->GetSelectCaveID()) : nullptr;
        // With nothing saved for this cave, all slots become 0, which means free.
        m_CaveParty = saved ? saved->nHID : Team{};
    } else if (m_eReadyType == Ready::Mercenary) {
        if (const stCharInfo* lent = g_pNGuildInfo->GetMyMercenaryInfo()) m_nSavedMercenary = lent->nID;
    }
}

void NUiGamePopUpReady::RestoreUnconfirmed() {
    if (!m_bUnconfirmed) return;
    if (const stLineUp* team = GetDefenceTeam()) {
        for (int slot = 0; slot < kPartySize; ++slot) std::invoke(team->set, g_pNMyInfo, slot, m_SavedDefenders[slot]);
    } else if (m_eReadyType == Ready::Mercenary) {
        // Cleared first, so that a hero chosen in the meantime does not stay lent when there was
        // no mercenary before.
        g_pNGuildInfo->ClearMyMercenaryInfo();
        if (const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(m_nSavedMercenary))
            g_pNGuildInfo->SetMyMercenaryInfo(*hero);
    }
}

const stCharInfo* NUiGamePopUpReady::GetMember(int slot) const {
    if (m_eReadyType == Ready::Mercenary) return g_pNGuildInfo->GetMyMercenaryInfo();
    if (m_eReadyType == Ready::GuildBattle) return GetGuildPartyMember(slot);
    // m_CaveParty is shorter than the row of slots; an index past its end reads as 0, a free slot.
    if (m_eReadyType == Ready::Cave) return g_pNMyInfo->GetCharInfoNID(AtOr(m_CaveParty, slot, 0));
    const stLineUp* defence = GetDefenceTeam();
    return g_pNMyInfo->GetCharInfoNID(std::invoke((defence ? *defence : kBattleParty).at, g_pNMyInfo, slot));
}

void NUiGamePopUpReady::UpdateParty() {
    // Must precede the drawing, because slot 0 of a guild battle is read from what this enlists.
    if (m_eReadyType == Ready::GuildBattle) EnlistOwnMercenary();
    if (m_UiScrollChar) m_UiScrollChar->ReUpdateList();

    Members members{};
    for (int index = 0; index < SizeOf(m_PartySlots); ++index) {
        const stUiParySelect& slot = m_PartySlots[index];
        const stCharSlotUi& face = slot.m_CharSlot;
        const bool open = index < GetMaxPartyCount();
        // A slot past the limit stays null in members too, so it adds nothing to the party buffs.
        const stCharInfo* hero = members[index] = open ? GetMember(index) : nullptr;

        // A portrait still hidden means that the slot was empty until now, so only a newly added
        // hero pops from 1.1 back to 1. The test has to run before SetCharSlot below changes the
        // portrait.
        if (hero && face.m_UiBtn && !IsVisible(face.m_UiPaneCharImg)) {
            face.m_UiBtn->setScale(kPopScale);
            face.m_UiBtn->runAction(engine::act::ScaleTo(kPopSeconds, 1));
        }
        hero ? NUiHelper::SetCharSlot(face, hero->nID, hero->nGrade, hero->nLevel)
             : NUiHelper::SetCharSlot(face, 0, kPieceOnlyGrade, 0);
        Show(face.m_UiTextLevel, hero != nullptr);
        Show(slot.m_UiTextEmpty, open && !hero);
        Show(slot.m_UiPaneLock, !open);
        // Hidden on each redraw, so a set that has just been broken leaves no marker;
        // ShowPartyBuffs brings back those that apply.
        Hide({slot.m_UiPaneSet, slot.m_UiPaneSetBadge[0], slot.m_UiPaneSetBadge[1]});
    }
    if (!Contains(kWithoutPartyBuffs, m_eReadyType)) ShowPartyBuffs(members);
}

void NUiGamePopUpReady::ShowPartyBuffs(const Members& members) {
    std::array<stCharMiniInfo, kGuildPartySize> team{};
    for (int slot = 0; slot < SizeOf(members); ++slot) {
        // Level comes before grade here, the reverse of the order SetCharSlot takes. Empty slots
        // keep zeroed entries.
        if (const stCharInfo* hero = members[slot]) team[slot] = {hero->nID, hero->nLevel, hero->nGrade};
    }
    const PartySets sets = FindPartySets(team);
    for (int index = 0; index < SizeOf(m_PartySlots); ++index) {
        const stUiParySelect& slot = m_PartySlots[index];
        // Before a battle only the five sets with a colour of their own are marked.
        ShowSetMarkers(slot.m_UiPaneSet, slot.m_UiPaneSetBadge[0], slot.m_UiPaneSetBadge[1], team[index].nID, sets,
                       std::nullopt);
    }
}

void NUiGamePopUpReady::OnPartyCharUp(int slot) {
    // A refused removal ends here, with no redraw and nothing remembered.
    if (!RemoveMember(slot)) return;
    UpdateParty();
    if (UsesWorldParty()) RememberWorldParty();
}

bool NUiGamePopUpReady::RemoveMember(int slot) {
    switch (m_eReadyType) {
        // A tap on a slot past the cave party gives 0, which DelCaveTempMember rejects.
        case Ready::Cave: return DelCaveTempMember(AtOr(m_CaveParty, slot, 0));
        case Ready::Mercenary:
            if (slot >= GetMaxPartyCount()) return false;
            g_pNGuildInfo->ClearMyMercenaryInfo();
            return true;
        case Ready::GuildBattle:
            // Slot 0 belongs to the player's own mercenary and cannot be emptied. The guild list
            // is touched only if the battle party gave up the same index.
            return slot > 0 && g_pNMyInfo->DeletePartyNIDFromIdx(slot) && g_pNGuildInfo->DeletePartyIdx(slot);
        default: {
            const stLineUp* defence = GetDefenceTeam();
            // The line-ups hold kPartySize heroes, so the extra guild slot is refused before the
            // call.
            return slot < kPartySize && std::invoke((defence ? *defence : kBattleParty).removeAt, g_pNMyInfo, slot);
        }
    }
}

bool NUiGamePopUpReady::AddCaveTempMember(int heroId) {
    // Takes the first free slot, and returns false when there is none.
    int* free = FindIf(m_CaveParty, [](int member) { return member <= 0; });
    if (free) *free = heroId;
    return free != nullptr;
}

bool NUiGamePopUpReady::DelCaveTempMember(int heroId) {
    if (!GetIsCaveTempMember(heroId)) return false;
    // Leaves a gap instead of moving the others up: {7, 9, 4, 2} without 9 becomes {7, 0, 4, 2},
    // and the next hero added fills that gap.
    std::ranges::replace(m_CaveParty, heroId, 0);
    return true;
}

bool NUiGamePopUpReady::GetIsCaveTempMember(int heroId) const {
    // The test for a positive id keeps 0, the mark of a free slot, from passing as a member.
    return heroId > 0 && Contains(m_CaveParty, heroId);
}

int NUiGamePopUpReady::GetCaveTempMemberCount() const {
    return CountIf(m_CaveParty, [](int member) { return member > 0; });
}
