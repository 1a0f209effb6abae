#include "sandbox/server/realtime/FieldServer.h"

#include <algorithm>
#include <cmath>

#include "battle/objects/NObject_Character.h"
#include "battle/objects/ObjectKinds.h"
#include "core/BuildSettings.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"
#include "net/realtime/wire/PlayerDatagrams.h"

namespace server {
namespace {

// They wait along the ground, out of the way of where the players arrive, walk up to the nearest player that the field
// has heard of and stand before him, and come back once all have fallen. Each is a kill for whoever dealt the last
// blow. Their speeds are those of their rows, at which the devices walk them between two of the server's words.
struct MonsterKind {
    int heroId;
    int hp;
    float x;
    float speed;
};
constexpr MonsterKind kMonsters[] = {{101, 600, 850, 110}, {102, 450, 1150, 170}};
constexpr float kMonsterGround = 230;
// How far before a player the first monster stops, the next one further off, and how near to that spot counts as
// there.
constexpr float kStandOff = 90;
constexpr float kRankGap = 70;
constexpr float kNearEnough = 5;
// Each player's device syncs its hero once a second of its own clock.
constexpr float kSyncSeconds = 1;
// The fallen leave the field before they come back: after this many syncs of the players' devices, one a second each.
constexpr int kSyncsUntilComeback = 3;

}  // namespace

template <class Record>
void FieldServer::SendToField(const Record& record) const {
    for (const auto& [link, player] : m_Players) {
        if (player.onField) link->Send(record);
    }
}

void FieldServer::OnConnect(Link& link) {
    m_Players[&link] = {};
    link.Send(AsMessage(FieldMessage::ConnectAck,
                        stFieldConnectAck{.nUdpPort = link.OpenRelay(),
                                          .connectionKey = link.AgreeKey(GetBuildSettings().packetCipher.fieldKey)}));
}

void FieldServer::OnClose(Link& link) {
    Leave(link);
    m_Players.erase(&link);
}

void FieldServer::OnPacket(Link& link, PacketBytes packet) {
    Player& player = m_Players[&link];
    const auto [header, number] = ReadRecord<stNumberMessage>(packet);
    switch (static_cast<FieldMessage>(header.nType)) {
        case FieldMessage::HeroInfoReq:
            player = {.hero = ReadRecord<stHeroInfoReq>(packet).hero};
            return SendOthers(link, FieldMessage::MapUserInfoAck);
        case FieldMessage::LoadEndReq: return Enter(link);
        case FieldMessage::DieReq:
            SendToField(AsMessage(FieldMessage::DieAck, stNumberMessage{.nValue = player.hero.nUID}));
            return CountKill(number);
        case FieldMessage::ReviveReq:
            return SendToField(AsMessage(FieldMessage::ReviveAck, stReviveAck{.nUID = player.hero.nUID}));
        case FieldMessage::AttackReq: return HitMonster(player, packet);
        case FieldMessage::AddBuff: return SendToField(ReadRecord<stAddBuff>(packet));
        case FieldMessage::RemoveBuff: return SendToField(ReadRecord<stRemoveBuff>(packet));
        // The client reports none, but reads them as the raid's: another player's buff and its seconds left.
        case FieldMessage::BuffInfo: return SendToField(ReadRecord<stBuffReport>(packet));
        case FieldMessage::GetResultReq:
            if (*m_HoldResults) return;
            Leave(link);
            return link.Send(
                AsMessage(FieldMessage::GetResultAck,
                          stGetResultAck{.nStones = kStonesPerKill * player.kills, .nKills = player.kills}));
        default: return;
    }
}

void FieldServer::OnDatagram(Link& link, PacketBytes datagram) {
    if (ReadRecord<stUDPHeader>(datagram).nType == ToInt(FieldDatagram::StartReq)) {
        struct {
            stUDPHeader header;
            std::int32_t unused = 0;
        } ack;
        const int type = ToInt(FieldDatagram::StartAck);
        ack.header = {.nType = type, .nLength = sizeof ack, .nCheck = HeaderCheck(0, type, sizeof ack)};
        link.SendDatagram(AsBytes(ack));
        return;
    }
    for (const auto& [other, player] : m_Players) {
        if (other != &link && player.onField) other->SendDatagram(datagram);
    }
    if (ReadRecord<stUDPHeader>(datagram).nType != ToInt(FieldDatagram::Sync)) return;
    if (Player& player = m_Players[&link]; player.onField) {
        player.x = ReadRecord<udpSync_t>(datagram).fX;
        player.synced = true;
        const auto onField = std::ranges::count_if(m_Players, [](const auto& entry) { return entry.second.onField; });
        MoveMonsters(kSyncSeconds / static_cast<float>(onField));
    }
    if (m_nSyncsUntilComeback > 0 && --m_nSyncsUntilComeback == 0) {
        BringMonstersBack();
        for (const auto& [other, player] : m_Players) {
            if (player.onField) SendMonsters(*other);
        }
    }
}

bool FieldServer::AllMonstersFallen() const {
    return std::ranges::all_of(m_Monsters, [](const Monster& monster) { return monster.hp <= 0; });
}

void FieldServer::BringMonstersBack() {
    m_Monsters.clear();
    for (const MonsterKind& kind : kMonsters) m_Monsters.push_back({kind.heroId, kind.hp, kind.x, kind.hp, kind.speed});
    m_nSyncsUntilComeback = 0;
}

// `seconds` of the field's time have passed: each living monster walks on towards the nearest player, and the field
// hears where it is whenever it walks or stops.
void FieldServer::MoveMonsters(float seconds) {
    for (float standOff = kStandOff; Monster & monster : m_Monsters) {
        const Player* nearest = nullptr;
        for (const auto& [link, player] : m_Players) {
            if (!player.onField || !player.synced) continue;
            if (!nearest || std::abs(player.x - monster.x) < std::abs(nearest->x - monster.x)) nearest = &player;
        }
        if (monster.hp <= 0 || !nearest) continue;
        const float goal = nearest->x + (nearest->x < monster.x ? standOff : -standOff);
        standOff += kRankGap;
        const bool arrived = std::abs(goal - monster.x) <= kNearEnough;
        if (arrived && !monster.walking) continue;
        monster.walking = !arrived;
        monster.facing = (arrived ? nearest->x : goal) < monster.x ? Facing::Left : Facing::Right;
        if (monster.walking) {
            const float step = monster.speed * seconds;
            monster.x = goal < monster.x ? std::max(goal, monster.x - step) : std::min(goal, monster.x + step);
        }
        stMobSync sync{.mob = {.nMobID = monster.heroId,
                               .nHp = monster.hp,
                               .nDir = ToInt(monster.facing),
                               .fX = monster.x,
                               .fY = kMonsterGround},
                       .nState = ToInt(monster.walking ? ServerMobState::Run : ServerMobState::Stop)};
        sync.mob.header = stTcpHeader::Plain(FieldMessage::MobSyncAck, sizeof sync);
        SendToField(sync);
    }
}

void FieldServer::Enter(Link& link) {
    if (AllMonstersFallen()) BringMonstersBack();
    SendMonsters(link);
    Player& player = m_Players[&link];
    SendToField(AsMessage(FieldMessage::InHeroInfoAck, stHeroMessage{.hero = player.hero}));
    player.onField = true;
    SendOthers(link, FieldMessage::MapUserListAck);
}

void FieldServer::SendMonsters(Link& link) const {
    for (const Monster& monster : m_Monsters) {
        if (monster.hp <= 0) continue;
        link.Send(
            AsMessage(FieldMessage::MobRezenAck,
                      stMobRezen{.nMobID = monster.heroId, .nHp = monster.hp, .fX = monster.x, .fY = kMonsterGround}));
    }
}

// The server decides the monster's health; the attacker's device has already shown the hit.
void FieldServer::HitMonster(const Player& attacker, PacketBytes packet) {
    const auto hit = ReadRecord<stAttackReq>(packet);
    const auto target = std::ranges::find(m_Monsters, hit.nMobID, &Monster::heroId);
    if (target == m_Monsters.end() || target->hp <= 0 || !attacker.onField) return;
    target->hp = std::max(target->hp - std::clamp(hit.nDamage, 0, target->maxHp), 0);
    SendToField(AsMessage(FieldMessage::AttackAck, stAttackAck{.nDamage = hit.nDamage,
                                                               .nSkillID = hit.nSkillID,
                                                               .result = hit.result,
                                                               .nAttackerUID = attacker.hero.nUID,
                                                               .nHp = target->hp,
                                                               .nMobID = target->heroId}));
    if (target->hp > 0) return;
    CountKill(attacker.hero.nUID);
    if (AllMonstersFallen()) m_nSyncsUntilComeback = kSyncsUntilComeback;
}

void FieldServer::Leave(Link& link) {
    Player& player = m_Players[&link];
    if (!std::exchange(player.onField, false)) return;
    SendToField(AsMessage(FieldMessage::OutHeroInfoAck, stNumberMessage{.nValue = player.hero.nUID}));
}

void FieldServer::CountKill(int killerUid) {
    for (auto& [link, player] : m_Players) {
        if (player.hero.nUID != killerUid) continue;
        link->Send(AsMessage(FieldMessage::KillCountAck, stNumberMessage{.nValue = ++player.kills}));
    }
}

void FieldServer::SendOthers(Link& link, FieldMessage type) const {
    stMapUserInfo list = AsMessage(type, stMapUserInfo{.nResult = stMapUserInfo::kOk});
    for (const auto& [other, player] : m_Players) {
        if (other != &link && player.onField && list.nCount < SizeOf(list.heroes))
            list.heroes[list.nCount++] = player.hero;
    }
    link.SendCompressed(AsBytes(list));
}

}  // namespace server
