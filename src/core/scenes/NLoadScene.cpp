/*
 * Carries the loading scene from entry to departure. onEnter prepares the stage and the loading
 * screen, and the end of the transition lists the files and starts the updates. Each update runs
 * the links, then either loads one thing or tries to start the battle.
 */
#include "core/scenes/NLoadScene.h"

#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "core/scenes/SceneSteps.h"
#include "engine/scene/Director.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "ui/lobby/NUiGameLoad.h"

engine::Retained<engine::Scene> NLoadScene::createScene() {
    return CreateSceneOf<NLoadScene>();
}

NLoadScene::NLoadScene() {
    AnnounceScene(eSCENE_TYPE::Loading);
    setTouchMode(engine::TouchMode::OneByOne);
    engine::Director::instance().setFrameInterval(kFastFrameInterval);
}

// Defined here, where NUiGameLoad is a complete type; the header only declares it, and
// m_UiGameLoad has to release it.
NLoadScene::~NLoadScene() = default;

NUiGameLoad* NLoadScene::getUiGameLoad() const {
    return m_UiGameLoad;
}

void NLoadScene::onEnter() {
    Layer::onEnter();
    InitStage();

    const auto screen = engine::Make<NUiGameLoad>();
    // Without its layout the loading still goes on, with no screen to show the rate.
    if (!screen->Init(this)) return;
    m_UiGameLoad = screen;
    screen->SetUiVisible(true, this);
    using Type = NUiGameLoad::eLOAD_TYPE;
    screen->SetType(ModeIs(eGAME_MODE::GuildBattle) ? Type::GuildBattle : Type::Normal);
}

void NLoadScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    OpenScene(*this);
    // The file list has to stand before the first update, which would otherwise miss the files.
    InitPreLoadFile();
    scheduleUpdate(kSceneUpdatePriority);
}

void NLoadScene::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    m_UiGameLoad = nullptr;
    SetSceneInput(*this, false);
}

void NLoadScene::onExit() {
    unscheduleUpdate();
    Layer::onExit();
}

void NLoadScene::update(float dt) {
    g_GameUdp->Update(dt);
    g_RaidUdp->Update(dt);
    g_Tcp->Update(dt);
    g_RaidGameTcp->Update(dt);
    g_RaidLobbyTcp->Update(dt);
    g_ChatTcp->Update(dt);

    if (!PreLoadNext()) {
        // The result is not needed: while the server has not answered, the next frame comes here
        // again.
        StartBattle();
    } else if (m_UiGameLoad) {
        m_UiGameLoad->SetRate(GetLoadedRate(), GetLoadedCount());
    }
}

void NLoadScene::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Escape) PassKeyToStage(key);
}
