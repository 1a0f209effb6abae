/*
 * Hands out a new plain engine scene per call, with no NLoadScene object placed in it.
 */
#include "core/scenes/NLoadScene.h"

engine::Retained<engine::Scene> NLoadScene::createScene() {
    return engine::Make<engine::Scene>();
}
