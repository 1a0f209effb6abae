// The popup in which a party or a defence team is put together. Its opener sets the game mode, opens it and calls
// `SetReadyType`. The battle itself starts from the reply to the request that the popup sends.
#pragma once

#include <array>

#include "state/records/HeroRecords.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollCharInfo;
struct stLineUp;

class NUiGamePopUpReady : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Ready;

    enum class eREADY_TYPE {
        World = 0,
        ArenaDefense = 1,
        Cave = 2,
        HellGate = 3,
        Arena = 4,
        Colloseum = 5,
        CityDefense = 6,
        DayPvPDefense = 7,
        Invade = 8,
        Mercenary = 9,
        GuildBattle = 10,
        SingleMode = 11,
        WeekBattle = 12,
        DayPvP = 13,
        RaidQuickJoin = 14,
        RaidCreateRoom = 15,
        RaidEnterRoom = 16,
    };

    // ---- Setting up (NUiGamePopUpReady.cpp) ----

    void SetReadyType(eREADY_TYPE type);
    eREADY_TYPE GetReadyType() const { return m_eReadyType; }
    int GetMaxPartyCount() const;
    // Closing without the confirm button undoes the changes to a defence team or the mercenary.
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // Refills the hero list of the open popup from its start; does nothing when none is open.
    static void RefreshOpenHeroList();
    void UpdateHero();
    void SetSelectHeorMenu(int tab);

    // What the tutorials point at.
    NUiScrollCharInfo* getUiScrollChar() const { return m_UiScrollChar; }
    NUiButton* GetHeroUiBtn(int heroId) const;
    NUiButton* getUiBtnGoBattle() const { return m_UiBtnGoBattle; }
    NUiButton* getUiBtnSelectDone() const { return m_UiBtnSelectDone; }

    // ---- The party (NUiGamePopUpReady_Party.cpp) ----

    // Redraws the slots and the hero list.
    void UpdateParty();

    // The party of an expedition lives here until it sets out.
    bool AddCaveTempMember(int heroId);
    bool DelCaveTempMember(int heroId);
    bool GetIsCaveTempMember(int heroId) const;
    int GetCaveTempMemberCount() const;

    // ---- Buttons (NUiGamePopUpReady_Buttons.cpp) ----

    // Sends the start request of the current game mode.
    void GoBattle() const;
    void UpdateAutoStageBtn();
    void UpdateResetSingleCount();

private:
    using Team = std::array<int, kPartySize>;

    struct stUiParySelect {
        stCharSlotUi m_CharSlot;
        engine::Retained<NUiText> m_UiTextEmpty;
        engine::Retained<NUiPane> m_UiPaneLock;
        engine::Retained<NUiPane> m_UiPaneSet;
        std::array<engine::Retained<NUiPane>, 2> m_UiPaneSetBadge;
    };
    using Members = std::array<const stCharInfo*, kGuildPartySize>;

    void CustomizeByType() override;
    void FilterHeroList();
    void ShowTitle();
    void ShowFloorReward();
    int GetStaminaCost() const;

    void BindPartySlots();
    // Null unless a defence team is being set.
    const stLineUp* GetDefenceTeam() const;
    bool UsesWorldParty() const;
    void LoadParty();
    void RestoreUnconfirmed();
    const stCharInfo* GetMember(int slot) const;
    void ShowPartyBuffs(const Members& members);
    bool RemoveMember(int slot);
    void OnPartyCharUp(int slot);

    void BindButtons();
    void ShowButtons(bool startsBattle);
    void OnBattleStartUp() const;
    void OnSelectDoneUp();
    void StartCave() const;
    void RegisterMercenary() const;
    void OnAutoUp();
    void OnSortUp() const;
    static void OnMenuUseItemUp();

    eREADY_TYPE m_eReadyType = eREADY_TYPE::World;
    // What closing puts back, until the confirm button is pressed.
    bool m_bUnconfirmed = false;
    Team m_SavedDefenders{};
    int m_nSavedMercenary = 0;
    Team m_CaveParty{};

    TabBar m_HeroTabs{eTAB_STYLE::InvenFixedHeight};
    engine::Retained<NUiScrollCharInfo> m_UiScrollChar;
    std::array<stUiParySelect, kGuildPartySize> m_PartySlots;
    engine::Retained<NUiButton> m_UiBtnGoBattle;
    engine::Retained<NUiButton> m_UiBtnSelectDone;
    engine::Retained<NUiButton> m_UiBtnAuto;
    engine::Retained<NUiButton> m_UiBtnReset;
};
