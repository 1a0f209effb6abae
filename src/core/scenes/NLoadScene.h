// The scene between a battle's start reply and the battle. It loads the zones and the map, then one file or one monster
// a frame, and at last places the party.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class NUiGameLoad;

class NLoadScene : public engine::Layer {
public:
    // Of this layer in its scene.
    static constexpr int kTag = -9004;

    static engine::Retained<engine::Scene> createScene();

    NLoadScene();
    ~NLoadScene() override;

    // Null when its layout is missing, and once the scene has begun to leave.
    NUiGameLoad* getUiGameLoad() const;

private:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key) override;
    bool onTouchBegan(engine::Touch*, engine::TouchEvent&) override { return true; }

    // ---- Preparing the battle (NLoadScene_Battle.cpp) ----

    // On entering: takes the stage over from the last battle, and loads the mode's zones and map.
    void InitStage();
    // When the transition has finished.
    void InitPreLoadFile();
    // One frame's work. False when nothing was left to do.
    bool PreLoadNext();
    int GetLoadedCount() const { return m_nLoadedFiles + m_nBuiltMonsters; }
    float GetLoadedRate() const;
    // Once all is loaded. False while a real-time mode still waits for its server.
    bool StartBattle();
    void LoadMyParty();

    engine::Retained<NUiGameLoad> m_UiGameLoad;
    int m_nLoadedFiles = 0;
    int m_nBuiltMonsters = 0;
};
