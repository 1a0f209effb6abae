/*
 * Answers the lobby's requests by reading and changing the rooms that the hall shares with the
 * battle server. A request comes in through OnPacket, is handled under the hall's mutex, and is
 * answered on the same link; news of rooms made, locked or gone also goes to the other visitors.
 * Creating and joining both end in Admit, which tells the player where the battle server is and
 * notes their room, and the later password change and leaving go by that note. The visitors are
 * used without the mutex, so the methods here must not run at the same time as one another.
 */
#include "sandbox/server/realtime/RaidLobbyServer.h"

#include <sys/socket.h>

#include <bit>

#include "core/BuildSettings.h"
#include "net/realtime/wire/RaidLobbyPackets.h"

namespace server {
namespace {

using Message = RaidLobbyMessage;

// Negative, so that a refusal can share nResult with the positive answers. RefusalOf gives the
// first three; a wrong password is found only by JoinRoom.
enum Refusal { kStarted = -1, kGone = -2, kFull = -3, kWrongPassword = -4 };

constexpr std::array<std::uint8_t, 4> kLoopback = {127, 0, 0, 1};

stRoomInfo ToRecord(int number, const RaidHall::Room& room) {
    stRoomInfo record{.nRoomNumber = number, .nValue = static_cast<int>(room.members.size())};
    record.name.Set(room.name);
    record.bLock = !room.password.empty();
    return record;
}

// Why a player may not go into the room; 0 when they may.
int RefusalOf(const RaidHall::Room* room) {
    // The null check comes first, as the others read the room. A room that is both started and
    // full counts as started.
    if (!room) return kGone;
    if (room->started) return kStarted;
    if (room->IsFull()) return kFull;
    return 0;
}

}  // namespace

void RaidLobbyServer::OnConnect(Link& link) {
    m_Visitors[&link] = {};
    link.Send(AsMessage(Message::ConnectAck,
                        stConnectKeyAck{.connectionKey = link.AgreeKey(GetBuildSettings().packetCipher.raidLobbyKey)}));
}

void RaidLobbyServer::OnClose(Link& link) {
    // Forgets the link only: the player stays a member of the hall's room, and their reserved
    // relay stays too.
    m_Visitors.erase(&link);
}

void RaidLobbyServer::OnPacket(Link& link, PacketBytes packet) {
    // Read first as a message of a single number, which is all that the requests given `number`
    // need. The others read the packet again as their own record.
    const auto [header, number] = ReadRecord<stNumberMessage>(packet);
    switch (static_cast<Message>(header.nType)) {
        case Message::GetRoomReq:
            // LeaveRoom finds the member to remove by this id; Admit sets it again from the hero.
            m_Visitors[&link].uid = ReadRecord<stGetRoomReq>(packet).nUID;
            return SendRooms(link, number);
        case Message::CreateRoomReq: return CreateRoom(link, packet);
        case Message::JoinRoomReq: return JoinRoom(link, packet);
        case Message::QuickJoinReq: return QuickJoin(link, number);
        case Message::OutRoomReq: return LeaveRoom(link);
        case Message::RoomInfoReq: return SendMembers(link, number);
        case Message::FindRoomReq: return FindRoom(link, number);
        case Message::ChangePassReq: return ChangePassword(link, packet);
        default: return;
    }
}

void RaidLobbyServer::SendRooms(Link& link, int raidId) {
    stGetRoomAck page = AsMessage(Message::GetRoomAck, stGetRoomAck{.nRaidID = raidId});
    const std::lock_guard lock(m_Hall->mutex);
    for (const auto& [number, room] : m_Hall->rooms) {
        // The rooms come in the order of their numbers, so when more match than the page holds,
        // the highest numbers are left out.
        if (room.raidId == raidId && page.nCount < SizeOf(page.rooms))
            page.rooms[page.nCount++] = ToRecord(number, room);
    }
    link.SendCompressed(AsBytes(page));
}

template <class Answer>
void RaidLobbyServer::Admit(Link& link, Answer& answer, int number, const stHeroInfo& hero) {
    // The caller must hold the hall's mutex, since the relay goes into the shared map. The socket
    // is bound here already, so that its port can be told before the battle link exists.
    CDescriptor relay = BindLoopback(SOCK_DGRAM);
    // The room number goes out counted from 0, the key made from the number as it is: room 1 has
    // nRoomID 0 and key 2, room 97 has nRoomID 96 and key 1. PortOf has to read the relay before
    // it is moved away below.
    answer.server = {.nAddress = std::bit_cast<std::uint32_t>(kLoopback),
                     .nTcpPort = static_cast<std::uint16_t>(m_nBattlePort),
                     .nUdpPort = PortOf(relay),
                     .nRoomID = static_cast<std::int16_t>(number - 1),
                     .nRoomKey = static_cast<std::int16_t>(RaidHall::KeyOf(number))};
    // One relay for each user id: being admitted again replaces the one reserved before.
    m_Hall->relays[hero.nUID] = std::move(relay);
    m_Visitors[&link] = {.uid = hero.nUID, .roomNumber = number};
    link.Send(answer);
}

void RaidLobbyServer::CreateRoom(Link& link, PacketBytes packet) {
    const auto request = ReadRecord<stCreateRoomReq>(packet);
    // Filled in under the lock but declared outside it, so that the news can be sent once the lock
    // is released.
    stRoomMadeAck made = AsMessage(Message::CreateRoomOtherAck, stRoomMadeAck{.nRaidID = request.nRaidID});
    {
        const std::lock_guard lock(m_Hall->mutex);
        // The number only ever counts up here, so a new room does not take that of one already
        // gone.
        const int number = m_Hall->nextNumber++;
        RaidHall::Room& room = m_Hall->rooms[number];
        room = {.raidId = request.nRaidID,
                .name = request.name.Get(),
                .password = request.password.Get(),
                .members = {request.hero}};
        stCreateRoomAck answer = AsMessage(Message::CreateRoomAck, stCreateRoomAck{});
        Admit(link, answer, number, request.hero);
        made.room = ToRecord(number, room);
    }
    SendOthers(link, made);
}

void RaidLobbyServer::JoinRoom(Link& link, PacketBytes packet) {
    const auto request = ReadRecord<stJoinRoomReq>(packet);
    stJoinRoomAck answer = AsMessage(Message::JoinRoomAck, stJoinRoomAck{});
    const std::lock_guard lock(m_Hall->mutex);
    RaidHall::Room* room = m_Hall->Find(request.nRoomNumber);
    answer.nResult = RefusalOf(room);
    // A result of 0 means that the room exists, so it may be read here.
    if (answer.nResult == 0 && room->password != request.password.Get()) answer.nResult = kWrongPassword;
    if (answer.nResult != 0) return link.Send(answer);

    answer.nResult = stJoinRoomAck::kOk;
    // A player who joins again replaces their old entry rather than taking a second place, and
    // moves to the end of the members.
    std::erase_if(room->members, [&](const stHeroInfo& member) { return member.nUID == request.hero.nUID; });
    room->members.push_back(request.hero);
    Admit(link, answer, request.nRoomNumber, request.hero);
}

void RaidLobbyServer::QuickJoin(Link& link, int raidId) {
    // Stays -1 when no room fits. A found room is only named, with no place held in it: the player
    // enters by a JoinRoomReq, which checks the room again.
    stRoomNumberAck answer = AsMessage(Message::QuickJoinAck, stRoomNumberAck{.nResult = -1});
    const std::lock_guard lock(m_Hall->mutex);
    for (const auto& [number, room] : m_Hall->rooms) {
        // Rooms with a password are passed over, and the first that fits wins, so the lowest
        // number is offered.
        if (room.raidId != raidId || !room.password.empty() || RefusalOf(&room) != 0) continue;
        answer = AsMessage(Message::QuickJoinAck, stRoomNumberAck{.nResult = 1, .nRoomNumber = number});
        break;
    }
    link.Send(answer);
}

void RaidLobbyServer::FindRoom(Link& link, int number) {
    stFindRoomAck answer = AsMessage(Message::FindRoomAck, stFindRoomAck{.nRoomNumber = number});
    const std::lock_guard lock(m_Hall->mutex);
    const RaidHall::Room* room = m_Hall->Find(number);
    answer.nResult = RefusalOf(room);
    if (answer.nResult == 0) {
        // On success the 0 gives way to open or locked, so the client learns whether to ask for a
        // password.
        answer.nResult = room->password.empty() ? stFindRoomAck::kOpen : stFindRoomAck::kLocked;
        answer.nRaidID = room->raidId;
        answer.name.Set(room->name);
    }
    link.Send(answer);
}

void RaidLobbyServer::SendMembers(Link& link, int number) {
    stRoomMembersAck answer = AsMessage(Message::RoomInfoAck, stRoomMembersAck{});
    const std::lock_guard lock(m_Hall->mutex);
    if (const RaidHall::Room* room = m_Hall->Find(number)) {
        // Bounded by the party size as well as by the members. A room that does not exist is
        // answered too, with a blank list.
        for (int i = 0; i < std::ssize(room->members) && i < kRaidPartySize; ++i) answer.members[i] = room->members[i];
    }
    link.Send(answer);
}

void RaidLobbyServer::ChangePassword(Link& link, PacketBytes packet) {
    const auto request = ReadRecord<stPasswordMessage>(packet);
    // The room is the one that the sender was admitted to, not one named in the packet. A visitor
    // in no room has number 0, which finds nothing, as rooms start at 1.
    const int number = m_Visitors[&link].roomNumber;
    {
        const std::lock_guard lock(m_Hall->mutex);
        RaidHall::Room* room = m_Hall->Find(number);
        if (!room) return;
        room->password = request.password.Get();
    }
    const auto changed = AsMessage(Message::ChangePassAck, request);
    // The room's visitors, the sender included, get the password itself; the message to the others
    // below says only whether the room is locked.
    for (const auto& [other, visitor] : m_Visitors) {
        if (visitor.roomNumber == number) other->Send(changed);
    }
    stRoomLockAck lock = AsMessage(
        Message::ChangePassLobby,
        stRoomLockAck{.nRoomNumber = static_cast<std::int16_t>(number), .nLock = !request.password.Get().empty()});
    SendOthers(link, lock);
}

void RaidLobbyServer::LeaveRoom(Link& link) {
    Visitor& visitor = m_Visitors[&link];
    // Cleared at once, so a second request to leave finds no room and does nothing.
    const int number = std::exchange(visitor.roomNumber, 0);
    bool emptied = false;
    {
        const std::lock_guard lock(m_Hall->mutex);
        RaidHall::Room* room = m_Hall->Find(number);
        if (!room) return;
        std::erase_if(room->members, [&](const stHeroInfo& member) { return member.nUID == visitor.uid; });
        // Kept in a local, because the erase below ends the room that `room` points to.
        emptied = room->members.empty();
        if (emptied) m_Hall->rooms.erase(number);
    }
    if (emptied) SendOthers(link, AsMessage(Message::DestroyRoomOtherAck, stNumberMessage{.nValue = number}));
}

void RaidLobbyServer::OnWake() {
    std::vector<int> emptied;
    {
        const std::lock_guard lock(m_Hall->mutex);
        // The swap leaves the shared list empty, so each entry is announced once, and the sending
        // needs no lock.
        emptied.swap(m_Hall->emptiedRooms);
    }
    for (const int number : emptied) {
        const auto gone = AsMessage(Message::DestroyRoomOtherAck, stNumberMessage{.nValue = number});
        for (auto& [link, visitor] : m_Visitors) {
            // A visitor still noted in the room is let go of it, so that a later password change
            // or leave does not go by a room that is gone.
            if (visitor.roomNumber == number) visitor.roomNumber = 0;
            link->Send(gone);
        }
    }
}

template <class Record>
void RaidLobbyServer::SendOthers(const Link& link, const Record& record) const {
    // Goes to each other visitor of the lobby, whichever room they are in.
    for (const auto& [other, visitor] : m_Visitors) {
        if (other != &link) other->Send(record);
    }
}

}  // namespace server
