// The stage controller. It runs the battle from its title to the result request, and serves the whole game with scene
// switches, sound, the back key, the app's life cycle and the lists of what to preload.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/NCamera.h"
#include "core/NSingleton.h"
#include "core/enums/eGAME_MODE.h"
#include "core/enums/eGAME_STATE.h"
#include "core/enums/eREWARD_TYPE.h"
#include "core/enums/eSCENE_TYPE.h"
#include "engine/scene/Node.h"
#include "state/records/ItemRecords.h"

namespace engine {
class Renderer;
class Texture;
class Touch;
class TouchEvent;
enum class KeyCode;
}  // namespace engine

class NSpriteTexture;
class NUiGameBattle;
class NUiGameBattleMgr;
class NVrAniAction;
struct TblMap;
struct TblSingleMode;

class NStage : public engine::Node, public NSingleton<NStage> {
public:
    struct stDropItemInfo {
        int nID = 0;
        eREWARD_TYPE eType = eREWARD_TYPE::None;
        int nCount = 0;
    };

    // A potion quick slot during a battle.
    struct stItemSlotInfo {
        void Init() { *this = {}; }

        int nID = 0;  // key of NTblItem
        int nCount = 0;
        float fCooltime = 10;
    };

    NStage();
    ~NStage() override;

    // ---- The battle (NStage.cpp) ----

    // When the battle scene starts, and when it ends.
    bool Init();
    void Clear();
    void Update(float dt);

    eGAME_MODE GetGameMode() const { return m_eGameMode; }
    // Also decides the monsters' level.
    void SetGameMode(eGAME_MODE mode);
    bool GetCanUsePotionMode() const;
    bool GetCanUseSkillMode() const;
    // Seconds for one zone.
    int GetModeClearTime() const;
    float GetClearTime() const { return m_fClearTime; }

    // The city selected on the world map, which is also the map of the next world battle.
    int GetMapID() const { return m_nMapID; }
    void SetMapID(int mapId) { m_nMapID = mapId; }
    // The rows of that city and of the selected single-mode stage, or null.
    const TblMap* GetMapRow() const;
    static const TblSingleMode* GetSingleModeRow();

    int GetMonsterLevel() const { return m_nMonsterLevel; }
    // The world stage is fought again and again. It outlasts each battle.
    bool GetAutoStage() const { return m_bAutoStage; }
    void SetAutoStage(bool repeat) { m_bAutoStage = repeat; }

    bool IsPaused() const { return m_bPaused; }
    // Real-time battles do not pause. `withActions` also holds every running action.
    void SetPause(bool paused, bool withActions);

    NCamera& GetCamera() { return m_Camera; }
    // Where characters, drops and the view must stay: the zone while it is fought over, else the map.
    engine::Rect GetPlayArea() const;

    // The parent of the battle interface; null outside a battle.
    engine::Node* getUiNode() const { return m_UiNode; }
    NUiGameBattleMgr& GetUiGameBattleMgr() const { return *m_pUiGameBattleMgr; }
    // Null outside a battle.
    NUiGameBattle* GetUiGameBattle() const;

    void AddCombo(int hits);
    int GetComboCount() const { return m_nCombo; }
    void SetKillCount(int kills);

    // The coins that have reached the counter.
    int GetDropMoney() const { return m_nDropMoney; }
    void AddDropMoney(int gold);
    // The server alone decides the experience.
    void AddDropExp(int /*exp*/) {}

    // What the server has promised for a win.
    void AddDropItem(int itemId, eREWARD_TYPE type, int count);
    void ClearDropItem() { m_vecDropItem.clear(); }
    const std::vector<stDropItemInfo>& GetDropItems() const { return m_vecDropItem; }
    const stDropItemInfo* GetDropItemIdx(int index) const;

    stItemSlotInfo* GetItemSlotInfoIdx(int slot);
    void ClearItemSlotInfo();
    // Takes the potions from the player state and keeps the running cool-downs.
    void UpdateItemSlotInfo();

    // The battle is played through its buttons, so the stage only swallows touches.
    bool TouchBegan(engine::Touch*, engine::TouchEvent&) { return true; }
    void TouchMoved(engine::Touch*, engine::TouchEvent&) {}
    void TouchEnded(engine::Touch*, engine::TouchEvent&) {}
    void TouchCancelled(engine::Touch*, engine::TouchEvent&) {}
    void OnkeyPress(engine::KeyCode) {}
    void OnKeyRelease(engine::KeyCode) {}
    void SetShakeWorld(float /*seconds*/, float /*range*/) {}

    // Outlines the play area.
    void DrawWorldDebugData(engine::Renderer& renderer) const;

    // ---- From the title to the result (NStage_States.cpp) ----

    eGAME_STATE GetGameState() const { return m_eGameState; }
    // A state may lead on to others before this returns.
    void SetGameState(eGAME_STATE state);
    // A zone is being fought over.
    bool GetIsBattleState() const;

    bool IsGameOver() const { return m_bGameOver; }
    bool IsWin() const { return m_bWin; }
    // The result is asked for two seconds after the game is over.
    void SetGameOver(bool over, bool win);
    void OnGameOverTick(float elapsed);

    // ---- Colosseum and raid (NStage_RealTime.cpp) ----

    // Seconds until the player leaves, and until the offer to revive lapses; 0 or less switches the countdown off.
    void SetColloseumExitTime(float seconds) { m_fColloseumExitTime = seconds; }
    void SetColloseumDieTime(float seconds) { m_fColloseumDieTime = seconds; }
    // The character rises where it fell, whatever place the server names.
    void SetGameRevive(int uid, float x, float y);

    // The steps of a raid's start, in their order.
    void RaidStartFadeInProc();
    void RaidStartFadeOutProc();
    void RaidStartBossShowProc();
    void RaidStartBattleProc();
    void RaidChangeHostProc() {}

    // ---- Scenes, keys and the app's life (NStage_App.cpp) ----

    eSCENE_TYPE GetSceneType() const { return m_eSceneType; }
    void SetSceneType(eSCENE_TYPE type) { m_eSceneType = type; }
    // Each is ignored while another switch is under way.
    void GoTitleScene();
    void GoLobbyScene();
    void GoGameScene();
    void GoLoadScene();

    // While the gate is shut every button swallows its touches. Screens shut it while they open or close.
    bool IsInputOpen() const { return m_bInputOpen; }
    void SetInputOpen(bool open) { m_bInputOpen = open; }

    void keyBackClicked();
    void keyMenuClicked() {}
    void OnkeyPress(int /*key*/) {}
    void OnKeyRelease(int /*key*/) {}

    void OnDidEnterBackGround();
    void OnWillEnterForeGround();
    // With the day that the server reports after a return from the background.
    void OnWillEnterForeGroundOnServer(int day);
    void SetServerDay(int day) { m_nServerDay = day; }
    // The application passes on the window's focus; music that stopped without it comes back with it.
    void OnWindowFocusChanged(bool focused);
    void OnGameExit();

    // ---- Sound (NStage_Sound.cpp), as far as the player's settings allow ----

    // Effects are named without ".ogg". One that started less than 100 ms ago is not started again.
    void PlayEffectSound(std::string_view name, bool loop = false);
    void PreLoadEffectSound(std::string_view name);

    const std::string& GetBackGroundMusicName() const { return m_strBackGroundMusic; }
    void PlayBackGroundMusic(const std::string& fileName, bool loop);
    void StopBackGroundMusic(bool release);
    void PreLoadBackGroundMusic(const std::string& fileName);
    void PlayVibrate(int milliseconds);

    // ---- Preloading (NStage_PreLoad.cpp) ----

    // Loading a file may queue the files that it names.
    void AddPreLoadFile(std::string_view fileName);
    int GetPreLoadFileCount() const { return static_cast<int>(m_vecPreLoadFile.size()); }
    // False past the end of the queue.
    bool PreLoadFileIdx(int index);
    void ClearPreLoadFile() { m_vecPreLoadFile.clear(); }

    // Parsed animations, for the battle's players to copy. The first one of a name stays.
    bool AddPreLoadNani(const std::string& fileName, NVrAniAction* animation);
    NVrAniAction* GetPreLoadNaniInfo(std::string_view fileName) const;
    void ClearPreLoadNani() { m_mapPreLoadNani.clear(); }

    // Whether sprite sheets should decode their images in the background.
    bool GetNeedBackLoad() const;
    // The image takes `size` bytes from `offset` in the file.
    void LoadBackSprite(const std::string& fileName, NSpriteTexture* sheet, int offset, int size);
    // The sheet of that name while it is still loading.
    NSpriteTexture* GetBackLoadSprite(std::string_view fileName) const;
    void ClearBackSpriteList() { m_mapBackSprite.clear(); }

private:
    struct stEffectTime {
        std::uint32_t nLastPlayTick = 0;
    };

    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    // Tells whether there is time left.
    bool UpdateClearTime(float dt);
    void UpdateCombo(float dt);
    void UpdateItemCooltime(float dt);
    void UpdateField(float dt);

    void OnStageTitle();
    void OnZoneCleared();
    void EndBattle(bool win);
    std::string GetStageTitle() const;
    void PlayStageTutorial();
    void PlaceEnemyHeroes();
    int GetSingleModeStars() const;

    void UpdateColloseumDieTime(float dt);
    void UpdateColloseumExitTime(float dt);
    void OnColloseumGameOver();

    void PlayBattleMusic();
    void OnBackLoadEnd(engine::Texture* texture);

    eGAME_MODE m_eGameMode = eGAME_MODE::None;
    eGAME_STATE m_eGameState = eGAME_STATE::None;
    bool m_bPaused = false;
    std::vector<engine::Retained<engine::Node>> m_vecPausedTargets;
    bool m_bGameOver = false;
    bool m_bWin = false;
    bool m_bAutoStage = false;

    NCamera m_Camera;
    engine::Retained<engine::Node> m_UiNode;
    std::unique_ptr<NUiGameBattleMgr> m_pUiGameBattleMgr;

    int m_nMapID = 0;
    int m_nMonsterLevel = 1;
    float m_fClearTime = 0;
    int m_nDropMoney = 0;
    std::vector<stDropItemInfo> m_vecDropItem;
    int m_nCombo = 0;
    float m_fComboTime = 0;
    std::array<stItemSlotInfo, kPotionSlotCount> m_ItemSlotInfo;
    float m_fColloseumExitTime = 0;
    float m_fColloseumDieTime = 0;

    eSCENE_TYPE m_eSceneType = eSCENE_TYPE::Title;
    bool m_bInputOpen = true;
    bool m_bWindowFocused = true;
    int m_nServerDay = 0;
    // Since when the lobby's countdowns have stood still.
    std::uint32_t m_nBackGroundTick;

    std::string m_strBackGroundMusic;
    ByName<stEffectTime> m_mapEffectTime;

    std::vector<std::string> m_vecPreLoadFile;
    ByName<engine::Retained<NVrAniAction>> m_mapPreLoadNani;
    // The texture cache holds these sheets until their images have arrived.
    ByName<NSpriteTexture*> m_mapBackSprite;
};

extern NStage* const g_pNStage;
