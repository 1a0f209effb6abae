/*
 * Runs the lobby as a layer: it hosts the shared lobby node and popup manager as children, passes
 * frame time on to the network, platform and game singletons, and routes keys to the lobby. The
 * constructor announces the scene, onEnter attaches and initialises the singletons, and the end of
 * the enter transition starts the lobby's own procedures. Leaving takes two steps: sound, input,
 * popups, fighters and effects end when the exit transition starts, and the lobby itself is
 * cleared in onExit.
 */
#include "core/scenes/NLobbyScene.h"

#include "battle/effects/NEffectMgr.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NLobby.h"
#include "core/scenes/SceneSteps.h"
#include "engine/base/MainThread.h"
#include "engine/render/TextureCache.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/web/NHttpConnector.h"
#include "platform/NWebView.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

// Preloaded on each entry rather than once per run, because CloseScene shuts the audio engine down
// whenever a scene is left.
constexpr std::string_view kSounds[] = {
    "FX_Button",        "FX_Equip",     "FX_Explore",   "FX_Explorestart", "FX_Skillup",       "FX_buyitem",
    "FX_Hellgate",      "FX_Arena",     "FX_Eventshop", "FX_Colosseum",    "FX_world",         "FX_Dungeon2",
    "FX_Enchantsucess", "FX_levelup",   "FX_Evol",      "FX_Enemyselect",  "FX_Missionreward", "FX_Refresh",
    "FX_ShopDraw",      "FX_Score",     "FX_Enchant",   "FX_Citylevel",    "FX_Guildcreate",   "FX_Slotmove_01",
    "FX_Cashshop",      "FX_Unlock",    "FX_Slotup",    "FX_Potion",       "FX_Sell",          "FX_Check",
    "FX_Upgrade",       "FX_Upgrade02", "FX_AddFriend", "FX_Guildjoin",    "FX_Stagemove",     "FX_Star",
    "FX_Guildwar",      "FX_Single",    "FX_VIPup",     "FX_Raid",         "FX_WeekBattle",    "FX_Select",
    "FX_Lastselect",
};

}  // namespace

engine::Retained<engine::Scene> NLobbyScene::createScene() {
    return CreateSceneOf<NLobbyScene>();
}

NLobbyScene::NLobbyScene() {
    // The old scene type has to be read before AnnounceScene overwrites it with Lobby; in the
    // other order the lobby would be told that it was entered from itself.
    g_pNLobby->SetPrevScene(g_pNStage->GetSceneType());
    AnnounceScene(eSCENE_TYPE::Lobby);
}

void NLobbyScene::PreloadSound() {
    for (const std::string_view sound : kSounds) g_pNStage->PreLoadEffectSound(sound);
}

void NLobbyScene::onEnter() {
    addChild(g_pNLobby, 0, 0);
    g_pNLobby->Init();
    g_pNCharMgr->Init();
    Layer::onEnter();
    // Input is already on while the transition runs. OpenScene repeats this call at its end, and
    // lowers the busy indicator as well.
    SetSceneInput(*this, true);
    PreloadSound();
    g_pNStage->PlayBackGroundMusic(NLobby::kMusic, true);
    scheduleUpdate(kSceneUpdatePriority);
    AttachPopUps(*this);
    // Added only now, when AttachPopUps has put the manager into this layer and initialised it.
    if (!g_pNGameConfig->GetSeeOpening()) g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Opening);
    g_pNStage->SetGameMode(eGAME_MODE::World);
}

void NLobbyScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    OpenScene(*this);
    g_pNLobby->ProcLobbyStart();
    g_pNLobby->ProcLobbyShowTypeEnterFinish();
    // The battle scene is released only after this call; in the next frame its pictures are unused.
    engine::RunOnMainThread([] { engine::TextureCache::instance().removeUnused(); });
}

void NLobbyScene::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    CloseScene(*this);
    // update keeps running until onExit, so from here on it finds the fighters and effects
    // cleared, while the lobby stays filled until the transition is over.
    g_pNCharMgr->Clear();
    g_pNEffectMgr->Clear();
}

void NLobbyScene::onExit() {
    g_pNLobby->Clear();
    unscheduleUpdate();
    g_pNStage->ClearBackSpriteList();
    Layer::onExit();
}

// Scheduled from onEnter to onExit, so the connections and the web requests are served during both
// transitions too.
void NLobbyScene::update(float dt) {
    g_Tcp->Update(dt);
    g_ChatTcp->Update(dt);
    g_GameUdp->Update(dt);
    g_RaidUdp->Update(dt);
    g_RaidLobbyTcp->Update(dt);
    g_RaidGameTcp->Update(dt);
    g_Http->Update();
    g_pNWebView->Update(dt);
    // A title that is fading in has already forgotten the account and the charts.
    if (g_pNStage->GetSceneType() != eSCENE_TYPE::Title) g_pNLobby->Update(dt);
    g_pNCharMgr->Update(dt);
    g_pNEffectMgr->Update(dt);
    g_pNFacebook->Update(dt);
    g_pNPopUpMgr->Update(dt);
    g_pNScript->Update(dt);
    g_pNGooglePlus->Update(dt);
}

void NLobbyScene::onKeyReleased(engine::KeyCode key) {
    if (IsBackKey(key)) {
        g_pNLobby->keyBackClicked();
    } else if (key == engine::KeyCode::Menu) {
        g_pNLobby->keyMenuClicked();
    }
}
