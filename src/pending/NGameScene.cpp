/*
 * Hands out a plain engine::Scene, with nothing added to it, and not an NGameScene.
 */
#include "core/scenes/NGameScene.h"

engine::Retained<engine::Scene> NGameScene::createScene() {
    return engine::Make<engine::Scene>();
}
