/*
 * Offers two PvP modes and switches the lobby to the one tapped. The player's level is read once
 * while the popup is set up, to pick the open or locked look of day PvP, and again on each mode
 * tap, where PassLevelGate decides. A tap that passes switches the lobby, plays the entry sound
 * and closes the popup; a refused one brings up a message and leaves this popup open.
 */
#include "ui/popups/pvp/NUiGamePopUpSelectPvP.h"

#include "battle/stage/NStage.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kCloseButton = 2,
    kTitle = 12,
    kDayPvPName = 29,
    kArenaButton = 17,
    kArenaNote = 16,
    kArenaCaption = 20,
    kDayPvPOpen = 32,
    kDayPvPNote = 33,
    kDayPvPButton = 34,
    kDayPvPCaption = 37,
    kDayPvPLocked = 38,
    kDayPvPLockNote = 39,
};
enum Text {
    kArena = 68,
    kNoticeTitle = 308,
    kOpensAtLevel = 692,
    kEnter = 1885,
    kDayPvP = 2011,
    kArenaAbout = 2012,
    kDayPvPAbout = 2013,
};

// Both levels are inclusive: level 4 enters the arena and level 10 enters day PvP.
constexpr int kArenaLevel = 4;
constexpr int kDayPvPLevel = 10;
constexpr const char* kEnterSound = "FX_Arena";

}  // namespace

void NUiGamePopUpSelectPvP::CustomizeByType() {
    SetCaptions({{kTitle, kArena},
                 {kDayPvPName, kDayPvP},
                 {kArenaCaption, kEnter},
                 {kDayPvPCaption, kEnter},
                 {kArenaNote, kArenaAbout},
                 {kDayPvPNote, kDayPvPAbout}});
    // This sets the look alone. The button is bound in both cases, and OnDayPvpUp checks the level
    // itself.
    const bool dayPvPOpen = g_pNMyInfo->m_nUserLevel >= kDayPvPLevel;
    Show(Find(kDayPvPOpen), dayPvPOpen);
    Show({Find(kDayPvPLocked), Find(kDayPvPLockNote)}, !dayPvPOpen);
    BindTap(kCloseButton, &NUiGamePopUpSelectPvP::OnCloseUp);
    BindTap(kArenaButton, &NUiGamePopUpSelectPvP::OnArenaPvpUp);
    BindTap(kDayPvPButton, &NUiGamePopUpSelectPvP::OnDayPvpUp);
}

bool NUiGamePopUpSelectPvP::PassLevelGate(int openingLevel, int modeName) {
    if (g_pNMyInfo->m_nUserLevel >= openingLevel) return true;
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kNoticeTitle,
                           GameText(kOpensAtLevel, GameText(modeName), std::to_string(openingLevel)));
    return false;
}

void NUiGamePopUpSelectPvP::OnArenaPvpUp() {
    if (!PassLevelGate(kArenaLevel, kArena)) return;
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::Arena);
    g_pNStage->PlayEffectSound(kEnterSound);
    Close();
}

void NUiGamePopUpSelectPvP::OnDayPvpUp() {
    if (!PassLevelGate(kDayPvPLevel, kDayPvP)) return;
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::DayPvP);
    g_pNStage->PlayEffectSound(kEnterSound);
    Close();
}

void NUiGamePopUpSelectPvP::OnCloseUp() {
    Close();
}
