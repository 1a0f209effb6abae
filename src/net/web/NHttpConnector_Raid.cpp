// The boss raid. Its rooms and battles run on real-time servers; the web server admits the player and pays the reward.
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "net/web/ServerAddress.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

enum Text { kNoEntriesLeft = 1919 };
enum KeyResult { kNoStamina = -1, kNoEntries = -2 };

void StoreEntries(const JsonView& reply) {
    g_pNMyInfo->m_nRaidCount = reply.Count("nCount");
    g_pNMyInfo->m_nRaidMaxCount = reply.Count("nMaxCount");
}

void EnterRoom(const JsonView& reply) {
    ClosePreparation();
    // Stored before the room request goes out, so the key is in place before a battle can begin.
    StoreGameKey(reply);
    // The reply's own nType picks the path, so the client need not remember what it asked for.
    if (reply.Enum<ReadyType>("nType") == ReadyType::RaidCreateRoom) {
        g_RaidLobbyTcp->SendCreateRoomReq();
    } else {
        // The lobby server gets the stored id plus one: a stored 4 is sent as 5.
        g_RaidLobbyTcp->SendJoinRoomReq(g_pNRaidInfo->m_nRoomID + 1, g_pNRaidInfo->m_strRoomPassword);
    }
}

}  // namespace

void NHttpConnector::SendGetRaidLobbyServerInfoReq(int findRoomId) {
    // The wanted room is not part of the web request. It is kept on the client, and a second call
    // before the reply overwrites it.
    g_pNRaidInfo->m_nFindRoomID = findRoomId;
    Send(enWEBProtocol::GetRaidLobbyServerInfo);
}

void NHttpConnector::RecvGetRaidLobbyServerInfoAck(const JsonView& reply) {
    StoreEntries(reply);
    ConnectToServerAndWait(*g_RaidLobbyTcp, reply);
}

void NHttpConnector::SendGetRaidKeyReq(int kind) {
    Send(enWEBProtocol::GetRaidKey, {{"nType", kind}});
}

void NHttpConnector::RecvGetRaidKeyAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: EnterRoom(reply); break;
        case kNoStamina:
            // A lack of stamina also closes the preparation, while a lack of entries leaves it
            // open behind the message.
            OfferStamina();
            ClosePreparation();
            break;
        case kNoEntries: ShowMessage(kNoEntriesLeft); break;
    }
}

void NHttpConnector::SendStartRaid() {
    Send(enWEBProtocol::StartRaid);
}

void NHttpConnector::SendResultRaidReq(int cubes, bool won) {
    Send(enWEBProtocol::ResultRaid, WriteBattleReport({{"bWin", won}, {"Cube", cubes}}));
}

void NHttpConnector::RecvResultRaidAck(const JsonView& reply) {
    const int result = reply.Result();
    if (result == kResultWrongKey) ShowMessage("RecvResultRaidAck Wrong GameKey");
    // Anything below kResultLost stops here with stamina, cubes and entries untouched. kResultLost
    // itself goes on, so a defeat is stored and shown as well.
    if (result < kResultLost) return;

    StoreStaminaAndLimit(reply);
    // The reply carries the new total, which replaces the old one; adding it would count the
    // earlier cubes twice.
    g_pNMyInfo->m_nCube = reply.Count("Cube");
    StoreEntries(reply);
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpRaidResult>())
        popup->SetVisibleResult(true, result == kResultOk);
}
