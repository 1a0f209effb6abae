// From the title into the game: gateway, account creation, log-in and the account's own values.
#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/NGameConfig.h"
#include "core/scenes/NTitleScene.h"
#include "data/GameText.h"
#include "data/TextTables.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "net/web/SupportMailbox.h"
#include "net/web/WebProtocol.h"
#include "platform/NIgaWorks.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameTitle.h"
#include "ui/popups/system/NUiGamePopUpCheck.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Takes the player from the gateway reply through account creation and log-in to a filled
// g_pNMyInfo. The gateway reply supplies the web address, and an account-creation reply stores the
// new identity, after which the plain, Google and guest ones go straight on to their log-in
// request. Successful log-ins meet in AcceptLogin and then RequestAccount, whose user info request
// brings back the values that StoreUserInfo copies. State is shared through g_pNMyInfo and
// g_pNGameConfig, so a handler must store what the next request reads before sending it.
enum Text {
    kAvatarRefused = 301,
    kNickNameTaken = 333,
    kGoogleAccountInUse = 764,
    kWriteToSupport = 765,
    kLoginRefused = 1114,
};

// Codes are reused between requests: -1 is a general failure, a missing account or a taken name,
// depending on which reply carries it. Two names with the same value cannot be separate cases of
// one switch.
enum Result {
    kFailed = -1,
    kNoAccount = -1,
    kAlreadyTaken = -1,
    kWrongPassword = -2,
    kSanctioned = -9,
};

bool InTitle() {
    return g_pNStage->GetSceneType() == eSCENE_TYPE::Title;
}

// Returns null outside the title scene or when no title is running, so callers test the pointer
// before touching the screen.
NUiGameTitle* TitleScreen() {
    const NTitleScene* title = InTitle() ? NTitleScene::GetRunning() : nullptr;
    return title ? title->getUiGameTitle() : nullptr;
}

// Reads the UID from g_pNMyInfo, so callers store it there first.
void IntroducePlayerToAnalytics() {
    g_pNIgaWorks->SetUserID(std::to_string(g_pNMyInfo->m_nUID));
    g_pNIgaWorks->SetIgaPush(g_pNGameConfig->GetPushOnOff());
}

// The device keeps the password, which the player never sees.
void StoreNewAccount(const JsonView& reply) {
    g_pNMyInfo->m_nUID = reply.Int("UID");
    g_pNMyInfo->m_strAccount = reply.Text("Account");
    g_pNGameConfig->SetGameAccount(g_pNMyInfo->m_strAccount, reply.Text("Pass"));
}

// The reply carries text ids, not texts: TitleID and MsgID are looked up in the punishment table.
// The line with the support mailbox is added below the message after a line break.
void ShowSanction(const JsonView& reply) {
    const std::string message = g_pNTblPunishMsg->GetString(reply.Int("MsgID"));
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AccountBlocked, g_pNTblPunishMsg->GetString(reply.Int("TitleID")),
                           message + '\n' + GameText(kWriteToSupport, GetSupportMailbox()));
}

// Overwrites the player's values on every user info reply, not just the first. UID and account
// name are not among them; those come from AcceptLogin.
void StoreUserInfo(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    me.m_nAvatarID = ReadAvatar(reply);
    // The avatar also becomes the selected hero, so m_nAvatarID has to be set on the line before.
    me.SetSelectHeroNID(me.m_nAvatarID);
    me.m_strNickName = reply.Text("Nick");
    me.SetUserLevel(reply.Count("UserLevel"));
    me.SetUserExp(reply.Int("Exp"));
    me.SetCash(reply.Int("Cash"));
    me.SetMoney(reply.Int("Gold"), false);
    me.SetPopular(reply.Int("Heart"));
    StoreStaminaAndLimit(reply);
    me.SetGolemStone(reply.Int("Stone"));
    me.SetGolemDayStone(reply.Int("TodayStone"));
    me.SetPvPPoint(reply.Int("Brave"));
    me.m_nKillCount = reply.Int("nKill");
    me.SetItemMaxSlot(reply.Int("nMaxItemCount"), reply.Int("VipItemCount"));
    // The stored flag is the opposite of the one sent: bCredit true leaves m_bCreditReward false.
    me.m_bCreditReward = !reply.Flag("bCredit", true);
    me.m_nNation = reply.Int("Nation");
    me.m_bFaceBook = reply.Flag("bFaceBook", true);
    me.SetSoulStoneCount(reply.Int("SoulStone"), false);
    me.m_bDayPackagePopUp = reply.Flag("bPopUP");
    me.m_bDayPackagePopUp2 = reply.Flag("bPopUP2");
    me.m_nHonor = reply.Count("Honor");
    me.m_bSingleModeOpen = reply.Flag("bAdventure");
    me.m_bSoulShop = reply.Flag("bSoulShop");
    me.m_nVipDay = reply.Int("nVIPDay");
    me.m_bXMas = reply.Flag("bXMas");
    me.InitVipLevel(reply.Int("VIPLevel"), reply.Int("VIPExp"));
    me.m_nCube = reply.Count("Cube");
}

}  // namespace

// ---- The gateway ----

void NHttpConnector::SendLoginInfoReq() {
    Send(enWEBProtocol::LoginInfo, {{"os", kWebPlatformCode},
                                    {"client", GetGameVer()},
                                    {"Lang", g_pNGameConfig->GetLanguage()},
                                    {"MID", GetMarket()}});
}

// With bConnect set, the reply gives the address, update URL and server version to work with.
// Otherwise these keep their old values and a notice opens on the page named by "noti".
void NHttpConnector::RecvLoginInfoAck(const JsonView& reply) {
    if (reply.Flag("bConnect")) {
        SetWebInfo(reply.Text("ip"));
        m_strUpdateUrl = reply.Text("URL");
        m_bTestServer = reply.Flag("bTest");
        g_pNGameConfig->SetServerVersion(reply.Float("ver"), reply.Int("res"));
    } else if (auto* notice = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCheck>()) {
        notice->SetUrl(reply.Text("noti"));
    }

    // The day is passed on whether or not bConnect was set. In the title it is simply set; in any
    // other scene the reply is handled as a return to the foreground.
    if (InTitle()) {
        g_pNStage->SetServerDay(reply.Int("nDay"));
    } else {
        g_pNStage->OnWillEnterForeGroundOnServer(reply.Int("nDay"));
    }
}

void NHttpConnector::RecvPatchInfoAck(const JsonView&) {}

// ---- New accounts ----

void NHttpConnector::SendCreateAccountReq() {
    Send(enWEBProtocol::CreateAccount, {{"MID", GetMarket()}, {"OS", kWebPlatformCode}});
}

// The UID and name are stored first because the analytics call reads the UID from g_pNMyInfo and
// the log-in request uses the stored name.
void NHttpConnector::RecvCreateAccountAck(const JsonView& reply) {
    g_pNMyInfo->m_nUID = reply.Int("UID");
    g_pNMyInfo->m_strAccount = reply.Text("Account", "");
    IntroducePlayerToAnalytics();
    SendLoginReq(g_pNMyInfo->m_strAccount);
}

void NHttpConnector::SendGoogleCreateReq(std::string_view googleId) {
    Send(enWEBProtocol::GoogleCreate, {{"Google", googleId}});
}

// The log-in that follows pairs the Google id held by g_pNGooglePlus with the password from the
// reply. kFailed and kAlreadyTaken are both -1, so either one shows the account-in-use message;
// other codes do nothing.
void NHttpConnector::RecvGoogleCreateAck(const JsonView& reply) {
    switch (reply.Result(kFailed)) {
        case kResultOk:
            StoreNewAccount(reply);
            SendGoogleLoginReq(g_pNGooglePlus->GetAccount(), reply.Text("Pass"));
            break;
        case kAlreadyTaken: ShowMessage(kGoogleAccountInUse); break;
    }
}

// Storing is the whole step here; unlike the Google and guest handlers, this one sends no log-in
// request.
void NHttpConnector::RecvGameCenterCreateAck(const JsonView& reply) {
    StoreNewAccount(reply);
}

void NHttpConnector::SendGuestCreateReq() {
    Send(enWEBProtocol::GuestCreate);
}

// Logs in with the same name and password that StoreNewAccount has just put on the device.
void NHttpConnector::RecvGuestCreateAck(const JsonView& reply) {
    StoreNewAccount(reply);
    SendGuestLoginReq(reply.Text("Account"), reply.Text("Pass"));
}

// ---- Logging in ----

void NHttpConnector::SendLoginReq(std::string_view account) {
    Send(enWEBProtocol::Login, {{"Account", account}, {"MID", GetMarket()}, {"OS", kWebPlatformCode}});
}

void NHttpConnector::RecvLoginAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            // AcceptLogin must come before RequestAccount, which reads the first-log-in flag that
            // it stores.
            AcceptLogin(reply);
            RequestAccount();
            break;
        case kNoAccount: g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, "Warning", "Do Create Account"); break;
    }
}

void NHttpConnector::SendGoogleLoginReq(std::string_view googleId, std::string_view password) {
    Send(enWEBProtocol::GoogleLogin, {{"Google", googleId}, {"Pass", password}});
}

void NHttpConnector::SendGuestLoginReq(std::string_view account, std::string_view password) {
    Send(enWEBProtocol::GuestLogin, {{"Account", account}, {"Pass", password}});
}

void NHttpConnector::RecvGoogleLoginAck(const JsonView& reply) {
    RecvPasswordLogin(reply);
}

void NHttpConnector::RecvGameCenterLoginAck(const JsonView& reply) {
    RecvPasswordLogin(reply);
}

void NHttpConnector::RecvGuestLoginAck(const JsonView& reply) {
    RecvPasswordLogin(reply);
}

// Shared end of the Google, Game Center and guest log-ins. Codes -1 and -2 give the same refusal
// message, so the player is not told which of the two it was; -9 shows the sanction with its own
// texts. Other codes are ignored.
void NHttpConnector::RecvPasswordLogin(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            AcceptLogin(reply);
            // Facebook user info is fetched only when a token is already held; the account request
            // goes out either way.
            if (g_pNFacebook->GetHasToken()) {
                g_pNFacebook->HoldIndicator();
                g_pNFacebook->GetUserInfo();
            }
            RequestAccount();
            break;
        case kNoAccount:
        case kWrongPassword: ShowMessage(kLoginRefused); break;
        case kSanctioned: ShowSanction(reply); break;
    }
}

// Replaces the UID and name left by account creation with those of the log-in reply and keeps its
// OTP. The analytics call stays last because it needs the new UID.
void NHttpConnector::AcceptLogin(const JsonView& reply) {
    m_strOTP = reply.Text("OTP", "");
    g_pNMyInfo->m_bFirstLogin = reply.Flag("bFirst");
    g_pNMyInfo->m_nUID = reply.Int("UID");
    g_pNMyInfo->m_strAccount = reply.Text("Account");
    g_pNMyInfo->m_nLoginCount = reply.Int("LoginCount");
    g_pNMyInfo->m_nAttendanceType = reply.Int("Type");
    g_pNMyInfo->m_bGuildBattleOpen = reply.Flag("bArena");
    IntroducePlayerToAnalytics();
}

// The attendance request is sent only when the log-in reply had bFirst set, and it goes out ahead
// of the user info request.
void NHttpConnector::RequestAccount() {
    if (g_pNMyInfo->m_bFirstLogin) SendAttendanceReq();
    SendGetUserInfoReq();
}

// ---- The account's values ----

void NHttpConnector::SendGetUserInfoReq() {
    Send(enWEBProtocol::GetUserInfo, {{"Ver", GetGameVer()}});
}

void NHttpConnector::RecvGetUserInfoAck(const JsonView& reply) {
    // An empty nickname marks an account that has not been named yet. Nothing is stored and no
    // further request is sent; the title opens its name pane, and a successful RecvSetNickNameAck
    // asks for the user info again, which then passes this test.
    if (reply.Text("Nick", "").empty()) {
        if (NUiGameTitle* title = TitleScreen()) title->SetOpenPane(NUiGameTitle::eUI_TITLE_OPEN_STATE::NickName);
        return;
    }
    StoreUserInfo(reply);
    // A bonus item used in the lobby may have added VIP days; the hub's balloon tells the new count.
    if (NUiGameLobby* hub = screens::LobbyHub()) hub->SetVipInfo();
    // The device's language wins: when the reply names another one, SendSetLangReq sends the
    // configured language to the server.
    if (reply.Enum<eLANGUAGE_TYPE>("Lang") != g_pNGameConfig->GetLanguage()) SendSetLangReq();
    SendConnectReq(true);
    SendTitlePacket(enWEBProtocol::GetUserInfo);
}

void NHttpConnector::SendSetNickNameReq(std::string_view nickName) {
    Send(enWEBProtocol::SetNickName, {{"Nick", nickName}});
}

// The new name is not copied here; it arrives with the user info requested on success. A taken
// name is reported on the title screen, if that is showing.
void NHttpConnector::RecvSetNickNameAck(const JsonView& reply) {
    if (reply.Result() == kResultOk) {
        SendGetUserInfoReq();
        g_pNMyInfo->AdvanceEventMission(MissionSubType::NickName);
    } else if (reply.Result() == kAlreadyTaken) {
        if (NUiGameTitle* title = TitleScreen()) title->SetNickResultText(kNickNameTaken);
    }
}

void NHttpConnector::SendSetAvatarIDReq(int heroId) {
    Send(enWEBProtocol::SetAvatarID, {{"nID", heroId}});
}

// On refusal the old avatar stays and the avatar popup is not closed, so another can be picked. On
// success the id is taken from the reply, not from the request.
void NHttpConnector::RecvSetAvatarIDAck(const JsonView& reply) {
    if (reply.Result(kFailed) != kResultOk) {
        ShowMessage(kAvatarRefused);
        return;
    }
    g_pNMyInfo->m_nAvatarID = reply.Int("nID");
    if (NUiGameLobby* hub = screens::LobbyHub()) hub->UpdateLobbyFace();
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Avatar);
}

void NHttpConnector::SendGetTutorialReq() {
    Send(enWEBProtocol::GetTutorial);
}

void NHttpConnector::RecvGetTutorialAck(const JsonView& reply) {
    // A reply without LIST leaves the known ids alone, while an empty LIST clears them. With 1 and
    // 2 known, a LIST of 2 and 3 leaves 2 and 3.
    if (!reply.Has("LIST")) return;
    g_pNMyInfo->ClearEventID();
    for (const JsonView& tutorial : reply.List("LIST")) g_pNMyInfo->AddEventID(tutorial.Int("nID"));
}

void NHttpConnector::SendSetTutorialReq(int tutorialId) {
    Send(enWEBProtocol::SetTutorial, {{"nID", tutorialId}});
}

// The tutorial is recorded when the reply arrives, by the id it carries; sending the request
// records nothing.
void NHttpConnector::RecvSetTutorialAck(const JsonView& reply) {
    g_pNMyInfo->AddEventID(reply.Int("nID"));
}

void NHttpConnector::SendSetLangReq() {
    Send(enWEBProtocol::SetLang, {{"LangID", g_pNGameConfig->GetLanguage()}});
}

void NHttpConnector::RecvSetLangAck(const JsonView&) {}

// Sends the nation held in g_pNMyInfo, so a new choice has to be stored there before the call.
void NHttpConnector::SendSetNationReq() {
    Send(enWEBProtocol::SetNation, {{"nID", g_pNMyInfo->m_nNation}});
}

void NHttpConnector::SendConnectReq(bool connected) {
    Send(enWEBProtocol::Connect, {{"bConn", connected}});
}

void NHttpConnector::RecvGetPushInfoAck(const JsonView&) {}

void NHttpConnector::SendGetServerDayReq() {
    Send(enWEBProtocol::GetServerDay);
}

void NHttpConnector::RecvGetServerDayAck(const JsonView& reply) {
    g_pNMyInfo->m_nServerWeek = reply.Int("nWeek");
}
