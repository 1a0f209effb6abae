// The hero page: the figure, grade, level, experience and pieces, the evolve and enhance buttons, the equipment, the
// battle power and the stat sheet, which compares the item selected in the list with what the hero wears.
#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/WorldTables.h"
#include "state/NMyInfo.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticle.h"
#include "ui/toolkit/heroes/HeroTexts.h"

namespace {

using SubState = NUiGameInven::eSUB_STATE;

enum Tag {
    kTitle = 27,
    kEvolveButton = 80,
    kEvolveAnimation = 81,
    kEvolveCaption = 82,
    kAuraPane = 84,
    kWingPane = 85,
    kModelPane = 86,
    kGradeIcon = 88,
    kNextHero = 89,
    kPreviousHero = 90,
    kWhereToFind = 91,
    kBattlePower = 93,
    kEnhanceButton = 94,
    kEnhanceAnimation = 95,
    kEnhanceCaption = 96,
    kExpBar = 104,
    kExpPercent = 105,
    kPieceBar = 109,
    kPieceCount = 110,
    kHeroLevelUp = 182,
    kLevelUpParticles = 183,
    kListLevelUp = 329,
};
enum Text {
    kEventShop = 20,
    kEvolve = 38,
    kExperience = 39,
    kPieces = 40,
    kEnhance = 58,
    kArenaShop = 93,
    kTooFewPieces = 303,
    kAskEvolve = 304,
    kColosseumShop = 348,
    kGemDraw = 380,
    kGuildShop = 1022,
    kGoAndWin = 1127,
    kWinOnceThere = 1801,
    kAlsoFrom = 1806,
    kFoundIn = 1807,
};
enum Motion { kDim = 0, kLit = 1 };
// Both level-up animations are loaded from the same file; the motion number is what tells the
// page's flourish from the list's.
enum LevelUpMotion { kStatusLevelUp = 0, kListLevelUpMotion = 1 };

constexpr StatSheet::Layout kStatSheet{.firstName = 113,
                                       .figureBlock = 29,
                                       .bottomBlock = 98,
                                       .background = 100,
                                       .button = 181,
                                       .closedY = -9,
                                       .openY = 211};

constexpr engine::Color3 kReady{240, 225, 205};
constexpr engine::Color3 kNotReady{129, 109, 89};
constexpr int kMaxHeroEnhance = 10;
// Bit 0: won in a world-map city. Then, by bit, the other places.
constexpr int kFromCities = 1 << 0;
// The position in this array is the meaning of the bit: entry i belongs to bit i + 1 of bookIndex.
// A bookIndex of 5 has bits 0 and 2 set, so it means the cities and kArenaShop. A new place goes
// at the end, since one put in the middle would shift the bits of those after it.
constexpr int kOtherSources[] = {kEventShop, kArenaShop, kGuildShop, kColosseumShop, kGemDraw};

// The hero with the item selected in the list in place of what it wears there, or null when that item would not go
// on the hero.
std::optional<stCharInfo> WithSelectedItem(const stCharInfo& hero, const TblHero& heroRow) {
    // No selection, an item without a table row and a consumable all give no comparison.
    const stItemInfo* item = g_pNMyInfo->GetItemSelectInfo();
    const TblItem* row = item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
    if (!row || row->kind == ItemKind::Consumable) return std::nullopt;
    // Weapons and armor have to match the kind the hero uses. The other kinds are not tied to a
    // hero and need only have an equipment slot.
    if (row->kind == ItemKind::Weapon && heroRow.weaponKind != row->subKind) return std::nullopt;
    if (row->kind == ItemKind::Armor && heroRow.armorKind != row->subKind) return std::nullopt;
    const EquipSlot slot = NHelper::GetItemTypeToEquipSlot(row->kind);
    if (slot == EquipSlot::None) return std::nullopt;
    // The swap is made on a copy, so looking at an item in the list leaves the hero's real
    // equipment as it is.
    stCharInfo compared = hero;
    compared.EquipItem[slot] = *item;
    return compared;
}

}  // namespace

void NUiGameInven::BindStatus() {
    m_UiTextStatusName = FindText(kTitle);
    m_UiPaneStatusChar = Find(kModelPane);
    m_UiPaneStatusWing = Find(kWingPane);
    m_UiPaneCharShadow = Find(kAuraPane);
    m_AniCharShadow.Play(m_UiPaneCharShadow, "EF_Enchant_Hero.nani", 0);
    m_Grade.m_UiPaneImg = Find(kGradeIcon);

    m_UiTextStatusEv = FindText(kEvolveCaption);
    m_AniStatusEv.Play(Find(kEvolveAnimation), "ui_lobby_evolution.nani", kDim);
    m_UiBtnStatueEv = BindTap(kEvolveButton, &NUiGameInven::OnHeroUpgradeUp);
    m_UiTextStatusEn = FindText(kEnhanceCaption);
    m_AniStatusEn.Play(Find(kEnhanceAnimation), "ui_chup.nani", kDim);
    m_UiBtnStatueEn = BindTap(kEnhanceButton, &NUiGameInven::OnHeroEnhanceUp);
    SetCaptions({{kEvolveCaption, kEvolve}, {kEnhanceCaption, kEnhance}, {102, kExperience}, {107, kPieces}});

    m_UiTextExp = FindText(kExpPercent);
    m_UiBarExp = Find<NUiProgressBar>(kExpBar);
    m_UiTextPiece = FindText(kPieceCount);
    m_UiBarPiece = Find<NUiProgressBar>(kPieceBar);
    m_UiBtnHeroPrev = BindTap(kPreviousHero, &NUiGameInven::OnHeroPrevUp);
    m_UiBtnHeroNext = BindTap(kNextHero, &NUiGameInven::OnHeroNextUp);
    m_UiTextBattlePower = FindText(kBattlePower);
    m_UiBtnWorldMap = BindTap(kWhereToFind, &NUiGameInven::OnWorldMapUp);

    // The sheet is bound before its button is asked for on the next line.
    m_StatSheet.Bind(*this, kStatSheet);
    BindTap(m_StatSheet.GetButton(), &NUiGameInven::OnStatusExpandUp);

    m_UiPaneHeroUpAni = Find(kHeroLevelUp);
    // The trigger comes from within the motion and starts the particles; the end hides everything
    // and redraws the page. The list's copy below has no trigger, so the particles belong to the
    // page alone.
    m_AniHeroUp.Load(
        m_UiPaneHeroUpAni, "ui_HeroLevelUp.nani",
        {.onEnd = {this, &NUiGameInven::OnHeroLevelUpEnd}, .onTrigger = {this, &NUiGameInven::OnHeroGradeUpTrigger}});
    m_UiPaneListHeroUpAni = Find(kListLevelUp);
    m_AniListHeroUp.Load(m_UiPaneListHeroUpAni, "ui_HeroLevelUp.nani",
                         {.onEnd = {this, &NUiGameInven::OnListLevelUpEnd}});
    m_UiPaneHeroUpPar = Find(kLevelUpParticles);
    Hide({m_UiPaneHeroUpAni, m_UiPaneListHeroUpAni, m_UiPaneHeroUpPar});
}

// Redraws the whole page from the selected hero, and leaves it untouched when there is no hero or
// no table row. Pass true for weaponChanged to have the weapon put on again even if its ID and
// enhancement look the same as before.
void NUiGameInven::UpdateStatusInfo(bool weaponChanged) {
    stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    if (!hero || !g_pNTblHero->GetRecord(hero->nID)) return;

    ShowModel(*hero, weaponChanged);
    m_AniCharShadow.Play(NHelper::GetHeroEnhanceShadowMot(hero->nPlus));
    NUiHelper::SetGradeIcon(m_Grade, hero->nGrade);
    ShowEvolveAndEnhance(*hero);
    SetText(m_UiTextStatusName, HeroTitleText(*hero, HeroName(hero->nID)));
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        NUiHelper::SetEquipItemWithEnLevel(m_EquipSlots[slot], &hero->EquipItem[static_cast<EquipSlot>(slot)], true);
    }
    ShowHeroExp(m_UiBarExp, m_UiTextExp, *hero);
    NUiHelper::SetPieceCount(m_UiBarPiece, m_UiTextPiece, hero->nGrade, NHelper::GetCharMaxPieceCount(hero->nGrade),
                             hero->nPiece);
    Show({m_UiBtnHeroPrev, m_UiBtnHeroNext}, hero->IsOwned());

    UpdateStatus();
    // The badges of these two tabs depend on what the hero can wear.
    const auto itemTab = static_cast<ItemTab>(GetSelectItemMenu());
    if (itemTab == ItemTab::Weapon || itemTab == ItemTab::Armor) UpdateItem();
    UpdateBattlePower();
}

// The figure is built anew only when there is none yet or the hero is another one; otherwise the
// standing figure is kept and only its gear is brought up to date.
void NUiGameInven::ShowModel(const stCharInfo& hero, bool weaponChanged) {
    if (!m_CharMain.GetCharacter() || m_nShownHeroId != hero.nID) {
        m_CharMain.Create(m_UiPaneStatusChar, hero.nID);
        m_nShownHeroId = hero.nID;
        // A new figure has not been given its weapon yet, so the comparison with m_ShownWeapon,
        // which may describe the previous hero's, must not skip it.
        weaponChanged = true;
    }
    if (!m_CharMain.GetCharacter()) return;
    const stItemInfo& weapon = hero.EquipItem[EquipSlot::Weapon];
    // An enhanced weapon is put on anew so that its glow is redrawn.
    const bool redraw = GetSubState() == SubState::Enhance || GetSubState() == SubState::OverEn;
    if (weaponChanged || redraw || weapon.nID != m_ShownWeapon.nID || weapon.nPlus != m_ShownWeapon.nPlus) {
        m_CharMain.WearWeapon(hero);
        // Kept as a copy, so the next call can notice a change made to the hero's own record in
        // the meantime.
        m_ShownWeapon = weapon;
    }
    m_CharMain.WearWings(hero, m_UiPaneStatusWing);
    // The glow is held back while the stat sheet is open. OnStatusExpandUp applies the same rule
    // on each toggle, and it is repeated here because the weapon may just have been replaced.
    m_CharMain.ShowWeaponGlow(!m_StatSheet.IsExpanded());
}

// The two buttons behave differently. Evolving stays visible but dim and disabled until the pieces
// suffice, and disappears at the top grade; enhancing is shown only when it can be used, so it
// needs no dim look.
void NUiGameInven::ShowEvolveAndEnhance(const stCharInfo& hero) {
    if (hero.nGrade < kMaxHeroGrade) {
        // Reaching the number exactly is enough: if the grade asks for 50 pieces, 49 leaves the
        // button disabled and 50 lights it.
        const bool ready = hero.nPiece >= NHelper::GetCharMaxPieceCount(hero.nGrade);
        SetFontColor(m_UiTextStatusEv, ready ? kReady : kNotReady);
        m_AniStatusEv.Play(ready ? kLit : kDim);
        Show(m_UiBtnStatueEv);
        SetEnabled(m_UiBtnStatueEv, ready);
    } else {
        Hide(m_UiBtnStatueEv);
    }
    const bool enhanceable = hero.nPlus < kMaxHeroEnhance && hero.IsOwned();
    if (enhanceable) {
        SetFontColor(m_UiTextStatusEn, kReady);
        m_AniStatusEn.Play(kLit);
        SetEnabled(m_UiBtnStatueEn, true);
    }
    Show(m_UiBtnStatueEn, enhanceable);
}

void NUiGameInven::UpdateStatus() {
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    const TblHero* row = hero ? g_pNTblHero->GetRecord(hero->nID) : nullptr;
    if (!row) return;
    const std::optional<stCharInfo> compared = WithSelectedItem(*hero, *row);
    // The sheet receives a pointer into the local optional, which ends with this method, so it is
    // good for this call and not to be kept. Null means that there is nothing to compare.
    m_StatSheet.ShowHero(*hero, compared ? &*compared : nullptr);
}

void NUiGameInven::UpdateBattlePower() {
    if (const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo()) {
        SetText(m_UiTextBattlePower, BattlePowerText(NHelper::GetBattlePower(*hero)));
    }
}

void NUiGameInven::UpdateCharNew() {
    Show(m_UiPaneStatusNew[kHeroTab], g_pNMyInfo->GetIsEvolutionHero());
}

void NUiGameInven::OnStatusExpandUp() {
    m_StatSheet.Toggle();
    m_CharMain.ShowWeaponGlow(!m_StatSheet.IsExpanded());
}

void NUiGameInven::OnHeroUpgradeUp() {
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    if (!hero) return;
    // Tests the pieces again with the same limit as ShowEvolveAndEnhance, so a tap on a button
    // drawn from older numbers gets a message instead of the question.
    if (hero->nPiece < NHelper::GetCharMaxPieceCount(hero->nGrade)) return ShowMessage(kTooFewPieces);
    const std::string price = NHelper::GetCommaString(NHelper::GetCharUpgradePrice(hero->nGrade));
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskUpgradeHero, GameText(kAskEvolve, price));
}

void NUiGameInven::OnHeroEnhanceUp() {
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpHeroEnhance>()) popup->SetInfo();
}

// Starts two flourishes that run independently, one over the page and one over the hero's button
// in the list. Each raises its own hold, which its own end handler lowers, so a hold may be raised
// only where the motion is sure to be played. The result card follows the list's flourish, or
// comes at once when that one cannot play.
void NUiGameInven::PlayHeroGradeUp(int heroId) {
    if (m_UiPaneHeroUpAni && m_AniHeroUp.HasMotion(kStatusLevelUp)) {
        m_HeroUpHold.Raise();
        Show(m_UiPaneHeroUpAni);
        m_AniHeroUp.Play(kStatusLevelUp);
        // The end handler leaves the animation paused, so a second evolution would stand still
        // without this.
        m_AniHeroUp.Resume();
    }
    NUiButton* button = m_UiScrollChar ? m_UiScrollChar->GetBtnFromID(heroId) : nullptr;
    engine::Node* parent = m_UiPaneListHeroUpAni ? m_UiPaneListHeroUpAni->getParent() : nullptr;
    // A hero that the list does not show (another class's tab) gets no flourish there, but still its card.
    if (!parent || !m_AniListHeroUp.HasMotion(kListLevelUpMotion) || !button) return ShowGradeUpCard();
    m_ListHeroUpHold.Raise();
    // The flourish is not a child of the hero's button, so the button's world position is turned
    // into the coordinates of the flourish's own parent. A place of (200, 120) there puts it at
    // (199, 118).
    const engine::Vec2 place = parent->convertToNodeSpace(m_UiScrollChar->GetBtnWorldPos(heroId));
    SetPosition(m_UiPaneListHeroUpAni, {place.x - 1, place.y - 2});
    Show(m_UiPaneListHeroUpAni);
    m_AniListHeroUp.Play(kListLevelUpMotion);
    m_AniListHeroUp.Resume();
}

void NUiGameInven::OnHeroGradeUpTrigger() {
    Show(m_UiPaneHeroUpPar);
    m_ParHeroUp = PlayParticles(m_UiPaneHeroUpPar, "PA_ui_HeroLevelUp1.spar");
    SetPosition(m_ParHeroUp, GetSize(m_UiPaneHeroUpPar).center());
}

void NUiGameInven::OnHeroLevelUpEnd() {
    m_AniHeroUp.Pause();
    Hide({m_UiPaneHeroUpAni, m_UiPaneHeroUpPar});
    // The particles exist only if the trigger came. The pointer is cleared afterwards so that a
    // later end without a trigger does not remove the same node twice.
    if (m_ParHeroUp) m_ParHeroUp->removeFromParent();
    m_ParHeroUp = nullptr;
    // The redraw comes after the flourish is hidden and before the hold is lowered, so the page is
    // up to date by the time the hold is gone.
    UpdateStatusInfo(false);
    m_HeroUpHold.Lower();
}

void NUiGameInven::OnListLevelUpEnd() {
    m_AniListHeroUp.Pause();
    Hide(m_UiPaneListHeroUpAni);
    m_ListHeroUpHold.Lower();
    ShowGradeUpCard();
}

// The evolved hero takes its new place in the list, and the card tells what it gained.
void NUiGameInven::ShowGradeUpCard() {
    // Sorting comes before the refresh, which would otherwise draw the old order. The hero for the
    // card is also looked up after the sort, not carried over from before it.
    g_pNMyInfo->SortCharInfo(g_pNMyInfo->m_nCharSortType);
    RefreshHero();
    if (auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>()) {
        card->SetType(NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE::HeroGradeUp, g_pNMyInfo->GetCharSelectInfo());
    }
}

// Tells where the selected hero can be had. Places other than cities are gathered into one text
// first; then either that text is shown alone, or it is put above the message about the city whose
// boss is this hero.
void NUiGameInven::OnWorldMapUp() {
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    const TblHero* row = hero ? g_pNTblHero->GetRecord(hero->nID) : nullptr;
    if (!row) return;

    std::string sources;
    for (int bit = 1; bit <= SizeOf(kOtherSources); ++bit) {
        // A bookIndex of 6 has bits 1 and 2 set and gives the names of kEventShop and kArenaShop,
        // joined by a comma.
        if (!(row->bookIndex & (1 << bit))) continue;
        if (!sources.empty()) sources += ", ";
        sources += GameText(kOtherSources[bit - 1]);
    }
    if (!(row->bookIndex & kFromCities)) {
        // With neither a city nor another place set, the tap shows nothing.
        if (!sources.empty()) g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, GameText(kFoundIn, sources));
        return;
    }
    for (const stCityInfo& city : g_pNMyInfo->m_vecCityInfo) {
        const TblMap* map = city.nID >= 0 ? g_pNTblMap->GetRecord(city.nID) : nullptr;
        if (!map || map->bossHeroId != hero->nID) continue;
        // Stored for both popups below, not just for the one that offers to go there.
        g_pNMyInfo->m_nInvenToWorldMapCity = city.nID;
        const std::string mapName = MapName(map->mapId);
        const std::string heroName = HeroName(hero->nID);
        // Without either name the sentence would have a gap in it, so no popup is opened.
        if (mapName.empty() || heroName.empty()) return;
        std::string text = sources.empty() ? std::string() : GameText(kAlsoFrom, sources) + "\n\n";
        // An offer to go there is made for these two states; in any other the player is just told
        // where the hero is found.
        if (city.nState == CityState::Owned || city.nState == CityState::Taken) {
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskGoWorldMap, text + GameText(kGoAndWin, mapName, heroName));
        } else {
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, text + GameText(kWinOnceThere, mapName, heroName));
        }
        // The first city with this boss settles it; later ones are not looked at.
        return;
    }
}
