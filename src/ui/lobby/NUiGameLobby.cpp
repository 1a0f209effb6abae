/*
 * Builds the hub's frame from gui_lobby.ngui, ties its buttons to screens, pop-ups and requests,
 * and slides its panels when the screen changes. Taps that lead to a screen go through the
 * switchboard, which records the new type and then has SetVisibleLobbyUi move the panels. The top
 * panel slides out on such a change, and the end of that slide calls OnEndUiClose, which swaps its
 * contents for the screen now current and slides it back in. The swap therefore depends on the
 * type being recorded before the panels move.
 */
#include "ui/lobby/NUiGameLobby.h"

#include "engine/actions/Actions.h"
#include "net/realtime/NChatTCP.h"
#include "net/web/NHttpConnector.h"
#include "platform/social/NGooglePlus.h"
#include "state/Screens.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

using Screen = eLOBBY_UI_TYPE;
using Slide = NUiGame::eUI_OPEN_TYPE;

// These are widget tags in gui_lobby.ngui and have to change together with the layout.
enum Tag {
    kBottomPanel = 180,
    kFriendButton = 182,
    kFriendCaption = 183,
    kHeroButton = 186,
    kHeroCaption = 187,
    kShopButton = 190,
    kShopCaption = 192,
    kGotchaButton = 193,
    kGotchaCaption = 195,
    kMissionButton = 198,
    kMissionCaption = 199,
    kBookButton = 202,
    kBookCaption = 203,
    kNpcButton = 204,
    kNpcCaption = 205,
    kEventCaption = 210,
    kEquipmentButton = 217,
    kEquipmentCaption = 218,
    kAttendanceButton = 221,
    kAttendanceCaption = 222,
    kScreenArea = 225,
    kTopPanel = 226,
    kUserInfo = 228,
    kFlagButton = 229,
    kAvatarButton = 233,
    kVipBadgeButton = 241,
    kBackBar = 243,
    kBackTitle = 246,
    kBackArrow = 247,
    kStaminaButton = 249,
    kCashButton = 254,
    kMoneyButton = 259,
    kChatButton = 280,
    kChatCaption = 281,
    kMailButton = 282,
    kMailCaption = 283,
    kOptionButton = 286,
    kOptionCaption = 287,
    kAchievementButton = 288,
    kGoogleAchievementButton = 289,
    kSidePanel = 297,
    kVipLevelButton = 298,
    kVipLevelCaption = 299,
    kVipCaption = 304,
    kEventLoginButton = 310,
    kEventLoginCaption = 311,
    kTreasureButton = 314,
    kTreasureCaption = 316,
};

// These are ids in the game's string table, not tags. InitMenus pairs the two.
enum Text {
    kChat = 15,
    kMail = 16,
    kMissions = 17,
    kBook = 18,
    kOptions = 19,
    kFriends = 24,
    kHeroes = 25,
    kShop = 27,
    kGotcha = 28,
    kInventory = 29,
    kEquipment = 31,
    kNpc = 70,
    kVip = 318,
    kAttendance = 718,
    kEvents = 1128,
    kVipPass = 1830,
    kEventLogin = 1841,
    kTreasureHunt = 2003,
};

struct ScreenButton {
    int tag;
    Screen screen;
};

// A button that needs nothing but a change of screen takes one row here, and InitMenus binds it.
// Two buttons may share a screen, as the VIP badge and the VIP level button do.
constexpr ScreenButton kScreenButtons[] = {
    {kMissionButton, Screen::Mission},
    {kBookButton, Screen::Book},
    {kMailButton, Screen::Mail},
    {kFriendButton, Screen::Friend},
    {kShopButton, Screen::Shop},
    {kGotchaButton, Screen::Gotcha},
    {kAttendanceButton, Screen::Attendance},
    {kTreasureButton, Screen::TreasureHunt},
    {kVipBadgeButton, Screen::VipLevel},
    {kVipLevelButton, Screen::VipLevel},
};

struct PopUpButton {
    int tag;
    ePOPUP_TYPE popUp;
};

constexpr PopUpButton kPopUpButtons[] = {
    {kFlagButton, ePOPUP_TYPE::Flag},
    {kAvatarButton, ePOPUP_TYPE::Avatar},
    {kOptionButton, ePOPUP_TYPE::Option},
    {kEventLoginButton, ePOPUP_TYPE::EventLogin},
};

constexpr engine::Color3 kOutOfUseTint{128, 128, 128};
constexpr int kAchievementFrame = 248;
constexpr float kUnfoldSeconds = 0.25f;
// The unfolding starts at a tenth of the height, and OnAchievementUp sets this before each one.
constexpr float kFoldedScale = 0.1f;

void ShowScreen(Screen screen) {
    // The screen may not change within this call. One that still waits for server data, or for
    // leave to enter, only has its requests sent, and the current screen stays.
    screens::Switchboard().SetLobbyUiVisible(screen);
}

void ShowInventory(NUiGameInven::StatusTab menu) {
    // The tab is stored before the switch, because the inventory may be built and shown within the
    // next call.
    screens::Switchboard().m_nInvenStatusMenu = menu;
    ShowScreen(Screen::Inven);
}

void OpenPopUp(ePOPUP_TYPE type) {
    g_pNPopUpMgr->AddPopUp(type, nullptr, nullptr);
}

}  // namespace

bool NUiGameLobby::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_lobby.ngui")) return false;
    InitPanels();
    InitTown();
    InitTopBar();
    InitMenus();
    InitAchievements();
    InitRedDots();
    InitChatTicker();
    InitEvents();
    InitPackageBonus();
    InitVip();
    // Showing comes last because SetUiVisible also refreshes the red dots, which the steps above
    // must have set up.
    SetUiVisible(true, parent);
    return true;
}

void NUiGameLobby::InitPanels() {
    // The slides work from each panel's base position, so the panels are recorded here, before
    // anything moves them.
    m_TopPanel.Set(Find(kTopPanel));
    m_BottomPanel.Set(Find(kBottomPanel));
    m_SidePanel.Set(Find(kSidePanel));
    m_ScreenArea.Set(Find(kScreenArea));
    Show(m_ScreenArea.m_UiPane);
    // The area belongs to the feature screens and lies over the town. It takes no touches on the
    // hub, so that taps reach the buildings; SetVisibleLobbyUi turns them on when a screen opens.
    SetTouchEnabled(m_ScreenArea.m_UiPane, false);

    m_UiPaneTopUserInfo = Find(kUserInfo);
    m_UiPaneTopBack = BindTap(kBackBar, &NUiGameLobby::OnBackUp);
    // The lobby starts on the hub, so the player's panel shows and the back bar waits hidden.
    ShowEither(true, m_UiPaneTopUserInfo, m_UiPaneTopBack);
    m_UiTextBack = FindText(kBackTitle);
    SetTextTable(m_UiTextBack, kInventory);
    PlayAnimation(Find(kBackArrow), "ui_lobby_back.nani");
}

void NUiGameLobby::InitMenus() {
    SetCaptions({{kChatCaption, kChat},
                 {kMailCaption, kMail},
                 {kMissionCaption, kMissions},
                 {kBookCaption, kBook},
                 {kOptionCaption, kOptions},
                 {kVipCaption, kVipPass},
                 {kEventLoginCaption, kEventLogin},
                 {kTreasureCaption, kTreasureHunt},
                 {kFriendCaption, kFriends},
                 {kHeroCaption, kHeroes},
                 {kEquipmentCaption, kEquipment},
                 {kShopCaption, kShop},
                 {kGotchaCaption, kGotcha},
                 {kNpcCaption, kNpc},
                 {kAttendanceCaption, kAttendance},
                 {kEventCaption, kEvents},
                 {kVipLevelCaption, kVip}});

    for (const auto& [tag, screen] : kScreenButtons) BindTap(tag, ShowScreen, screen);
    for (const auto& [tag, popUp] : kPopUpButtons) BindTap(tag, OpenPopUp, popUp);
    BindTap(kStaminaButton, &NUiGameLobby::OnStaminaUp);
    BindTap(kCashButton, &NUiGameLobby::OnCashUp);
    BindTap(kMoneyButton, &NUiGameLobby::OnMoneyUp);
    BindTap(kHeroButton, &NUiGameLobby::OnInvenUp);
    BindTap(kEquipmentButton, &NUiGameLobby::OnEquipItemUp);
    m_UiBtnChat = BindTap(kChatButton, &NUiGameLobby::OnChatUp);
    // The tables above have already bound the mail and option buttons. They are only looked up
    // here, for OnEndUiClose to show or hide them.
    m_UiBtnMail = FindButton(kMailButton);
    m_UiBtnOption = FindButton(kOptionButton);
    Show(Find(kBookButton));

    // Only the tutorial that has the player choose a flag presses this one.
    SetTouchEnabled(Find(kFlagButton), false);
    // This button has a caption but no action, so it is greyed to half brightness and ignores
    // touches.
    NUiPane* npcButton = Find(kNpcButton);
    SetTouchEnabled(npcButton, false);
    SetColor(npcButton, kOutOfUseTint);
}

void NUiGameLobby::InitAchievements() {
    m_UiBtnAchievement = BindTap(kAchievementButton, &NUiGameLobby::OnAchievementUp);
    SetFrame(m_UiBtnAchievement, kAchievementFrame);
    m_UiBtnGoogleAchievement = BindTap(kGoogleAchievementButton, &NUiGameLobby::OnGoogleAchievementUp);
    // It stays folded away until a tap on the achievement button brings it out.
    Hide(m_UiBtnGoogleAchievement);
}

void NUiGameLobby::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    UpdateMissionNew();
    UpdateMailNew();
    UpdateHeroNew();
    UpdateFriendNew();
    UpdateGotchaNew();
    UpdateCaveNew();
    UpdateWorldNew();
}

void NUiGameLobby::Update(float dt) {
    UpdateChatTicker(dt);
    UpdateGoodsIcons(dt);
}

engine::Node* NUiGameLobby::GetScreenArea() {
    // A layout without the area still gives the feature screens a parent, the hub itself, so
    // callers need no null check.
    if (m_ScreenArea.m_UiPane) return m_ScreenArea.m_UiPane;
    return this;
}

NUiPane* NUiGameLobby::GetHeroBtn() const {
    return GetFindTagUi(kHeroButton);
}

NUiPane* NUiGameLobby::GetNationFlagBtn() const {
    return GetFindTagUi(kFlagButton);
}

// Changing the screen

void NUiGameLobby::SetVisibleLobbyUi(eLOBBY_UI_TYPE oldType, eLOBBY_UI_TYPE newType) {
    // A number that is no screen, on either side, leaves the panels where they are.
    if (!GetLobbyScreenTraits(oldType) || !GetLobbyScreenTraits(newType)) return;
    const bool toHub = newType == Screen::Hub;
    // Going to the hub brings a panel in after a wait of kMotionSeconds. Any other change sends it
    // out, even one between two feature screens, when it is already away.
    const auto showOnlyOnHub = [&](const stMoveUi& panel, Slide slide) {
        // The screen that is being left goes first.
        if (toHub) return PlayUiOpen(slide, panel.m_BasePos, panel.m_UiPane, kMotionSeconds);
        PlayUiClose(slide, panel.m_BasePos, panel.m_UiPane);
    };

    SetTouchEnabled(m_ScreenArea.m_UiPane, !toHub);
    // The top panel leaves even between two feature screens, say from the shop to the inventory,
    // because the end of its slide is what changes the title. Only a change from hub to hub skips
    // it.
    if (oldType != Screen::Hub || !toHub) PlayUiClose(Slide::Top, m_TopPanel.m_BasePos, m_TopPanel.m_UiPane);
    showOnlyOnHub(m_BottomPanel, Slide::Bottom);

    if (!m_SidePanel.m_UiPane) return;
    if (m_PaneVipInfo) {
        // A fade still running would go on changing the opacity, so it is stopped before the
        // balloon is cleared. The balloon is hidden at once and does not ride out with the side
        // panel.
        m_PaneVipInfo->stopAllActions();
        m_PaneVipInfo->setOpacity(0);
        m_PaneVipInfo->setVisible(false);
    }
    showOnlyOnHub(m_SidePanel, Slide::Right);
}

// The top panel changes its contents while it is out of sight, and comes back.
void NUiGameLobby::OnEndUiClose(engine::Node* pane) {
    NUiGame::OnEndUiClose(pane);
    // The call comes for other closing panes too, and those must not swap the top panel's
    // contents. The null test also covers a layout without a top panel, where both pointers would
    // be null and so equal.
    if (!pane || pane != m_TopPanel.m_UiPane.get()) return;

    // The type is read now and not when the slide began, so if the player has moved on meanwhile,
    // the panel returns dressed for the latest screen.
    const Screen screen = screens::Switchboard().GetCurUiType();
    ShowEither(screen == Screen::Hub, m_UiPaneTopUserInfo, m_UiPaneTopBack);
    Show(m_UiPanePackagePane, screen == Screen::Hub);
    Show(m_UiPanePopular, screen == Screen::WorldMap);
    Show({m_UiBtnMail, m_UiBtnAchievement}, screen != Screen::WorldMap);
    Show({m_UiBtnChat, m_UiBtnOption});
    PlayUiOpen(Slide::Top, m_TopPanel.m_BasePos, m_TopPanel.m_UiPane);
    UpdateBackInfo();
}

void NUiGameLobby::UpdateBackInfo() {
    const int title = GetLobbyScreenTitle(screens::Switchboard().GetCurUiType());
    // A screen without a title leaves the previous text in the bar.
    if (title != LobbyScreenTraits::kNoTitle) SetTextTable(m_UiTextBack, title);
}

// The menus

void NUiGameLobby::OnBackUp() {
    screens::Switchboard().OnBackUp();
}

void NUiGameLobby::OnStaminaUp() {
    // Nothing opens here; the tap only asks the server for the terms.
    g_Http->SendBuyStaminaInfoReq();
}

void NUiGameLobby::OnCashUp() {
    // The switchboard remembers the tab until the shop is on show, so the choice survives a wait
    // for the shop's data. If the shop is already open, the tab changes at once.
    screens::Switchboard().ShowShop(NUiGameShop::kCashTab);
}

void NUiGameLobby::OnMoneyUp() {
    screens::Switchboard().ShowShop(NUiGameShop::kGoldTab);
}

void NUiGameLobby::OnInvenUp() {
    ShowInventory(NUiGameInven::kHeroTab);
}

void NUiGameLobby::OnEquipItemUp() {
    ShowInventory(NUiGameInven::kItemTab);
}

void NUiGameLobby::OnChatUp() {
    // The pop-up opens whether or not the connection stands; the request for the server's address
    // is sent first when it does not.
    if (!g_ChatTcp->IsConnected()) g_Http->SendGetChatServerInfoReq();
    OpenPopUp(ePOPUP_TYPE::Chat);
}

void NUiGameLobby::OnAchievementUp() {
    // Without a token the tap goes to the login and the second button stays as it is.
    if (!g_pNGooglePlus->GetHasToken()) return g_pNGooglePlus->Login();
    NUiPane* button = m_UiBtnGoogleAchievement;
    if (!button) return;

    // A tap during the motion finds the button visible and folds it from whatever height it has
    // reached. Without the stop, the old scaling and the new one would pull against each other.
    button->stopAllActions();
    if (button->isVisible()) {
        // Hiding waits for the end of the sequence, as hiding at once would leave the folding
        // unseen.
        button->runAction(
            Sequence(EaseBackIn(ScaleTo(kUnfoldSeconds, 1, 0)), Call(this, &NUiGameLobby::GoogleAchievementActionEnd)));
    } else {
        button->setVisible(true);
        // The height is reset each time, because the button may have been hidden at zero by the
        // fold or at full size by its own tap. From full size there would be nothing to unfold.
        button->setScaleY(kFoldedScale);
        button->runAction(EaseBackOut(ScaleTo(kUnfoldSeconds, 1, 1)));
    }
}

void NUiGameLobby::GoogleAchievementActionEnd() {
    // Clearing the visible flag matters beyond the looks: OnAchievementUp reads it to decide
    // whether the next tap unfolds or folds.
    Hide(m_UiBtnGoogleAchievement);
}

void NUiGameLobby::OnGoogleAchievementUp() {
    g_pNGooglePlus->ShowAchievement();
    // It goes without folding here, so its height stays as it was until the next unfolding resets
    // it.
    Hide(m_UiBtnGoogleAchievement);
}
