/*
 * Runs the pause menu and, for a raid's host, the editing of the room's password. SetPause changes
 * the stage and the menu together, and resuming, retrying and leaving a colosseum all go through
 * it. The password is edited as a draft that lives in the text widget: the keyboard and the
 * free-entry mark change only what is shown, and OnRaidChangePwUp reads that text, checks it and
 * sends it. The draft falls back to the password in g_pNRaidInfo when the menu opens or a text is
 * refused.
 */
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/DesignSize.h"
#include "core/NHelper.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "state/NRaidInfo.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumExit.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// A raid's host has a menu of its own, which adds the room's password.
enum Tag {
    kPauseButton = 155,
    kPausePane = 321,
    kTitle = 329,
    kResumeButton = 330,
    kResumeCaption = 332,
    kLeaveButton = 333,
    kLeaveCaption = 335,
    kHostTitle = 343,
    kHostResumeButton = 344,
    kHostResumeCaption = 346,
    kHostLeaveButton = 347,
    kHostLeaveCaption = 349,
    kPasswordCaption = 350,
    kPasswordButton = 351,
    kPasswordText = 353,
    kFreeEntryButton = 354,
    kFreeEntryMark = 356,
    kFreeEntryCaption = 357,
    kApplyButton = 358,
    kApplyCaption = 360,
};

enum Text {
    kPaused = 3,
    kResume = 4,
    kLeave = 5,
    kApply = 13,
    kLeaveToArena = 259,
    kLeaveToWorldMap = 261,
    kAskGiveUp = 733,
    kTextNotAllowed = 1137,
    kPassword = 1880,
    kLeaveToDayPvP = 2016,
};

constexpr int kColloseumExitSeconds = 5;
constexpr int kMaxPasswordLength = 4;
constexpr engine::Size kEditBoxSize{10, 10};

Text GetLeaveText() {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::World:
        case eGAME_MODE::Invade: return kLeaveToWorldMap;
        case eGAME_MODE::Arena: return kLeaveToArena;
        case eGAME_MODE::DayPvP: return kLeaveToDayPvP;
        // A raid ends up here too, which is why the host's menu can use this caption directly.
        default: return kLeave;
    }
}

// An empty one opens the room to everybody.
bool IsValidPassword(const std::string& text) {
    // "12345" is refused, since its five characters are more than kMaxPasswordLength.
    return text.empty() || (NHelper::GetIsOnlyNumWord(text) && NHelper::GetUtf8Count(text) <= kMaxPasswordLength);
}

}  // namespace

void NUiGameBattle::BindPauseMenu() {
    BindTap(kPauseButton, &NUiGameBattle::OnPauseUp);
    m_UiPanePause = Find(kPausePane);
    Hide(m_UiPanePause);
    // The ordinary menu and the host's share their handlers, so both behave alike.
    for (int tag : {kResumeButton, kHostResumeButton}) BindTap(tag, &NUiGameBattle::OnPauseResumeUp);
    for (int tag : {kLeaveButton, kHostLeaveButton}) BindTap(tag, &NUiGameBattle::OnPauseGoLobbyUp);
    SetCaptions({{kTitle, kPaused},
                 {kResumeCaption, kResume},
                 {kLeaveCaption, GetLeaveText()},
                 {kHostTitle, kPaused},
                 {kHostResumeCaption, kResume},
                 {kHostLeaveCaption, kLeave},
                 {kPasswordCaption, kPassword},
                 {kFreeEntryCaption, kPassword}});
}

void NUiGameBattle::SetPause(bool pause) {
    g_pNStage->SetPause(pause, true);
    Show(m_UiPanePause, pause);
    // Fills in the room's present password again, which drops a draft that was typed earlier but
    // never applied.
    if (pause && ModeIs(eGAME_MODE::Raid)) ShowRoomPassword();
}

// The stage is never paused in these modes, so only the menu knows.
void NUiGameBattle::TogglePauseColloseum() {
    SetPause(!IsVisible(m_UiPanePause));
}

void NUiGameBattle::OnPauseUp() {
    // The menu stays shut while a script plays, and a stage that is already paused is not paused
    // twice.
    if (!g_pNStage->IsPaused() && !g_pNScript->GetIsPlayScript()) SetPause(true);
}

void NUiGameBattle::OnPauseResumeUp() {
    SetPause(false);
}

void NUiGameBattle::OnPauseReTry() {
    // The pause is lifted before the state changes, so the defeat does not begin in a paused stage
    // with the menu still open.
    SetPause(false);
    g_pNStage->SetGameState(eGAME_STATE::Defeat);
}

void NUiGameBattle::OnPauseGoLobbyUp() {
    // Outside the colosseum this only asks, and the pause stays on behind the question. In the
    // colosseum nothing is asked: the menu closes and a countdown begins.
    if (!ModeIs(eGAME_MODE::Colloseum)) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskGiveUpBattle, kNoticeTitle, kAskGiveUp);
        return;
    }
    SetPause(false);
    if (auto* countdown = g_pNPopUpMgr->AddPopUp<NUiGamePopUpColloseumExit>())
        countdown->SetTime(kColloseumExitSeconds);
    // The stage gets the same seconds as the pop-up, and gets them even if the pop-up could not be
    // added.
    g_pNStage->SetColloseumExitTime(kColloseumExitSeconds);
}

void NUiGameBattle::BindRoomPassword() {
    m_EditBox = engine::Make<engine::EditBox>(this);
    // The size can be tiny because the typed text is shown by m_UiTextPassword, through
    // editBoxTextChanged.
    m_EditBox->setContentSize(kEditBoxSize);
    m_EditBox->setPosition(kDesignSize.center());
    m_EditBox->setMaxLength(kMaxPasswordLength);
    m_EditBox->setKeyboardRequest({.singleLine = true, .sensitive = true});

    m_UiTextPassword = FindText(kPasswordText);
    m_UiPaneFreeCheck = Find(kFreeEntryMark);
    // Has to follow the two lookups above, as it writes into those widgets.
    ShowRoomPassword();
    BindTap(kPasswordButton, &NUiGameBattle::OnRaidPwBtnUp);
    BindTap(kFreeEntryButton, &NUiGameBattle::OnRaidFreeCheckUp);
    BindTap(kApplyButton, &NUiGameBattle::OnRaidChangePwUp);
    SetCaptions({{kApplyCaption, kApply}});
}

void NUiGameBattle::ShowRoomPassword() {
    ShowPassword(g_pNRaidInfo->m_strRoomPassword);
}

void NUiGameBattle::ShowPassword(const std::string& password) {
    SetText(m_UiTextPassword, password);
    Show(m_UiPaneFreeCheck, password.empty());
}

void NUiGameBattle::RefusePassword() {
    ShowRoomPassword();
    ShowMessage(kTextNotAllowed);
}

void NUiGameBattle::OnRaidPwBtnUp() {
    // The keyboard starts from the room's password, not from the draft on show.
    m_EditBox->setText(g_pNRaidInfo->m_strRoomPassword);
    m_EditBox->showKeyboard();
}

void NUiGameBattle::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    // Erasing everything brings the room's password back, so an emptied box does not by itself
    // turn a locked room into an open one; the free-entry button is there for that.
    ShowPassword(text.empty() ? g_pNRaidInfo->m_strRoomPassword : text);
}

void NUiGameBattle::editBoxReturn(engine::EditBox* box) {
    if (!IsValidPassword(box->getText())) return RefusePassword();
    editBoxTextChanged(box, box->getText());
}

void NUiGameBattle::OnRaidFreeCheckUp() {
    // The mark's visibility is the state itself. Setting it empties the text, and clearing it
    // restores the room's password; nothing is sent until the change is applied.
    const bool freeEntry = !IsVisible(m_UiPaneFreeCheck);
    Show(m_UiPaneFreeCheck, freeEntry);
    SetText(m_UiTextPassword, freeEntry ? std::string() : g_pNRaidInfo->m_strRoomPassword);
}

void NUiGameBattle::OnRaidChangePwUp() {
    // The host can change while the room waits, so the flag is checked at the tap and not when the
    // button is bound.
    if (!g_pNRaidInfo->m_bHost || !m_UiTextPassword) return;
    // The keyboard can be left without its return key, and then nothing has checked the text yet.
    const std::string password = m_UiTextPassword->GetText();
    if (!IsValidPassword(password)) return RefusePassword();
    // The lobby link holds the indicator up until its answer, or until it closes.
    g_RaidLobbyTcp->SendChangePassReq(password);
}
