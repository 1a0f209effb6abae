/*
 * Adapts the battle screen to the colosseum and runs a raid from its waiting room to the boss's
 * entrance. In the room, guests switch their ready state and the host starts the raid or calls for
 * help; UpdateReady brings the marks and the arrow in line with the members' answers. The start is
 * a chain: the cover fades in, fades out, and then the boss's bar is shown. Each fade ends with a
 * call to the stage instead of the next method here, so the stage decides how the chain goes on.
 */
#include <algorithm>

#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "engine/actions/Actions.h"
#include "net/realtime/NRaidGameTcp.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Tag {
    kComboWord = 166,
    kRoomTitle = 237,
    kReadyButton = 303,
    kReadyButtonEdge = 304,
    kReadyCaption = 305,
    kReadyArrow = 306,
    kPotionButton = 307,
    kPotionCaption = 308,
    kCallButton = 314,
    kCallCaption = 315,
    kCallSeconds = 316,
    kPlainPauseMenu = 322,
    kHostPauseMenu = 336,
    kBlackCover = 361,
};

enum Text {
    kPotions = 56,
    kCallForHelp = 1887,
    kStart = 1888,
    kReady = 1889,
    kRoomNumberAndName = 1891,
    kNotEverybodyIsReady = 1913,
};

constexpr char kBattleSheet[] = "ui_battle_new.nspr";
enum Frame { kKillsWordFrame = 12, kPlayersIconFrame = 29 };

constexpr int kColloseumPlayerLimit = 8;
constexpr float kCallCooltime = 15;
constexpr float kCoverFadeSeconds = 1;
constexpr float kOneFrame = 1.0f / 60;

bool IsEverybodyReady() {
    // The host's own entry counts like the others, and an empty list passes as ready.
    return std::ranges::all_of(g_pNRaidInfo->m_vecRaidPartyInfo, &stRaidPartyInfo::bReady);
}

int GetRoomNumber() {
    // Room IDs count from 0 and are shown from 1: ID 0 is room 1. The call for help sends this
    // shown number too.
    return g_pNRaidInfo->m_nRoomID + 1;
}

}  // namespace

// The gold counter counts the players here, and the combo counter the kills.
void NUiGameBattle::SetColloseumMode() {
    PrepareBossBar();
    // BindCounters shows this counter by the mode's traits. It is shown again here because it now
    // holds the number of players.
    Show(m_UiPaneGoldCounter);
    SetFrame(m_UiPaneGoldIcon, kBattleSheet, kPlayersIconFrame);
    SetFrame(Find(kComboWord), kKillsWordFrame);
    // The enemy list leaves out the player, hence the 1: five enemies give 6/8.
    SetUserCount(g_pNMyInfo->GetEnemyHeroInfoCount() + 1);
}

void NUiGameBattle::SetUserCount(int count) {
    SetText(m_UiTextGold, FormatText("%d/%d", count, kColloseumPlayerLimit));
}

bool NUiGameBattle::IsRaidWaiting() {
    // Relies on the order of eGAME_STATE: whatever stands before StageTitle counts as waiting.
    return ModeIs(eGAME_MODE::Raid) && g_pNStage->GetGameState() < eGAME_STATE::StageTitle;
}

void NUiGameBattle::InitRaidUi(bool bindHandlers) {
    // A later call can redraw the room without binding the buttons again.
    if (bindHandlers) BindRaidRoom();
    const bool isHost = ModeIs(eGAME_MODE::Raid) && g_pNRaidInfo->m_bHost;
    Show({m_UiBtnCf, m_UiTextCfTime}, isHost && IsRaidWaiting());
    Show({m_UiBtnReady, m_UiBtnPotion}, IsRaidWaiting());
    ShowEither(isHost, Find(kHostPauseMenu), Find(kPlainPauseMenu));
    // The lines above run in every mode, since the room's buttons have to be hidden and a pause
    // menu chosen outside a raid too.
    if (!ModeIs(eGAME_MODE::Raid)) return;

    m_fChatShowTime = kChatShowSeconds;
    SetTextTable(FindText(kRoomTitle), kRoomNumberAndName, GetRoomNumber(), g_pNRaidInfo->m_strRoomTitle);
    SetCaptions({{kPotionCaption, kPotions}, {kReadyCaption, isHost ? kStart : kReady}, {kCallCaption, kCallForHelp}});
    if (isHost) Hide({m_UiPaneReadyEdge, m_UiPaneReadyBtnEdge});
}

void NUiGameBattle::BindRaidRoom() {
    m_UiBtnCf = BindTap(kCallButton, &NUiGameBattle::OnRaidCfUp);
    m_UiTextCfTime = FindText(kCallSeconds);
    m_UiBtnReady = BindTap(kReadyButton, &NUiGameBattle::OnRaidReadyOrStartUp);
    m_UiPaneReadyBtnEdge = Find(kReadyButtonEdge);
    Hide(m_UiPaneReadyBtnEdge);
    m_UiBtnPotion = BindTap(kPotionButton, &NUiGameBattle::OnRaidEquipPotionUp);
    // The widgets above are bound in every mode so that InitRaidUi can hide them. The ones below
    // are bound only for a raid.
    if (!ModeIs(eGAME_MODE::Raid)) return;

    BindRoomPassword();
    m_UiPaneCover = Find(kBlackCover);
    m_UiPaneReadyArrow = Find(kReadyArrow);
    m_AniReadyArrow.Play(m_UiPaneReadyArrow, "arrow.nani");
    // A guest is shown the arrow from the start, as getting ready is the next step. The host gets
    // it from UpdateReady once everybody is ready.
    Show(m_UiPaneReadyArrow, !g_pNRaidInfo->m_bHost);
}

void NUiGameBattle::OnRaidReadyOrStartUp() {
    stRaidPartyInfo* self = g_pNRaidInfo->GetRaidPartyInfoUID(g_pNMyInfo->m_nUID);
    if (!self) return;
    if (!g_pNRaidInfo->m_bHost) {
        // The new state is stored before it is sent, so the request carries the switched value.
        // The marks aren't redrawn by the tap itself; that is left to UpdateReady.
        self->bReady = !self->bReady;
        return g_RaidGameTcp->SendReadyReq(self->bReady);
    }
    if (IsEverybodyReady()) {
        g_RaidGameTcp->SendStartMobRegenReq();
    } else {
        ShowMessage(kNotEverybodyIsReady);
    }
    // The host's arrow goes after either outcome. It returns when UpdateReady hears of another
    // member and finds everybody ready.
    PlayReadyArrow(false);
}

void NUiGameBattle::UpdateReady(int uid, bool ready) {
    if (uid == g_pNMyInfo->m_nUID) {
        Show({m_UiPaneHost, m_UiPaneReadyEdge, m_UiPaneReadyBtnEdge}, ready);
        // For the player the arrow is the opposite of the state: it shows as long as there is
        // still something to tap.
        return PlayReadyArrow(!ready);
    }
    // Finds the slot by the UID that InitStatus stored in it, so a member who has not been drawn
    // yet gets no mark.
    if (const stPartyMem* slot = FindBy(m_PartyMem, &stPartyMem::m_nUID, uid)) {
        Show({slot->m_UiPaneReady, slot->m_UiPaneReadyEdge}, ready);
    }
    if (g_pNRaidInfo->m_bHost) PlayReadyArrow(IsEverybodyReady());
}

void NUiGameBattle::OffReadyUi() {
    // This pane serves as host mark and ready mark in turn, so it stays for the host and goes for
    // a guest.
    Show(m_UiPaneHost, g_pNRaidInfo->m_bHost);
    Hide(m_UiPaneReadyEdge);
    for (const stPartyMem& slot : m_PartyMem) Hide({slot.m_UiPaneReadyEdge, slot.m_UiPaneReady});
}

void NUiGameBattle::PlayReadyArrow(bool show) {
    Show(m_UiPaneReadyArrow, show);
    show ? m_AniReadyArrow.Resume() : m_AniReadyArrow.Pause();
}

void NUiGameBattle::OnRaidCfUp() {
    if (!g_pNRaidInfo->m_bHost) return;
    g_pNChatInfo->SendRaidCfMsg(GetRoomNumber(), g_pNRaidInfo->m_nRaidBossID);
    // The 15 seconds start here and are counted down by UpdateRaidCf, which also enables the
    // button again.
    m_fCfCooltime = kCallCooltime;
    SetEnabled(m_UiBtnCf, false);
    SetRestingColor(m_UiBtnCf, kGreyedOut);
    Show(m_UiTextCfTime);
    SetNumber(m_UiTextCfTime, static_cast<int>(m_fCfCooltime));
}

void NUiGameBattle::UpdateRaidCf(float dt) {
    if (RunOut(m_fCfCooltime, dt)) {
        SetEnabled(m_UiBtnCf, true);
        SetRestingColor(m_UiBtnCf, engine::kWhite);
        Hide(m_UiTextCfTime);
    } else if (m_fCfCooltime > 0) {
        // The fraction is cut off, so 14.9 seconds shows as 14.
        SetNumber(m_UiTextCfTime, static_cast<int>(m_fCfCooltime));
    }
}

void NUiGameBattle::OnRaidEquipPotionUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::UseItem);
}

void NUiGameBattle::RaidStartFadeInProc() {
    Hide({m_UiBtnCf, m_UiBtnReady, m_UiBtnPotion, m_UiTextCfTime});
    // A chat still on show gets one last frame instead of 0, so its timer can run out as usual.
    // One that has already ended isn't started again.
    if (m_fChatShowTime > 0) m_fChatShowTime = kOneFrame;
    Show(m_UiPaneCover);
    // The cover has to start clear, or it would be seen in full before the fade begins.
    SetOpacity(m_UiPaneCover, 0);
    FadeCover(FadeIn(kCoverFadeSeconds), [] { g_pNStage->RaidStartFadeOutProc(); });
}

void NUiGameBattle::RaidStartFadeOutProc() {
    FadeCover(FadeOut(kCoverFadeSeconds), [this] {
        Hide(m_UiPaneCover);
        g_pNStage->RaidStartBossShowProc();
    });
}

// The raid has to start also when the layout has no cover.
void NUiGameBattle::FadeCover(const Timed& fade, const std::function<void()>& next) {
    if (m_UiPaneCover) {
        m_UiPaneCover->runAction(Sequence(fade, Call(next, this)));
    } else {
        // Waits as long as a fade takes, so the raid keeps its timing without a cover. A fade of
        // another length would need its own wait here.
        runAction(After(kCoverFadeSeconds, next));
    }
}

void NUiGameBattle::RaidStartBossShowProc() {
    // The bar has to be found and placed above the screen before the slide. Otherwise
    // OnBossMonsterRezen would take it as unprepared and switch to the colosseum's layout.
    PrepareBossBar();
    OnBossMonsterRezen();
}
