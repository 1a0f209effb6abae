/*
 * Keeps the chat link going in both directions: outgoing calls fill a record from the player's own
 * state and send it, and Parse hands the incoming answers to their handlers. A login answer
 * settles the channel first and then reports the guild. The chosen channel lives in g_pNChatInfo
 * and is stored only when the server names one, never when the player merely asks for it. A
 * refused change therefore leaves both the stored channel and the title alone.
 */
#include "net/realtime/NChatTCP.h"

#include "core/NGameConfig.h"
#include "net/realtime/PeerValues.h"
#include "net/realtime/wire/ChatPackets.h"
#include "net/web/NHttpConnector.h"
#include "state/NChatInfo.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/popups/chat/NUiGamePopUpChat.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

NChatTCP* const g_ChatTcp = CSingleton<NChatTCP>::GetSingleton();

namespace {

enum Text { kChannelRefused = 379 };

constexpr int kJapaneseChannel = 1;

void RefreshChannelTitle() {
    if (NUiGamePopUpChat* popUp = g_pNPopUpMgr->GetPopUp<NUiGamePopUpChat>()) popUp->UpdateChannel();
}

}  // namespace

NChatTCP::NChatTCP() : CMyTCP({.nLowestType = 0, .nHighestType = 11, .bCompression = false}) {}

void NChatTCP::SendTcpServerInfo() {
    g_Http->SendGetChatServerInfoReq();
}

void NChatTCP::OnDisconnectFromServer() {
    DisConnect();
    // Elsewhere the chat stays down until its button is tapped.
    if (screens::InLobby()) SetReConnect();
}

void NChatTCP::SendLogin(int argument) {
    Send(stChatLogin{.nUID = g_pNMyInfo->m_nUID, .nArgument = argument});
}

// The avatar, level, language and nation travel as 16-bit fields, so they have to stay between
// -32768 and 32767: 40000 would arrive as -25536. The UID and the type keep 32 bits.
void NChatTCP::SendChat(ChatType type, std::string_view text) {
    stChat chat{.nChatType = static_cast<std::int32_t>(type),
                .nUID = g_pNMyInfo->m_nUID,
                .nAvatarID = static_cast<std::int16_t>(g_pNMyInfo->m_nAvatarID),
                .nLevel = static_cast<std::int16_t>(g_pNMyInfo->m_nUserLevel),
                .nLanguage = static_cast<std::int16_t>(g_pNGameConfig->GetLanguage()),
                .nNation = static_cast<std::int16_t>(g_pNMyInfo->m_nNation)};
    chat.text.Set(text);
    chat.nickName.Set(g_pNMyInfo->m_strNickName);
    Send(chat);
}

// Messages that carry a single integer go through here, so their meaning rests on the type alone:
// the same record takes a channel, a guild id or a UID.
void NChatTCP::SendNumber(ChatMessage type, int value) {
    Send(stChatNumber::Make(type, value));
}

void NChatTCP::SendChangeChannel(int channel) {
    SendNumber(ChatMessage::ChangeChannel, channel);
}

void NChatTCP::SendChangeGuild(int guildId) {
    SendNumber(ChatMessage::ChangeGuild, guildId);
}

void NChatTCP::SendChangeRaid(int channel) {
    SendNumber(ChatMessage::ChangeRaid, channel);
}

void NChatTCP::SendInWorld() {
    SendNumber(ChatMessage::InWorld, g_pNMyInfo->m_nUID);
}

void NChatTCP::SendOutWorld() {
    SendNumber(ChatMessage::OutWorld, g_pNMyInfo->m_nUID);
}

// A type without a case is dropped without a word, so a new answer from the server needs both a
// case here and a place inside the type range given to the constructor.
void NChatTCP::Parse(int type, PacketBytes packet) {
    switch (static_cast<ChatMessage>(type)) {
        case ChatMessage::ConnectAck: return RecvConnectAck(packet);
        case ChatMessage::Chat: return RecvChatAck(packet);
        case ChatMessage::ChangeChannelAck: return RecvChangeChanndelAck(packet);
        default: return;
    }
}

void NChatTCP::RecvConnectAck(PacketBytes packet) {
    m_bLoggedIn = true;
    const int channel = ReadRecord<stChatNumber>(packet).nValue;
    // A channel below 0 is the server's refusal of one, as in its answer to a change: the player then asks for the
    // first channel, as a Japanese player always does.
    if (g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Japanese || channel < 0) {
        // Nothing is stored on this path. The selection follows when RecvChangeChanndelAck gets
        // the answer, so an offer of -1 leads to a request for channel 1, while an offer of 7 to a
        // player of another language is stored at once as 7.
        SendChangeChannel(kJapaneseChannel);
    } else {
        g_pNChatInfo->SetSelectChannel(channel);
    }
    // Sent whichever way the channel was settled. An id of 0 leaves the guild channel, so it needs
    // no test of its own.
    SendChangeGuild(g_pNGuildInfo->m_nGuildID);
    RefreshChannelTitle();
}

void NChatTCP::RecvChangeChanndelAck(PacketBytes packet) {
    const int channel = ReadRecord<stChatNumber>(packet).nValue;
    if (channel < 0) {
        ShowMessage(kChannelRefused);
        return;
    }
    g_pNChatInfo->SetSelectChannel(channel);
    RefreshChannelTitle();
}

void NChatTCP::RecvChatAck(PacketBytes packet) {
    const auto chat = ReadRecord<stChat>(packet);
    g_pNChatInfo->AddChat({.eType = static_cast<ChatType>(chat.nChatType),
                           .eLanguage = static_cast<eLANGUAGE_TYPE>(chat.nLanguage),
                           .strName = chat.nickName.Get(),
                           .strMsg = chat.text.Get(),
                           .nNation = chat.nNation,
                           .nUID = chat.nUID,
                           .nCID = chat.nAvatarID,
                           .nLevel = CountFromPeer(chat.nLevel)});
}
