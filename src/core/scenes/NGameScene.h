// The scene in which a battle is fought.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class NGameScene : public engine::Layer {
public:
    // Of this layer in its scene.
    static constexpr int kTag = -9003;

    static engine::Retained<engine::Scene> createScene();
};
