// The gacha, where heroes, equipment and wings are drawn at prices fixed in the game. A single result is revealed on
// the screen itself; a draw of many opens the result board.
#pragma once

#include <array>
#include <utility>

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGameGotcha : public NUiGame {
public:
    enum Menu { kCashMenu = 0, kGoldMenu = 1, kItemMenu = 2, kWingMenu = 3, kMenuCount = 4 };

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void onExit() override;
    void SetSelectMenu(int menu);
    int GetSelectMenu() const { return m_Tabs.GetSelected(); }
    // The free draws and their countdowns, every frame while the screen shows.
    void UpdateTime();
    void UpdateNew();

    // These three reveal the lobby's gacha results. `slotType` is an ItemKind, as the server sent it.
    void UpdateResult(bool cash, int soulStoneGain);
    void UpdateItemResult(int slotType);
    void UpdateWingResult(bool rare);
    // Whether the last draw for gems also put a gift in the mail.
    void SetGift(bool gift) { m_bGift = gift; }

    // For the board of many results, which tells of these two when it has shown the last.
    bool TakeGift() { return std::exchange(m_bGift, false); }
    int GetSoulStoneGain() const { return m_nSoulStoneGain; }
    // That board is closing.
    void UpdateResultClose();
    void CloseSingleResult();

    // A chest that opens for one draw, and the glow behind it that goes while it does.
    struct stUiGotchaEquip {
        engine::Retained<NUiPane> m_UiPaneAni;
        UiAnimation m_AniItem;
        engine::Retained<NUiPane> m_UiPaneBgAni;
        engine::Retained<NUiButton> m_UiBtn;
    };

private:
    enum Chest { kCashSingle, kCashMany, kGoldSingle, kGoldMany, kWingNormal, kWingRare, kChestCount };

    // A price, or "Free" and no countdown.
    struct stFreeUi {
        engine::Retained<NUiText> m_UiTextTime;
        engine::Retained<NUiPane> m_UiPanePrice;
        engine::Retained<NUiText> m_UiTextFree;
    };

    void BindChest(stUiGotchaEquip& chest, int glowTag, int paneTag, bool gems);
    void BindEquipment();
    static void ShowFree(const stFreeUi& widgets, float seconds);

    void OnMenuUp(int menu);
    void OnHeroDrawUp(int draw);
    void OnCashItemUp(int button);
    void OnWingUp(bool rare);

    // Opens the chest; the reward comes out at its trigger.
    void PlayDraw(stUiGotchaEquip* chest);
    void OnAniTrigger(int event);
    void OnAniEnd();
    void RevealResult();
    void OnLastActionEnd();
    void RestoreChest();

    TabBar m_Tabs;
    std::array<engine::Retained<NUiPane>, kMenuCount> m_UiPaneMark;
    std::array<engine::Retained<NUiPane>, kMenuCount> m_UiPaneMenu;
    std::array<stFreeUi, 3> m_FreeUi;
    std::array<stUiGotchaEquip, kChestCount> m_Chests;
    std::array<stUiGotchaEquip, 4> m_Equips;
    UiAnimation m_AniSingleBg;
    stUiRewardSlot m_Reward;
    engine::Retained<NUiPane> m_UiPaneSingleTip;
    engine::Retained<NUiText> m_UiTextSingleTipName;
    engine::Retained<NUiText> m_UiTextSingleTipVal;
    engine::Retained<NUiText> m_UiTextVipLevel;

    // The chest of the draw being revealed, and whether its trigger is still to come.
    stUiGotchaEquip* m_pPlaying = nullptr;
    bool m_bAwaitTrigger = false;
    BusyHold m_Busy;

    bool m_bGift = false;
    int m_nSoulStoneGain = 0;
};
