/*
 * Shows a hero's card with equipment, model, stats, experience and pieces, and offers actions that
 * concern the hero's owner. SetOwner has to come before SetType and SetCharInfo: the buttons
 * depend on whether the owner is known, and a raid partner's title on the nickname. The taps go by
 * the kind stored in the player model and by the guild screen, not by the argument of SetType, so
 * the stored kind must match it. An action only opens a question that carries the owner's uid.
 */
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/HeroTables.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/guild/NUiGameGuild.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/HeroTexts.h"

namespace {

enum Tag {
    kCornerCloseButton = 1,
    kTitle = 10,
    kAuraPane = 59,
    kWingPane = 60,
    kModelPane = 61,
    kGradeIcon = 63,
    kBattlePower = 64,
    kExpBar = 72,
    kExpPercent = 73,
    kPieceBar = 77,
    kPieceCount = 78,
    kFirstButton = 152,
    kFirstCaption = 154,
    kSecondButton = 155,
    kSecondCaption = 157,
    kCloseButton = 158,
    kCloseCaption = 160,
};

enum Text {
    kOk = 13,
    kAskAddFriend = 919,
    kAddFriend = 945,
    kMakeMaster = 1028,
    kExpelMember = 1029,
    kAccept = 1036,
    kRefuse = 1037,
    kAskAccept = 1054,
    kAskRefuse = 1055,
    kAskMakeMaster = 1056,
    kAskExpelMember = 1057,
    kExpulsionWarning = 1834,
    kExpelFromRaid = 1890,
    kOnlyHostExpels = 1914,
    kAskExpelFromRaid = 1917,
};

constexpr StatSheet::Layout kStatSheet{
    .firstName = 81, .figureBlock = 12, .bottomBlock = 66, .background = 68, .button = 151};

constexpr stUiEquipSlot::Tags kFirstEquipSlot{
    .button = 13, .caption = 15, .icon = 16, .grade = 18, .enhanceBackground = 19, .enhanceLevel = 20, .count = 21};
// Each further slot has its tags 9 higher, so the button of slot 2 is 13 + 2 * 9 = 31.
constexpr int kEquipTagStep = 9;

// May be null, and callers test for it; OnBanishOrJoinNoUp also uses that to tell a guild member
// from a raid partner.
const NUiGameGuild* GuildScreen() {
    return g_pNLobby->GetLobbyMgr()->getUiGameGuild();
}

HeroCardKind StoredKind() {
    return g_pNMyInfo->m_nCharInfoPopUpType;
}

// For these two kinds the title carries the owner's nickname in place of the hero's name.
bool ShowsRaidPartner() {
    return StoredKind() == HeroCardKind::RaidRoomMember || StoredKind() == HeroCardKind::RaidPartyMember;
}

}  // namespace

void NUiGamePopUpCharInfo::CustomizeByType() {
    m_StatSheet.Bind(*this, kStatSheet);
    BindTap(m_StatSheet.GetButton(), &NUiGamePopUpCharInfo::OnStatusExpandUp);
    m_UiTextBattlePower = FindText(kBattlePower);
}

void NUiGamePopUpCharInfo::Clear() {
    // The model was created on this popup's panes, so it is cleared before the base clears the
    // rest.
    m_Model.Clear();
    NUiGamePopUpBase::Clear();
}

void NUiGamePopUpCharInfo::SetOwner(int uid, const std::string& nickName) {
    m_nOwnerUID = uid;
    m_strOwnerNickName = nickName;
}

void NUiGamePopUpCharInfo::SetType(HeroCardKind kind) {
    NUiButton* cornerClose = BindTap(kCornerCloseButton, &NUiGamePopUpCharInfo::OnCloseUp);
    BindTap(kCloseButton, &NUiGamePopUpCharInfo::OnCloseUp);
    const NUiButton* first = BindTap(kFirstButton, &NUiGamePopUpCharInfo::OnEntrustOrJoinOkUp);
    const NUiButton* second = BindTap(kSecondButton, &NUiGamePopUpCharInfo::OnBanishOrJoinNoUp);
    if (!cornerClose || !first || !second) return;

    SetCaptions({{kCloseCaption, kOk}});
    switch (kind) {
        case HeroCardKind::OtherPlayer:
        // A friend request is offered only when the owner is neither the player nor a friend
        // already.
        case HeroCardKind::RaidRoomMember: ArrangeButtons(!IsOwnerKnown(), false); break;
        // Here the three buttons keep the places and visibility that the layout gives them; only
        // the captions change.
        case HeroCardKind::ManagedGuildMember: SetGuildCaptions(); break;
        case HeroCardKind::ShopPreview: ArrangeButtons(false, false); break;
        // Expulsion is offered to the host alone, so a host looking at a stranger gets all three
        // buttons.
        case HeroCardKind::RaidPartyMember: ArrangeButtons(!IsOwnerKnown(), g_pNRaidInfo->m_bHost); break;
        // Other kinds return before the Hide below, so they keep the corner close button and the
        // layout's own button arrangement.
        default: return;
    }
    Hide(cornerClose);
}

// A friend, or the player.
bool NUiGamePopUpCharInfo::IsOwnerKnown() const {
    // The player counts as known so that nobody is offered friendship with themselves.
    return m_nOwnerUID == g_pNMyInfo->m_nUID || g_pNMyInfo->GetGameFriendInfoUID(m_nOwnerUID);
}

// The second button is the middle one of three. A button on its own takes that place, and a pair the outer two.
void NUiGamePopUpCharInfo::ArrangeButtons(bool offerFriendship, bool offerExpulsion) {
    // The moves below copy the positions that the buttons have at that moment, so they count on
    // the places given by the layout.
    NUiButton* first = FindButton(kFirstButton);
    NUiButton* second = FindButton(kSecondButton);
    NUiButton* close = FindButton(kCloseButton);
    Show(first, offerFriendship);
    Show(second, offerExpulsion);
    Show(close);
    if (offerFriendship) SetCaptions({{kFirstCaption, kAddFriend}});
    if (offerExpulsion) SetCaptions({{kSecondCaption, kExpelFromRaid}});

    // With the first button shown, the layout already fits: first and close are the outer pair,
    // and the second, if shown, stands between them.
    if (offerFriendship) return;
    if (offerExpulsion) {
        // The expel button takes the hidden first button's place and forms the outer pair with
        // close.
        SetPosition(second, GetPosition(first));
    } else {
        // Close is alone, so it moves to the middle.
        SetPosition(close, GetPosition(second));
    }
}

// The same two buttons serve members and applicants. The guild screen's mode picks the captions
// here and the questions in the tap handlers, so the three must branch alike.
void NUiGamePopUpCharInfo::SetGuildCaptions() {
    const NUiGameGuild* guild = GuildScreen();
    if (!guild) return;
    if (guild->IsManagingMembers()) {
        SetCaptions({{kFirstCaption, kMakeMaster}, {kSecondCaption, kExpelMember}});
    } else {
        SetCaptions({{kFirstCaption, kAccept}, {kSecondCaption, kRefuse}});
    }
}

void NUiGamePopUpCharInfo::SetCharInfo(const stCharInfo* hero, const Potions* /*potions*/) {
    // Without a hero, or with an id that the hero table lacks, the card stays as it was.
    if (!hero || hero->nID < 0 || !g_pNTblHero->GetRecord(hero->nID)) return;

    SetText(FindText(kTitle), HeroTitleText(*hero, ShowsRaidPartner() ? m_strOwnerNickName : HeroName(hero->nID)));
    ShowEquipment(*hero);
    ShowModel(*hero);
    NUiHelper::SetGradeIcon({Find(kGradeIcon)}, hero->nGrade);
    m_StatSheet.ShowHero(*hero);
    ShowHeroExp(Find<NUiProgressBar>(kExpBar), FindText(kExpPercent), *hero);
    ShowPieces(*hero);
    SetText(m_UiTextBattlePower, BattlePowerText(NHelper::GetBattlePower(*hero)));
}

void NUiGamePopUpCharInfo::ShowEquipment(const stCharInfo& hero) {
    for (int index = 0; index < kEquipSlotCount; ++index) {
        stUiEquipSlot slot;
        slot.Bind(Shifted(index * kEquipTagStep), kFirstEquipSlot);
        NUiHelper::SetEquipItemWithEnLevel(slot, &hero.EquipItem[static_cast<EquipSlot>(index)], true);
    }
}

void NUiGamePopUpCharInfo::ShowModel(const stCharInfo& hero) {
    // The model comes first, since the weapon and the wings are put on it.
    m_Model.Create(Find(kModelPane), hero.nID);
    m_Model.WearWeapon(hero);
    m_Model.WearWings(hero, Find(kWingPane));
    PlayAnimation(Find(kAuraPane), "EF_Enchant_Hero.nani", NHelper::GetHeroEnhanceShadowMot(hero.nPlus));
}

void NUiGamePopUpCharInfo::ShowPieces(const stCharInfo& hero) {
    ShowHeroPieces(Find<NUiProgressBar>(kPieceBar), FindText(kPieceCount), hero);
}

void NUiGamePopUpCharInfo::OnCloseUp() {
    Close();
}

void NUiGamePopUpCharInfo::OnStatusExpandUp() {
    m_StatSheet.Toggle();
    // Read after the toggle, so the glow goes off as the sheet expands and comes back as it folds.
    m_Model.ShowWeaponGlow(!m_StatSheet.IsExpanded());
}

void NUiGamePopUpCharInfo::OnEntrustOrJoinOkUp() {
    if (StoredKind() == HeroCardKind::OtherPlayer || ShowsRaidPartner()) {
        // Asked again at the tap, because the owner may have become a friend since SetType
        // arranged the buttons.
        if (!IsOwnerKnown()) AskAboutOwner(ePOPUP_TYPE::AskAddFriend, kAskAddFriend);
        return;
    }
    // The remaining kinds are taken as coming from the guild screen; without one the tap does
    // nothing.
    const NUiGameGuild* guild = GuildScreen();
    if (!guild) return;
    if (guild->IsManagingMembers()) {
        AskAboutOwner(ePOPUP_TYPE::AskChangeGuildMaster, kAskMakeMaster);
    } else {
        AskAboutOwner(ePOPUP_TYPE::AskAcceptGuildMember, kAskAccept);
    }
}

void NUiGamePopUpCharInfo::OnBanishOrJoinNoUp() {
    // The guild screen is looked at before the stored kind, so the raid branch is reached only
    // when there is no guild screen.
    if (const NUiGameGuild* guild = GuildScreen()) {
        if (!guild->IsManagingMembers()) return AskAboutOwner(ePOPUP_TYPE::AskRefuseGuildMember, kAskRefuse);
        // Expelling a member needs more than AskAboutOwner offers: the warning follows the
        // question after an empty line.
        const std::string question = GameText(kAskExpelMember, m_strOwnerNickName);
        AskToConfirm(ePOPUP_TYPE::AskKickGuildMember, nullptr, question + "\n\n" + GameText(kExpulsionWarning),
                     m_nOwnerUID);
    } else if (StoredKind() == HeroCardKind::RaidPartyMember) {
        // SetType shows the button to the host only, but the flag is read again here, as it may
        // have changed while the card was open.
        if (!g_pNRaidInfo->m_bHost) return ShowMessage(kOnlyHostExpels);
        AskToConfirm(ePOPUP_TYPE::AskKickRaidMember, kNoticeTitle, GameText(kAskExpelFromRaid, m_strOwnerNickName),
                     m_nOwnerUID);
    }
}

// Puts the nickname into the question and sends the uid along, so that the answer can be tied to
// this owner. The card itself is not closed here.
void NUiGamePopUpCharInfo::AskAboutOwner(ePOPUP_TYPE question, int stringId) const {
    AskToConfirm(question, nullptr, GameText(stringId, m_strOwnerNickName), m_nOwnerUID);
}
