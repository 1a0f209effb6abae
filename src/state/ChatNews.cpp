/*
 * Writes and reads chat news as a small JSON object of numbers, both ways led by one table.
 * FindNews gives the row of a chat type, whose members name the JSON keys, the order of the values
 * and the function that turns each into a word. The reader looks those words up in its own
 * language and puts them into the row's sentence. A payload that does not fit the row yields an
 * empty text.
 */
#include "state/ChatNews.h"

#include <json/json.h>

#include <optional>
#include <vector>

#include "core/NHelper.h"
#include "data/GameText.h"
#include "net/realtime/PeerValues.h"
#include "net/web/JsonView.h"

namespace {

std::string NumberText(int number) {
    return FormatText("%d", number);
}

// Counts and levels come from another player's device: below 0 they read as none.
std::string CountText(int count) {
    return NumberText(CountFromPeer(count));
}

// Level 7 reads "+7".
std::string LevelText(int level) {
    return FormatText("+%d", CountFromPeer(level));
}

// A call for help names its room by number, a room id plus 1; one below 1 names no room, and the line shows nothing.
std::string RoomText(int room) {
    constexpr int kFirstRoom = 1;
    return room >= kFirstRoom ? NumberText(room) : std::string();
}

std::string HeroTicketName(int code) {
    const auto ticket = static_cast<eREWARD_TYPE>(code);
    // The code comes from another device, so one that is no class ticket is shown as the general
    // hero ticket instead of as some unrelated reward.
    return NHelper::GetRewardItemName(IsClassTicket(ticket) ? ticket : eREWARD_TYPE::AnyHeroTicket, 0);
}

std::string ItemTicketName(int code) {
    const auto ticket = static_cast<eREWARD_TYPE>(code);
    // Tickets with a name of their own keep it; other codes take the name of the first grade 5
    // ticket.
    const bool hasOwnName = IsGradeItemTicket(ticket) || ticket == eREWARD_TYPE::SpecialItemTicket;
    return NHelper::GetRewardItemName(hasOwnName ? ticket : eREWARD_TYPE::Grade5ItemTicket1, 0);
}

// One number of a news item: its JSON key, and how it is worded. An empty word from toText makes
// ReadChatNews drop the whole line.
struct Member {
    const char* key;
    std::string (*toText)(int value);
};

// The keys are what the devices exchange, so renaming one makes the number read as 0 for players
// whose game still uses the old key.
constexpr Member kHero = {"nHeroID", HeroName};
constexpr Member kItem = {"nItemID", ItemName};
constexpr Member kLevel = {"nEnLevel", LevelText};
constexpr Member kCount = {"nCount", CountText};
constexpr Member kHeroTicket = {"eTicket", HeroTicketName};
constexpr Member kItemTicket = {"eTicket", ItemTicketName};
constexpr Member kRoom = {"nRoomID", RoomText};
constexpr Member kBoss = {"nBossID", HeroName};

constexpr const char* kRed = "{color;255;80;80;%s}";
constexpr const char* kYellow = "{color;255;255;0;%s}";
constexpr const char* kBlue = "{color;140;165;201;%s}";

// The members stand in the order of the placeholders in the sentence, and the senders must pass
// their values in that order too.
struct News {
    ChatType type;
    int sentenceText;
    const char* colour;
    std::vector<Member> members;
};

const News* FindNews(ChatType type) {
    static const News kNews[] = {
        {ChatType::HeroEvolved, 375, kRed, {kHero}},
        {ChatType::ItemEnhanced, 376, kRed, {kItem, kLevel}},
        {ChatType::ItemOverEnhanced, 376, kRed, {kItem, kLevel}},
        {ChatType::GachaHero, 1827, kYellow, {kHero, kCount}},
        {ChatType::GachaItem, 1828, kYellow, {kItem}},
        {ChatType::TicketHero, 943, kYellow, {kHeroTicket, kHero, kCount}},
        {ChatType::TicketItem, 944, kYellow, {kItemTicket, kItem}},
        {ChatType::RaidCall, 1892, kBlue, {kRoom, kBoss}},
        {ChatType::ItemCrafted, 1994, kRed, {kItem}},
        {ChatType::HeroEnhanced, 376, kRed, {kHero, kLevel}},
    };
    return FindBy(kNews, &News::type, type);
}

// An absent member is 0.
std::optional<std::vector<int>> ReadValues(const News& news, std::string_view payload) {
    const std::optional<Json::Value> object = ParseJsonObject(payload);
    if (!object) return std::nullopt;
    std::vector<int> values;
    for (const Member& member : news.members) {
        const Json::Value value = object->get(member.key, 0);
        // A text, a fraction or a number too large for an int spoils the whole payload, as asInt
        // could not convert it faithfully.
        if (!value.isInt()) return std::nullopt;
        values.push_back(value.asInt());
    }
    return values;
}

}  // namespace

std::string WriteChatNews(ChatType type, std::span<const int> values) {
    const News* news = FindNews(type);
    if (!news) return {};
    Json::Value object;
    // Values are matched to keys by position: {1001, 3} for GachaHero writes nHeroID 1001 and
    // nCount 3. Missing values become 0, surplus ones are left out.
    for (int i = 0; i < SizeOf(news->members); ++i) object[news->members[i].key] = AtOr(values, i, 0);
    return Json::StyledWriter().write(object);
}

std::string ReadChatNews(ChatType type, std::string_view payload, std::pair<int, int>* raidRoomAndBoss) {
    const News* news = FindNews(type);
    const std::optional<std::vector<int>> values = news ? ReadValues(*news, payload) : std::nullopt;
    if (!values) return {};

    // The room is joined by its number alone, so a call against a boss unknown here still leads into it.
    if (type == ChatType::RaidCall && raidRoomAndBoss) *raidRoomAndBoss = {values->front(), values->back()};

    std::vector<std::string> words;
    for (int i = 0; i < SizeOf(*values); ++i) words.push_back(news->members[i].toText((*values)[i]));
    // One unknown name is enough to leave the line out, rather than show a sentence with a gap.
    if (Contains(words, std::string())) return {};
    const std::vector<FormatArg> arguments(words.begin(), words.end());
    return FormatText(news->colour, FormatTextList(GameText(news->sentenceText), arguments));
}
