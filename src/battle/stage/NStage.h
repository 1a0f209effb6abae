// The stage controller: runs the battle, switches scenes and plays the game's sounds.
#pragma once

#include <string>

#include "core/NSingleton.h"
#include "core/enums/eSCENE_TYPE.h"
#include "engine/scene/Node.h"

class NStage : public engine::Node, public NSingleton<NStage> {
public:
    eSCENE_TYPE GetSceneType() const { return m_eSceneType; }
    void SetSceneType(eSCENE_TYPE type) { m_eSceneType = type; }
    void GoTitleScene();

    void OnDidEnterBackGround();
    void OnWillEnterForeGround();

    const std::string& GetBackGroundMusicName() const { return m_strBackGroundMusic; }
    void PlayBackGroundMusic(const std::string& name, bool loop);
    void StopBackGroundMusic(bool release);
    void PlayVibrate(int milliseconds);

private:
    eSCENE_TYPE m_eSceneType = eSCENE_TYPE::Title;
    std::string m_strBackGroundMusic;
};

extern NStage* const g_pNStage;
