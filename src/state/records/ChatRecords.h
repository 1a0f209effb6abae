// A line of chat.
#pragma once

#include <string>

#include "core/enums/eLANGUAGE_TYPE.h"

// A peer can send any number.
enum class ChatType {
    None = 0,
    Normal = 1,
    Guild = 2,
    Raid = 3,
    System = 4,  // made locally, never sent

    // News, whose text is a JSON object that each reader puts into its own language.
    HeroEvolved = 5,
    ItemEnhanced = 6,
    ItemOverEnhanced = 7,
    GachaHero = 8,
    GachaItem = 9,
    TicketHero = 10,
    TicketItem = 11,
    RaidCall = 12,
    ItemCrafted = 13,
    HeroEnhanced = 14,
};

constexpr bool IsChatNews(ChatType type) {
    return type >= ChatType::HeroEvolved && type <= ChatType::HeroEnhanced;
}

struct stChatInfo {
    ChatType eType = ChatType::None;
    eLANGUAGE_TYPE eLanguage{};  // the sender's, which picks the font
    std::string strName;
    std::string strMsg;
    int nNation = 0;
    int nUID = 0;  // 0 or less for the system
    int nCID = 0;  // the avatar
    int nLevel = 0;
};
