// The chat: the channel joined, the kind of chat selected and the last lines. A line that is sent joins the history
// only when the server echoes it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/NSingleton.h"
#include "core/enums/eREWARD_TYPE.h"
#include "state/records/ChatRecords.h"

class NChatInfo : public NSingleton<NChatInfo> {
public:
    // A find is worth telling everyone from here up.
    static constexpr int kNotablePieces = 120;
    static constexpr int kNotableItemGrade = 5;

    // Leaves the chat server; the history stays.
    void Clear();
    void ClearChannelChat();

    // 0 is the oldest line. Null outside the history.
    const stChatInfo* GetChannelChat(int index) const;
    int GetChannelChatCount() const;
    // The same without the news, which a raid does not show.
    static bool IsRaidModeAbleMsg(ChatType type);
    const stChatInfo* GetRaidModeChannelChat(int index) const;
    int GetChannelChatRaidModeCount() const;

    // Stores the line and shows it in the chat popup and the scene's ticker.
    void AddChat(const stChatInfo& line);
    void AddChannelChat(const stChatInfo& line);
    void AddRaidUserInMsg(std::string_view name, int heroId, int level, int uid);
    void AddRaidUserOutMsg(std::string_view name, int heroId, int level, int uid);
    void AddRaidChangeHost(std::string_view name, int heroId, int level, int uid);

    int GetSelectChannel() const { return m_nSelectChannel; }
    // Records the channel that the server put the player in.
    void SetSelectChannel(int channel);
    ChatType GetSelectType() const { return m_eSelectType; }
    void SetSelectType(ChatType type);

    // What the player typed; prohibited words are blanked.
    void SendChatMsg(std::string text) { SendChatMsg(std::move(text), m_eSelectType); }
    void SendChatMsg(std::string text, ChatType type);
    void SendMsg(std::string_view text, ChatType type);

    void SendEvolutionMsg(int heroId);
    void SendEnhanceMsg(int itemId, int level);
    void SendEnhanceOverMsg(int itemId, int level);
    void SendGotchaCashHero(int heroId, int count);
    void SendGotchaCashItem(int itemId);
    void SendTicketHero(int heroId, int count, eREWARD_TYPE ticket);
    void SendTicketItem(int itemId, eREWARD_TYPE ticket);
    void SendRaidCfMsg(int roomNumber, int bossId);
    void SendCraftMsg(int itemId);
    void SendHeroEnhanceMsg(int heroId, int level);
    // Announces the notable results of the last gacha draw.
    void CheckGotchaResult();

private:
    void SendNews(ChatType type, std::initializer_list<int> values);
    void AddSystemLine(const std::string& text, stChatInfo about = {});

    int m_nSelectChannel = 0;
    // The normal channel to return to from the guild's or the raid's.
    int m_nSaveChannel = 0;
    ChatType m_eSelectType = ChatType::Normal;
    std::vector<stChatInfo> m_ChannelChat;
};

extern NChatInfo* const g_pNChatInfo;
