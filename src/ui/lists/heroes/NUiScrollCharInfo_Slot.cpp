/*
 * Fills one cell of the hero list from a hero record. SetItemInfo clears a cell that has no hero;
 * otherwise it stores the hero's id in the slot, lets ShowMercenary or ShowOwnHero set the name
 * and button, and then adds portrait tint, selection frame, bar, class and sort value. The list
 * type in m_eScrollUiType steers nearly every step. The order matters, because IsSelected reads
 * ids that earlier steps wrote into the slot, and ShowBar may overrule the button state.
 */
#include <cstdint>

#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/HeroTables.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/HeroTexts.h"

namespace {

using engine::Color3;
using engine::kWhite;

// Ids in the game's text table. kFirstClass is a base to which the hero's class is added, so class
// 2 reads text 103.
enum Text { kLevel = 9, kAttack = 41, kHp = 43, kFirstClass = 101, kDefence = 657, kUsesLeft = 1719 };

constexpr Color3 kNameColor{250, 225, 128};
constexpr Color3 kMissingNameColor{119, 119, 119};
constexpr Color3 kMissingPortraitColor{77, 77, 77};
constexpr Color3 kUnavailableColor{166, 166, 166};
constexpr Color3 kUsedUpColor{120, 120, 120};
constexpr int kHpBarFrame = 130;

// The portrait is called directly here, so a slot without one has to be skipped. Colour and base
// colour are set together so that they agree.
void TintPortrait(const stUiCharSlot& slot, Color3 color) {
    if (NUiPane* portrait = slot.m_CharSlot.m_UiPaneCharImg) {
        portrait->setColor(color);
        portrait->SetColorBase(color, false);
    }
}

// Takes a fraction, not a percentage. The cast cuts off decimals: 0.25 reads 25%, while 1 HP of
// 400 gives 0.0025 and reads 0% although the hero is alive.
void ShowRate(const stUiCharSlot& slot, float rate) {
    SetText(slot.m_UiTextPiece, FormatText("%d%%", static_cast<std::int64_t>(rate * 100)));
    SetRate(slot.m_UiBarPiece, rate);
}

void ShowExp(const stUiCharSlot& slot, const stCharInfo& hero) {
    // No hero rises above the player.
    if (hero.nLevel >= g_pNMyInfo->m_nUserLevel) {
        SetText(slot.m_UiTextPiece, "MAX");
        SetRate(slot.m_UiBarPiece, 1);
        return;
    }
    // As on the hero card, a level without a chart row needs 100: a need of 1 would read thousands of percent.
    ShowHeroExp(slot.m_UiBarPiece, slot.m_UiTextPiece, hero);
}

// The hell difficulty carries wounds over from floor to floor.
void ShowRemainingHp(const stUiCharSlot& slot, const stCharInfo& hero) {
    SetFrame(slot.m_UiBarPiece, kHpBarFrame);
    SetTextTable(slot.m_UiTextPieceList, kHp);
    // No record means that the hero is unhurt: the rate is then 1 and the hero counts as alive.
    // With a record of 300 HP out of 1200 the bar stands at 0.25.
    const stHeroStatusInfo* wounds = g_pNMyInfo->GetHeroStatusInfoID(hero.nID);
    ShowRate(slot, wounds ? SafeRate(wounds->nHP, NHelper::GetHeroStatus(hero.nID, StatType::MaxHp)) : 1);

    // ShowBar runs after ShowOwnHero, which enables the button for this list. Turned round, a
    // fallen hero could be picked again.
    const bool alive = !wounds || wounds->nHP > 0;
    SetColor(slot.m_CharSlot.m_UiBtn, alive ? kWhite : kUnavailableColor);
    SetEnabled(slot.m_CharSlot.m_UiBtn, alive);
}

void ShowPieces(stUiCharSlot& slot, const stCharInfo& hero) {
    const bool enough = NUiHelper::SetPieceCount(slot.m_UiBarPiece, slot.m_UiTextPiece, hero.nGrade,
                                                 NHelper::GetCharMaxPieceCount(hero.nGrade), hero.nPiece);
    // The animation runs only while its pane is shown, and SetPieceCount's result decides both.
    Show(slot.m_UiPaneReadyAni, enough);
    enough ? slot.m_pAniReady.Resume() : slot.m_pAniReady.Pause();
}

std::string SortValueText(const stCharInfo& hero, HeroSort order) {
    switch (order) {
        case HeroSort::Power: return BattlePowerText(NHelper::GetBattlePower(hero));
        case HeroSort::Attack: return HeroStatText(kAttack, NHelper::GetFullStatus(hero)[StatType::Attack]);
        case HeroSort::Armor: return HeroStatText(kDefence, NHelper::GetFullStatus(hero)[StatType::Defence]);
        case HeroSort::Hp: return HeroStatText(kHp, NHelper::GetFullStatus(hero)[StatType::MaxHp]);
        case HeroSort::Level: return HeroStatText(kLevel, hero.nLevel);
    }
    // An order without a case above gives an empty text, which clears what the cell showed before.
    return {};
}

}  // namespace

void NUiScrollCharInfo::SetItemInfo(stUiCharSlot& slot, const stCharInfo* hero) const {
    Show(slot.m_CharSlot.m_UiPane, hero != nullptr);
    if (!hero) {
        // Keeps an emptied cell from still answering to the hero it held before.
        slot.m_nCharNID = 0;
        return;
    }
    const TblHero* row = g_pNTblHero->GetRecord(hero->nID);
    if (!row) return;
    // Must come before IsSelected, which knows the hero only by this id.
    slot.m_nCharNID = hero->nID;

    NUiHelper::SetCharSlot(slot.m_CharSlot, hero->nID, hero->nGrade, hero->nLevel);
    Show({slot.m_UiPanePiece, slot.m_UiTextPieceList}, !ListsMercenaries());
    ListsMercenaries() ? ShowMercenary(slot, *hero) : ShowOwnHero(slot, *hero);
    // In the guild battle list ShowMercenary has already tinted the portrait by the uses left. A
    // second tint here would wipe out the grey of a mercenary that is used up.
    if (m_eScrollUiType != HeroListType::GuildBattleParty) {
        TintPortrait(slot, IsMissing(*hero) ? kMissingPortraitColor : kWhite);
    }
    Show(slot.m_UiPaneSelect, IsSelected(slot));
    ShowBar(slot, *hero);
    SetTextTable(slot.m_UiTextClass, kFirstClass + row->heroClass);
    SetText(slot.m_UiTextBattlePow, SortValueText(*hero, GetSortOrder()));
}

// The mercenary is found by the address of its record, so the hero passed in must be the element
// inside m_vecMercenaryList. A copy with equal values would not be found, and the cell would get
// no owner, name or uses.
void NUiScrollCharInfo::ShowMercenary(stUiCharSlot& slot, const stCharInfo& hero) const {
    const stGuildMercenaryList* mercenary =
        FindIf(g_pNGuildInfo->m_vecMercenaryList, [&](const auto& lent) { return &lent.CharInfo == &hero; });
    if (!mercenary) return;
    slot.m_nOwnerUID = mercenary->nUID;

    // A negative count reads as 0 and counts as used up.
    const int uses = std::max(mercenary->nUseCount, 0);
    SetText(slot.m_UiTextUseMercenary, FormatText("%s %d/%d", GameText(kUsesLeft), uses, kMercenaryUses));
    // The player's own mercenary shows no count of uses.
    Show(slot.m_UiTextUseMercenary, mercenary->nUID != g_pNMyInfo->m_nUID);
    SetText(slot.m_UiTextName, mercenary->strNick);
    if (const stGuildMemberInfo* owner = g_pNGuildInfo->GetMyGuildMemberInfoID(mercenary->nUID)) {
        SetFrame(slot.m_UiPaneFlag, owner->nNation);
    }

    // A mercenary that is used up can still be looked at, but not picked.
    const bool picking = m_eScrollUiType == HeroListType::GuildBattleParty;
    SetEnabled(slot.m_CharSlot.m_UiBtn, !picking || uses > 0);
    if (picking) {
        const Color3 color = uses > 0 ? kWhite : kUsedUpColor;
        SetColor(slot.m_CharSlot.m_UiBtn, color);
        TintPortrait(slot, color);
    }
}

// The codex only colours the button. Other lists also set whether it can be pressed, and the cave
// asks for a hero that is owned and not already out on a search.
void NUiScrollCharInfo::ShowOwnHero(const stUiCharSlot& slot, const stCharInfo& hero) const {
    NUiButton* button = slot.m_CharSlot.m_UiBtn;
    if (m_eScrollUiType == HeroListType::Codex) {
        SetColor(button, g_pNMyInfo->GetIsPieceHero(hero.nID) ? kUnavailableColor : kWhite);
    } else {
        const bool forCave = m_eScrollUiType == HeroListType::CaveParty;
        SetEnabled(button, !forCave || (hero.IsOwned() && !g_pNMyInfo->GetIsCaveSearchHero(hero.nID)));
        SetColor(button, kWhite);
    }
    SetFontColor(slot.m_UiTextName, hero.IsOwned() ? kNameColor : kMissingNameColor);
    SetText(slot.m_UiTextName, HeroName(hero.nID));
}

// Decides the portrait's tint, while the name's colour goes by ownership alone. In the codex an
// owned hero can therefore have a dark portrait under a gold name.
bool NUiScrollCharInfo::IsMissing(const stCharInfo& hero) const {
    return !hero.IsOwned() || (m_eScrollUiType == HeroListType::Codex && g_pNMyInfo->GetIsPieceHero(hero.nID));
}

bool NUiScrollCharInfo::IsSelected(const stUiCharSlot& slot) const {
    using enum HeroListType;
    NMyInfo& me = *g_pNMyInfo;
    const int heroId = slot.m_nCharNID;
    switch (m_eScrollUiType) {
        case Inventory: return heroId == me.m_nSelectHeroNID;
        case Avatar: return heroId == me.m_nAvatarID;
        case ArenaDefence: return me.GetIsDefender(heroId);
        case InvadeDefence: return me.GetIsInvadeDefender(heroId);
        case DayPvPDefence: return me.GetIsDayPvpDefender(heroId);
        // Goes by the lender, not the hero, so the same hero lent by two members stays two
        // separate choices.
        case GuildBattleParty: return g_pNGuildInfo->GetPartyUID(slot.m_nOwnerUID);
        case CaveParty: {
            // The choice for the cave is held by the popup itself; without that popup nothing is
            // framed.
            const auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
            return ready && ready->GetIsCaveTempMember(heroId);
        }
        case MercenaryRegister: {
            const stCharInfo* lent = g_pNGuildInfo->GetMyMercenaryInfo();
            return lent && lent->nID == heroId;
        }
        case Codex: {
            const NUiGameBook* codex = screens::Switchboard().getUiGameBook();
            return codex && codex->GetSelectHeroNID() == heroId;
        }
        case ExpPotion:
        case GuildMercenaries:
        case SetBuff: return false;
        // The remaining lists frame the heroes of the current party, provided the player has a
        // record of them.
        default: return me.GetCharInfoNID(heroId) && me.GetIsPartyMemberFromID(heroId);
    }
}

void NUiScrollCharInfo::ShowBar(stUiCharSlot& slot, const stCharInfo& hero) const {
    switch (m_eScrollUiType) {
        case HeroListType::ExpPotion:
        case HeroListType::Avatar: return ShowExp(slot, hero);
        case HeroListType::HellGateHell: return ShowRemainingHp(slot, hero);
        default: return ShowPieces(slot, hero);
    }
}

// The guild's lists keep a sort order of their own. SortValueText shows the value that belongs to
// this order.
HeroSort NUiScrollCharInfo::GetSortOrder() const {
    const bool forGuild = ListsMercenaries() || m_eScrollUiType == HeroListType::MercenaryRegister;
    return forGuild ? g_pNGuildInfo->m_nMercenarySortType : g_pNMyInfo->m_nCharSortType;
}
