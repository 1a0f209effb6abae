// What the layers of the four scenes have in common.
#pragma once

#include "core/enums/eSCENE_TYPE.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// After the updates of the nodes in the scene.
constexpr int kSceneUpdatePriority = 1;

// The usual one, and that of the loading scene and the real-time battles.
constexpr float kFrameInterval = 1.0f / 30;
constexpr float kFastFrameInterval = 1.0f / 60;

// A scene that holds one new layer of the class, under the class's tag.
template <class Layer>
engine::Retained<engine::Scene> CreateSceneOf() {
    const auto scene = engine::Make<engine::Scene>();
    scene->addChild(engine::Make<Layer>(), 0, Layer::kTag);
    return scene;
}

// When a layer is created: tells the stage what is coming, and raises the busy indicator for the transition.
void AnnounceScene(eSCENE_TYPE type);
// When the transition has finished: lowers the indicator, and lets the layer hear touches and keys.
void OpenScene(engine::Layer& layer);
void SetSceneInput(engine::Layer& layer, bool enabled);

void AttachPopUps(engine::Layer& layer, int z = 0);
// When the exit starts: ends sound, input and popups, so that the next scene can take them over.
void CloseScene(engine::Layer& layer);

// The device's back button arrives as either of two keys.
bool IsBackKey(engine::KeyCode key);
// The keys of the title and the battle.
void PassKeyToStage(engine::KeyCode key);
