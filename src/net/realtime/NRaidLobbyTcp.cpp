/*
 * Keeps the player's link to the raid lobby: it asks for rooms, stores the answers in the shared
 * raid state and moves the raid screen and its pop-ups along. The first answer of the link sets
 * the cipher and then asks either for a room waiting to be found or for the list of the shown
 * raid. Creating or joining ends in EnterRoomServer, which points the raid battle clients at the
 * room's server. Finding and quick joining only record the room, and the join request follows
 * later. Requests that raise the busy indicator rely on their answer's handler to lower it.
 */
#include "net/realtime/NRaidLobbyTcp.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/BuildSettings.h"
#include "core/Format.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/ToInt.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/PeerValues.h"
#include "net/realtime/wire/RaidLobbyPackets.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/raid/NUiGamePopUpRaidRoom.h"
#include "ui/screens/raid/NUiGameRaid.h"
#include "ui/toolkit/CommonPopUps.h"

NRaidLobbyTcp* const g_RaidLobbyTcp = CSingleton<NRaidLobbyTcp>::GetSingleton();

namespace {

using Message = RaidLobbyMessage;
using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

// Numbers of the texts shown to the player. kLinkLost goes to the disconnect pop-up, the others to
// ShowMessage.
enum Text {
    kLinkLost = 245,
    kRoomNotMade = 1899,
    kWrongPassword = 1886,
    kRoomFull = 1896,
    kRoomGone = 1895,
    kRoomStarted = 1900,
    kCannotEnter = 1894,
    kNoRoomToJoin = 1920,
};

// The raid key reply of a quick join sends the join request.
constexpr int kQuickJoinKey = 14;

// The refusals of a join and of a find.
Text RefusalText(int result) {
    // Anything outside -4 to -1 falls to the general refusal: -3 says the room is full, while 0 or
    // -9 says only that it cannot be entered. RecvFindRoomAck uses this by passing 0 on purpose.
    switch (result) {
        case -4: return kWrongPassword;
        case -3: return kRoomFull;
        case -2: return kRoomGone;
        case -1: return kRoomStarted;
        default: return kCannotEnter;
    }
}

// Loading is asked for separately because OnDisconnectFromServer must treat it like the battle
// itself.
bool IsLoading() {
    return g_pNStage->GetSceneType() == eSCENE_TYPE::Loading;
}

// Null outside the lobby, and possibly inside it too while the screen is not built, so callers
// check the result.
NUiGameRaid* RaidScreen() {
    return screens::InLobby() ? screens::Switchboard().getUiGameRaid() : nullptr;
}

// The raid whose rooms the raid screen shows: the first one until the screen is built and a boss selected there.
int ShownRaid() {
    // The raid id is raised to at least 1: no screen gives 0 and so raid 1, a screen without a
    // selection likewise, and a selected raid 3 stays 3.
    constexpr int kFirstRaid = 1;
    const NUiGameRaid* screen = RaidScreen();
    return std::max(screen ? screen->GetRaidID() : 0, kFirstRaid);
}

// A hidden screen is left alone, because RecvGetRoomAck refills its rows before showing it again.
void RedrawShownList() {
    if (NUiGameRaid* screen = screens::IfVisible(RaidScreen())) screen->UpdateList();
}

// The id kept in the list is the converted room number. Lookups and removals by a server number
// must convert it the same way, or they miss the room.
stRaidRoomInfo ToRoom(const stRoomInfo& room, int raidId) {
    return {.nRoomID = RoomNumberFromServer(room.nRoomNumber),
            .nValue = room.nValue,
            .strTitle = room.name.Get(),
            .bLock = room.bLock != 0,
            .nRaidID = raidId};
}

// The hero of the party's first slot, as the room's members see it.
bool GetLeadHero(stHeroInfo& out) {
    // Fails without touching the output when the first slot holds no known hero. Senders must then
    // send nothing, as the request would carry an empty member.
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->GetPartyIDFromIdx(0));
    if (!hero) return false;
    NHelper::ConvertCharInfoToHeroInfo(*hero, out, g_pNMyInfo->m_nUID, g_pNMyInfo->m_nNation,
                                       g_pNMyInfo->m_strNickName);
    return true;
}

// The room number that a find or a quick join gave, taken as the room to go into.
void TakeRoom(std::int32_t numberFromServer) {
    // The current room's id is one below the converted number under which ToRoom lists the same
    // room: a room listed as 8 is stored here as 7. The two must not be compared directly.
    g_pNRaidInfo->m_nRoomID = RoomNumberFromServer(numberFromServer) - 1;
    g_pNRaidInfo->m_bHost = false;
}

void OpenPreparation(ReadyType type) {
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) ready->SetReadyType(type);
}

std::string DottedAddress(std::uint32_t address) {
    // The bytes are taken in memory order, not by shifting. On a little-endian machine 0x04030201
    // therefore gives the parts 1, 2, 3 and 4 in that order.
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 4>>(address);
    return FormatText("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

NRaidLobbyTcp::NRaidLobbyTcp()
    : CMyTCP(stTcpFormat{.nLowestType = 0, .nHighestType = 27, .nCryptType = ToInt(Message::Crypt)}) {}

void NRaidLobbyTcp::OnDisconnectFromServer() {
    DisConnect();
    // Losing this link matters in the lobby, while loading and in battle; in any other scene the
    // player is told nothing.
    const bool inBattle = IsLoading() || screens::InBattle();
    if (!screens::InLobby() && !inBattle) return;
    if (!g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::RaidDisconnected))
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::RaidDisconnected, kLinkLost);
    // The battle is ended too, even though it runs over a link of its own. In the lobby the pop-up
    // is enough.
    if (inBattle) g_pNStage->SetGameOver(true, false);
}

void NRaidLobbyTcp::SendGetRoomReq(int raidId) {
    if (!IsConnected()) return;
    // Raised only after the connection check, and lowered by RecvGetRoomAck. Raising it before an
    // early return would leave it up with no answer to come.
    BeginWait();
    SendCrypt(AsMessage(Message::GetRoomReq, stGetRoomReq{.nRaidID = raidId, .nUID = g_pNMyInfo->m_nUID}));
}

void NRaidLobbyTcp::SendCreateRoomReq() {
    stCreateRoomReq request{.nLanguage = static_cast<std::int16_t>(g_pNGameConfig->GetLanguage()),
                            .nRaidID = static_cast<std::int16_t>(g_pNRaidInfo->m_nSelectRaidID)};
    // Both conditions are settled before BeginWait for the same reason: a request that is not sent
    // gets no answer to lower the indicator.
    if (!IsConnected() || !GetLeadHero(request.hero)) return;
    request.name.Set(g_pNRaidInfo->m_strRoomTitle);
    request.password.Set(g_pNRaidInfo->m_strRoomPassword);
    BeginWait();
    SendCrypt(AsMessage(Message::CreateRoomReq, request));
}

void NRaidLobbyTcp::SendJoinRoomReq(int roomNumber, std::string_view password) {
    stJoinRoomReq request{.nRoomNumber = roomNumber};
    if (!IsConnected() || !GetLeadHero(request.hero)) return;
    request.password.Set(password);
    BeginWait();
    SendCrypt(AsMessage(Message::JoinRoomReq, request));
}

void NRaidLobbyTcp::SendQuickJoinReq(int raidKind) {
    if (!IsConnected()) return;
    BeginWait();
    SendCrypt(AsMessage(Message::QuickJoinReq, stNumberMessage{.nValue = raidKind}));
}

// Parse routes no answer to this message, nor to the game start and end ones, so none of the three
// raises the busy indicator.
void NRaidLobbyTcp::SendOutRoomReq() {
    SendCrypt(AsMessage(Message::OutRoomReq, stEmptyMessage{}));
}

void NRaidLobbyTcp::SendRoomInfoReq(int roomNumber) {
    SendCrypt(AsMessage(Message::RoomInfoReq, stNumberMessage{.nValue = roomNumber}));
}

// RecvFindRoomAck does not call EndWait, so no wait is begun here; the two have to change
// together.
void NRaidLobbyTcp::SendFindRoomReq(int roomNumber) {
    SendCrypt(AsMessage(Message::FindRoomReq, stNumberMessage{.nValue = roomNumber}));
}

void NRaidLobbyTcp::SendGameStartReq() {
    SendCrypt(AsMessage(Message::GameStartReq, stEmptyMessage{}));
}

void NRaidLobbyTcp::SendGameEndReq() {
    SendCrypt(AsMessage(Message::GameEndReq, stEmptyMessage{}));
}

void NRaidLobbyTcp::SendChangePassReq(std::string_view password) {
    if (!IsConnected()) return;
    BeginWait();
    stPasswordMessage request;
    request.password.Set(password);
    SendCrypt(AsMessage(Message::ChangePassReq, request));
}

void NRaidLobbyTcp::Parse(int type, PacketBytes packet) {
    // A lobbyOnly message is dropped outside the lobby, since its handler serves only the room
    // list or the raid screen. Answers that lower the busy indicator are not marked so, because
    // skipping them would leave it up.
    struct Route {
        Message type;
        bool lobbyOnly;
        void (NRaidLobbyTcp::*handler)(PacketBytes);
    };
    static constexpr Route kRoutes[] = {
        {Message::ConnectAck, false, &NRaidLobbyTcp::RecvConnectAck},
        {Message::GetRoomAck, false, &NRaidLobbyTcp::RecvGetRoomAck},
        {Message::CreateRoomAck, false, &NRaidLobbyTcp::RecvCreateRoomAck},
        {Message::JoinRoomAck, false, &NRaidLobbyTcp::RecvJoinRoomAck},
        {Message::QuickJoinAck, false, &NRaidLobbyTcp::RecvQuickJoinAck},
        {Message::RoomInfoAck, true, &NRaidLobbyTcp::RecvRoomInfoAck},
        {Message::CreateRoomOtherAck, true, &NRaidLobbyTcp::RecvCreateRoomOtherAck},
        {Message::DestroyRoomOtherAck, true, &NRaidLobbyTcp::RecvDestroyRoomOtherAck},
        {Message::FindRoomAck, false, &NRaidLobbyTcp::RecvFindRoomAck},
        {Message::ChangePassAck, false, &NRaidLobbyTcp::RecvChangePassAck},
        {Message::ChangePassLobby, true, &NRaidLobbyTcp::RecvChangePassLobby},
    };
    // A type without a row gives null and is ignored, so a new message needs a row here before its
    // handler runs.
    const Route* route = FindBy(kRoutes, &Route::type, static_cast<Message>(type));
    if (route && (!route->lobbyOnly || screens::InLobby())) std::invoke(route->handler, this, packet);
}

void NRaidLobbyTcp::RecvConnectAck(PacketBytes packet) {
    EndWait();
    // Set before anything else is sent, because the find and list requests below already go out
    // encrypted. The key from the server is combined with the one from the build settings.
    m_Cipher = {.m_ConnectionKey = ReadRecord<stConnectKeyAck>(packet).connectionKey,
                .m_BuiltInKey = GetBuildSettings().packetCipher.raidLobbyKey};
    m_bLoggedIn = true;
    if (!screens::InLobby()) return;
    // The waiting room number is taken and reset to 0 in one step, so it is looked up once. With
    // 42 waiting, this connect asks for room 42 and the next one asks for the list.
    if (const int roomNumber = std::exchange(g_pNRaidInfo->m_nFindRoomID, 0); roomNumber > 0) {
        g_pNStage->SetGameMode(eGAME_MODE::Raid);
        SendFindRoomReq(roomNumber);
    } else {
        SendGetRoomReq(ShownRaid());
    }
}

void NRaidLobbyTcp::RecvGetRoomAck(PacketBytes packet) {
    EndWait();
    const auto page = ReadRecord<stGetRoomAck>(packet);
    // Each answer replaces the whole list. This happens before the lobby check, so the stored
    // rooms are renewed even when no screen can show them.
    g_pNRaidInfo->ClearRoomInfo();
    for (const stRoomInfo& room : page.Listed()) {
        // A count past the rooms of the page reaches its empty slots, numbered -1; they are no rooms.
        if (room.nRoomNumber >= 0) g_pNRaidInfo->AddRoomInfo(ToRoom(room, page.nRaidID));
    }
    if (!screens::InLobby()) return;
    // A hidden screen is shown again as it was left, so its rows are filled from this list before it shows.
    NUiGameRaid* screen = RaidScreen();
    if (screen) screen->UpdateList();
    // A screen whose panels slide out is on its way off, and is asked for again as a hidden one is.
    if (!screens::IfVisible(screen) || screen->IsLeaving()) {
        screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::Raid);
    }
}

void NRaidLobbyTcp::EnterRoomServer(const stRoomServer& server, bool host) {
    g_pNRaidInfo->m_nRoomID = server.nRoomID;
    g_pNRaidInfo->m_nRoomKey = server.nRoomKey;
    g_pNRaidInfo->m_bHost = host;
    // A battle link left from an earlier room is closed together with its datagram link before
    // either gets a new address.
    if (g_RaidGameTcp->IsConnected()) {
        g_RaidGameTcp->DisConnect();
        g_RaidUdp->Disconnect();
    }
    const std::string address = DottedAddress(server.nAddress);
    // Both clients get the same address with different ports. The TCP server has to be set before
    // Init, which opens the connection to it.
    g_RaidGameTcp->SetServerInfo(address, server.nTcpPort);
    g_RaidGameTcp->Init();
    g_RaidUdp->SetServer(address, server.nUdpPort);
}

void NRaidLobbyTcp::RecvCreateRoomAck(PacketBytes packet) {
    EndWait();
    const auto answer = ReadRecord<stCreateRoomAck>(packet);
    // A negative room id is the server's refusal, and the rest of the server record is not used
    // then.
    if (answer.server.nRoomID < 0) {
        ShowMessage(kRoomNotMade);
        return;
    }
    // Whoever made the room enters it as host; a join passes false.
    EnterRoomServer(answer.server, true);
}

void NRaidLobbyTcp::RecvJoinRoomAck(PacketBytes packet) {
    EndWait();
    const auto answer = ReadRecord<stJoinRoomAck>(packet);
    // An accepted join without a room to enter is refused as any other join the room cannot take.
    if (answer.nResult == stJoinRoomAck::kOk && answer.server.nRoomID >= 0) {
        EnterRoomServer(answer.server, false);
    } else {
        ShowMessage(RefusalText(answer.nResult));
    }
}

void NRaidLobbyTcp::RecvQuickJoinAck(PacketBytes packet) {
    EndWait();
    const auto answer = ReadRecord<stRoomNumberAck>(packet);
    // Result 1 means a room was picked and -1 that there is none. Any other result just lowers the
    // indicator.
    if (answer.nResult == 1) {
        TakeRoom(answer.nRoomNumber);
        if (const stRaidRoomInfo* room = g_pNRaidInfo->GetRoomInfoID(RoomNumberFromServer(answer.nRoomNumber)))
            g_pNRaidInfo->m_strRoomTitle = room->strTitle;
        // A quick join knows no password; one left from the last room would go with the join to the room picked.
        g_pNRaidInfo->m_strRoomPassword.clear();
        // The join is not sent from here. The raid key is requested first, and its reply continues
        // with the room recorded above.
        g_Http->SendGetRaidKeyReq(kQuickJoinKey);
    } else if (answer.nResult == -1) {
        ShowMessage(kNoRoomToJoin);
    }
}

void NRaidLobbyTcp::RecvRoomInfoAck(PacketBytes packet) {
    // Not const, because HeroesFromPeer works on the members in place. It has to run before the
    // screen gets them.
    auto members = ReadRecord<stRoomMembersAck>(packet);
    HeroesFromPeer(members.members);
    if (NUiGameRaid* screen = RaidScreen()) screen->UpdateRoomInfo(members.members);
}

void NRaidLobbyTcp::RecvCreateRoomOtherAck(PacketBytes packet) {
    // With raid 2 selected, a new room of raid 3 is dropped; adding it would mix it into the list
    // of the wrong raid.
    const auto made = ReadRecord<stRoomMadeAck>(packet);
    // Number -1 marks an empty slot of the list, not a room.
    if (made.nRaidID != g_pNRaidInfo->m_nSelectRaidID || made.room.nRoomNumber < 0) return;
    g_pNRaidInfo->AddRoomInfo(ToRoom(made.room, made.nRaidID));
    RedrawShownList();
}

void NRaidLobbyTcp::RecvDestroyRoomOtherAck(PacketBytes packet) {
    // The screen is redrawn only if a listed room really went. A removed room of another raid is
    // not in the list and costs nothing.
    if (g_pNRaidInfo->DelRoomInfo(RoomNumberFromServer(ReadRecord<stNumberMessage>(packet).nValue))) RedrawShownList();
}

void NRaidLobbyTcp::RecvFindRoomAck(PacketBytes packet) {
    const auto found = ReadRecord<stFindRoomAck>(packet);
    if (found.nResult != stFindRoomAck::kOpen && found.nResult != stFindRoomAck::kLocked) {
        // A find sends no password, so the wrong-password text would make no sense. Result -4 is
        // turned into 0 and shows the general refusal.
        ShowMessage(RefusalText(found.nResult == -4 ? 0 : found.nResult));
        return;
    }
    // An open room needs no more input, so the room pop-up closes. For a locked one the same kind
    // of pop-up is opened below to ask for the password.
    if (found.nResult == stFindRoomAck::kOpen) g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::RaidRoom);
    g_pNStage->SetGameMode(eGAME_MODE::Raid);
    // The room, raid, title and emptied password are all in place before a pop-up opens, so
    // whatever the player does there works on the found room.
    TakeRoom(found.nRoomNumber);
    g_pNRaidInfo->SetSelectRaidID(found.nRaidID);
    g_pNRaidInfo->m_strRoomTitle = found.name.Get();
    g_pNRaidInfo->m_strRoomPassword.clear();
    if (found.nResult == stFindRoomAck::kOpen) {
        OpenPreparation(ReadyType::RaidEnterRoom);
    } else if (auto* popUp = g_pNPopUpMgr->AddPopUp<NUiGamePopUpRaidRoom>()) {
        popUp->SetType(NUiGamePopUpRaidRoom::kEnterPassword);
    }
}

void NRaidLobbyTcp::RecvChangePassAck(PacketBytes packet) {
    // The password is taken from the answer and not stored when the request is sent, so the raid
    // state changes only after the server has replied.
    g_pNRaidInfo->m_strRoomPassword = ReadRecord<stPasswordMessage>(packet).password.Get();
    EndWait();
}

void NRaidLobbyTcp::RecvChangePassLobby(PacketBytes packet) {
    const auto changed = ReadRecord<stRoomLockAck>(packet);
    stRaidRoomInfo* room = g_pNRaidInfo->GetRoomInfoID(changed.nRoomNumber);
    if (!room) return;
    // The pointer leads into the stored list, so this changes the listed room itself and the
    // redraw shows it.
    room->bLock = changed.nLock != 0;
    RedrawShownList();
}
