// The stage controller: runs the battle, switches scenes and plays the game's sounds.
#pragma once

#include <string>

#include "battle/ui/NUiGameBattleMgr.h"
#include "core/NSingleton.h"
#include "core/enums/eGAME_MODE.h"
#include "core/enums/eSCENE_TYPE.h"
#include "engine/scene/Node.h"

class NStage : public engine::Node, public NSingleton<NStage> {
public:
    eSCENE_TYPE GetSceneType() const { return m_eSceneType; }
    void SetSceneType(eSCENE_TYPE type) { m_eSceneType = type; }
    void GoTitleScene();

    eGAME_MODE GetGameMode() const { return m_eGameMode; }
    void SetGameMode(eGAME_MODE mode);
    // The city selected on the world map, which is also the map of the next world battle.
    int GetMapID() const { return m_nMapID; }
    NUiGameBattleMgr& GetUiGameBattleMgr() { return m_UiGameBattleMgr; }

    void OnDidEnterBackGround();
    void OnWillEnterForeGround();

    const std::string& GetBackGroundMusicName() const { return m_strBackGroundMusic; }
    void PlayBackGroundMusic(const std::string& name, bool loop);
    void StopBackGroundMusic(bool release);
    void PlayVibrate(int milliseconds);

private:
    eSCENE_TYPE m_eSceneType = eSCENE_TYPE::Title;
    eGAME_MODE m_eGameMode = eGAME_MODE::World;
    int m_nMapID = 0;
    NUiGameBattleMgr m_UiGameBattleMgr;
    std::string m_strBackGroundMusic;
};

extern NStage* const g_pNStage;
