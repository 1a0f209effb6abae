/*
 * Builds a hero's figure through the character manager, hangs it on a pane and dresses it.
 * `Create` comes first, as the weapon, wing and glow calls act on the figure it made. `Clear`
 * undoes it and also runs before each new figure.
 */
#include "ui/toolkit/heroes/HeroModel.h"

#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "data/HeroTables.h"
#include "state/records/HeroRecords.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace {

constexpr int kNoWeapon = -1;
constexpr int kStandAction = 0;

}  // namespace

// Constructor and destructor are defined here because the header only declares
// `NObject_Character`, and releasing the figure needs the full type.
HeroModel::HeroModel() = default;
HeroModel::~HeroModel() = default;

void HeroModel::Create(NUiPane* pane, int heroId, Team team) {
    Clear();
    m_MainChar = g_pNCharMgr->CreateLobbyChar(team, heroId);
    if (!m_MainChar) return;
    if (pane) {
        // Children are placed in the pane's own coordinates, hence the anchor in points.
        m_MainChar->setPosition(pane->getAnchorPointInPoints());
        pane->addChild(m_MainChar);
    }
    m_MainChar->SetDir(Facing::Right, false);
}

void HeroModel::Clear() {
    if (!m_MainChar) return;
    // Effects are looked up by their figure, so they go while it still exists.
    g_pNEffectMgr->DelAllEffect(m_MainChar);
    m_MainChar->removeFromParent();
    m_MainChar = nullptr;
}

void HeroModel::WearWeapon(const stCharInfo& hero) {
    const TblHero* row = g_pNTblHero->GetRecord(hero.nID);
    if (!m_MainChar || !row) return;
    const stItemInfo& weapon = hero.EquipItem[EquipSlot::Weapon];
    // A figure starts in the player's own equipment, which may be the same weapon with another glow.
    m_MainChar->SetWeaponID(kNoWeapon, 0);
    // An item id of 0 or less means no weapon, and the chart's is taken.
    m_MainChar->SetWeaponID(weapon.nID > 0 ? weapon.nID : row->weaponId, weapon.nPlus);
    m_MainChar->PlayZtAction(kStandAction);
}

void HeroModel::WearWings(const stCharInfo& hero, const NUiPane* wingPane) {
    if (!m_MainChar) return;
    NObject_Effect* wings = m_MainChar->SetWingID(hero.EquipItem[EquipSlot::Wing].nID);
    if (wings && wingPane) wings->setPosition(wingPane->getAnchorPointInPoints());
}

void HeroModel::ShowWeaponGlow(bool shown) {
    if (m_MainChar) g_pNEffectMgr->SetVisibleEffect(EffectType::WeaponEnhance, m_MainChar, shown);
}
