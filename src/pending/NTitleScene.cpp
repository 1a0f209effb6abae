/*
 * Creates the title scene, finds the title node in the running scene and stores the title state;
 * the UI getters return null.
 */
#include "core/scenes/NTitleScene.h"

#include "engine/scene/Director.h"

engine::Retained<engine::Scene> NTitleScene::createScene() {
    return engine::Make<engine::Scene>();
}

// Returns null in three cases: no scene is running, the scene has no child tagged kTag, or that
// child is of another type. createScene adds no tagged child itself.
NTitleScene* NTitleScene::GetRunning() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? dynamic_cast<NTitleScene*>(scene->getChildByTag(kTag)) : nullptr;
}

void NTitleScene::SetTitleState(eTitle_State state) {
    m_eTitleState = state;
}

NUiGameTitle* NTitleScene::getUiGameTitle() const {
    return nullptr;
}
NUiGamePatch* NTitleScene::getUiGamePatch() const {
    return nullptr;
}
