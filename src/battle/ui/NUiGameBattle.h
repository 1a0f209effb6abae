// The interface laid over every battle: the controls, the party's and the enemies' panels, the stage's progress, the
// chat ticker, the pause menu, and what the colosseum and the raid's waiting room add to them.
//
// Most callers reach it through NUiGameBattleMgr. Any widget may be missing, and an index out of range is ignored.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/EditBox.h"
#include "state/records/ChatRecords.h"
#include "state/records/HeroRecords.h"
#include "ui/toolkit/ChatBubble.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NObject_Character;
class NUiNumberPane;
class NUiProgressBar;
class NUiScrollChatRaid;
enum class HpState;

class NUiGameBattle : public NUiGame, public engine::EditBoxDelegate {
public:
    // The quick slots are the potions, then the leader's skills.
    static constexpr int kFirstSkillSlot = kPotionSlotCount;
    static constexpr int kQuickSlotCount = kPotionSlotCount + kHeroSkillCount;
    // Everybody but the leader.
    static constexpr int kPartySlotCount = kRaidPartySize - 1;
    static constexpr int kEnemySlotCount = kGuildPartySize;

    // ---- Set-up and controls (NUiGameBattle.cpp) ----

    bool Init(engine::Node* parent) override;
    void Update(float dt);
    // Hands the leader to the AI, or takes it back.
    void OnAutoUp();

    // ---- The party and the enemy heroes (NUiGameBattle_Status.cpp) ----

    void InitStatus();
    void InitEnemyInfo();
    // `key` is the member's user id in a raid, else its hero id.
    void SetHp(int hp, int maxHp, int key, HpState state);
    void SetSp(int sp, int maxSp, int key);
    void SetEnemyHp(int hp, int maxHp, int slot);
    // For the tutorials to point at. Null beyond the mode's party size.
    NUiButton* GetPartySlotBtn(int slot) const;

    // ---- Potions and skills (NUiGameBattle_QuickSlots.cpp) ----

    void InitSkillIcon();
    // Without `restart` a cool-down that is showing runs on.
    void SetQuickCooltime(int slot, float seconds, float startRate, bool restart);
    void SetQuickItemCount(int slot, int count);
    // That potion or skill is ready again.
    void PlayCoolTimeEffect(int index, bool isSkill);
    NUiButton* GetSlotUiBtn(int slot) const;

    // ---- Time, map and counters (NUiGameBattle_Progress.cpp) ----

    void SetZoneClearTime(float seconds);
    void ClearZone(int zoneIndex);
    void UpdateWave(int current, int total);
    void SetDropGold(int from, int to);
    void SetDropItem();
    void SetCombo(int combo);
    // Where the drops fly to.
    NUiPane* getUiPaneGoldIcon() const { return m_UiPaneGoldIcon; }
    NUiPane* getUiPaneBoxIcon() const { return m_UiPaneBoxIcon; }

    // ---- Announcements and the boss's bar (NUiGameBattle_Signals.cpp) ----

    void PlayGoAni(bool show);
    void PlayStageTitle(const std::string& text);
    void PlayRegenAlram(bool onRight);
    void SetBossBarHp(int hp, int maxHp);
    // The boss's bar takes the map's place, and gives it back.
    void OnBossMonsterRezen();
    void OnBossMonsterDie();
    void WeekBattleStartProc();

    // ---- Chat (NUiGameBattle_Chat.cpp) ----

    // `fromTop` makes a raid's list jump to the newest line.
    void SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                         eLANGUAGE_TYPE language, ChatType type, bool fromTop);

    // ---- The pause menu (NUiGameBattle_Pause.cpp). Real-time battles go on behind it. ----

    void SetPause(bool pause);
    void TogglePauseColloseum();
    void OnPauseReTry();

    // ---- Colosseum and raid (NUiGameBattle_RealTime.cpp) ----

    void SetColloseumMode();
    // The players in the colosseum.
    void SetUserCount(int count);

    // Called again, without `bindHandlers`, when the room has a new host.
    void InitRaidUi(bool bindHandlers);
    void UpdateReady(int uid, bool ready);
    void OffReadyUi();
    void PlayReadyArrow(bool show);
    // The steps of a raid's start, in their order.
    void RaidStartFadeInProc();
    void RaidStartFadeOutProc();
    void RaidStartBossShowProc();

private:
    template <class Widget = NUiPane>
    using Held = engine::Retained<Widget>;
    // The heroes who complete each set, by the set's id.
    using SetMembers = std::map<int, std::vector<int>>;

    static constexpr engine::Color3 kGreyedOut{128, 128, 128};
    static constexpr float kChatShowSeconds = 6;

    struct stUiStausBar {
        void Set(int value, int maximum) const;

        Held<NUiText> m_UiText;
        Held<NUiProgressBar> m_UiBar;
    };

    // A hero's face, and the icons of the sets that the hero is part of.
    struct stPortrait {
        void Bind(const WidgetScope& widgets, int faceTag, int backgroundTag, int setsTag);
        void ShowHero(int heroId, int grade, const SetMembers& sets) const;

        Held<> m_UiPaneFace;
        Held<> m_UiPaneFaceBg;
        Held<> m_UiPaneSet;
        std::array<Held<>, 2> m_UiPaneSetIcon;
    };

    struct stPartyMem {
        Held<NUiButton> m_UiBtn;
        stPortrait m_Portrait;
        Held<NUiProgressBar> m_UiBarHp;
        Held<NUiProgressBar> m_UiBarSp;
        Held<NUiText> m_UiTextName;
        Held<NUiText> m_UiTextLevel;
        Held<> m_UiPaneDie;
        Held<> m_UiPaneHost;
        Held<> m_UiPaneReadyEdge;
        Held<> m_UiPaneReady;
        int m_nUID = 0;  // in a raid
        HpState m_eHpState{};
    };

    struct stEnemyMem {
        Held<> m_UiPane;
        stPortrait m_Portrait;
        Held<NUiProgressBar> m_UiBarHp;
        Held<> m_UiPaneDie;
    };

    struct stQuickSlot {
        Held<NUiButton> m_UiBtn;
        Held<> m_UiPaneIcon;
        Held<> m_UiPaneLock;
        Held<NUiProgressBar> m_UiBarCool;
        Held<NUiText> m_UiTextCool;
        Held<NUiText> m_UiTextCount;  // potions only
    };

    struct stRegenAlram {
        Held<> m_UiPane;
        UiAnimation m_Ani;
        float m_fShowTime = 0;
    };

    // Whoever stands at one position of the party, in any mode.
    struct stMember;

    // NUiGameBattle.cpp
    // Counts a running timer down, and tells whether it has just reached 0.
    static bool RunOut(float& secondsLeft, float dt);
    void BindControls();
    void BindAutoButtons();
    // The handlers hear a finger that comes down or slides in, and one that lifts or slides out.
    void BindHold(NUiButton* button, const std::function<void()>& onDown, const std::function<void()>& onUp) const;
    void OnGoLeftDown();
    void OnGoLeftUp();
    void OnGoRightDown();
    void OnGoRightUp();
    void OnGoAttackDown();
    void OnGoAttackUp();
    void OnGoJumpDown();
    void OnGoJumpUp();
    void OnGoQuickSlotDown(int slot);
    void OnGoQuickSlotUp(int slot);
    void OnAutoStageBtn();

    // NUiGameBattle_Status.cpp
    void BindLeader();
    void BindPartySlots();
    static stMember FindMember(int position);
    void ShowLeader(const stMember& member);
    void ShowPartyMember(stPartyMem& slot, const stMember& member);
    // 0 is the leader; negative for nobody.
    int FindPosition(int key) const;
    void SetLeaderHp(int hp, int maxHp, HpState state);
    static void MarkDead(NUiPane* slot, NUiPane* dieMark);
    void OnPartyMember(int slot);

    // NUiGameBattle_QuickSlots.cpp
    void BindQuickSlots();
    void InitPotionSlot(int slot);
    void InitSkillSlot(int index, const NObject_Character& leader);
    void UpdateSkillUsable(int index, const NObject_Character& leader, int sp);
    void UpdateCoolTime();

    // NUiGameBattle_Progress.cpp
    void BindProgress();
    void BindCounters();
    void CreateMapDivider();
    void UpdateCharPos();

    // NUiGameBattle_Signals.cpp
    void BindSignals();
    void PrepareBossBar();
    void OnTitleTrigger(int value);
    void OnTitleEnd();
    void UpdateRegenAlram(float dt);
    void OnAlramAniEnd(const stVrEvent& event);

    // NUiGameBattle_Chat.cpp
    void BindChat();
    // The ticker, or a raid's list.
    NUiPane* GetChatPane() const;
    void ShowChat();
    void UpdateChat(float dt);
    void OnLobbyChatOffEnd(engine::Node* pane);
    void OnChatUp();

    // NUiGameBattle_Pause.cpp
    void BindPauseMenu();
    void OnPauseUp();
    void OnPauseResumeUp();
    void OnPauseGoLobbyUp();
    void BindRoomPassword();
    void ShowRoomPassword();
    void ShowPassword(const std::string& password);
    void RefusePassword();
    void OnRaidPwBtnUp();
    void OnRaidFreeCheckUp();
    void OnRaidChangePwUp();
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // NUiGameBattle_RealTime.cpp
    // The raid's fight has not begun yet.
    static bool IsRaidWaiting();
    void BindRaidRoom();
    void OnRaidReadyOrStartUp();
    void OnRaidCfUp();
    void UpdateRaidCf(float dt);
    void OnRaidEquipPotionUp();
    void FadeCover(const engine::Retained<engine::TimedAction>& fade, const std::function<void()>& next);

    // The leader.
    Held<> m_UiPaneInfo;
    stUiStausBar m_HpBar;
    stUiStausBar m_SpBar;
    Held<NUiText> m_UiTextName;
    stPortrait m_Portrait;
    Held<> m_UiPaneHost;
    Held<> m_UiPaneReadyEdge;
    HpState m_eHpState{};

    std::array<stPartyMem, kPartySlotCount> m_PartyMem;
    std::array<stEnemyMem, kEnemySlotCount> m_EnemyMem;
    SetMembers m_mapPartySetBuff;

    std::array<stQuickSlot, kQuickSlotCount> m_QuickSlot;
    UiAnimation m_AniAuto;
    UiAnimation m_AniAutoStage;
    Held<NUiText> m_UiTextAutoStage;

    Held<NUiText> m_UiTextTime;
    Held<> m_UiPaneMap;
    Held<NUiProgressBar> m_UiBarMap;
    Held<> m_UiPaneMapChar;
    std::array<Held<>, kRaidPartySize> m_UiPaneMarker;
    std::vector<Held<>> m_vecMapDivider;
    Held<> m_UiPaneWave;
    Held<NUiText> m_UiTextWave;

    Held<> m_UiPaneGoldCounter;
    Held<> m_UiPaneGoldIcon;
    Held<NUiText> m_UiTextGold;
    Held<> m_UiPaneBoxIcon;
    Held<NUiText> m_UiTextBox;
    int m_nBoxCount = 0;
    Held<> m_UiPaneCombo;
    Held<NUiNumberPane> m_UiNumberCombo;
    engine::Vec2 m_ComboPosition;

    Held<> m_UiPaneGo;
    UiAnimation m_AniGo;
    Held<> m_UiPaneTitle;
    Held<NUiText> m_UiTextTitle;
    // The right one, then the left.
    std::array<stRegenAlram, 2> m_RegenAlram;
    // Null until a boss may come.
    Held<> m_UiPaneBoss;
    Held<NUiProgressBar> m_UiBarBoss;
    Held<NUiText> m_UiTextBoss;

    ChatBubble m_ChatTicker;
    // Null outside a raid.
    Held<NUiScrollChatRaid> m_ScrollChatRaid;
    float m_fChatShowTime = 0;

    Held<> m_UiPanePause;
    Held<engine::EditBox> m_EditBox;
    Held<NUiText> m_UiTextPassword;
    Held<> m_UiPaneFreeCheck;

    Held<NUiButton> m_UiBtnReady;
    Held<> m_UiPaneReadyBtnEdge;
    Held<> m_UiPaneReadyArrow;
    UiAnimation m_AniReadyArrow;
    Held<NUiButton> m_UiBtnPotion;
    Held<NUiButton> m_UiBtnCf;
    Held<NUiText> m_UiTextCfTime;
    float m_fCfCooltime = 0;
    Held<> m_UiPaneCover;
};
