// The treasure hunt: a board of sixteen rewards, drawn one by one with a highlight that runs over the board, and
// reset for cash once it is empty.
#pragma once

#include <array>
#include <vector>

#include "core/BusyHold.h"
#include "core/enums/eREWARD_TYPE.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"

class NUiGameTreasureHunt : public NUiGame {
public:
    static constexpr int kTileCount = 16;
    static constexpr int kRevealSteps = 25;

    // One tile's widgets.
    struct stTreasureHuntItem {
        void Clear();

        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiPane> m_UiPaneSelectBG;
        engine::Retained<NUiPane> m_UiPaneFlash;
        engine::Retained<NUiPane> m_UiPaneSoldOut;
        engine::Retained<NUiPane> m_UiPaneSoldOutAni;
        stUiRewardSlot m_Reward;
    };

    ~NUiGameTreasureHunt() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;
    void UpdateTime(float dt);
    void UpdateTimeText();

    void SetItem();
    void UpdateTreasureInfo();
    void SetItemRewardInfo(int id, eREWARD_TYPE type, int count);
    // Starts the reveal that ends on the won `tile`, even one that the board holds as taken, and sees to it that the
    // busy indicator falls. A tile outside the board starts none.
    void AddSelecrID(int tile);

    // The tiles of the running or last reveal, the won one last.
    const std::vector<int>& GetRevealOrder() const { return m_vecSelectID; }
    int GetIdleTile() const { return m_nAutoIdx; }
    bool IsRevealing() const { return m_Busy.IsRaised(); }

private:
    void AddItem(int tile);
    void OnGotchaUp();
    void OnCloseUp() {}

    void NextTurn();
    void SetFlashVisible();
    void AutoChange();
    void OpenReward(int tile);

    // Tiles whose cell is on the board and not taken yet.
    std::vector<int> GetOpenTiles() const;
    bool IsOpen(int tile) const;
    bool IsFull() const;
    void ShowSelect(int tile, bool shown) const;
    stTreasureHuntItem* GetTile(int tile);

    std::vector<stTreasureHuntItem> m_vecItem;
    std::vector<int> m_vecSelectID;
    int m_nStep = 0;
    bool m_bGotcha = false;
    int m_nAutoIdx = -1;
    double m_dAutoTime = 0;
    int m_nRewardID = 0;
    eREWARD_TYPE m_eRewardType = eREWARD_TYPE::Gold;
    int m_nRewardCount = 0;

    engine::Retained<NUiButton> m_UiBtnGotcha;
    engine::Retained<NUiPane> m_UiPaneFree;
    engine::Retained<NUiPane> m_UiPanePriceIcon;
    engine::Retained<NUiText> m_UiTextPrice;
    engine::Retained<NUiText> m_UiTextGotcha;
    engine::Retained<NUiText> m_UiTextTime;
    float m_fGotchaTextX = 0;
    float m_fGotchaTextCenterX = 0;

    // From the draw's reply to the end of its reveal.
    BusyHold m_Busy;
};
