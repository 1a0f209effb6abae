/*
 * Brings the game up in a fixed order and passes the system's background and focus events on.
 * Launching needs a view before the display can be fitted to it, and the resource path before the
 * title scene is built; the scene runs last, once the indicator, attribution and network are set
 * up. Later events go to the director, the stage and the attribution bridge.
 */
#include "core/NApplication.h"

#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/BuildSettings.h"
#include "core/DesignSize.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/scenes/NTitleScene.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"
#include "platform/AdjustBridge.h"

namespace {

constexpr float kFrameTime = 1.0f / 30;
constexpr std::chrono::seconds kConnectTimeout{30};

// The design size is never cut off: the side that has room to spare grows.
engine::FitPolicy FitPolicyFor(engine::Size frame) {
    // A 2048x1536 frame scales by 2.4 in height and 1.8 in width, so the width stays at 1136 and
    // the visible height grows to 852.
    const bool taller = frame.height / kDesignSize.height > frame.width / kDesignSize.width;
    return taller ? engine::FitPolicy::FixedWidth : engine::FitPolicy::FixedHeight;
}

// Builds that do not use the real server report to the sandbox, apart from production figures.
void StartAttribution() {
    using Environment = AdjustBridgeConfig::Environment;
    AdjustBridge::Start(
        {GetBuildSettings().attributionToken, GetIsRealServer() ? Environment::Production : Environment::Sandbox});
}

}  // namespace

void NApplication::SetUpDisplay() {
    engine::Director& director = engine::Director::instance();
    director.setDesignResolution(kDesignSize, FitPolicyFor(director.getFrameSize()));
    director.setFrameInterval(kFrameTime);
    // Kept for the engine; the action players time their frames by the running scene's frame interval instead.
    director.setBaseFrameTime(kFrameTime);
}

bool NApplication::didFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    // A view that already exists is kept.
    if (!director.getView()) director.setView(engine::Make<engine::Window>("Game", kDesignSize));
    SetUpDisplay();
    engine::FileUtils::instance().addSearchPath(NHelper::GetResFilePath(), engine::FileUtils::Order::First);

    // Retained keeps the scene alive until the director takes it in runWithScene.
    const engine::Retained<engine::Scene> title = NTitleScene::createScene();
    g_pNIndicator->Init();
    StartAttribution();
    engine::HttpClient::instance().setConnectTimeout(kConnectTimeout);
    director.runWithScene(title);
    return true;
}

void NApplication::didEnterBackground() {
    // Frames stop before the stage hears of the background; willEnterForeground starts them again
    // before telling the stage.
    engine::Director::instance().stopAnimation();
    g_pNStage->OnDidEnterBackGround();
    AdjustBridge::Pause();
}

void NApplication::willEnterForeground() {
    engine::Director::instance().startAnimation();
    g_pNStage->OnWillEnterForeGround();
    AdjustBridge::Resume();
}

void NApplication::didChangeWindowFocus(bool focused) {
    g_pNStage->OnWindowFocusChanged(focused);
}
