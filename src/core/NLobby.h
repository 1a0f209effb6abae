// The lobby's state, which outlives its scene, and the owner of its screen switchboard.
#pragma once

#include <memory>
#include <string>

#include "core/Containers.h"
#include "core/NSingleton.h"
#include "core/enums/eLOBBY_SHOW_TYPE.h"
#include "core/enums/eREWARD_TYPE.h"
#include "engine/scene/Node.h"

class NUiGameLobbyMgr;

class NLobby : public engine::Node, public NSingleton<NLobby> {
public:
    struct stGotchaResult {
        int nID = 0;
        int nCount = 0;
        eREWARD_TYPE eType{};
    };

    NLobby();
    ~NLobby() override;

    // Never null.
    NUiGameLobbyMgr* GetLobbyMgr() const { return m_pLobbyMgr.get(); }

    void SetShowType(eLOBBY_SHOW_TYPE type) { m_eShowType = type; }

    // The serial of the item selected in the inventory; below 0 for none.
    int GetSelectItemSID() const { return m_nSelectItemSID; }

    const std::string& GetDeepLink() const { return m_strDeepLink; }
    void SetDeepLink(const std::string& link) { m_strDeepLink = link; }
    // Opens the screen that the stored link names.
    void ShowDeepLinkUi();

    // Null outside the list.
    const stGotchaResult* GetGotchaResult(int index) const;
    // The server has let the player into that screen.
    void SetWorldEntryGranted(bool granted) { m_bWorldEntryGranted = granted; }
    void SetColloseumEntryGranted(bool granted) { m_bColloseumEntryGranted = granted; }
    // An area of the world map whose clouds are still to be seen parting.
    void AddWorldCloudID(int cityId) { m_vecWorldCloudID.push_back(cityId); }
    bool GetIsWorldCloudID(int cityId) const { return Contains(m_vecWorldCloudID, cityId); }

    // The parents of the effects and of the wing of the hero on show; null when none is.
    engine::Node* GetLobbyInvenEnhanceNode() const;
    engine::Node* GetLobbyWingNode() const;

private:
    std::unique_ptr<NUiGameLobbyMgr> m_pLobbyMgr;
    eLOBBY_SHOW_TYPE m_eShowType = eLOBBY_SHOW_TYPE::Hub;
    int m_nSelectItemSID = -1;
    std::string m_strDeepLink;
    bool m_bWorldEntryGranted = false;
    bool m_bColloseumEntryGranted = false;
    std::vector<int> m_vecWorldCloudID;
};

extern NLobby* const g_pNLobby;
