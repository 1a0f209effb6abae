// What the hub tells of the account. None of it has a state of its own: each refresh reads the player state again.
#include <algorithm>

#include "core/NHelper.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/friends/NUiGameFriend.h"
#include "ui/screens/mail/NUiGameMail.h"
#include "ui/screens/mission/NUiGameMission.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticle.h"

using engine::Size;
using engine::Vec2;
using namespace engine::act;

namespace {

// Widget tags, which have to agree with the hub's layout. A dot that goes through FindRedDot takes
// up the following number too: 184 is the friend dot and 185 its mark.
enum Tag {
    kFriendDot = 184,
    kHeroDot = 188,
    kGotchaDot = 196,
    kMissionDot = 200,
    kEventButton = 208,
    kEventBalloon = 211,
    kEventBalloonBack = 213,
    kEventText = 214,
    kEventDot = 215,
    kAttendanceDot = 223,
    kPackageGroup = 268,
    kGoldPackage = 269,
    kGoldPackageName = 272,
    kGoldPackageTime = 273,
    kExpPackage = 274,
    kExpPackageName = 277,
    kExpPackageTime = 278,
    kMailDot = 284,
    kChatTicker = 292,
    kChatBack = 293,
    kChatType = 294,
    kChatName = 295,
    kChatMessage = 296,
    kVipSparkle = 300,
    kVipOfferSparkle = 303,
    kVipButton = 305,
    kVipBalloon = 306,
    kVipBalloonBack = 308,
    kVipText = 309,
    kEventLoginButton = 310,
    kEventLoginDot = 312,
    kTreasureButton = 314,
    kTreasureIcon = 315,
    kTreasureDot = 317,
};

// Ids in the text table. Each of these texts is given a number to fill in: the size of the bonus
// or the days left.
enum Text { kGoldBonus = 1124, kExpBonus = 1125, kVipDaysLeft = 1825 };

constexpr float kBalloonFadeSeconds = 0.15f;
constexpr float kBalloonSeconds = 3;
// Paddings are totals for both sides together, because Padded adds them once: a text of 100 x 20
// gets a balloon of 140 x 50.
constexpr Size kEventTextPadding{40, 30};
constexpr float kVipTextSlack = 8;
constexpr Size kVipTextPadding{15, 20};

constexpr float kChatSeconds = 6;
constexpr float kChatFadeSeconds = 0.3f;
// The tag by which a running fade is recognised, so that it can be stopped for a new line and is
// not started twice.
constexpr int kChatFadeAction = 100;
constexpr float kChatNameGap = 5;
constexpr float kChatPadding = 20;

// A dot's mark has the next tag.
NUiPane* FindRedDot(const WidgetScope& widgets, int tag) {
    // Fills in the mark and returns the dot without touching its visibility, which the caller has
    // to settle.
    SetText(widgets.FindText(tag + 1), "!");
    return widgets.Find(tag);
}

// Whether the pane got its sparkle; the pane keeps the visibility that it has.
bool AddVipSparkle(NUiPane* pane) {
    NParticle* sparkle = PlayParticles(pane, "PA_VIP_ICON.spar");
    if (sparkle) sparkle->setPosition(pane->getContentSize().center());
    return sparkle != nullptr;
}

// A balloon that is opened closes again by itself.
void ToggleBalloon(NUiPane* balloon) {
    if (!balloon) return;
    // Drops a pending close. Otherwise the timer of an earlier opening would shut a balloon that
    // has just been opened again.
    balloon->stopAllActions();
    // Ends by hiding the pane, not just by making it transparent, since the next tap goes by
    // isVisible. Left alone, an opened balloon is gone after 0.15 + 3 + 0.15 = 3.3 seconds.
    const Timed close = Sequence(FadeOut(kBalloonFadeSeconds), [balloon] { balloon->setVisible(false); });
    if (balloon->isVisible()) {
        balloon->runAction(close);
    } else {
        balloon->setVisible(true);
        balloon->runAction(Sequence(FadeIn(kBalloonFadeSeconds), Delay(kBalloonSeconds), close));
    }
}

// A bonus that has run out, as one that the server sends with 0 seconds or less, is removed in the next frame; until
// then it is shown as none, not with a time below 0.
const stPackgeInfo* Running(const stPackgeInfo* package) {
    return package && package->fEndSec > 0 ? package : nullptr;
}

void ShowTimeLeft(NUiText* text, const stPackgeInfo* package) {
    // Without a running bonus the old text stays; SetPackageBonus hides the pane around it. The
    // cast cuts the fraction, so 59.9 seconds are shown as 59.
    if (Running(package)) SetText(text, NHelper::GetConvertSecToTime(static_cast<int>(package->fEndSec), true));
}

Size Padded(Size size, Size padding) {
    return {size.width + padding.width, size.height + padding.height};
}

// Returns the width that the text takes.
float SetAndMeasure(NUiText& widget, const std::string& text) {
    // The text has to be set first, as the box is measured for the text that the widget holds.
    widget.SetText(text);
    return widget.GetTextBoundingBox().size.width;
}

}  // namespace

// Red dots

void NUiGameLobby::InitRedDots() {
    m_UiPaneMissionNew = FindRedDot(*this, kMissionDot);
    m_UiPaneMailNew = FindRedDot(*this, kMailDot);
    m_UiPaneHeroNew = FindRedDot(*this, kHeroDot);
    m_UiPaneFriendNew = FindRedDot(*this, kFriendDot);
    m_UiPaneGotchaNew = FindRedDot(*this, kGotchaDot);
    // Looked up without FindRedDot, so no mark is written for this one.
    m_UiPaneAttendanceNew = Find(kAttendanceDot);
    // Dark until there is cause to show them. The mission and mail dots are left as they are until
    // UpdateMissionNew and UpdateMailNew run.
    Hide({m_UiPaneAttendanceNew, m_UiPaneHeroNew, m_UiPaneFriendNew, m_UiPaneGotchaNew});
}

void NUiGameLobby::UpdateMissionNew() {
    Show(m_UiPaneMissionNew, g_pNMyInfo->GetMissionIsReward(MissionList::All));
    // The mission screen has dots of its own. It is told whenever it exists, hidden or not, so
    // that they agree with the hub's when it is next shown.
    if (NUiGameMission* missions = screens::Switchboard().getUiGameMission()) missions->UpdateMissionSubNew();
}

void NUiGameLobby::UpdateMailNew() {
    Show(m_UiPaneMailNew, g_pNMyInfo->GetMailReward(MailKind::Both));
    if (NUiGameMail* mail = screens::Switchboard().getUiGameMail()) mail->UpdateMailSubNew();
}

void NUiGameLobby::UpdateHeroNew() {
    Show(m_UiPaneHeroNew, g_pNMyInfo->GetIsEvolutionHero());
}

void NUiGameLobby::UpdateFriendNew() {
    // The dot stands for a list that is not empty, so it goes out only after the list has been
    // emptied and this is called again.
    Show(m_UiPaneFriendNew, !g_pNMyInfo->m_vecAgreeFriendInfo.empty());
    if (NUiGameFriend* friends = screens::Switchboard().getUiGameFriend()) friends->UpdateFriendSubNew();
}

void NUiGameLobby::UpdateGotchaNew() {
    // One timer that has run out is enough: waits of 0 and 3600 seconds light the dot, 10 and 3600
    // do not. The timers are counted down in NUiGameLobbyMgr::UpdateSec.
    Show(m_UiPaneGotchaNew, std::ranges::any_of(g_pNMyInfo->m_fGotchaFreeTime, [](float wait) { return wait <= 0; }));
}

void NUiGameLobby::UpdateCaveNew() {
    // The pane is found by InitBuilding along with the cave, not by InitRedDots, so the town has
    // to be set up before this can show anything.
    Show(m_UiPaneCaveNew, g_pNMyInfo->GetIsCaveReward());
}

void NUiGameLobby::UpdateWorldNew() {
    // As with the cave, this dot is set up with its building.
    Show(m_UiPaneWorldNew, g_pNMyInfo->IsTaxAble());
}

void NUiGameLobby::UpdateEventLoginNew() {
    Show(m_UiPaneEventLoginNew, g_pNMyInfo->GetIsEventLoginReward());
}

// Package bonuses

void NUiGameLobby::InitPackageBonus() {
    m_UiPanePackagePane = Find(kPackageGroup);
    m_UiPanePackageGold = Find(kGoldPackage);
    m_UiTextPackageGoldName = FindText(kGoldPackageName);
    m_UiTextPackageGoldInfo = FindText(kGoldPackageTime);
    m_UiPanePackageEXP = Find(kExpPackage);
    m_UiTextPackageEXPName = FindText(kExpPackageName);
    m_UiTextPackageEXPInfo = FindText(kExpPackageTime);
    // Needs all the widgets above, so it comes last.
    SetPackageBonus();
}

void NUiGameLobby::SetPackageBonus() {
    const stPackgeInfo* gold = Running(g_pNMyInfo->GetPackageInfo(PackageBonus::Gold));
    const stPackgeInfo* exp = Running(g_pNMyInfo->GetPackageInfo(PackageBonus::Exp));
    // On any other screen the group keeps the visibility it has; otherwise a bonus that arrives
    // there would bring it up over that screen.
    if (screens::Switchboard().GetCurUiType() == eLOBBY_UI_TYPE::Hub) Show(m_UiPanePackagePane, gold || exp);
    // Both panes are needed from here on, because the place of the second is worked out from the
    // first.
    if (!m_UiPanePackageGold || !m_UiPanePackageEXP) return;

    Show(m_UiPanePackageGold, gold != nullptr);
    Show(m_UiPanePackageEXP, exp != nullptr);
    if (gold) SetTextTable(m_UiTextPackageGoldName, kGoldBonus, gold->nValue);
    if (exp) {
        SetTextTable(m_UiTextPackageEXPName, kExpBonus, exp->nValue);
        // The experience bonus takes the row below the gold bonus, or the gold bonus's own row
        // when that is not running. With the gold pane at y 500 and 40 high it goes to 460,
        // without gold to 500.
        const float drop = gold ? m_UiPanePackageGold->getBoundingBox().size.height : 0;
        m_UiPanePackageEXP->setPosition(m_UiPanePackageGold->getPosition() - Vec2(0, drop));
    }
    // Fills in the times at once, without waiting for the next UpdateSec.
    SetPackgeTime();
}

void NUiGameLobby::SetPackgeTime() {
    ShowTimeLeft(m_UiTextPackageGoldInfo, g_pNMyInfo->GetPackageInfo(PackageBonus::Gold));
    ShowTimeLeft(m_UiTextPackageEXPInfo, g_pNMyInfo->GetPackageInfo(PackageBonus::Exp));
}

// Events

void NUiGameLobby::InitEvents() {
    m_UiBtnEvent = BindTap(kEventButton, &NUiGameLobby::OnEventUp);
    m_UiPaneEventInfo = Find(kEventBalloon);
    Hide(m_UiPaneEventInfo);
    m_UiPaneEventBg = Find<NUiResizePane>(kEventBalloonBack);
    // Set once, when the hub is built: the pane is not kept, so nothing here changes this dot
    // later.
    Show(FindRedDot(*this, kEventDot), g_pNMyInfo->m_bEventMark);

    m_UiPaneTreasure = Find(kTreasureIcon);
    PlayAnimation(m_UiPaneTreasure, "treasure_icon.nani");
    m_UiPaneTreasureNew = FindRedDot(*this, kTreasureDot);
    Show(m_UiPaneTreasureNew, g_pNMyInfo->m_nTreasureHuntCount != 0);
    m_UiPaneEventLoginNew = FindRedDot(*this, kEventLoginDot);
    UpdateEventLoginNew();

    // Has to be read before SetEventInfo, which may move the button to the treasure hunt's place.
    m_EventLoginHome = GetPosition(Find(kEventLoginButton));
    SetEventInfo();
}

void NUiGameLobby::SetEventInfo() {
    Show(m_UiBtnEvent, !g_pNMyInfo->m_vecEventInfo.empty());

    if (NUiText* text = FindText(kEventText); text && m_UiPaneEventBg) {
        text->SetText(NHelper::GetEventInfoString());
        const Size size = Padded(text->GetTextBoundingBox().size, kEventTextPadding);
        // How much the background grows. For a text of 260 x 90 the new size is 300 x 120; coming
        // from 200 x 100 that is a growth of 100 x 20, and the text moves by (-50, +10) to stay in
        // its place on it. Calling this again with the same text gives a growth of 0, so the text
        // does not wander.
        const Vec2 growth = size.toVec2() - m_UiPaneEventBg->getContentSize().toVec2();
        m_UiPaneEventBg->setContentSize(size);
        text->setPosition(text->getPosition() + Vec2(-growth.x, growth.y) / 2);
    }

    NUiPane* loginButton = Find(kEventLoginButton);
    NUiPane* treasureButton = Find(kTreasureButton);
    // Day 0 counts as an event that is on; only a negative count hides the button.
    Show(loginButton, g_pNMyInfo->m_nEventLoginDayCount >= 0);
    Show(treasureButton, g_pNMyInfo->m_bTreasureHunt);
    // It closes the gap that the treasure hunt leaves, and makes room again when a hunt begins.
    const bool gap = treasureButton && !treasureButton->isVisible();
    // Without a treasure button there is no gap to close, and the login button stays at home.
    SetPosition(loginButton, gap ? treasureButton->getPosition() : m_EventLoginHome);
}

void NUiGameLobby::OnEventUp() {
    ToggleBalloon(m_UiPaneEventInfo);
}

// The VIP pass

void NUiGameLobby::InitVip() {
    BindTap(kVipButton, &NUiGameLobby::OnVipUp);
    AddVipSparkle(Find(kVipSparkle));
    // The second sparkle is for players without a pass. SetVipInfo hides it once there are days
    // left.
    if (g_pNMyInfo->m_nVipDay <= 0) {
        m_PaneVipPar = Find(kVipOfferSparkle);
        // AddVipSparkle leaves the visibility alone, so the pane is shown here, and only if there
        // is a sparkle to see.
        if (AddVipSparkle(m_PaneVipPar)) m_PaneVipPar->setVisible(true);
    }
    m_ResizeVipBg = Find<NUiResizePane>(kVipBalloonBack);
    m_TextVipInfo = FindText(kVipText);
    m_PaneVipInfo = Find(kVipBalloon);
    // The state in which ToggleBalloon leaves a closed balloon: transparent and hidden.
    SetOpacity(m_PaneVipInfo, 0);
    Hide(m_PaneVipInfo);
    SetVipInfo();
}

void NUiGameLobby::SetVipInfo() {
    // Without a pass there are no days to tell, and the offer's sparkle stays.
    if (g_pNMyInfo->m_nVipDay <= 0 || !m_ResizeVipBg || !m_TextVipInfo) return;
    SetTextTable(m_TextVipInfo, kVipDaysLeft, g_pNMyInfo->m_nVipDay);
    const Size text = m_TextVipInfo->GetTextSize();
    // The text box gets 8 more than the measured width, while the balloon is sized from the
    // measured text itself: a text of 120 x 24 gets a box of 128 x 24 and a balloon of 135 x 44.
    m_TextVipInfo->setContentSize({text.width + kVipTextSlack, text.height});
    m_ResizeVipBg->setContentSize(Padded(text, kVipTextPadding));
    Hide(m_PaneVipPar);
}

void NUiGameLobby::OnVipUp() {
    // With a pass the tap tells the days left; without one it opens the VIP popup.
    if (g_pNMyInfo->m_nVipDay > 0) return ToggleBalloon(m_PaneVipInfo);
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Vip, nullptr, nullptr);
}

// The chat ticker

void NUiGameLobby::InitChatTicker() {
    m_UiPaneChat = Find(kChatTicker);
    Hide(m_UiPaneChat);
    m_UiResizeChat = Find<NUiResizePane>(kChatBack);
    m_UiTextChatType = FindText(kChatType);
    m_UiTextChatName = FindText(kChatName);
    m_UiTextChatMsg = FindText(kChatMessage);
}

void NUiGameLobby::SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                                   eLANGUAGE_TYPE language, ChatType type) {
    // The line is laid out from all five widgets, so with one missing none is touched.
    if (!m_UiPaneChat || !m_UiTextChatMsg || !m_UiResizeChat || !m_UiTextChatName || !m_UiTextChatType) return;
    // An empty message takes the ticker away at once, without a fade.
    if (message.empty()) return Hide(m_UiPaneChat);

    m_fChatSecondsLeft = kChatSeconds;
    // Hidden or not: a fade left running on a hidden ticker would take the new line away at once.
    m_UiPaneChat->stopActionByTag(kChatFadeAction);
    // A fade that was stopped halfway leaves the pane partly transparent.
    m_UiPaneChat->setOpacity(engine::kOpaque);
    m_UiPaneChat->setVisible(true);

    // News is put into the reader's language; anything else is in the writer's.
    m_UiTextChatMsg->SetFontName(IsChatNews(type) ? NHelper::GetFontName() : NHelper::GetFontName(language));
    // Measured only after the font is set, since the width depends on it.
    const float messageWidth = SetAndMeasure(*m_UiTextChatMsg, message);
    const float nameWidth = SetAndMeasure(*m_UiTextChatName, name);
    const float labelWidth = SetAndMeasure(*m_UiTextChatType, label);

    // The texts are placed by their right ends.
    const float nameX = m_UiTextChatMsg->getPosition().x - messageWidth - kChatNameGap;
    // With the message ending at x 600 and widths of 200, 80 and 60 for message, name and label,
    // the name ends at 600 - 200 - 5 = 395 and the label at 395 - 80 = 315. The background becomes
    // 200 + 80 + 60 + 5 + 20 = 365 wide.
    SetPositionX(m_UiTextChatName, nameX);
    SetPositionX(m_UiTextChatType, nameX - nameWidth);
    SetWidth(m_UiResizeChat, messageWidth + nameWidth + labelWidth + kChatNameGap + kChatPadding);
}

void NUiGameLobby::UpdateChatTicker(float dt) {
    // At 0 there is nothing to do: either no line has been shown yet or its fade was started in
    // the frame that reached 0.
    if (m_fChatSecondsLeft <= 0) return;
    // Held at 0, so that a long frame cannot leave a negative rest.
    m_fChatSecondsLeft = std::max(m_fChatSecondsLeft - dt, 0.0f);
    if (m_fChatSecondsLeft > 0 || !m_UiPaneChat || m_UiPaneChat->getActionByTag(kChatFadeAction)) return;
    // The tag lets SetLobbyChatMsg find this fade and stop it before it hides a newer line.
    m_UiPaneChat->runAction(Sequence(FadeOut(kChatFadeSeconds), Call(this, &NUiGameLobby::OnLobbyChatOffEnd)),
                            kChatFadeAction);
}

void NUiGameLobby::OnLobbyChatOffEnd() {
    Hide(m_UiPaneChat);
    // The pane is hidden by now, so it can be made opaque again unseen.
    SetOpacity(m_UiPaneChat, engine::kOpaque);
}
