/*
 * Shows the price and the gain of the selected hero's next enhance level, sends the paid attempt,
 * and later plays its effect. Hero and table rows are not stored: NextStep looks them up anew at
 * each fill, so the popup follows the level the player state holds. Confirm checks the player's
 * means, notes the way of payment and sends the request. The answer enters through PlayOverAni,
 * which locks input until OnAniEnd opens the upgrade card. That card reads outcome and payment
 * back from this popup, so it must be filled before the popup closes.
 */
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/Saturate.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticle.h"
#include "ui/toolkit/heroes/StatSheet.h"

namespace {

enum Tag {
    kTitle = 5,
    kCloseButton = 6,
    kAura = 8,
    kModelPane = 10,
    kGradeIcon = 11,
    kPriceCaption = 12,
    kGainCaption = 13,
    kCurrentLevel = 17,
    kFirstStatName = 19,
    kGoldCaption = 51,
    kCashCaption = 52,
    kGoldButton = 53,
    kGoldPrice = 56,
    kCashButton = 57,
    kCashPrice = 60,
    kOwnedCaption = 62,
    kOwnedIcon = 64,
    kOwned = 65,
    kNeededCaption = 67,
    kNeededIcon = 69,
    kNeeded = 70,
    kEffect = 71,
    kSparks = 72,
};
// From a stat line's name.
enum StatTagOffset { kStatName = 0, kCurrentValue = 1, kNextValue = 3 };
enum Text {
    kGems = 297,
    kGold = 298,
    kEnhanceHero = 1983,
    kEnhanceLevel = 1984,
    kPrice = 1985,
    kGains = 1986,
    kPayGold = 1987,
    kPayGems = 1988,
    kOwnedMaterials = 1989,
    kNeededMaterials = 1990,
    kTooLittleOf = 1992,
    kEnhanceMaterial = 1993,
};

using Result = NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE;

constexpr int kStatLineCount = 6;
constexpr int kStatTagStep = 5;
// The material icons of the five classes follow these frames.
constexpr int kFirstMaterialFrame = 4;
constexpr int kEffectMotion = 2;
constexpr int kHighestLevel = 10;

// The stats of the lines, and the slot of the chart's increments that each gets.
constexpr StatType kLineStats[kStatLineCount] = {StatType::MaxHp,   StatType::MaxSp,  StatType::HpRegen,
                                                 StatType::SpRegen, StatType::Attack, StatType::Defence};

// Lines past the end of addStatus fall to addDefence, so kLineStats must keep the order of
// addStatus, with defence last.
int Increment(const TblHeroEnLevel& level, int line) {
    return line < SizeOf(level.addStatus) ? level.addStatus[line] : level.addDefence;
}

// What a step of the selected hero shows. Without any of it the popup stays as the layout has it, figure and all, as
// for a hero at the top level.
struct Step {
    const stCharInfo& hero;
    const TblHero& row;
    std::string name;
    const TblHeroEnLevel& price;
    const TblHeroEnLevel& next;
};

// The level a hero has now sets the price, and the level after it the gain: a hero at +3 pays by
// record 3 and gains by record 4. A name that is not empty proves that hero and row exist, which
// is why the final check need not test them before they are dereferenced. The step holds
// references to the hero and the table rows, so callers fetch it afresh and do not keep it.
std::optional<Step> NextStep() {
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    const TblHero* row = hero ? g_pNTblHero->GetRecord(hero->nID) : nullptr;
    std::string name = row ? HeroName(hero->nID) : std::string();
    const TblHeroEnLevel* price = row ? g_pNTblHeroEnLevel->GetRecord(hero->nPlus) : nullptr;
    // The level is the server's; none follows the last that an int counts.
    const bool last = hero && hero->nPlus == INT_MAX;
    const TblHeroEnLevel* next = row && !last ? g_pNTblHeroEnLevel->GetRecord(hero->nPlus + 1) : nullptr;
    if (name.empty() || !price || !next) return std::nullopt;
    return Step{*hero, *row, std::move(name), *price, *next};
}

}  // namespace

void NUiGamePopUpHeroEnhance::CustomizeByType() {
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    BindTap(kGoldButton, &NUiGamePopUpHeroEnhance::OnGoldEnUp);
    BindTap(kCashButton, &NUiGamePopUpHeroEnhance::OnCashEnUp);
    Hide(Find(kEffect));
}

// The hold is lowered here as well as in OnAniEnd, so that a popup cleared in the middle of its
// effect does not leave input locked.
void NUiGamePopUpHeroEnhance::Clear() {
    m_Model.Clear();
    m_Busy.Lower();
    NUiGamePopUpBase::Clear();
}

void NUiGamePopUpHeroEnhance::SetInfo() {
    const std::optional<Step> step = NextStep();
    if (!step) return;
    // The figure is built here and not in UpdateInfo, so a refresh after an attempt keeps the one
    // already standing.
    m_Model.Create(Find(kModelPane), step->hero.nID);
    m_Model.WearWeapon(step->hero);
    UpdateInfo();
}

void NUiGamePopUpHeroEnhance::UpdateInfo() {
    const std::optional<Step> step = NextStep();
    if (!step) return;
    const stCharInfo& hero = step->hero;
    const TblHero& row = step->row;
    const TblHeroEnLevel& price = step->price;

    SetTextTable(FindText(kTitle), kEnhanceHero, step->name);
    SetTextTable(FindText(kCurrentLevel), kEnhanceLevel, std::max(hero.nPlus, 0));
    SetCaptions({{kPriceCaption, kPrice},
                 {kGainCaption, kGains},
                 {kOwnedCaption, kOwnedMaterials},
                 {kNeededCaption, kNeededMaterials},
                 {kGoldCaption, kPayGold},
                 {kCashCaption, kPayGems}});
    // The clamp to 0 is for display; Confirm compares the count as the player state gives it.
    SetCommaNumber(FindText(kOwned), std::max(g_pNMyInfo->GetHeroEnItem(row.heroClass), 0));
    SetCommaNumber(FindText(kNeeded), price.needMaterial);
    SetCommaNumber(FindText(kGoldPrice), price.needGold);
    SetCommaNumber(FindText(kCashPrice), price.needCash);
    // Owned and needed show the same material, chosen by class: class 2 takes frame 2 + 4 = 6.
    SetFrame(Find(kOwnedIcon), row.heroClass + kFirstMaterialFrame);
    SetFrame(Find(kNeededIcon), row.heroClass + kFirstMaterialFrame);
    ShowStats(hero, step->next);
    PlayAnimation(Find(kAura), "EF_Enchant_Hero.nani", NHelper::GetHeroEnhanceShadowMot(hero.nPlus));
    // The frames of successive grades lie three apart: grade 2 takes frame 2 * 3 + 2 = 8.
    SetFrame(Find(kGradeIcon), hero.nGrade * 3 + 2);
}

void NUiGamePopUpHeroEnhance::ShowStats(const stCharInfo& hero, const TblHeroEnLevel& next) const {
    const StatusBlock status = GetShownStatus(hero);
    for (int line = 0; line < kStatLineCount; ++line) {
        const WidgetScope widgets = Shifted(kFirstStatName + line * kStatTagStep);
        const StatType stat = kLineStats[line];
        SetText(widgets.FindText(kStatName), NHelper::GetStatusName(stat));
        SetText(widgets.FindText(kCurrentValue), std::to_string(status[stat]));
        // The sum is made in 64 bits and then clamped, since a plain int sum could overflow. A
        // stat of 120 with an increment of 15 shows 135.
        SetText(widgets.FindText(kNextValue),
                std::to_string(SaturatedInt(std::int64_t{status[stat]} + Increment(next, line))));
    }
}

// Gold or gems are checked before materials, so a player short of both is told of the money first.
// Exactly enough passes: a balance of 500 meets a price of 500.
void NUiGamePopUpHeroEnhance::Confirm(bool withCash) {
    const NMyInfo& me = *g_pNMyInfo;
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    const TblHero* row = hero ? g_pNTblHero->GetRecord(hero->nID) : nullptr;
    const TblHeroEnLevel* level = hero ? g_pNTblHeroEnLevel->GetRecord(hero->nPlus) : nullptr;
    const int owned = row ? me.GetHeroEnItem(row->heroClass) : 0;
    const int needed = level ? level->needMaterial : 0;

    const int price = level ? (withCash ? level->needCash : level->needGold) : 0;
    const int balance = withCash ? me.m_nCash : me.m_nMoney;
    if (balance < price) return ShowMessage(GameText(kTooLittleOf, GameText(withCash ? kGems : kGold)));
    if (owned < needed) return ShowMessage(GameText(kTooLittleOf, GameText(kEnhanceMaterial)));

    // Set before the request goes out, since the upgrade card later asks for it to work out
    // whether a failure cost a level.
    m_bCash = withCash;
    g_Http->SendHeroEnhanceReq(withCash);
}

// Stores the outcome first, because the card that follows the effect reads it through GetSuccess.
void NUiGamePopUpHeroEnhance::PlayOverAni(bool success) {
    m_bSuccess = success;
    g_pNStage->PlayEffectSound("FX_Upgrade");
    m_Busy.Raise();

    NUiPane* effect = Find(kEffect);
    m_AniEnhance.Play(effect, "EF_itemlvup.nani", kEffectMotion, {.onEnd = {this, &NUiGamePopUpHeroEnhance::OnAniEnd}});
    Show(effect);
    if (NUiPane* sparks = Find(kSparks)) {
        NParticle* particles = PlayParticles(sparks, "PA_ui_itemlvup3.spar", true);
        if (particles) particles->setPosition(sparks->getAnchorPointInPoints());
    }
    // Without its effect the card comes at once, and input is not left locked.
    if (!m_AniEnhance.HasMotion(kEffectMotion)) OnAniEnd();
}

void NUiGamePopUpHeroEnhance::OnAniEnd() {
    m_Busy.Lower();
    // The spent effect goes, so that the popup shows the next step clear of it.
    Hide(Find(kEffect));
    auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>();
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    if (card && hero) {
        if (NUiGameInven* inventory = screens::LobbyInventory()) {
            inventory->UpdateStatusInfo(false);
            inventory->RefreshHero();
        }
        // SetType looks this popup up for the outcome and the payment, so Close has to come after
        // it.
        card->SetType(Result::HeroEnhance, hero);
        // At +10 the popup closes behind the card; at +9 it stays, and UpdateInfo below fills in
        // the next step.
        if (hero->nPlus >= kHighestLevel) {
            Close();
            return;
        }
    }
    UpdateInfo();
}
