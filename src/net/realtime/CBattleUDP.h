// What the datagram endpoints of the colosseum and the raid have in common: telling the other players what the main
// player does, and replaying what they tell on their characters. A direction is 0 for right and 1 for left.
#pragma once

#include "engine/base/Geometry.h"
#include "net/realtime/CMyUDP.h"
#include "net/realtime/wire/PlayerDatagrams.h"

class NObject_Character;

class CBattleUDP : public CMyUDP {
public:
    // Sends a sync every second.
    void Update(float dt) override;
    void Disconnect() override;
    // Until the TCP link has said who the other players are, only their syncs are replayed.
    void OnPeerListArrived() { m_bPeerListArrived = true; }

    // Registers with the server.
    void SendUdpStartReq();
    // `answeredUid` is 0 for a sync that nobody asked for.
    void SendUdpSync(int answeredUid);
    // Asks a player who has just come to show themselves.
    void SendUdpArriveGameReq(int uid);

    void SendUdpPushLeft(bool pressed);
    void SendUdpPushRight(bool pressed);
    void SendUdpFireJump(int speed, short count, int direction, engine::Vec2 position);
    void SendUdpFireAttack(int skillId, int direction, engine::Vec2 position);
    void SendUdpFireSKill(int skillId, int direction, engine::Vec2 position);
    void SendUdpFireItem(int itemId, int direction, engine::Vec2 position);
    void SendUdpDotDamage(int damage, int direction, engine::Vec2 position);

protected:
    // One protocol's type numbers for the datagrams that both have.
    struct SharedTypes {
        template <class Datagram>
        static constexpr SharedTypes Of() {
            const auto number = [](Datagram type) { return static_cast<int>(type); };
            return {number(Datagram::StartReq),      number(Datagram::StartAck),      number(Datagram::Sync),
                    number(Datagram::PushLeft),      number(Datagram::PushRight),     number(Datagram::FireAttack),
                    number(Datagram::FireJump),      number(Datagram::FireItem),      number(Datagram::FireSkill),
                    number(Datagram::ArriveGameReq), number(Datagram::ArriveGameAck), number(Datagram::DotDamage)};
        }

        int startReq, startAck, sync, pushLeft, pushRight, fireAttack, fireJump, fireItem, fireSkill, arriveReq,
            arriveAck, dotDamage;
    };

    CBattleUDP(int outerType, const SharedTypes& types) : CMyUDP(outerType), m_Types(types) {}

    // Gets the datagrams that only this protocol has.
    virtual void ParseOwn(int type, PacketBytes datagram) = 0;
    // After a probe has been answered, and after an answer has come.
    virtual void OnProbed() {}
    virtual void OnProbeAnswered(int uid) = 0;

    // Signs a record whose header is set, and sends it.
    template <class Record>
    void SendRecord(Record& record) {
        Sign(record.header);
        SendToEncrypt(AsBytes(record));
    }

    // Null for a character that is missing or dead.
    static NObject_Character* FindLiving(int uid);
    // Null too when the character has seen this datagram or a newer one.
    static NObject_Character* FindForReplay(int uid, const stUDPHeader& header);
    static NObject_Character* FindSender(const stUDPHeader& header) { return FindForReplay(header.nSenderUID, header); }

private:
    static void Sign(stUDPHeader& header);
    template <class Record>
    void Send(int type, Record record, int argument = 0);
    void SendUdpArriveGameAck(int uid);

    void Parse(PacketBytes datagram) final;
    void RecvUdpStartAck(PacketBytes datagram);
    void RecvUdpSycn(PacketBytes datagram);
    void RecvUdpPushLeft(PacketBytes datagram);
    void RecvUdpPushRight(PacketBytes datagram);
    void RecvUdpFireAttack(PacketBytes datagram);
    void RecvUdpFireJump(PacketBytes datagram);
    void RecvUdpFireItem(PacketBytes datagram);
    void RecvUdpFireSKill(PacketBytes datagram);
    void RecvUpdDorDamage(PacketBytes datagram);
    void RecvUdpArriveGameReq(PacketBytes datagram);
    void RecvUdpArriveGameAck(PacketBytes datagram);
    // The sender's character, put where it was when it acted.
    static NObject_Character* PoseSender(const stUDPHeader& header, const stUdpPose& pose);

    const SharedTypes m_Types;
    float m_fSyncTime = 0;
    bool m_bPeerListArrived = false;
};
