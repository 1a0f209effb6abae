/*
 * Groups the connected games into raid rooms and carries them from the waiting room through the
 * fight to the result. It simulates nothing: the devices report hits, phases and deaths, and the
 * server passes them on while keeping what decides readiness, host, damage shares and victory. A
 * game names its room, then its hero, then reports that it has loaded, and each step uses what the
 * one before stored. Players and battles belong to the server's thread, whereas the hall is shared
 * and touched only under its mutex. Kicks, resignations and broken links all end in Leave.
 */
#include "sandbox/server/realtime/RaidBattleServer.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/BuildSettings.h"
#include "net/realtime/wire/RaidDatagrams.h"
#include "net/realtime/wire/RaidGamePackets.h"
#include "net/realtime/wire/RaidLobbyPackets.h"

namespace server {
namespace {

using Message = RaidGameMessage;

// A MobPhase with this number is taken as the boss's death and answered with MobDieAck; other
// phases are relayed as they came.
constexpr int kBossDeathPhase = 100;
// Every device puts its own hero on one spot of the waiting room, so the room is lined up each time a member comes
// in: the first on that spot, the others further to the left in the order in which they came, clear of the buttons.
constexpr float kFirstSpotX = 400;
// The flag and the longest name under a hero's feet take about 190: in a room of two or three no names meet.
constexpr float kSpotSpacing = 200;
// From the first spot to the last, however many came: the last stays inside the hall.
constexpr float kMostLineWidth = 350;
constexpr float kSpotY = 230;

}  // namespace

// Room number 0 means "in no room", so nothing is sent for it, even though several links may carry
// that number at once.
template <class Record>
void RaidBattleServer::SendRoomMates(int roomNumber, const Record& record, const Link* except) const {
    for (const auto& [link, player] : m_Players) {
        if (link != except && player.roomNumber == roomNumber && roomNumber != 0) link->Send(record);
    }
}

// Sends the record back to its sender as well as to the others. The link must already have a
// player entry, as `at` throws without one.
template <class Record>
void RaidBattleServer::Relay(const Link& link, PacketBytes packet) const {
    SendRoomMates(m_Players.at(const_cast<Link*>(&link)).roomNumber, ReadRecord<Record>(packet));
}

void RaidBattleServer::OnConnect(Link& link) {
    m_Players[&link] = {};
    link.Send(AsMessage(Message::ConnectAck, stConnectKeyAck{.connectionKey = link.AgreeKey(
                                                                 GetBuildSettings().packetCipher.raidBattleKey)}));
}

void RaidBattleServer::OnClose(Link& link) {
    // Leave needs the player's entry and would create a new one for the dying link if the erase
    // came first.
    Leave(link);
    m_Players.erase(&link);
}

void RaidBattleServer::OnPacket(Link& link, PacketBytes packet) {
    Player& player = m_Players[&link];
    // The first word behind the header is read before the type is known; only the cases where it
    // is a plain number use it.
    const auto [header, number] = ReadRecord<stNumberMessage>(packet);
    const int uid = player.hero.nUID;
    switch (static_cast<Message>(header.nType)) {
        case Message::EnterZoneReq:
            // The low 16 bits plus one give 1 to 65536, which keeps 0 free for "no room": an nRoom
            // of 0x00010004 becomes room 5.
            player.roomNumber = (ReadRecord<stEnterZoneReq>(packet).nRoom & 0xFFFF) + 1;
            player.host = ReadRecord<stEnterZoneReq>(packet).bHost != 0;
            // A host counts as ready from the start, since StartSpawn waits for every member's
            // flag, the host's included.
            player.ready = player.host;
            return;
        case Message::HeroInfoReq: return Enter(link, packet);
        case Message::LoadEndReq:
            SendRoomMates(player.roomNumber, AsMessage(Message::InHeroInfoAck, stHeroMessage{.hero = player.hero}),
                          &link);
            // Set before SendRoom and LineUp, which both skip members who are not on the map;
            // otherwise the newcomer would be missing from his own list and from the line.
            player.onMap = true;
            player.arrival = ++m_nArrivals;
            SendRoom(link, Message::MapUserListAck);
            return LineUp(player.roomNumber);
        case Message::ReadyReq:
            player.ready = number == 1;
            return SendRoomMates(player.roomNumber,
                                 AsMessage(Message::ReadyAck, stReadyAck{.nUID = uid, .nReady = number}));
        case Message::StartMobRegenReq: return StartSpawn(link);
        case Message::StartMobRegenEndReq:
            return SendRoomMates(player.roomNumber,
                                 AsMessage(Message::StartMobRegenEndAck, stNumberMessage{.nValue = uid}));
        case Message::StartBattleReq:
            // A start from anyone but the host is dropped without an answer.
            if (!player.host) return;
            return SendRoomMates(player.roomNumber, AsMessage(Message::StartBattleAck, stNumberMessage{.nValue = 1}));
        case Message::MobPhase: {
            const auto phase = ReadRecord<stMobPhase>(packet);
            if (phase.nPhase != kBossDeathPhase) return Relay<stMobPhase>(link, packet);
            // The host's word that the boss has fallen goes to the whole room, the host too, as the server's own.
            m_Battles[player.roomNumber].bossDead = true;
            return SendRoomMates(player.roomNumber,
                                 AsMessage(Message::MobDieAck, stNumberMessage{.nValue = phase.nMobID}));
        }
        case Message::MobMove: return Relay<stMobMove>(link, packet);
        case Message::MobDamage: return CountDamage(link, ReadRecord<stMobDamage>(packet));
        case Message::CharDie:
            // The message names the fallen by uid, so the mark goes on that member, whoever sent
            // the report. ResultReq reads it to tell the fallen from those who give up.
            for (auto& [other, mate] : m_Players) {
                if (mate.roomNumber == player.roomNumber && mate.hero.nUID == number) mate.fallen = true;
            }
            return SendRoomMates(player.roomNumber, AsMessage(Message::CharDie, stNumberMessage{.nValue = number}));
        case Message::AddBuff: return Relay<stAddBuff>(link, packet);
        case Message::RemoveBuff: return Relay<stRemoveBuff>(link, packet);
        case Message::BuffInfo: {
            // The reporter leaves the owner out: it is whoever sent the report.
            stBuffReport report = ReadRecord<stBuffReport>(packet);
            if (report.nOwnerUID == 0) report.nOwnerUID = uid;
            return SendRoomMates(player.roomNumber, report, &link);
        }
        case Message::InitPos: return SpreadStart(player.roomNumber, ReadRecord<st_rtInitPos>(packet));
        case Message::ResultReq:
            // The result goes out before any Leave, which sets the room number to 0 and would
            // leave nothing to add up.
            SendResult(link);
            // Whoever asks while standing and while the boss stands has given up, and is out of the others' fight.
            if (!player.fallen && !BossHasFallen(player.roomNumber)) Leave(link);
            return;
        case Message::KickReq: return Kick(link, number);
        case Message::MakeDoctorMissile:
        case Message::GolemMakeMeteo: return Relay<stMobPoint>(link, packet);
        case Message::GolemSpecialTarget: return Relay<stMobTarget>(link, packet);
        case Message::GolemSpecialFire: return Relay<stMobRelease>(link, packet);
        case Message::GolemHpHeal: return Relay<stMobHeal>(link, packet);
        default: return;
    }
}

// The host decides every hit and reports it; the damage counts for whoever struck it.
void RaidBattleServer::CountDamage(Link& link, const stMobDamage& report) {
    const int room = m_Players[&link].roomNumber;
    // The reporter gets the damage when the named attacker matches nobody in the room.
    Player* attacker = &m_Players[&link];
    for (auto& [other, player] : m_Players) {
        if (player.roomNumber == room && player.hero.nUID == report.nAttackerUID) attacker = &player;
    }
    // Negative damage counts as 0, so a total never shrinks.
    attacker->damage += std::max(report.nDamage, 0);
}

void RaidBattleServer::Enter(Link& link, PacketBytes packet) {
    Player& player = m_Players[&link];
    player.hero = ReadRecord<stHeroMessage>(packet).hero;
    {
        const std::lock_guard lock(m_Hall->mutex);
        // A relay waiting under the hero's uid moves to this link and its entry is removed, so
        // that it is handed over once. Without one the link goes on as it is.
        const auto relay = m_Hall->relays.find(player.hero.nUID);
        if (relay != m_Hall->relays.end()) {
            link.AdoptRelay(std::move(relay->second));
            m_Hall->relays.erase(relay);
        }
    }
    SendRoom(link, Message::MapUserInfoAck);
}

void RaidBattleServer::LineUp(int roomNumber) {
    if (m_Battles[roomNumber].started) return;
    std::vector<const Player*> members;
    for (const auto& [link, player] : m_Players) {
        if (player.roomNumber == roomNumber && player.onMap && player.hero.nUID > 0) members.push_back(&player);
    }
    // One member needs no line, and the spacing below divides by the number of gaps, which must be
    // at least one.
    if (members.size() < 2) return;
    std::ranges::sort(members, {}, &Player::arrival);
    // Two members stand 200 apart, at 400 and 200. Six get 350 / 5 = 70, so they stand at 400,
    // 330, 260, 190, 120 and 50.
    const float spacing = std::min(kSpotSpacing, kMostLineWidth / static_cast<float>(members.size() - 1));
    st_rtInitPos spots;
    for (std::size_t k = 0; k < members.size() && k < spots.nUID.size(); ++k) {
        spots.nUID[k] = members[k]->hero.nUID;
        spots.fX[k] = kFirstSpotX - spacing * static_cast<float>(k);
        spots.fY[k] = kSpotY;
    }
    SendRoomMates(roomNumber, spots);
}

// The host's device puts the party on start spots too close for their names; the server passes them on spread out,
// from the host's first spot onward in the host's order, as the waiting room spaces them.
void RaidBattleServer::SpreadStart(int roomNumber, st_rtInitPos spots) const {
    // The first uid of 0 ends the list; spots behind it stay as they came.
    std::size_t placed = 0;
    while (placed < spots.nUID.size() && spots.nUID[placed] != 0) ++placed;
    if (placed > 1) {
        // Three heroes get min(200, 350 / 2) = 175, so with the first at 100 they stand at 100,
        // 275 and 450. Heights are left alone, and a single hero is not moved.
        const float spacing = std::min(kSpotSpacing, kMostLineWidth / static_cast<float>(placed - 1));
        for (std::size_t k = 1; k < placed; ++k) spots.fX[k] = spots.fX[0] + spacing * static_cast<float>(k);
    }
    SendRoomMates(roomNumber, spots);
}

void RaidBattleServer::SendRoom(Link& link, RaidGameMessage type) const {
    const Player& self = m_Players.at(&link);
    stRaidUserInfo room = AsMessage(type, stRaidUserInfo{.nResult = stRaidUserInfo::kOk});
    for (const auto& [other, player] : m_Players) {
        // Links that have not named a hero yet are left out, and the size limit keeps nCount,
        // which is also the next index, inside the arrays.
        if (player.roomNumber != self.roomNumber || player.hero.nUID <= 0 || room.nCount >= kRaidPartySize) continue;
        // The list sent after loading holds only those on the map, while the one sent on entering
        // also names members still loading.
        if (type == Message::MapUserListAck && !player.onMap) continue;
        room.bReady[room.nCount] = player.ready;
        room.bHost[room.nCount] = player.host;
        room.heroes[room.nCount++] = player.hero;
    }
    link.SendCompressed(AsBytes(room));
}

void RaidBattleServer::StartSpawn(Link& link) {
    const Player& host = m_Players[&link];
    // Starting from the host flag refuses everyone else by the same path as an unready room: a 0
    // that goes to the asker alone.
    bool everybodyReady = host.host;
    for (const auto& [other, player] : m_Players) {
        if (player.roomNumber == host.roomNumber && player.hero.nUID > 0) everybodyReady &= player.ready;
    }
    if (!everybodyReady) {
        link.Send(AsMessage(Message::StartMobRegenAck, stNumberMessage{.nValue = 0}));
        return;
    }
    {
        const std::lock_guard lock(m_Hall->mutex);
        if (RaidHall::Room* room = m_Hall->Find(host.roomNumber)) room->started = true;
    }
    // The start is noted twice: in the hall under its lock, and here for LineUp and for the damage
    // of those who leave.
    m_Battles[host.roomNumber].started = true;
    SendRoomMates(host.roomNumber, AsMessage(Message::StartMobRegenAck, stNumberMessage{.nValue = 1}));
}

void RaidBattleServer::Kick(Link& link, int uid) {
    const Player& host = m_Players[&link];
    Link* kicked = nullptr;
    for (const auto& [other, player] : m_Players) {
        // The asker is never a match, so a host who names himself gets the same -2 as for an
        // unknown uid.
        if (player.roomNumber == host.roomNumber && player.hero.nUID == uid && other != &link) kicked = other;
    }
    if (!host.host || !kicked) {
        link.Send(AsMessage(Message::KickAck, stKickAck{.nResult = -2, .nUID = uid}));
        return;
    }
    // Sent before Leave, while the kicked member still has the room's number and so receives it
    // too.
    SendRoomMates(host.roomNumber, AsMessage(Message::KickAck, stKickAck{.nResult = 1, .nUID = uid}));
    Leave(*kicked);
}

void RaidBattleServer::SendResult(Link& link) {
    const Player& self = m_Players[&link];
    stRaidResultAck result = AsMessage(Message::ResultAck, stRaidResultAck{});
    // Those still in the room and those who left it during the fight, each with what he dealt.
    std::vector<std::pair<int, std::int64_t>> dealt;
    for (const auto& [other, player] : m_Players) {
        if (player.roomNumber == self.roomNumber && player.hero.nUID > 0)
            dealt.emplace_back(player.hero.nUID, player.damage);
    }
    // Leave put the departed here, so their damage still counts towards the total and their shares
    // stay in the list.
    if (const auto battle = m_Battles.find(self.roomNumber); self.roomNumber != 0 && battle != m_Battles.end()) {
        dealt.insert(dealt.end(), battle->second.departed.begin(), battle->second.departed.end());
    }
    std::int64_t total = 0;
    for (const auto& [uid, damage] : dealt) total += damage;
    // The result lists the best first.
    std::ranges::stable_sort(dealt, std::greater{}, &std::pair<int, std::int64_t>::second);
    int count = 0;
    std::int64_t ownShare = 0;
    for (const auto& [uid, damage] : dealt) {
        if (count >= kRaidPartySize) break;
        // Whole percents, rounded down: 200 and 100 of 300 give 66 and 33, so the sum may fall
        // short of 100. With no damage at all every share is 0.
        const std::int64_t share = total > 0 ? damage * 100 / total : 0;
        result.damages[count++] = {.nUID = uid, .nDamage = static_cast<std::int32_t>(share)};
        if (uid == self.hero.nUID) ownShare = share;
    }
    const bool won = BossHasFallen(self.roomNumber);
    result.nWin = won ? 1 : 2;
    result.nCube1 = static_cast<std::int16_t>(won ? kWinCubes : kWinCubes / 4);
    result.nCube2 = static_cast<std::int16_t>(won ? ownShare * kDamageCubesPercent / 100 : 0);
    link.Send(result);
}

bool RaidBattleServer::BossHasFallen(int roomNumber) const {
    // Looks the battle up without creating it; a room with no battle entry counts as one whose
    // boss stands.
    const auto battle = m_Battles.find(roomNumber);
    return battle != m_Battles.end() && battle->second.bossDead;
}

void RaidBattleServer::Leave(Link& link) {
    Player& leaving = m_Players[&link];
    // Clearing the number first keeps the leaver out of the messages below and makes a second call
    // harmless, as when a kicked game's link closes later.
    const int number = std::exchange(leaving.roomNumber, 0);
    if (number == 0 || leaving.hero.nUID <= 0) return;
    SendRoomMates(number, AsMessage(Message::OutHeroInfoAck, stNumberMessage{.nValue = leaving.hero.nUID}));
    if (const auto battle = m_Battles.find(number); battle != m_Battles.end() && battle->second.started) {
        battle->second.departed.emplace_back(leaving.hero.nUID, leaving.damage);
    }

    bool empty = true;
    if (leaving.host) {
        for (auto& [other, player] : m_Players) {
            if (player.roomNumber != number || player.hero.nUID <= 0) continue;
            // The first member found with a hero takes over, and is made ready because StartSpawn
            // demands it of the host too.
            player.host = player.ready = true;
            SendRoomMates(number, AsMessage(Message::ChangeHostAck, stNumberMessage{.nValue = player.hero.nUID}));
            break;
        }
    }
    // Anyone with the room's number keeps it alive, even a game that has not sent its hero yet;
    // the leaver's own number is already 0.
    for (const auto& [other, player] : m_Players) empty &= player.roomNumber != number;
    bool started = false;
    {
        const std::lock_guard lock(m_Hall->mutex);
        if (RaidHall::Room* room = m_Hall->Find(number)) {
            // Copied out while the room exists, since the erase below leaves `room` dangling.
            started = room->started;
            std::erase_if(room->members, [&](const stHeroInfo& member) { return member.nUID == leaving.hero.nUID; });
            if (empty) {
                m_Hall->rooms.erase(number);
                m_Hall->emptiedRooms.push_back(number);
                // Called with the hall's mutex held, so it must not wait for anything that needs
                // that mutex.
                if (m_Hall->wakeLobby) m_Hall->wakeLobby();
            }
        }
    }
    if (empty) {
        // Drops the boss's death and the departed's damage, so that a later room with this number
        // starts afresh.
        m_Battles.erase(number);
    } else if (!started) {
        // In the battle a word of readiness would only bring the room's marks back.
        RepeatReady(number);
    }
}

// Acts only when those who remain are all ready. Each member's mark then goes to the whole room:
// three members make three messages to each of three links.
void RaidBattleServer::RepeatReady(int roomNumber) const {
    bool everybodyReady = true;
    for (const auto& [link, player] : m_Players) {
        if (player.roomNumber == roomNumber) everybodyReady &= player.ready;
    }
    if (!everybodyReady) return;
    for (const auto& [link, player] : m_Players) {
        if (player.roomNumber != roomNumber) continue;
        SendRoomMates(roomNumber, AsMessage(Message::ReadyAck, stReadyAck{.nUID = player.hero.nUID, .nReady = 1}));
    }
}

void RaidBattleServer::OnDatagram(Link& link, PacketBytes datagram) {
    if (ReadRecord<stUDPHeader>(datagram).nType == ToInt(RaidDatagram::StartReq)) {
        struct {
            stUDPHeader header;
            std::int32_t unused = 0;
        } ack;
        const int type = ToInt(RaidDatagram::StartAck);
        // The length covers the header and the unused word, and the check is made for sequence 0
        // with this same type and length.
        ack.header = {.nType = type, .nLength = sizeof ack, .nCheck = HeaderCheck(0, type, sizeof ack)};
        link.SendDatagram(AsBytes(ack));
        return;
    }
    const int number = m_Players[&link].roomNumber;
    for (const auto& [other, player] : m_Players) {
        // Other datagrams go on byte for byte, and not back to their sender, unlike the packets
        // that Relay handles.
        if (other != &link && player.roomNumber == number && number != 0) other->SendDatagram(datagram);
    }
}

}  // namespace server
