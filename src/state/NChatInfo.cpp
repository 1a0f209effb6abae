/*
 * Keeps the recent chat lines and joins the chat connection to the screens that show them. AddChat
 * stores a line, then refreshes the chat popup and the lobby or battle display; the game's own
 * notices take the same path through AddSystemLine. Outgoing text leaves through SendMsg, typed
 * messages after the word filter and news as JSON from WriteChatNews. Switching to guild or raid
 * chat remembers the open channel, so that leaving it can return there.
 */
#include "state/NChatInfo.h"

#include "battle/ui/NUiGameBattle.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "data/ItemTables.h"
#include "net/realtime/NChatTCP.h"
#include "state/ChatNews.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/popups/chat/NUiGamePopUpChat.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

NChatInfo* const g_pNChatInfo = NChatInfo::GetInstance();

namespace {

// Ids of sentences in the game's text table.
enum Text {
    kEnteredChannel = 373,
    kEnteredGuildChat = 378,
    kEnteredRaidChat = 1922,
    kJoinedRaid = 1924,
    kLeftRaid = 1925,
    kNewRaidHost = 1926,
};

constexpr int kHistorySize = 60;
// Longer text is cut to this field before it is sent.
constexpr std::size_t kMessageField = 512;
constexpr const char* kSystemLineColour = "{color;140;141;143;%s}";

stChatInfo AboutRaidMember(std::string_view name, int heroId, int level, int uid) {
    return {.strName = std::string(name), .nUID = uid, .nCID = heroId, .nLevel = level};
}

bool IsShownInRaid(const stChatInfo& line) {
    return NChatInfo::IsRaidModeAbleMsg(line.eType);
}

// Tells whether the popup followed the line because it is the player's own.
bool ShowInPopUp(const stChatInfo& line) {
    NUiGamePopUpChat* popUp = g_pNPopUpMgr->GetPopUp<NUiGamePopUpChat>();
    if (!popUp) return false;
    const bool own = line.strName == g_pNMyInfo->m_strNickName;
    // The player's own line takes UpdateChat, other people's RefreshChat. The answer goes on to
    // the battle display.
    own ? popUp->UpdateChat() : popUp->RefreshChat();
    return own;
}

}  // namespace

void NChatInfo::Clear() {
    g_ChatTcp->SendOutWorld();
    g_ChatTcp->DisConnect();
}

void NChatInfo::ClearChannelChat() {
    m_ChannelChat.clear();
}

// Null for an index outside the history. The pointer leads into the history itself, so do not keep
// it across AddChannelChat or ClearChannelChat.
const stChatInfo* NChatInfo::GetChannelChat(int index) const {
    return AtOrNull(m_ChannelChat, index);
}

int NChatInfo::GetChannelChatCount() const {
    return SizeOf(m_ChannelChat);
}

bool NChatInfo::IsRaidModeAbleMsg(ChatType type) {
    // Relies on the order of ChatType: a type placed between Normal and System is shown in a raid
    // as well.
    return type >= ChatType::Normal && type <= ChatType::System;
}

const stChatInfo* NChatInfo::GetRaidModeChannelChat(int index) const {
    return NthIf(m_ChannelChat, index, IsShownInRaid);
}

int NChatInfo::GetChannelChatRaidModeCount() const {
    return CountIf(m_ChannelChat, IsShownInRaid);
}

void NChatInfo::AddChannelChat(const stChatInfo& line) {
    m_ChannelChat.push_back(line);
    // Lines come in one at a time, so dropping the oldest once is enough: the 61st line pushes out
    // the first.
    if (SizeOf(m_ChannelChat) > kHistorySize) m_ChannelChat.erase(m_ChannelChat.begin());
}

void NChatInfo::AddChat(const stChatInfo& line) {
    // Stored before the popup is told, so that the history already holds the line when the popup
    // updates.
    AddChannelChat(line);
    const bool own = ShowInPopUp(line);

    const std::string sender = NHelper::GetChatName(line);
    const std::string label = NHelper::GetChatType(line);
    const std::string message = NHelper::GetChatMsg(line);
    // The lobby takes precedence over the battle. With neither on screen, the line is still in the
    // history and in an open popup.
    if (NUiGameLobby* hub = screens::LobbyHub()) {
        hub->SetLobbyChatMsg(label, sender, message, line.eLanguage, line.eType);
    } else if (NUiGameBattle* battle = screens::BattleInterface()) {
        battle->SetLobbyChatMsg(label, sender, message, line.eLanguage, line.eType, own);
    }
}

// `about` is a copy that may already name a raid member; only type, language and message are
// overwritten. The notice stays on this device, as AddChat sends nothing.
void NChatInfo::AddSystemLine(const std::string& text, stChatInfo about) {
    about.eType = ChatType::System;
    about.eLanguage = g_pNGameConfig->GetLanguage();
    about.strMsg = FormatText(kSystemLineColour, text);
    AddChat(about);
}

void NChatInfo::AddRaidUserInMsg(std::string_view name, int heroId, int level, int uid) {
    AddSystemLine(GameText(kJoinedRaid), AboutRaidMember(name, heroId, level, uid));
}

void NChatInfo::AddRaidUserOutMsg(std::string_view name, int heroId, int level, int uid) {
    AddSystemLine(GameText(kLeftRaid), AboutRaidMember(name, heroId, level, uid));
}

void NChatInfo::AddRaidChangeHost(std::string_view name, int heroId, int level, int uid) {
    AddSystemLine(GameText(kNewRaidHost), AboutRaidMember(name, heroId, level, uid));
}

// Records and announces the channel but sends no request; SetSelectType is what asks the server
// for a change.
void NChatInfo::SetSelectChannel(int channel) {
    m_nSelectChannel = channel;
    AddSystemLine(GameText(kEnteredChannel, channel));
}

void NChatInfo::SetSelectType(ChatType type) {
    // Choosing the current type again would repeat the notice and the request.
    if (type == m_eSelectType) return;
    m_eSelectType = type;
    if (type == ChatType::Guild) {
        // Example: in channel 7, choosing guild chat saves 7, and a later return to normal chat
        // asks for channel 7 again.
        m_nSaveChannel = m_nSelectChannel;
        AddSystemLine(GameText(kEnteredGuildChat));
        g_ChatTcp->SendChangeGuild(g_pNGuildInfo->m_nGuildID);
    } else if (type == ChatType::Raid) {
        m_nSaveChannel = m_nSelectChannel;
        AddSystemLine(GameText(kEnteredRaidChat));
        // Raid chats are numbered from 1, room ids from 0: room id 4 asks for chat 5.
        g_ChatTcp->SendChangeRaid(g_pNRaidInfo->m_nRoomID + 1);
    } else {
        g_ChatTcp->SendChangeChannel(m_nSaveChannel);
    }
    if (NUiGamePopUpChat* popUp = g_pNPopUpMgr->GetPopUp<NUiGamePopUpChat>()) popUp->UpdateChannel();
}

void NChatInfo::SendChatMsg(std::string text, ChatType type) {
    if (text.empty()) return;
    // Works on the copy taken by value, so the caller's text keeps its words.
    NHelper::ConvertProhibitWordChat(text);
    SendMsg(text, type);
}

void NChatInfo::SendMsg(std::string_view text, ChatType type) {
    FixedText<kMessageField> cut;
    cut.Set(text);
    g_ChatTcp->SendChat(type, cut.Get());
}

void NChatInfo::SendNews(ChatType type, std::initializer_list<int> values) {
    // Goes past the word filter, which could alter the JSON. With at most three numbers, the text
    // stays well below the 512 byte field.
    SendMsg(WriteChatNews(type, values), type);
}

void NChatInfo::SendEvolutionMsg(int heroId) {
    SendNews(ChatType::HeroEvolved, {heroId});
}

void NChatInfo::SendEnhanceMsg(int itemId, int level) {
    SendNews(ChatType::ItemEnhanced, {itemId, level});
}

void NChatInfo::SendEnhanceOverMsg(int itemId, int level) {
    // Shares its sentence with ItemEnhanced; only the chat type differs.
    SendNews(ChatType::ItemOverEnhanced, {itemId, level});
}

void NChatInfo::SendGotchaCashHero(int heroId, int count) {
    SendNews(ChatType::GachaHero, {heroId, count});
}

void NChatInfo::SendGotchaCashItem(int itemId) {
    SendNews(ChatType::GachaItem, {itemId});
}

void NChatInfo::SendTicketHero(int heroId, int count, eREWARD_TYPE ticket) {
    // The ticket goes first because the TicketHero row lists it first. Swapped values would still
    // be valid JSON and show wrong names.
    SendNews(ChatType::TicketHero, {static_cast<int>(ticket), heroId, count});
}

void NChatInfo::SendTicketItem(int itemId, eREWARD_TYPE ticket) {
    SendNews(ChatType::TicketItem, {static_cast<int>(ticket), itemId});
}

void NChatInfo::SendRaidCfMsg(int roomNumber, int bossId) {
    // Expects the room number, a room id plus 1; readers show no line for a number below 1.
    SendNews(ChatType::RaidCall, {roomNumber, bossId});
}

void NChatInfo::SendCraftMsg(int itemId) {
    SendNews(ChatType::ItemCrafted, {itemId});
}

void NChatInfo::SendHeroEnhanceMsg(int heroId, int level) {
    SendNews(ChatType::HeroEnhanced, {heroId, level});
}

void NChatInfo::CheckGotchaResult() {
    // Stops at the first index without a result, so an empty list announces nothing.
    for (int i = 0; const NLobby::stGotchaResult* result = g_pNLobby->GetGotchaResult(i); ++i) {
        // Hero pieces are judged by their count, items by their grade in the chart; results of
        // other types are not announced.
        if (result->eType == eREWARD_TYPE::HeroPieces && result->nCount >= kNotablePieces) {
            SendGotchaCashHero(result->nID, result->nCount);
        } else if (result->eType == eREWARD_TYPE::Item) {
            const TblItem* item = g_pNTblItem->GetRecord(result->nID);
            // An item that the chart does not know has no grade to judge and is passed over.
            if (item && item->grade >= kNotableItemGrade) SendGotchaCashItem(result->nID);
        }
    }
}
