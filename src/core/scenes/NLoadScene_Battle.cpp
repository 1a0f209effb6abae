/*
 * Prepares a battle for NLoadScene. InitStage takes over the stage and loads zones and map,
 * InitPreLoadFile lists the files of the heroes and the common sheets, and PreLoadNext then works
 * off files and monsters, one a call. When nothing is left, StartBattle waits for the server in
 * the modes with a UDP endpoint, places the party and hands over to the battle. The scene's two
 * counters mark the position in both lists; the battle's own data lives in the global managers.
 */
#include <optional>

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/BattleFiles.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NItemMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "core/NHelper.h"
#include "core/Random.h"
#include "core/SafeRate.h"
#include "core/scenes/NLoadScene.h"
#include "engine/scene/Director.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/NRaidUDP.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"

using engine::Vec2;

namespace {

constexpr float kCameraSpeed = 200;

constexpr std::string_view kCommonSheets[] = {"ui_numbers.nspr", "EF_damage_critical.nspr", "EF_damage_dodge.nspr",
                                              "EF_damage_normal.nspr"};

// A player enters the colosseum anywhere between these distances from its two ends.
constexpr int kColloseumLeftMargin = 300;
constexpr int kColloseumRightMargin = 600;
// Real players scatter over the ground, so that they do not hide each other.
constexpr int kGroundScatter = 20;

// One filled slot of the party; GetPartyMember returns std::nullopt for an empty one.
struct PartyMember {
    int heroId;
    int ownerUid;
};

// An empty file name skips the enemies too. The set buff of a stored team is updated here, before
// PreLoadNext builds the monsters.
void LoadZones() {
    const std::string fileName = GetBattleZoneFile();
    if (fileName.empty()) return;
    g_pNZoneMgr->Load(fileName);

    if (ModeHas(ModeTrait::Waves)) {
        g_pNZoneMgr->PreLoad();
    } else if (ModeHas(ModeTrait::EnemyHeroes)) {
        if (ModeHas(ModeTrait::StoredTeam)) g_pNCharMgr->UpdateEnemyPartySetBuff();
        for (const stHeroInfo& hero : g_pNMyInfo->m_vecEnemyHeroInfo) NZoneMgr::PreLoadMob(hero.nID);
    } else {
        NZoneMgr::PreLoadMob(g_pNRaidInfo->m_nRaidBossID);
    }
}

void LoadMap() {
    if (const std::string fileName = GetBattleMapFile(); !fileName.empty()) g_pNMapMgr->Load(fileName);
    const engine::Size view = engine::Director::instance().getVisibleSize();
    g_pNStage->GetCamera().Init(NCamera::eCAMERA_MOVE_TYPE::FollowPlayer, view.center(), view, kCameraSpeed);
    g_pNMapMgr->setIgnoreAnchorForPosition(true);
    if (engine::Node* field = g_pNMapMgr->GetCharNode()) field->setVisible(false);
    g_pNStage->addChild(g_pNMapMgr);
}

// Null in the modes that need none.
CBattleUDP* GetBattleEndpoint() {
    if (ModeIs(eGAME_MODE::Colloseum)) return g_GameUdp;
    return ModeIs(eGAME_MODE::Raid) ? g_RaidUdp : nullptr;
}

// In a guild battle a slot is empty when its uid is not above 0 or its mercenary is not found, in
// a raid when it has no member. The other modes return a value whatever the party id is.
std::optional<PartyMember> GetPartyMember(int slot) {
    if (ModeIs(eGAME_MODE::GuildBattle)) {
        const int uid = g_pNGuildInfo->GetPartyMemberUIDIdx(slot);
        const stGuildMercenaryList* mercenary = uid > 0 ? g_pNGuildInfo->GetMercenaryListUID(uid) : nullptr;
        return mercenary ? std::optional(PartyMember{mercenary->CharInfo.nID, uid}) : std::nullopt;
    }
    if (ModeIs(eGAME_MODE::Raid)) {
        // The player's own record is always member 0: it goes in before the room's list, which keeps it in place.
        const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoIdx(slot);
        return member ? std::optional(PartyMember{member->HeroInfo.nID, member->HeroInfo.nUID}) : std::nullopt;
    }
    return PartyMember{g_pNMyInfo->GetPartyIDFromIdx(slot), g_pNMyInfo->m_nUID};
}

Vec2 PickLeaderPosition() {
    Vec2 position = NZoneMgr::kStartPos;
    if (ModeIs(eGAME_MODE::Colloseum)) {
        // A map too narrow for both margins puts the player at the left one.
        const int lastX = static_cast<int>(g_pNMapMgr->getContentSize().width) - kColloseumRightMargin;
        // A map 2000 wide gives lastX 1400 and an x from 300 to 1400. At 800 wide lastX is 200,
        // RandomBelow gets -99 and gives 0, so x is 300.
        position.x = static_cast<float>(kColloseumLeftMargin + RandomBelow(lastX - kColloseumLeftMargin + 1));
    }
    if (ModeHas(ModeTrait::RealTime)) position.y += static_cast<float>(RandomBetween(-kGroundScatter, kGroundScatter));
    return position;
}

NObject_Character* CreateLeader() {
    const Vec2 position = PickLeaderPosition();
    NCamera& camera = g_pNStage->GetCamera();
    if (ModeIs(eGAME_MODE::Colloseum)) camera.SetCameraPos({position.x, camera.GetCameraPos().y});

    NObject_Character* leader = nullptr;
    if (const std::optional<PartyMember> member = GetPartyMember(0)) {
        // The main player takes the player's own uid, not the member's ownerUid.
        leader = g_pNCharMgr->CreateMainPlayer(member->heroId, position, position.y, g_pNMyInfo->m_nUID);
    }
    // Steps of zero length bring camera and map up to date without letting time pass.
    camera.Update(0);
    g_pNMapMgr->Update(0);
    return leader;
}

NObject_Character* CreateFollower(int slot) {
    const std::optional<PartyMember> member = GetPartyMember(slot);
    if (!member) return nullptr;
    // Slot 2 stands two spacings to the left of the start, plus the offset of its line. The start
    // is the fixed one, not the leader's random position.
    const Vec2 position =
        NZoneMgr::kStartPos + Vec2(-NZoneMgr::kTeamSpacing * static_cast<float>(slot), NZoneMgr::GetLineOffset(slot));
    return g_pNCharMgr->CreatePlayer(member->heroId, position, position.y, member->ownerUid);
}

}  // namespace

void NLoadScene::InitStage() {
    // On a retry the last battle has left the stage as it was.
    if (g_pNStage->getParent()) {
        // The clearing has to come before LoadZones and LoadMap, which fill the stage anew.
        g_pNStage->Clear();
        g_pNStage->ClearBackSpriteList();
        g_pNStage->removeFromParent(false);
    }
    addChild(g_pNStage);
    LoadZones();
    LoadMap();
}

void NLoadScene::InitPreLoadFile() {
    for (int slot = 0; slot < NHelper::GetMaxPartyCount(); ++slot) {
        const TblHero* row = g_pNTblHero->GetRecord(g_pNMyInfo->GetPartyIDFromIdx(slot));
        // A party id without a row adds no file.
        if (row) g_pNStage->AddPreLoadFile(row->actionFile + ".nact");
    }
    for (const std::string_view sheet : kCommonSheets) g_pNStage->AddPreLoadFile(sheet);
    m_nLoadedFiles = 0;
}

// Files come before monsters. With 30 files and 8 monsters, 38 calls return true and the 39th
// returns false. Both counts are read at each call, so a list that grows meanwhile is still worked
// through.
bool NLoadScene::PreLoadNext() {
    if (m_nLoadedFiles < g_pNStage->GetPreLoadFileCount()) {
        g_pNStage->PreLoadFileIdx(m_nLoadedFiles++);
    } else if (m_nBuiltMonsters < g_pNCharMgr->GetPreLoadMobCount()) {
        g_pNCharMgr->CreatePreLoadMonster(m_nBuiltMonsters++);
    } else {
        return false;
    }
    return true;
}

// 19 of 38 gives 0.5; with nothing to load the rate is 0.
float NLoadScene::GetLoadedRate() const {
    return SafeRate(GetLoadedCount(), g_pNStage->GetPreLoadFileCount() + g_pNCharMgr->GetPreLoadMobCount());
}

bool NLoadScene::StartBattle() {
    // A datagram may be lost, so the request is repeated until it is answered.
    if (CBattleUDP* endpoint = GetBattleEndpoint(); endpoint && !endpoint->IsStarted()) {
        endpoint->SendUdpStartReq();
        return false;
    }
    LoadMyParty();
    // Stops the updates, or the next one would place the party a second time.
    unscheduleUpdate();
    g_pNEffectMgr->Init();
    g_pNItemMgr->Init();
    g_pNStage->ClearPreLoadFile();
    g_pNStage->GoGameScene();
    return true;
}

void NLoadScene::LoadMyParty() {
    g_pNCharMgr->UpdateMyPartySetBuff();
    for (int slot = 0; slot < NHelper::GetMaxPartyCount(); ++slot) {
        const bool isLeader = slot == 0;
        NObject_Character* character = isLeader ? CreateLeader() : CreateFollower(slot);
        if (!character) continue;
        g_pNMapMgr->AddGameObject(character);
        // The followers are put under the AI and the leader is not; in the real-time modes the
        // setting is left alone here.
        if (!ModeHas(ModeTrait::RealTime)) character->SetAiMode(!isLeader);
    }
}
