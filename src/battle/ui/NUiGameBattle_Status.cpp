/*
 * Shows the state of the leader, the other party members and the enemy team: portraits, names, HP,
 * SP, and the host, ready and death marks. FindMember turns a party position into one common
 * record, whether it comes from a raid room or from the player's own heroes, and InitStatus draws
 * the positions from these records. Position 0 is the leader and position n is slot n - 1. Later
 * HP and SP changes arrive with a key, which FindPosition turns back into a position. The widgets
 * have to be bound before the party is drawn.
 */
#include <utility>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/PartySets.h"

namespace {

enum LeaderTag {
    kLeaderInfo = 2,
    kLeaderHpBar = 5,
    kLeaderHpText = 7,
    kLeaderSpBar = 10,
    kLeaderSpText = 12,
    kLeaderName = 15,
    kLeaderFaceBackground = 16,
    kLeaderReadyEdge = 18,
    kLeaderFace = 19,
    kLeaderHostMark = 20,
    kLeaderSets = 125,
};

// Of the first slot.
enum MemberTag {
    kMemberButton = 22,
    kMemberFaceBackground = 23,
    kMemberFace = 26,
    kMemberName = 28,
    kMemberLevel = 29,
    kMemberReadyEdge = 30,
    kMemberHpBar = 32,
    kMemberSpBar = 34,
    kMemberSets = 35,
    kMemberReadyMark = 39,
    kMemberHostMark = 40,
    kFirstMemberDieMark = 117,
};
// The second slot has its button at 22 + 19 = 41. The death marks lie outside this pattern, one
// tag apart from 117 on.
constexpr int kMemberTagStep = 19;

enum EnemyTag {
    kEnemyPanel = 174,
    kEnemySlot = 175,
    kEnemyFaceBackground = 176,
    kEnemyFace = 179,
    kEnemyHpBar = 181,
    kEnemySets = 182,
    kFirstEnemyDieMark = 230,
};
// The second enemy has its face at 179 + 11 = 190, while its death mark is simply the next tag,
// 231.
constexpr int kEnemyTagStep = 11;

enum Frame { kHostFrame = 206, kReadyFrame = 310 };

constexpr int kLeaderPosition = 0;
constexpr int kNobody = -1;
constexpr float kDieMarkStartScale = 1.2f;
constexpr float kDieMarkSeconds = 0.2f;

// The room lists its members in any order, but the player always leads the panel; the others follow in the room's
// order.
const stRaidPartyInfo* GetRaidMember(int position) {
    const int self = g_pNMyInfo->m_nUID;
    if (position == kLeaderPosition) return g_pNRaidInfo->GetRaidPartyInfoUID(self);
    int others = kLeaderPosition;
    for (const stRaidPartyInfo& member : g_pNRaidInfo->m_vecRaidPartyInfo) {
        // The player is skipped without being counted. If the room lists 7, the player and 9, then
        // position 1 is 7 and position 2 is 9.
        if (member.HeroInfo.nUID != self && ++others == position) return &member;
    }
    return nullptr;
}

void ShowRaidMemberCard(int uid) {
    const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(uid);
    if (!member) return;
    g_pNMyInfo->m_nCharInfoPopUpType = HeroCardKind::RaidPartyMember;
    auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCharInfo>();
    if (!card) return;

    stCharInfo hero;
    NHelper::ConvertHeroInfoToCharInfo(member->HeroInfo, hero, 0, 0);
    card->SetOwner(uid, member->HeroInfo.GetNickName());
    card->SetType(HeroCardKind::RaidPartyMember);
    card->SetCharInfo(&hero, nullptr);
}

}  // namespace

// One position of the party, in the same form for every mode. Left at its defaults it stands for
// an empty position, which the drawing methods recognise by the negative hero ID.
struct NUiGameBattle::stMember {
    int heroId = kNobody;
    int grade = 0;
    int level = 0;
    // What `SetHp` knows the member by.
    int key = 0;
    // Null while the member has no character on the stage, even if the member itself is known.
    const NObject_Character* character = nullptr;
    // Null outside a raid.
    const stRaidPartyInfo* raid = nullptr;
};

void NUiGameBattle::stUiStausBar::Set(int value, int maximum) const {
    // The bar gets the share and the text the plain numbers: 70 of 200 gives 0.35 and 70/200.
    SetRate(m_UiBar, SafeRate(value, maximum));
    SetText(m_UiText, FormatText("%d/%d", value, maximum));
}

// The two icons follow their pane's tag.
void NUiGameBattle::stPortrait::Bind(const WidgetScope& widgets, int faceTag, int backgroundTag, int setsTag) {
    m_UiPaneFace = widgets.Find(faceTag);
    m_UiPaneFaceBg = widgets.Find(backgroundTag);
    m_UiPaneSet = widgets.Find(setsTag);
    // With the leader's sets at 125, the icons are 126 and 127.
    m_UiPaneSetIcon = {widgets.Find(setsTag + 1), widgets.Find(setsTag + 2)};
}

void NUiGameBattle::stPortrait::ShowHero(int heroId, int grade, const SetMembers& sets) const {
    // Without a hero the old face stays in place, as the callers hide the empty slot around it.
    // The set markers are still brought up to date.
    if (heroId >= 0) NUiHelper::SetCharImg(m_UiPaneFace, heroId, m_UiPaneFaceBg, grade);
    ShowSetMarkers(m_UiPaneSet, m_UiPaneSetIcon[0], m_UiPaneSetIcon[1], heroId,
                   ModeIs(eGAME_MODE::Raid) ? PartySets() : sets);
}

void NUiGameBattle::BindLeader() {
    m_UiPaneInfo = Find(kLeaderInfo);
    m_HpBar = {FindText(kLeaderHpText), Find<NUiProgressBar>(kLeaderHpBar)};
    m_SpBar = {FindText(kLeaderSpText), Find<NUiProgressBar>(kLeaderSpBar)};
    m_UiTextName = FindText(kLeaderName);
    // The leader's tags are used as they stand, so the screen itself serves as the scope, without
    // a shift.
    m_Portrait.Bind(*this, kLeaderFace, kLeaderFaceBackground, kLeaderSets);
    m_UiPaneHost = Find(kLeaderHostMark);
    m_UiPaneReadyEdge = Find(kLeaderReadyEdge);
    Hide({m_UiPaneHost, m_UiPaneReadyEdge});
    Show(Find(kEnemyPanel), ModeHas(ModeTrait::StoredTeam));
}

void NUiGameBattle::BindPartySlots() {
    for (int index = 0; index < kPartySlotCount; ++index) {
        const WidgetScope widgets = Shifted(index * kMemberTagStep);
        stPartyMem& slot = m_PartyMem[index];
        // The index handed to the tap is the slot's, one less than the party position.
        slot.m_UiBtn = widgets.BindTap(kMemberButton, &NUiGameBattle::OnPartyMember, index);
        slot.m_Portrait.Bind(widgets, kMemberFace, kMemberFaceBackground, kMemberSets);
        slot.m_UiBarHp = widgets.Find<NUiProgressBar>(kMemberHpBar);
        slot.m_UiBarSp = widgets.Find<NUiProgressBar>(kMemberSpBar);
        slot.m_UiTextName = widgets.FindText(kMemberName);
        slot.m_UiTextLevel = widgets.FindText(kMemberLevel);
        slot.m_UiPaneDie = Find(kFirstMemberDieMark + index);
        slot.m_UiPaneHost = widgets.Find(kMemberHostMark);
        slot.m_UiPaneReadyEdge = widgets.Find(kMemberReadyEdge);
        slot.m_UiPaneReady = widgets.Find(kMemberReadyMark);
        Hide({slot.m_UiPaneDie, slot.m_UiPaneHost, slot.m_UiPaneReadyEdge, slot.m_UiPaneReady});
    }
}

// Returns the empty record when nobody stands at the position. The key is the user's UID in a raid
// and the hero's ID elsewhere, and FindPosition has to read it in the same way.
NUiGameBattle::stMember NUiGameBattle::FindMember(int position) {
    if (ModeIs(eGAME_MODE::Raid)) {
        const stRaidPartyInfo* member = GetRaidMember(position);
        if (!member) return {};
        const stHeroInfo& hero = member->HeroInfo;
        return {hero.nID, hero.nGrade, hero.nLevel, hero.nUID, g_pNCharMgr->GetFindUIDChar(hero.nUID), member};
    }
    const stCharInfo* hero = NCharMgr::GetPartyHero(position);
    if (!hero) return {};
    return {hero->nID, hero->nGrade, hero->nLevel, hero->nID, g_pNCharMgr->GetFindNIDChar(hero->nID), nullptr};
}

void NUiGameBattle::InitStatus() {
    for (int position = 0; position < kRaidPartySize; ++position) {
        const stMember member = FindMember(position);
        // Position 0 asks for index -1 and gets null, which marks the leader below.
        stPartyMem* slot = AtOrNull(m_PartyMem, position - 1);
        // The UID has to be stored before SetHp and SetSp, which find a raid member's slot by it.
        // Setting 0 also clears the UID of a member who has left.
        if (slot) slot->m_nUID = member.raid ? member.key : 0;

        if (const NObject_Character* fighter = member.character) {
            const HpState state = NHelper::GetHpState(fighter->GetCurHp(), fighter->GetMaxHp());
            SetHp(fighter->GetCurHp(), fighter->GetMaxHp(), member.key, state);
            SetSp(fighter->GetCurSp(), fighter->GetMaxSp(), member.key);
        }
        // Drawn after SetHp on purpose: MarkDead does nothing once the death mark is visible. If
        // ShowPartyMember had shown the mark first, a fallen member's button would be neither
        // greyed out nor disabled.
        if (slot) {
            ShowPartyMember(*slot, member);
        } else {
            ShowLeader(member);
        }
    }
}

void NUiGameBattle::ShowLeader(const stMember& member) {
    m_Portrait.ShowHero(member.heroId, member.grade, m_mapPartySetBuff);
    // An empty position keeps the last name and marks.
    if (member.heroId < 0) return;
    // In a raid the leader's panel names the player, elsewhere the hero.
    const std::string name = member.raid ? g_pNMyInfo->m_strNickName : HeroName(member.heroId);
    SetText(m_UiTextName, FormatText("%s %s", NHelper::GetLevelText(member.level), name));
    if (!member.raid) return;
    // One pane serves for both marks, so its picture has to be chosen before it is shown.
    SetFrame(m_UiPaneHost, member.raid->bHost ? kHostFrame : kReadyFrame);
    // A member who leaves redraws the party after the start too; the host keeps the mark that OffReadyUi gave it.
    Show(m_UiPaneHost, member.raid->bHost || (member.raid->bReady && IsRaidWaiting()));
}

void NUiGameBattle::ShowPartyMember(stPartyMem& slot, const stMember& member) {
    Show(slot.m_UiBtn, member.heroId > 0);
    slot.m_Portrait.ShowHero(member.heroId, member.grade, m_mapPartySetBuff);
    // The slot is unused, so a death mark left by an earlier member must not stay.
    if (member.heroId < 0) return Hide(slot.m_UiPaneDie);

    SetText(slot.m_UiTextName, member.raid ? member.raid->HeroInfo.GetNickName() : HeroName(member.heroId));
    SetText(slot.m_UiTextLevel, NHelper::GetLevelText(member.level));
    // Host and ready marks belong to raids. Outside them the death mark is left to SetHp.
    if (!member.raid) return;
    Show(slot.m_UiPaneHost, member.raid->bHost);
    Show({slot.m_UiPaneReady, slot.m_UiPaneReadyEdge}, member.raid->bReady && IsRaidWaiting());
    // In a raid a member also counts as fallen after leaving the battle, or when no character of
    // theirs is found.
    Show(slot.m_UiPaneDie, member.raid->bOut || !member.character || member.character->GetCurHp() < 1);
}

void NUiGameBattle::InitEnemyInfo() {
    SetMembers sets;
    // The set bonuses belong to the whole enemy team, so they are converted once and used for each
    // slot.
    NHelper::ConvertPartyBuff(g_pNCharMgr->GetEnemyPartySetBuff(), sets);
    for (int index = 0; index < kEnemySlotCount; ++index) {
        const WidgetScope widgets = Shifted(index * kEnemyTagStep);
        stEnemyMem& slot = m_EnemyMem[index];
        slot.m_UiPane = widgets.Find(kEnemySlot);
        slot.m_Portrait.Bind(widgets, kEnemyFace, kEnemyFaceBackground, kEnemySets);
        slot.m_UiBarHp = widgets.Find<NUiProgressBar>(kEnemyHpBar);
        slot.m_UiPaneDie = Find(kFirstEnemyDieMark + index);

        const stHeroInfo* hero = g_pNMyInfo->GetEnemyHeroInfoIdx(index);
        Show(slot.m_UiPane, hero != nullptr);
        Hide(slot.m_UiPaneDie);
        // An empty slot is passed as nobody, which leaves its hidden face alone.
        slot.m_Portrait.ShowHero(hero ? hero->nID : kNobody, hero ? hero->nGrade : 0, sets);
    }
}

// Turns the key that SetHp and SetSp receive into a party position, with 0 for the leader. A raid
// key that matches nobody gives -1.
int NUiGameBattle::FindPosition(int key) const {
    if (!ModeIs(eGAME_MODE::Raid)) return g_pNMyInfo->GetPartyIdxFromID(key);
    if (key == g_pNMyInfo->m_nUID) return kLeaderPosition;
    const int slot = IndexBy(m_PartyMem, &stPartyMem::m_nUID, key);
    // The slots leave out the leader, so slot 0 is position 1.
    return slot < 0 ? kNobody : slot + 1;
}

void NUiGameBattle::SetHp(int hp, int maxHp, int key, HpState state) {
    const int position = FindPosition(key);
    if (position == kLeaderPosition) return SetLeaderHp(hp, maxHp, state);
    stPartyMem* slot = AtOrNull(m_PartyMem, position - 1);
    // An unknown key ends here too: its position of -1 asks for slot -2, which doesn't exist.
    if (!slot) return;

    SetRate(slot->m_UiBarHp, SafeRate(hp, maxHp));
    // A member already marked dead stays grey and still: its HP state no longer blinks the button.
    if (hp < 1) {
        MarkDead(slot->m_UiBtn, slot->m_UiPaneDie);
    } else if (state != slot->m_eHpState) {
        // Runs only when the state changes, so a series of hits within one state doesn't restart
        // the blinking. The exchange stores the new state and hands over the old one in a single
        // step.
        NUiHelper::UpdateHpStateAction(std::exchange(slot->m_eHpState, state), state, slot->m_UiBtn);
    }
}

void NUiGameBattle::SetLeaderHp(int hp, int maxHp, HpState state) {
    m_HpBar.Set(hp, maxHp);
    if (hp <= 0) {
        // The blinking runs as an action on this pane. It has to stop before the colour is reset,
        // or it would go on recolouring the pane.
        if (m_UiPaneInfo) m_UiPaneInfo->stopAllActions();
        SetColor(m_UiPaneInfo, engine::kWhite);
        // The pane is still now, so it must start blinking afresh for a next leader who is as low.
        m_eHpState = HpState::Healthy;
    } else if (state != m_eHpState) {
        NUiHelper::UpdateHpStateAction(std::exchange(m_eHpState, state), state, m_UiPaneInfo);
    }
}

void NUiGameBattle::SetSp(int sp, int maxSp, int key) {
    const int position = FindPosition(key);
    if (const stPartyMem* slot = AtOrNull(m_PartyMem, position - 1)) SetRate(slot->m_UiBarSp, SafeRate(sp, maxSp));
    if (position != kLeaderPosition) return;

    m_SpBar.Set(sp, maxSp);
    if (const NObject_Character* leader = g_pNCharMgr->getMainPlayer()) {
        // The SP decides which skills can be paid for, so the buttons are checked again with the
        // value just received.
        for (int index = 0; index < kHeroSkillCount; ++index) UpdateSkillUsable(index, *leader, sp);
    }
}

void NUiGameBattle::SetEnemyHp(int hp, int maxHp, int slot) {
    const stEnemyMem* enemy = AtOrNull(m_EnemyMem, slot);
    if (!enemy) return;
    SetRate(enemy->m_UiBarHp, SafeRate(hp, maxHp));
    // Enemies have no blinking for low HP; the bar and the death mark are their only signs.
    if (hp <= 0) MarkDead(enemy->m_UiPane, enemy->m_UiPaneDie);
}

void NUiGameBattle::MarkDead(NUiPane* slot, NUiPane* dieMark) {
    // The visible mark doubles as the note that this slot is already dead, so further updates at 0
    // HP don't replay the effect. Without a mark the slot isn't greyed out either.
    if (!dieMark || dieMark->isVisible()) return;
    // A member near death may still be blinking, and that action would overwrite the grey set
    // below.
    if (slot) slot->stopAllActions();
    SetEnabled(slot, false);
    SetRestingColor(slot, kGreyedOut);
    dieMark->setVisible(true);
    // The mark starts a fifth too large and shrinks to its normal size in 0.2 seconds, as if
    // stamped on.
    dieMark->setScale(kDieMarkStartScale);
    dieMark->runAction(engine::act::ScaleTo(kDieMarkSeconds, 1));
}

NUiButton* NUiGameBattle::GetPartySlotBtn(int slot) const {
    // Two limits apply: the largest party without its leader, and the slots that exist. A party of
    // three allows slots 0 and 1.
    const stPartyMem* member = slot < NHelper::GetMaxPartyCount() - 1 ? AtOrNull(m_PartyMem, slot) : nullptr;
    return member ? member->m_UiBtn.get() : nullptr;
}

void NUiGameBattle::OnPartyMember(int slot) {
    if (!GetPartySlotBtn(slot)) return;
    if (ModeIs(eGAME_MODE::Raid)) {
        // In a raid a tap only opens the member's card, and only in the waiting room. Once the
        // battle runs it does nothing, as each player keeps their own hero.
        if (IsRaidWaiting()) ShowRaidMemberCard(m_PartyMem[slot].m_nUID);
        return;
    }
    const int position = slot + 1;
    const NObject_Character* hero = FindMember(position).character;
    // Outside a raid the tapped hero takes the lead: slot 0 swaps positions 0 and 1. A fallen
    // hero, or one without a character on the stage, can't be chosen.
    if (hero && !hero->IsDie()) g_pNMyInfo->SwapParyIdx(kLeaderPosition, position);
}
