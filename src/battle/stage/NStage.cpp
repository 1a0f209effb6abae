/*
 * Runs a battle: Init resets the state and enters the Start state, Update advances everything by
 * dt seconds, and Clear empties the managers and takes the interface down. Update chooses its
 * steps by whether the stage is paused, a script is playing, the game is over or the fight is on,
 * and updates the interface last. Characters, zones, items, effects and the map live in global
 * managers that outlast the battle, which is why Clear has to empty them.
 */
#include "battle/stage/NStage.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/effects/NEffectMgr.h"
#include "battle/stage/DebugOutline.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NItemMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "core/Clock.h"
#include "core/NLobby.h"
#include "data/ModeTables.h"
#include "data/WorldTables.h"
#include "engine/scene/Director.h"
#include "net/realtime/NGameUDP.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGame.h"

NStage* const g_pNStage = NStage::GetInstance();

namespace {

constexpr int kSpecialCityClearSeconds = 120;
constexpr float kComboSeconds = 1;
constexpr int kStagesPerChapterKey = 100;
constexpr engine::Color4F kDebugOrange{1, 0.5f, 0, 1};

}  // namespace

NStage::NStage() : m_pUiGameBattleMgr(std::make_unique<NUiGameBattleMgr>()), m_nBackGroundTick(GetTickCount()) {}

// Defined here because the header only declares NUiGameBattleMgr, and unique_ptr needs the full
// type to delete it.
NStage::~NStage() = default;

bool NStage::Init() {
    m_eGameState = eGAME_STATE::None;
    m_bPaused = m_bGameOver = m_bWin = false;
    m_vecPausedTargets.clear();
    m_nDropMoney = 0;
    m_nCombo = 0;
    m_fComboTime = 0;
    m_fColloseumExitTime = m_fColloseumDieTime = 0;
    g_pNLobby->SetShowType(eLOBBY_SHOW_TYPE::Hub);

    PlayBattleMusic();
    if (Node* field = g_pNMapMgr->GetCharNode()) field->setVisible(true);

    // Clear leaves each slot with the default cool-down of 10 seconds, and UpdateItemSlotInfo
    // carries a filled slot's value over. Without this line those potions would start the battle
    // with 10 seconds to wait.
    for (stItemSlotInfo& slot : m_ItemSlotInfo) slot.fCooltime = 0;
    UpdateItemSlotInfo();

    m_UiNode = engine::Make<Node>();
    addChild(m_UiNode);
    m_pUiGameBattleMgr->Init();

    g_pNZoneMgr->Update(0);
    // Last, because a state may lead on to others at once, and resets made after it would undo
    // their work.
    SetGameState(eGAME_STATE::Start);
    return true;
}

void NStage::Clear() {
    // Neither the pending result nor slow motion may reach into the next battle.
    unschedule(&NStage::OnGameOverTick);
    m_Camera.SetTimeScale(1);

    ClearPreLoadNani();
    ClearItemSlotInfo();
    m_vecPausedTargets.clear();
    m_mapEffectTime.clear();

    g_pNEffectMgr->Clear();
    g_pNMapMgr->Clear();
    g_pNMapMgr->removeFromParent();
    g_pNCharMgr->Clear();
    g_pNZoneMgr->Clear();
    g_pNItemMgr->Clear();

    g_pNMyInfo->m_nSelectPvPEnemy = -1;
    g_pNMyInfo->ClearEnemyHeroList();

    m_pUiGameBattleMgr->Clear();
    if (m_UiNode) {
        m_UiNode->removeAllChildren();
        m_UiNode->removeFromParent();
        m_UiNode.reset();
    }

    if (m_eGameMode == eGAME_MODE::Colloseum) g_GameUdp->Disconnect();
    // On a retry the list already holds the drops of the coming battle.
    if (m_eSceneType != eSCENE_TYPE::Loading) ClearDropItem();
}

void NStage::Update(float dt) {
    if (m_eGameMode == eGAME_MODE::Colloseum) {
        UpdateColloseumDieTime(dt);
        UpdateColloseumExitTime(dt);
    }
    if (m_bPaused) return;

    if (g_pNScript->GetIsPlayScript()) {
        // A script with an ID above kLastTutorialID freezes the stage, interface included. With
        // any other, the field and the interface go on while clear time, combo and cool-downs
        // wait.
        if (g_pNScript->GetTutorialID() > NScript::kLastTutorialID) return;
        UpdateField(dt);
    } else if (m_bGameOver) {
        UpdateField(dt);
        g_pNItemMgr->Update(dt);
    } else {
        if (!UpdateClearTime(dt)) return;
        UpdateCombo(dt);
        UpdateItemCooltime(dt);
        UpdateField(dt);
        g_pNZoneMgr->Update(dt);
        g_pNItemMgr->Update(dt);
    }
    m_pUiGameBattleMgr->Update(dt);
}

void NStage::UpdateField(float dt) {
    g_pNCharMgr->Update(dt);
    m_Camera.Update(dt);
    g_pNEffectMgr->Update(dt);
    g_pNMapMgr->Update(dt);
}

bool NStage::UpdateClearTime(float dt) {
    // The comparison relies on the order of eGAME_STATE: up to StageTitle the clock stands still.
    // With 0.01 left and a dt of 0.02 the time falls to -0.01 and false ends that Update early;
    // later calls return here, so running out is handled once.
    if (m_eGameMode == eGAME_MODE::Colloseum || m_eGameState <= eGAME_STATE::StageTitle || m_fClearTime <= 0)
        return true;
    m_fClearTime -= dt;
    if (m_fClearTime > 0) {
        m_pUiGameBattleMgr->SetZoneClearTime(m_fClearTime);
        return true;
    }
    if (m_eGameMode != eGAME_MODE::Raid) {
        SetGameState(eGAME_STATE::Defeat);
    } else if (g_pNRaidInfo->m_bHost) {
        g_pNCharMgr->ProcRaidTimeEnd();
    }
    return false;
}

void NStage::UpdateCombo(float dt) {
    if (m_fComboTime <= 0) return;
    m_fComboTime -= dt;
    if (m_fComboTime > 0) return;
    m_fComboTime = 0;
    m_nCombo = 0;
    m_pUiGameBattleMgr->SetCombo(0);
}

void NStage::UpdateItemCooltime(float dt) {
    for (int index = 0; index < kPotionSlotCount; ++index) {
        stItemSlotInfo& slot = m_ItemSlotInfo[index];
        if (slot.nID <= 0 || slot.fCooltime <= 0) continue;
        slot.fCooltime -= dt;
        if (slot.fCooltime > 0) continue;
        // From now on the check above skips the slot, so the effect plays once per cool-down.
        slot.fCooltime = 0;
        if (NUiGameBattle* battle = GetUiGameBattle()) battle->PlayCoolTimeEffect(index, false);
    }
}

void NStage::SetGameMode(eGAME_MODE mode) {
    m_eGameMode = mode;
    switch (GetModeTraits(mode).monsterLevel) {
        case MonsterLevelRule::AccountLevel: m_nMonsterLevel = g_pNMyInfo->m_nUserLevel; break;
        case MonsterLevelRule::First: m_nMonsterLevel = 1; break;
        case MonsterLevelRule::Unchanged: break;
    }
}

bool NStage::GetCanUsePotionMode() const {
    return ModeHas(m_eGameMode, ModeTrait::Potions);
}

bool NStage::GetCanUseSkillMode() const {
    return ModeHas(m_eGameMode, ModeTrait::Skills);
}

int NStage::GetModeClearTime() const {
    const TblMap* city = m_eGameMode == eGAME_MODE::World ? GetMapRow() : nullptr;
    if (city && city->cityKind == CityKind::Special) return kSpecialCityClearSeconds;
    return GetModeTraits(m_eGameMode).clearSeconds;
}

const TblMap* NStage::GetMapRow() const {
    return g_pNTblMap->GetRecord(m_nMapID);
}

const TblSingleMode* NStage::GetSingleModeRow() {
    // Chapter 3, stage 7 has key 307. Stage numbers must stay below 100: stage 100 of chapter 3
    // would share key 400 with stage 0 of chapter 4.
    return g_pNTblSingleMode->GetRecord(g_pNMyInfo->m_nSingleModeChapter * kStagesPerChapterKey +
                                        g_pNMyInfo->m_nSingleModeStage);
}

void NStage::SetPause(bool paused, bool withActions) {
    // A repeated pause must not get through, as it would replace the list of held targets. A pause
    // made with withActions needs a resume with it too, or the targets stay held.
    if (ModeHas(m_eGameMode, ModeTrait::RealTime) || paused == m_bPaused) return;
    m_bPaused = paused;
    if (!withActions) return;
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    if (paused) {
        m_vecPausedTargets = scheduler.pauseAllActions();
        // A screen or popup on its way in or out holds the input gate shut until it arrives, and the pause menu under
        // it could never be touched to resume.
        const auto staysStill = [](const engine::Retained<engine::Node>& node) {
            return !NUiGame::IsOpening(node.get()) && !NUiGame::IsClosing(node.get());
        };
        // Nodes that stay still go to the front, and moving marks the first of the rest. With 5
        // held and 2 of them in transit, those 2 resume and leave the list, and 3 wait for the
        // resume.
        const auto moving = std::partition(m_vecPausedTargets.begin(), m_vecPausedTargets.end(), staysStill);
        scheduler.resumeActions({moving, m_vecPausedTargets.end()});
        m_vecPausedTargets.erase(moving, m_vecPausedTargets.end());
    } else {
        scheduler.resumeActions(std::exchange(m_vecPausedTargets, {}));
    }
}

engine::Rect NStage::GetPlayArea() const {
    return GetIsBattleState() ? g_pNZoneMgr->GetCurZoneRect() : engine::Rect({}, g_pNMapMgr->getContentSize());
}

void NStage::DrawWorldDebugData(engine::Renderer& renderer) const {
    // GetPlayArea is in the map's own coordinates, so the map's transform takes it to the world.
    DrawDebugOutline(renderer, g_pNMapMgr->getNodeToWorldTransform().apply(GetPlayArea()), kDebugOrange);
}

NUiGameBattle* NStage::GetUiGameBattle() const {
    return m_pUiGameBattleMgr->getUiGameBattle();
}

void NStage::AddCombo(int hits) {
    // There the counter shows the kills.
    if (m_eGameMode == eGAME_MODE::Colloseum) return;
    m_nCombo += hits;
    // Each call restarts the full second: 3 hits, then 2 more half a second later, show 5 for one
    // more second.
    m_fComboTime = kComboSeconds;
    m_pUiGameBattleMgr->SetCombo(m_nCombo);
}

void NStage::SetKillCount(int kills) {
    // AddCombo starts no timer in the Colosseum, so UpdateCombo does not set this number back to
    // 0.
    m_pUiGameBattleMgr->SetCombo(kills);
}

void NStage::AddDropMoney(int gold) {
    m_nDropMoney += gold;
    m_pUiGameBattleMgr->SetDropGold(m_nDropMoney - gold, m_nDropMoney);
}

void NStage::AddDropItem(int itemId, eREWARD_TYPE type, int count) {
    m_vecDropItem.push_back({itemId, type, count});
}

const NStage::stDropItemInfo* NStage::GetDropItemIdx(int index) const {
    return AtOrNull(m_vecDropItem, index);
}

NStage::stItemSlotInfo* NStage::GetItemSlotInfoIdx(int slot) {
    return AtOrNull(m_ItemSlotInfo, slot);
}

void NStage::ClearItemSlotInfo() {
    for (stItemSlotInfo& slot : m_ItemSlotInfo) slot.Init();
}

void NStage::UpdateItemSlotInfo() {
    for (int index = 0; index < kPotionSlotCount; ++index) {
        stItemSlotInfo& slot = m_ItemSlotInfo[index];
        const stItemInfo* potion = g_pNMyInfo->GetItemSlotInfo(index);
        // An empty slot takes the default of 10 seconds and UpdateItemCooltime skips it, so a
        // potion put there during the battle begins with 10 seconds to wait.
        slot =
            potion && potion->nSID > 0 ? stItemSlotInfo{potion->nID, potion->nCount, slot.fCooltime} : stItemSlotInfo{};
    }
}
