// The scene of the hub and of every screen that opens from it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class NLobbyScene : public engine::Layer {
public:
    // Of this layer in its scene.
    static constexpr int kTag = -9002;

    static engine::Retained<engine::Scene> createScene();

    NLobbyScene();

private:
    static void PreloadSound();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key) override;
};
