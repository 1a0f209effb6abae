/*
 * Mirrors a battle between players over datagrams: what the main player does goes out as records,
 * and the records of others are replayed on their characters. Outgoing calls meet in Send, which
 * fills the header, and SendRecord, which signs and encrypts. Incoming datagrams enter at Parse,
 * which checks the header and picks a handler by type; the handler finds the sender's living
 * character and applies the record. The start acknowledgement must come before Update sends its
 * periodic syncs.
 */
#include "net/realtime/CBattleUDP.h"

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "battle/objects/ObjectKinds.h"
#include "battle/stage/NCharMgr.h"
#include "net/realtime/PeerValues.h"
#include "state/NMyInfo.h"

namespace {

constexpr float kSyncSeconds = 1.0f;
constexpr int kAnswersNobody = 0;

// Gives a datagram without a body the same `header` member as the others, so that Send can treat
// it alike.
struct HeaderOnly {
    stUDPHeader header;
};

stUdpPose MakePose(int direction, engine::Vec2 position) {
    return {direction, position.x, position.y};
}

void MoveToGroundLine(NObject_Character& character, float groundY) {
    if (groundY == character.GetGroundY() || !IsPlausible(groundY)) return;
    // The effects come last, as their update is handed the character with its new Z position. A
    // ground line of 312.7 gives a Z position of 312.
    character.SetGroundY(groundY);
    character.SetZpos(static_cast<int>(groundY));
    g_pNEffectMgr->UpdateEffectZpos(&character);
}

}  // namespace

void CBattleUDP::Update(float dt) {
    if (!IsBound() || !IsServerKnown() || !IsStarted()) return;
    m_fSyncTime += dt;
    if (m_fSyncTime < kSyncSeconds) return;
    SendUdpSync(kAnswersNobody);
    // Starts again from zero instead of carrying the excess: with steps of 0.3 s a sync goes out
    // after the fourth, at 1.2 s, and the extra 0.2 s is dropped.
    m_fSyncTime = 0;
}

void CBattleUDP::Disconnect() {
    CMyUDP::Disconnect();
    m_bPeerListArrived = false;
}

void CBattleUDP::Sign(stUDPHeader& header) {
    header.nSenderUID = g_pNMyInfo->m_nUID;
}

template <class Record>
void CBattleUDP::Send(int type, Record record, int argument) {
    // The record is this function's own copy, so callers can pass temporaries with an empty
    // header. The size covers header and body, and the argument stays 0 unless the caller names a
    // player.
    record.header.SetHeader(type, sizeof record, argument);
    SendRecord(record);
}

void CBattleUDP::SendUdpStartReq() {
    Send(m_Types.startReq, HeaderOnly{});
}

void CBattleUDP::SendUdpArriveGameReq(int uid) {
    Send(m_Types.arriveReq, HeaderOnly{}, uid);
}

void CBattleUDP::SendUdpArriveGameAck(int uid) {
    Send(m_Types.arriveAck, HeaderOnly{}, uid);
}

void CBattleUDP::SendUdpSync(int answeredUid) {
    const NObject_Character* player = g_pNCharMgr->getMainPlayer();
    if (!player) return;
    Send(m_Types.sync,
         udpSync_t{.fX = player->getPosition().x,
                   .fY = player->getPosition().y,
                   .fGroundY = player->GetGroundY(),
                   .nHp = static_cast<std::uint16_t>(player->GetCurHp()),
                   .nSp = static_cast<std::uint16_t>(player->GetCurSp()),
                   .nMotState = static_cast<std::uint16_t>(player->GetMotState()),
                   .nDir = static_cast<std::uint16_t>(player->GetDir())},
         answeredUid);
}

void CBattleUDP::SendUdpPushLeft(bool pressed) {
    Send(m_Types.pushLeft, udpPush_t{.bPressed = pressed});
}

void CBattleUDP::SendUdpPushRight(bool pressed) {
    Send(m_Types.pushRight, udpPush_t{.bPressed = pressed});
}

void CBattleUDP::SendUdpFireJump(int speed, short count, int direction, engine::Vec2 position) {
    // The empty braces stand for the header, which Send fills in.
    Send(m_Types.fireJump, udpFireJump_t{{}, MakePose(direction, position), static_cast<std::int16_t>(speed), count});
}

void CBattleUDP::SendUdpFireAttack(int skillId, int direction, engine::Vec2 position) {
    Send(m_Types.fireAttack, udpFire_t{{}, skillId, MakePose(direction, position)});
}

void CBattleUDP::SendUdpFireSKill(int skillId, int direction, engine::Vec2 position) {
    Send(m_Types.fireSkill, udpFire_t{{}, skillId, MakePose(direction, position)});
}

void CBattleUDP::SendUdpFireItem(int itemId, int direction, engine::Vec2 position) {
    Send(m_Types.fireItem, udpFire_t{{}, itemId, MakePose(direction, position)});
}

void CBattleUDP::SendUdpDotDamage(int damage, int direction, engine::Vec2 position) {
    Send(m_Types.dotDamage, udpDotDamage_t{.nDamage = damage, .pose = MakePose(direction, position)});
}

void CBattleUDP::Parse(PacketBytes datagram) {
    struct Route {
        int SharedTypes::*type;
        void (CBattleUDP::*handler)(PacketBytes);
    };
    // Rows hold pointers to members of SharedTypes instead of numbers, so one table serves
    // protocols that number their datagrams differently. startReq has no row because it is only
    // sent from here.
    static constexpr Route kRoutes[] = {
        {&SharedTypes::startAck, &CBattleUDP::RecvUdpStartAck},
        {&SharedTypes::sync, &CBattleUDP::RecvUdpSycn},
        {&SharedTypes::pushLeft, &CBattleUDP::RecvUdpPushLeft},
        {&SharedTypes::pushRight, &CBattleUDP::RecvUdpPushRight},
        {&SharedTypes::fireAttack, &CBattleUDP::RecvUdpFireAttack},
        {&SharedTypes::fireJump, &CBattleUDP::RecvUdpFireJump},
        {&SharedTypes::fireItem, &CBattleUDP::RecvUdpFireItem},
        {&SharedTypes::fireSkill, &CBattleUDP::RecvUdpFireSKill},
        {&SharedTypes::arriveReq, &CBattleUDP::RecvUdpArriveGameReq},
        {&SharedTypes::arriveAck, &CBattleUDP::RecvUdpArriveGameAck},
        {&SharedTypes::dotDamage, &CBattleUDP::RecvUpdDorDamage},
    };

    const auto header = ReadRecord<stUDPHeader>(datagram);
    if (!header.HasValidCheck()) return;
    // The start acknowledgement has to pass, or m_bStarted would stay false while the list is
    // awaited. Dropped datagrams are not kept for later.
    if (!m_bPeerListArrived && header.nType != m_Types.startAck && header.nType != m_Types.sync) return;

    if (const Route* route = FindIf(kRoutes, [&](const Route& r) { return m_Types.*r.type == header.nType; })) {
        std::invoke(route->handler, this, datagram);
    } else {
        ParseOwn(header.nType, datagram);
    }
}

NObject_Character* CBattleUDP::FindLiving(int uid) {
    NObject_Character* character = g_pNCharMgr->GetFindUIDChar(uid);
    return character && !character->IsDie() ? character : nullptr;
}

NObject_Character* CBattleUDP::FindForReplay(int uid, const stUDPHeader& header) {
    NObject_Character* character = FindLiving(uid);
    // The character named by `uid` judges the sequence number, together with the signer's UID, as
    // the two can differ. Handlers look their sender up once per datagram, since a second look-up
    // would present the same number again.
    return character && character->SetUdpCount(header.nSequence, header.nSenderUID) ? character : nullptr;
}

NObject_Character* CBattleUDP::PoseSender(const stUDPHeader& header, const stUdpPose& pose) {
    NObject_Character* sender = FindSender(header);
    if (!sender) return nullptr;
    // Done before the action is replayed, so that it starts from the sender's spot and not from
    // where this client had moved the character. After a null return the action must be skipped.
    sender->SetPositionByUdp(pose.fX, pose.fY);
    sender->SetDir(ToFacing(pose.nDir), false);
    return sender;
}

void CBattleUDP::RecvUdpStartAck(PacketBytes) {
    m_bStarted = true;
}

void CBattleUDP::RecvUdpSycn(PacketBytes datagram) {
    const auto sync = ReadRecord<udpSync_t>(datagram);
    NObject_Character* sender = FindSender(sync.header);
    if (!sender) return;
    const auto state = static_cast<MotionState>(sync.nMotState);
    // Either sign of death is enough. The character is hidden and the rest of the record ignored,
    // so a dead sender is not moved.
    if (sync.nHp == 0 || state == MotionState::Die) {
        sender->setVisible(false);
        return;
    }
    // Before the peer list, a sync sets only facing, position and ground line.
    if (m_bPeerListArrived) {
        sender->SetCurHp(sync.nHp);
        sender->SetCurSp(sync.nSp);
        // A motion beyond those the game has leaves the character in its own.
        if (state <= MotionState::Appear) sender->SetMotState(state, true);
    }
    sender->SetDir(ToFacing(sync.nDir), false);
    sender->SetPositionByUdp(sync.fX, sync.fY);
    MoveToGroundLine(*sender, sync.fGroundY);
}

void CBattleUDP::RecvUdpPushLeft(PacketBytes datagram) {
    const auto push = ReadRecord<udpPush_t>(datagram);
    // A push carries no pose, so the character walks from where it stands until a release arrives;
    // the sender's syncs correct its position.
    if (NObject_Character* sender = FindSender(push.header)) sender->SetGoLeft(push.bPressed != 0);
}

void CBattleUDP::RecvUdpPushRight(PacketBytes datagram) {
    const auto push = ReadRecord<udpPush_t>(datagram);
    if (NObject_Character* sender = FindSender(push.header)) sender->SetGoRight(push.bPressed != 0);
}

void CBattleUDP::RecvUdpFireAttack(PacketBytes datagram) {
    const auto attack = ReadRecord<udpFire_t>(datagram);
    if (NObject_Character* sender = PoseSender(attack.header, attack.pose)) sender->FireAttackIDByUdp(attack.nID);
}

void CBattleUDP::RecvUdpFireJump(PacketBytes datagram) {
    const auto jump = ReadRecord<udpFireJump_t>(datagram);
    if (NObject_Character* sender = PoseSender(jump.header, jump.pose))
        sender->FireJumpByUdp(jump.nSpeed, jump.nJumpCount);
}

void CBattleUDP::RecvUdpFireItem(PacketBytes datagram) {
    const auto item = ReadRecord<udpFire_t>(datagram);
    if (NObject_Character* sender = PoseSender(item.header, item.pose)) sender->FireItemID(item.nID, true);
}

void CBattleUDP::RecvUdpFireSKill(PacketBytes datagram) {
    const auto skill = ReadRecord<udpFire_t>(datagram);
    if (NObject_Character* sender = PoseSender(skill.header, skill.pose)) sender->FireSkillIDByUdp(skill.nID);
}

void CBattleUDP::RecvUpdDorDamage(PacketBytes datagram) {
    const auto tick = ReadRecord<udpDotDamage_t>(datagram);
    if (NObject_Character* sender = PoseSender(tick.header, tick.pose))
        sender->ProceDamageedByDot(tick.nDamage, tick.nAttackerUID);
}

// A probe or an answer that overtakes the message introducing its sender is lost; the prober asks again.
void CBattleUDP::RecvUdpArriveGameReq(PacketBytes datagram) {
    const auto header = ReadRecord<stUDPHeader>(datagram);
    if (!FindSender(header)) return;
    // Both replies name the prober in the header. If player 7 probes player 9, then 9 sends an
    // acknowledgement and a sync, and 7 answers with its own sync, so each has the other's state.
    SendUdpArriveGameAck(header.nSenderUID);
    SendUdpSync(header.nSenderUID);
    OnProbed();
}

void CBattleUDP::RecvUdpArriveGameAck(PacketBytes datagram) {
    const auto header = ReadRecord<stUDPHeader>(datagram);
    if (!FindSender(header)) return;
    // A sync calls for no reply, so the exchange ends here.
    SendUdpSync(header.nSenderUID);
    OnProbeAnswered(header.nSenderUID);
}
