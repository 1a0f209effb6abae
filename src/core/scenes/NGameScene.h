// The scene in which a battle is fought.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// Hosts the global stage as a child for the length of one battle; the stage itself lives on and
// moves to the next scene on a retry.
class NGameScene : public engine::Layer {
public:
    // Of this layer in its scene.
    static constexpr int kTag = -9003;

    static engine::Retained<engine::Scene> createScene();

    // Takes the stage from its present parent at once, so the loading must be finished before one
    // is built.
    NGameScene();

private:
    static void PreloadSound();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key) override;

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent& event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent& event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent& event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent& event) override;
};
