/*
 * Runs a battle on the shared stage g_pNStage, which the loading scene has filled. The constructor
 * moves the stage into this layer, onEnter initialises it and starts the updates, and the end of
 * the transition sends the first UDP sync and may switch on auto mode. Each update drives the
 * links, the stage, the pop-ups and the script, while touches are passed on to the stage. onExit
 * clears the stage unless a loading scene has it.
 */
#include "core/scenes/NGameScene.h"

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NBuff.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/scenes/SceneSteps.h"
#include "engine/scene/Director.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/web/NHttpConnector.h"
#include "platform/social/NGooglePlus.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

constexpr std::string_view kSounds[] = {
    "FX_Damage_01", "FX_Damage_02", "FX_Golemdamage", "FX_JUMP",       "FX_Run_01",  "Coin",        "FX_hpitem_01",
    "FX_Button",    "FX_Win01",     "FX_Lose01",      "FX_Getitem_01", "FX_levelup", "FX_get_item",
};

// A sync that answers nobody asks everybody for theirs.
constexpr int kAnswersNobody = 0;

// The load-end request goes out even without a main player; only the guard buff needs one.
void EnterColloseum() {
    g_Tcp->SendLoadEndReq();
    if (NObject_Character* player = g_pNCharMgr->getMainPlayer()) {
        player->GetBuffs().OnAddBuff(g_pNMyInfo->m_nUID, NCharMgr::kSpawnGuardBuffID, 0);
        g_pNEffectMgr->Update(0);
    }
}

// A world stage starts in auto mode unless a script plays; the other modes do so unless they are
// real-time.
bool StartsInAutoMode() {
    if (ModeIs(eGAME_MODE::World)) return !g_pNScript->GetIsPlayScript();
    return !ModeHas(ModeTrait::RealTime);
}

}  // namespace

engine::Retained<engine::Scene> NGameScene::createScene() {
    return CreateSceneOf<NGameScene>();
}

NGameScene::NGameScene() {
    AnnounceScene(eSCENE_TYPE::Battle);
    setTouchMode(engine::TouchMode::OneByOne);
    PreloadSound();
    // The stage comes over from the loading scene with all that was prepared on it.
    g_pNStage->removeFromParent(false);
    addChild(g_pNStage);
    engine::Director::instance().setFrameInterval(ModeHas(ModeTrait::RealTime) ? kFastFrameInterval : kFrameInterval);
}

void NGameScene::PreloadSound() {
    for (const std::string_view sound : kSounds) g_pNStage->PreLoadEffectSound(sound);
}

void NGameScene::onEnter() {
    Layer::onEnter();
    g_pNStage->Init();
    AttachPopUps(*this);
    if (ModeIs(eGAME_MODE::Colloseum)) EnterColloseum();
    if (ModeIs(eGAME_MODE::Raid)) g_RaidGameTcp->SendLoadEndReq();
    // Scheduled last, so that no update runs before the stage is initialised.
    scheduleUpdate(kSceneUpdatePriority);
}

void NGameScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    OpenScene(*this);
    if (ModeIs(eGAME_MODE::Colloseum)) g_GameUdp->SendUdpSync(kAnswersNobody);
    if (ModeIs(eGAME_MODE::Raid)) g_RaidUdp->SendUdpSync(kAnswersNobody);

    NUiGameBattle* battle = g_pNStage->GetUiGameBattle();
    if (battle && StartsInAutoMode()) battle->OnAutoUp();
}

void NGameScene::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    CloseScene(*this);
}

// The next scene has announced itself by now, so GetSceneType names the scene that follows.
// Clearing under a loading scene would wipe the zones and the map that NLoadScene::InitStage has
// just loaded.
void NGameScene::onExit() {
    // Updates stop first, so that none reaches a cleared stage.
    unscheduleUpdate();
    // On a retry the loading scene has taken the stage over already.
    if (g_pNStage->GetSceneType() != eSCENE_TYPE::Loading) {
        g_pNStage->Clear();
        g_pNStage->ClearBackSpriteList();
    }
    Layer::onExit();
}

// The links run before the stage, so whatever they change is there for the stage in the same
// frame.
void NGameScene::update(float dt) {
    g_Tcp->Update(dt);
    g_RaidGameTcp->Update(dt);
    g_RaidLobbyTcp->Update(dt);
    g_ChatTcp->Update(dt);
    g_GameUdp->Update(dt);
    g_RaidUdp->Update(dt);
    g_Http->Update();
    // While a retry fades out of this scene, the stage holds the next battle, which has not begun.
    if (g_pNStage->getParent() == this) g_pNStage->Update(dt);
    g_pNPopUpMgr->Update(dt);
    g_pNScript->Update(dt);
    g_pNGooglePlus->Update(dt);
}

void NGameScene::onKeyReleased(engine::KeyCode key) {
    PassKeyToStage(key);
}

bool NGameScene::onTouchBegan(engine::Touch* touch, engine::TouchEvent& event) {
    g_pNStage->TouchBegan(touch, event);
    // Claims the touch even if the stage has no use for it.
    return true;
}

void NGameScene::onTouchMoved(engine::Touch* touch, engine::TouchEvent& event) {
    g_pNStage->TouchMoved(touch, event);
}

void NGameScene::onTouchEnded(engine::Touch* touch, engine::TouchEvent& event) {
    g_pNStage->TouchEnded(touch, event);
}

void NGameScene::onTouchCancelled(engine::Touch* touch, engine::TouchEvent& event) {
    g_pNStage->TouchCancelled(touch, event);
}
