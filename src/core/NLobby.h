// The lobby's state, which outlives its scene: the screen to open on entering, the selections that screens and popups
// share, the back key, deep links and tutorial checks. It owns the switchboard of the lobby's screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/NSingleton.h"
#include "core/enums/eLOBBY_SHOW_TYPE.h"
#include "core/enums/eREWARD_TYPE.h"
#include "core/enums/eSCENE_TYPE.h"
#include "engine/scene/Node.h"

class NUiGameLobbyMgr;

class NLobby : public engine::Node, public NSingleton<NLobby> {
public:
    struct stGotchaResult {
        int nID = 0;
        int nCount = 0;
        eREWARD_TYPE eType{};
    };

    static constexpr int kNoSelection = -1;
    static constexpr int kMaxEnhanceMaterials = 5;
    static constexpr const char* kMusic = "Lobby_BGM.mp3";

    NLobby();
    ~NLobby() override;

    // ---- A stay in the lobby (NLobby.cpp) ----

    // When the lobby scene is entered, every frame of it, and when it is left.
    bool Init();
    void Update(float dt);
    void Clear();
    void Clear_AccountInfo() {}
    // In this order, when the scene has faded in.
    void ProcLobbyStart();
    void ProcLobbyShowTypeEnterFinish();
    // Shows the service's notice once a log-in, unless a script is playing.
    void ShowPendingNotice();

    void keyBackClicked();
    void keyMenuClicked() {}

    // Neither is ever null.
    NUiGameLobbyMgr* GetLobbyMgr() const { return m_pLobbyMgr.get(); }
    engine::Node* GetRootNode() const { return m_RootNode; }

    eLOBBY_SHOW_TYPE GetShowType() const { return m_eShowType; }
    void SetShowType(eLOBBY_SHOW_TYPE type) { m_eShowType = type; }
    void SetPrevScene(eSCENE_TYPE scene) { m_ePrevScene = scene; }

    // The server has let the player into that screen. It is asked again after every other screen.
    bool GetWorldEntryGranted() const { return m_bWorldEntryGranted; }
    void SetWorldEntryGranted(bool granted) { m_bWorldEntryGranted = granted; }
    bool GetColloseumEntryGranted() const { return m_bColloseumEntryGranted; }
    void SetColloseumEntryGranted(bool granted) { m_bColloseumEntryGranted = granted; }

    // A battle's result sent the player back to the world map.
    bool GetBackToWorldFromResult() const { return m_bBackToWorldFromResult; }
    void SetBackToWorldFromResult(bool back) { m_bBackToWorldFromResult = back; }
    // The last stage of single mode was just cleared, and its ending is still to be told.
    void SetSingleModeEnding(bool pending) { m_bSingleModeEnding = pending; }

    // ---- Selections (NLobby_Selection.cpp) ----

    // The one item selected in the inventory, by its serial.
    int GetSelectItemSID() const { return m_nSelectItemSID; }
    void SetSelectItemSID(int serial);
    int GetSelectEquipItemSlot() const { return m_nSelectEquipItemSlot; }
    void SetSelectEquipItemSlot(int slot);

    // The items picked for selling or as materials. Whoever picks them empties the list.
    const std::vector<int>& GetSelectItemSIDs() const { return m_vecSelectItemSID; }
    // `kNoSelection` outside the list.
    int GetSelectItemSID(int index) const;
    bool GetIsSelectItemSID(int serial) const;
    // False for an item that is picked already, for the one being worked on, and when the workbench is full.
    bool AddSelectItemSID(int serial);
    bool DeleteSelectItemSID(int serial);
    bool DeleteSelectItemIdx(int index);
    void ClearSelectItemSID() { m_vecSelectItemSID.clear(); }

    void AddGotchaResult(int id, int count, eREWARD_TYPE type) { m_vecGotchaResult.push_back({id, count, type}); }
    // Null outside the list.
    const stGotchaResult* GetGotchaResult(int index) const;
    int GetGotchaResultCount() const { return static_cast<int>(m_vecGotchaResult.size()); }
    void ClearGotchaResult() { m_vecGotchaResult.clear(); }

    // The areas of the world map whose clouds are still to be seen parting.
    void AddWorldCloudID(int cloudId) { m_vecWorldCloudID.push_back(cloudId); }
    bool GetIsWorldCloudID(int cloudId) const;
    void ClearWorldCloudID() { m_vecWorldCloudID.clear(); }

    // Where the hero on show carries its enhancement aura and its wings; null when none is on show.
    engine::Node* GetLobbyInvenEnhanceNode() const;
    engine::Node* GetLobbyWingNode() const;

    // ---- Deep links (NLobby_DeepLink.cpp) ----

    const std::string& GetDeepLink() const { return m_strDeepLink; }
    void SetDeepLink(const std::string& link) { m_strDeepLink = link; }
    // Opens the screen that the stored link names.
    void ShowDeepLinkUi();

    // ---- Tutorials (NLobby_Tutorials.cpp). Each starts the one that is due, if any. ----

    void CheckTutorialLobby();
    void CheckTutorialWorldMap();

private:
    void RevokeEntries();

    const engine::Retained<engine::Node> m_RootNode;
    const std::unique_ptr<NUiGameLobbyMgr> m_pLobbyMgr;

    int m_nSelectItemSID = kNoSelection;
    int m_nSelectEquipItemSlot = kNoSelection;
    std::vector<int> m_vecSelectItemSID;
    std::vector<stGotchaResult> m_vecGotchaResult;
    std::vector<int> m_vecWorldCloudID;

    bool m_bWorldEntryGranted = false;
    bool m_bColloseumEntryGranted = false;
    std::string m_strDeepLink;
    eLOBBY_SHOW_TYPE m_eShowType = eLOBBY_SHOW_TYPE::Hub;
    eSCENE_TYPE m_ePrevScene = eSCENE_TYPE::None;
    bool m_bBackToWorldFromResult = false;
    bool m_bSingleModeEnding = false;
};

extern NLobby* const g_pNLobby;
