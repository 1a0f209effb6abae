/*
 * Holds the steps that scene layers share on entering and leaving, so that the busy indicator,
 * input, sound and popups change hands in one order. AnnounceScene raises the indicator that
 * OpenScene lowers, so each announcement needs its opening.
 */
#include "core/scenes/SceneSteps.h"

#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "engine/io/Audio.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

void AnnounceScene(eSCENE_TYPE type) {
    g_pNIndicator->StartIndicator();
    g_pNStage->SetSceneType(type);
}

void OpenScene(engine::Layer& layer) {
    g_pNIndicator->StopIndicator();
    SetSceneInput(layer, true);
}

void SetSceneInput(engine::Layer& layer, bool enabled) {
    layer.setTouchEnabled(enabled);
    layer.setKeyboardEnabled(enabled);
}

void AttachPopUps(engine::Layer& layer, int z) {
    layer.addChild(g_pNPopUpMgr, z);
    g_pNPopUpMgr->Init();
}

void CloseScene(engine::Layer& layer) {
    g_pNStage->StopBackGroundMusic(false);
    engine::Audio::instance().shutDown();
    SetSceneInput(layer, false);
    // Cleared first, then detached: the popup manager is one shared node, and the next layer adds
    // it as its own child in AttachPopUps.
    g_pNPopUpMgr->Clear();
    layer.removeChild(g_pNPopUpMgr);
    // A popup that was still closing would have opened the gate again.
    g_pNStage->SetInputOpen(true);
}

bool IsBackKey(engine::KeyCode key) {
    return key == engine::KeyCode::Escape || key == engine::KeyCode::Backspace;
}

void PassKeyToStage(engine::KeyCode key) {
    if (IsBackKey(key)) {
        g_pNStage->keyBackClicked();
    } else if (key == engine::KeyCode::Menu) {
        g_pNStage->keyMenuClicked();
    }
}
