// Builds a character from its chart row and its hero's record, and dresses it.
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameHp.h"
#include "battle/ui/NUiGameNickName.h"
#include "data/ItemTables.h"
#include "engine/render/Sprite.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace {

constexpr engine::Vec2 kFeetAnchor{0.5f, 0};
constexpr float kHpBarY = 153;
constexpr float kNamePlateY = -25;

constexpr int kMinGlowPlus = 5;
constexpr EffectType kGlowEffects[] = {EffectType::WeaponEnhance, EffectType::EnhanceParticle1,
                                       EffectType::EnhanceParticle2, EffectType::EnhanceParticle3};

constexpr std::string_view kWeaponLayer = "[W]무기";
constexpr std::string_view kRightWeaponLayer = "[W]오른무기";
// Shows the weapon in place of kWeaponLayer while it is swung in front of the body.
constexpr std::string_view kFrontWeaponLayer = "[W]무기앞";

// Which weapon layers glow. The weapon kind is the index into kGlowLayers: kind 3 lights only the
// right weapon, kinds 4 and 6 light both.
struct GlowLayers {
    bool weapon;
    bool rightWeapon;
};
// By weapon kind.
constexpr GlowLayers kGlowLayers[kWeaponKindCount] = {{true, false}, {true, false}, {true, false}, {false, true},
                                                      {true, true},  {true, false}, {true, true},  {true, false}};

template <class Plate>
void DropPlate(engine::Retained<Plate>& plate) {
    // Taken off its parent first, because reset only gives up this character's own hold on the
    // plate.
    if (plate) plate->removeFromParent();
    plate.reset();
}

// The record of a real player other than this device's.
const stHeroInfo* FindPeer(int uid) {
    // In the colosseum the other player is looked up among the enemy heroes, in other modes in the
    // raid party. A uid missing from the party gives null, and CreateNamePlate then sets no name.
    if (ModeIs(eGAME_MODE::Colloseum)) return g_pNMyInfo->GetEnemyHeroInfoUID(uid);
    const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(uid);
    return member ? &member->HeroInfo : nullptr;
}

// The two hero records name these fields alike.
template <class Hero>
void WearRecord(NObject_Character& character, const Hero& hero) {
    // Runs after the chart row is loaded and before StandReady, so this level replaces the stage's
    // monster level and the equipment is on when CalculateStatus runs.
    character.SetLevel(hero.nLevel);
    character.SetEnLevel(hero.nPlus);
    character.SetWeaponID(hero.EquipItem[EquipSlot::Weapon].nID, hero.EquipItem[EquipSlot::Weapon].nPlus);
    character.SetAccessoryID(hero.EquipItem[EquipSlot::Accessory].nID);
    character.SetJemID(hero.EquipItem[EquipSlot::Jewel].nID);
    character.SetArmorID(hero.EquipItem[EquipSlot::Armor].nID);
    character.SetWingID(hero.EquipItem[EquipSlot::Wing].nID);
}

}  // namespace

// ResetCharacter comes first because it sets the team, which decides between the two loaders. When
// loading fails, the character has been reset but has neither an HP bar nor a name plate.
bool NObject_Character::InitObjectChar(Team team, int heroId, float groundY, int uid) {
    ResetCharacter(team, heroId, groundY);
    const bool loaded =
        IsEnemy() ? InitObjectMonster(team, heroId, groundY, uid) : InitObjectPlayer(team, heroId, groundY, uid);
    if (!loaded) return false;

    // Only a character that has loaded is entered for damage: enemies under their hero id, the
    // player's side under GetDamageTableKey.
    if (IsEnemy() && ModeHas(ModeTrait::AiOnly)) g_pNMyInfo->AddEnemyPartyDamage(heroId);
    if (!IsEnemy() && ModeHas(ModeTrait::AiOnly)) g_pNMyInfo->AddMyPartyDamage(GetDamageTableKey());
    CreateHpBar();
    // A negative uid still gets a bar, only a hidden one, so m_pUiGameHp is set after every
    // successful call.
    if (uid < 0) m_pUiGameHp->setVisible(false);
    if (ModeHas(ModeTrait::RealTime) && IsRealPlayer()) CreateNamePlate();
    return true;
}

// Loads like InitObjectChar, with ground and uid at 0, but adds no damage entries, HP bar or name
// plate.
bool NObject_Character::InitObjectLobbyChar(Team team, int heroId) {
    ResetCharacter(team, heroId, 0);
    return IsEnemy() ? InitObjectMonster(team, heroId, 0, 0) : InitObjectPlayer(team, heroId, 0, 0);
}

bool NObject_Character::InitObjectPlayer(Team /*team*/, int heroId, float /*groundY*/, int uid) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return false;
    m_nUID = uid;
    LoadActionFile(*row);
    LoadHeroRow(*row);

    // The hero's record brings its level, equipment and skills with their attributes. Without a
    // record the chart's skills are added with attribute 0, which MakeSkillSlot replaces by the
    // one in the skill's row.
    if (const std::optional<stCharInfo> hero = FindHeroRecord()) {
        for (const stSkillInfo& skill : hero->SkillInfo) AddSkillID(skill.nSkillID, skill.nAttrID);
        WearRecord(*this, *hero);
    } else {
        for (int skillId : row->skillId) AddSkillID(skillId, 0);
    }
    StandReady(*row);
    // Has to follow StandReady, whose FillHpAndSp would otherwise overwrite the carried HP and SP.
    if (ModeIs(eGAME_MODE::HellGateHell)) CarryOverHellGateStatus();
    return true;
}

bool NObject_Character::InitObjectMonster(Team /*team*/, int heroId, float /*groundY*/, int uid) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return false;
    m_nUID = uid;
    // Facing right while the action file loads keeps LoadActionFile from mirroring the pictures;
    // the turn to the left comes once the monster stands ready.
    SetDir(Facing::Right, false);
    LoadActionFile(*row);
    LoadHeroRow(*row);
    LoadMonsterLevelAndSkills(*row);

    const stHeroInfo* hero =
        ModeHas(ModeTrait::EnemyHeroes) ? g_pNMyInfo->GetEnemyHeroInfoUIDAndID(uid, heroId) : nullptr;
    if (hero) {
        WearRecord(*this, *hero);
        // Goes by slot, so the record's skills take the places of the chart's skills added above.
        for (int slot = 0; slot < kHeroSkillCount; ++slot) {
            SetSkillID(slot, hero->SkillInfo[slot].nSkillID, hero->SkillInfo[slot].nAttrID);
        }
    } else {
        WearDefaultEquipment(*row);
    }
    StandReady(*row);
    SetAiMode(true);
    SetDir(Facing::Left, false);
    return true;
}

void NObject_Character::Clear() {
    DropPlate(m_pUiGameHp);
    DropPlate(m_pUiGameNickName);
    g_pNEffectMgr->DelAllEffect(this);
    ClearSkills();
    ClearAiInfo();
    NBattleAttribute::Clear();
    NObject::Clear();
}

// Brings a new or reused character to the same start before a loader runs. The loaders only add
// skills, and the Create methods overwrite the plate pointers, so old skills and plates have to go
// here.
void NObject_Character::ResetCharacter(Team team, int heroId, float groundY) {
    InitObject(ObjectKind::Character);
    InitAttribute(this);
    setAnchorPoint(kFeetAnchor);
    SetID(heroId);
    m_eTeam = team;
    m_fGroundY = groundY;
    ClearSkills();
    DropPlate(m_pUiGameHp);
    DropPlate(m_pUiGameNickName);
}

void NObject_Character::LoadActionFile(const TblHero& row) {
    // First, or the new player would take over the old one's sprites.
    ClearZtAction();
    SetAniZtAction(NZtAniAction::createAction(row.actionFile + ".nact", this));
    // Freshly loaded pictures face right, so a character that already faces left has to be
    // mirrored again although its facing does not change.
    if (IsFacingLeft()) SetDir(Facing::Left, true);
}

void NObject_Character::LoadHeroRow(const TblHero& row) {
    m_nUdpCount = kNoDatagram;
    m_vecOtherUdpCounts.clear();
    LoadAttributes(row);
    SetMoveSpeed(static_cast<float>(row.moveSpeed));
    SetGravity(row.gravity);
    m_fJumpSpeed = static_cast<float>(row.jumpSpeed);
    m_fSpeedY = 0;
    ResetCombo();
    for (int attackId : row.attackId) AddAttackID(attackId);
    m_nCurSkillID = 0;
    m_fHitGuardLength = row.hitGuardTime;
    SetBaseScale(row.baseScale);
}

void NObject_Character::LoadMonsterLevelAndSkills(const TblHero& row) {
    SetLevel(g_pNStage->GetMonsterLevel());
    for (int skillId : row.skillId) AddSkillID(skillId, 0);
}

void NObject_Character::WearDefaultEquipment(const TblHero& row) {
    SetWeaponID(row.weaponId, 0);
    SetArmorID(row.armorId);
    SetAccessoryID(row.accessoryId);
    SetJemID(row.jewelId);
}

// The last step of loading. Equipment has to be on before CalculateStatus, and the maxima must be
// worked out before FillHpAndSp fills up to them. The state is set to None so that Stand is
// entered anew.
void NObject_Character::StandReady(const TblHero& row) {
    LoadAiFile(row.aiFile + ".nai");
    CalculateStatus();
    FillHpAndSp();
    m_eMotState = MotionState::None;
    SetMotState(MotionState::Stand, true);
}

// In the hell difficulty a hero takes its wounds from floor to floor.
void NObject_Character::CarryOverHellGateStatus() {
    // A hero without a stored status keeps the full HP and SP from StandReady, and these are
    // recorded as its starting values.
    if (const stHeroStatusInfo* status = g_pNMyInfo->GetHeroStatusInfoID(GetHeroID())) {
        SetCurHp(status->nHP);
        SetCurSp(status->nSP);
    } else {
        g_pNMyInfo->AddHeroStatusInfo({.nHID = GetHeroID(), .nHP = GetMaxHp(), .nSP = GetMaxSp()});
    }
}

void NObject_Character::CreateHpBar() {
    m_pUiGameHp = engine::Make<NUiGameHp>();
    m_pUiGameHp->Init(this);
    m_pUiGameHp->SetType(m_eTeam);
    m_pUiGameHp->setPosition({getBoundingBox().size.width / 2, kHpBarY});
}

void NObject_Character::CreateNamePlate() {
    m_pUiGameNickName = engine::Make<NUiGameNickName>();
    m_pUiGameNickName->Init(this);
    m_pUiGameNickName->setPosition({getBoundingBox().size.width / 2, kNamePlateY});
    if (IsOwnUser()) {
        m_pUiGameNickName->SetName(g_pNMyInfo->m_strNickName);
        m_pUiGameNickName->SetNation(g_pNMyInfo->m_nNation);
    } else if (const stHeroInfo* peer = FindPeer(m_nUID)) {
        m_pUiGameNickName->SetName(peer->GetNickName());
        m_pUiGameNickName->SetNation(peer->nNation);
    }
}

// Putting on the weapon already worn does nothing. Otherwise the id and plus are stored first,
// even if there is no animation or the item is not of the character's weapon kind; the picture and
// glow are then skipped.
void NObject_Character::SetWeaponID(int itemId, int plus) {
    if (itemId == GetWeaponID()) return;
    NBattleAttribute::SetWeaponID(itemId, plus);

    NVrAniAction* animation = GetCollisionAni();
    const TblItem* item = g_pNTblItem->GetRecord(itemId);
    if (!animation || !item || item->kind != ItemKind::Weapon || item->subKind != GetWeaponKind()) return;
    animation->ChangeWeaponSprite(NHelper::GetWeaponSprName(item->lookId, item->subKind));
    animation->RefreshCurMotion();
    SetEnhanceEffect(GetWeaponKind(), plus);
}

// Gives the new wing effect, or null if the wing is unchanged, the item has no row or no effect
// was made. The old wing goes first, so an id without a row just takes the wings off.
NObject_Effect* NObject_Character::SetWingID(int itemId) {
    if (itemId == GetWingID()) return nullptr;
    NBattleAttribute::SetWingID(itemId);
    g_pNEffectMgr->DelEffectType(EffectType::Wing, this);

    const TblItem* item = g_pNTblItem->GetRecord(itemId);
    NObject_Effect* wing = item ? g_pNEffectMgr->CreateEffect(EffectType::Wing, this, getPosition()) : nullptr;
    if (wing) wing->LoadNani(NHelper::GetWingAniName(item->lookId), 0);
    return wing;
}

void NObject_Character::SetEnhanceEffect(int weaponKind, int plus) {
    for (EffectType type : kGlowEffects) g_pNEffectMgr->DelEffectType(type, this);

    const GlowLayers* layers = AtOrNull(kGlowLayers, weaponKind);
    NAniMotion* motion = GetCollisionAni() ? GetCollisionAni()->GetMotion(0) : nullptr;
    // The old glow is already gone here, so a weapon at plus 4 ends up without one, while plus 5
    // gets a new one.
    if (plus < kMinGlowPlus || !layers || !motion) return;

    const auto createGlow = [&](std::string_view layer) {
        return g_pNEffectMgr->CreateEnhanceEffect(weaponKind, plus, motion->GetLayer(layer), this);
    };
    if (layers->weapon) {
        NObject_Effect* glow = createGlow(kWeaponLayer);
        const NAniLayer* front = motion->GetLayer(kFrontWeaponLayer);
        if (glow && front && front->GetSprite()) glow->SetAlternateNode(front->GetSprite());
    }
    if (layers->rightWeapon) createGlow(kRightWeaponLayer);
}
