/*
 * Hands out a new plain engine scene per call, with no NLobbyScene object placed in it.
 */
#include "core/scenes/NLobbyScene.h"

engine::Retained<engine::Scene> NLobbyScene::createScene() {
    return engine::Make<engine::Scene>();
}
