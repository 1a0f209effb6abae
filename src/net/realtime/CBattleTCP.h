// What the clients of the field server and the raid battle server have in common: a datagram endpoint, the probing of
// players who have just come, and the messages about deaths and buffs.
#pragma once

#include <vector>

#include "core/enums/eGAME_MODE.h"
#include "net/realtime/CMyTCP.h"

class CBattleUDP;
class NObject_Character;

class CBattleTCP : public CMyTCP {
public:
    void Update(float dt) override;
    void Clear() override;
    void DisConnect() override;

    // A listed player is probed four times a second until their datagrams get through.
    void AddArriveCheckUID(int uid);
    void DelArriveCheckUID(int uid);

protected:
    // When a message counts; at other times it is dropped.
    enum class Gate { Always, InBattle, InOwnBattle };

    using CMyTCP::CMyTCP;

    virtual CBattleUDP& GetEndpoint() const = 0;
    static bool IsOpen(Gate gate, eGAME_MODE ownMode);

    // Logs in, with one key for this link and its endpoint.
    void AcceptKeys(const CPacketCryption::KeyHalf& connection, const CPacketCryption::KeyHalf& builtIn);
    // Puts a character that another device or the server steers on the map.
    static void PlaceRemote(NObject_Character& character);
    // The same for another player, who is then probed. Their character is null when their hero is unknown here.
    void WelcomePeer(NObject_Character* character, int uid);
    void DismissPeer(int uid);

    // Kills the character, unless it has died on this device already.
    static void ReplayDeath(int uid);
    void RecvAddBuff(PacketBytes packet);
    void RecvRemoveBuff(PacketBytes packet);
    void RecvBuffInfo(PacketBytes packet);

private:
    std::vector<int> m_vecArriveCheckUID;
    float m_fArriveCheckTime = 0;
};
