/*
 * Checks the helpers that turn values into text for the player: times, amounts, stats, masked
 * words, names and chat sentences. The fixture first fills the string, hero and item tables with
 * short rows, from which the expected sentences are built. News travels as JSON: one function
 * writes the payload, another reads it back into a coloured sentence, and a payload it cannot use
 * gives an empty string. The last test covers how many lines the chat keeps and which of them a
 * raid shows.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/TextTables.h"
#include "state/ChatNews.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "tests/support/SampleCharts.h"

namespace {

using test::SetRows;
using testing::ElementsAre;

class Texts : public testing::Test {
protected:
    Texts() {
        SetRows(g_pNTblString, {{66, "s"},
                                {228, "d"},
                                {263, "m"},
                                {716, "h"},
                                {908, "d ago"},
                                {910, "m ago"},
                                {370, "System"},
                                {371, "All"},
                                {373, "Channel %d"},
                                {376, "%s is now %s"},
                                {932, "any hero"},
                                {943, "%s gave %s x%s"},
                                {1827, "%s drew %s"},
                                {1602, "class 2"},
                                {1892, "Room %d fights %s"}});
        // Hero 1 is Ann. Hero 2 has no name to look up, which lets a test check that news about
        // such a hero gives no sentence.
        SetRows(g_pNTblHero, {{.heroId = 1, .nameId = 1}, {.heroId = 2, .nameId = -1}});
        SetRows(g_pNTblHeroName, {{1, "Ann"}});
        // The numbers behind the 12.0%+1.5% expected below: values are in tenths of a percent, so
        // the base of 120 reads 12.0%, and level 2 adds 5 + 10 = 15, or 1.5%.
        SetRows(g_pNTblItem, {{.itemId = 5, .nameId = 5, .baseValue = 120, .levelValue = {5, 10}}});
        SetRows(g_pNTblItemName, {{5, "Axe"}});
    }
};

TEST_F(Texts, TimesNumbersAndStats) {
    // The flag of GetConvertSecToTime picks the short form: 180000 s are 2 days (172800 s) and
    // 7200 s, so "2d 2h", and 3599 s lose their seconds and read "59m". Without it the result is a
    // clock. The passed time drops its sign, so -1440 minutes are "1d ago". INT_MIN is among the
    // numbers because its positive counterpart does not fit an int.
    const std::pair<std::string, std::string> cases[] = {
        {NHelper::GetConvertSecToTime(59, true), "59"},
        {NHelper::GetConvertSecToTime(-3, false), "-3"},
        {NHelper::GetConvertSecToTime(3599, true), "59m"},
        {NHelper::GetConvertSecToTime(61, false), "01:01"},
        {NHelper::GetConvertSecToTime(3600, false), "1:00:00"},
        {NHelper::GetConvertSecToTime(86400, false), "1d 00:00:00"},
        {NHelper::GetConvertSecToTime(180000, true), "2d 2h"},
        {NHelper::GetConvertMinToPassString(-1440), "1d ago"},
        {NHelper::GetConvertMinToPassStringDetail(125), "2h 5m ago"},
        {NHelper::GetCommaString(999), "999"},
        {NHelper::GetCommaString(-123456), "-123,456"},
        {NHelper::GetCommaString(INT_MIN), "-2,147,483,648"},
        {NHelper::GetCommaStringShop(1200), "\\1,200"},
        {NHelper::GetCommaStringShop(UINT_MAX), "\\4,294,967,295"},
        {NHelper::GetStatusValeString(7, StatType::HpRegen), "7(4s)"},
        {NHelper::GetStatusValeString(7, StatType::SpOnDodge), ""},
        {NHelper::GetStatusEnValeString(StatType::Critical, 5, 2, false), "12.0%+1.5%"},
        {NHelper::GetStatusName(StatType::FirstAttrChance), ""},
        {NHelper::GetRewardItemName(eREWARD_TYPE::Item, 6), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Texts, CountingAndCuttingKeepCharactersWhole) {
    // Three characters are counted: the stray continuation byte \x80 does not begin one.
    EXPECT_EQ(NHelper::GetUtf8Count("가a\x80😀"), 3);
    EXPECT_EQ(NHelper::GetCutString("abc", 3), "abc");
    // A limit of 0 still keeps one character before the dots.
    EXPECT_EQ(NHelper::GetCutString("abc", 0), "a...");
    EXPECT_EQ(NHelper::GetCutString("😀é가z", 3), "😀é가...");
    // The text ends in the first two bytes of a three-byte character. It is within the limit, so
    // it comes back unchanged, broken end included.
    EXPECT_EQ(NHelper::GetCutString("a\xEA\xB0", 5), "a\xEA\xB0");
    // Matches may overlap: "aa" begins at positions 0 and 1.
    EXPECT_EQ(NHelper::GetCountChar16t(u"aaa", u"aa"), 2);

    std::vector<int> numbers;
    NHelper::TokenRoad(",1,2,,x,3", numbers, ",");
    // Six fields give four numbers. The empty field in front yields nothing, and the empty one and
    // the x between 2 and 3 yield a single 0 together.
    EXPECT_THAT(numbers, ElementsAre(1, 2, 0, 3));
}

TEST_F(Texts, TheWordFilterIgnoresCaseAndAlwaysEnds) {
    // An empty word matches everywhere, and a word of stars can match the stars that replace
    // another word, so a search that starts over after each hit would never end with such rows.
    SetRows(g_pNTblProhibit, {{1, ""}, {2, "**"}, {3, "bad"}, {4, "Shout"}, {5, "*x"}});
    std::string text = "Bad bad BADxx shout";
    NHelper::ConvertProhibitWordChat(text);
    // Each hit is replaced by three stars, whatever its length. BADxx becomes ***xx, then the row
    // *x turns that into *****x and at last into seven stars.
    EXPECT_EQ(text, "*** *** ******* shout");

    SetRows(g_pNTblProhibitName, {{1, "admin"}});
    EXPECT_TRUE(NHelper::GetIsProhibitWordName("theADMIN"));
    // Names are checked against a table of their own, so a word that is forbidden only in chat
    // passes. A hit inside a longer name counts.
    EXPECT_FALSE(NHelper::GetIsProhibitWordName("bad"));
}

TEST_F(Texts, NamesTakeLettersDigitsAndEastAsianScriptsOnly) {
    for (const char* name : {"Ann7", "가나", "あア漢"}) EXPECT_TRUE(NHelper::GetIsNormalWord(name)) << name;
    // The byte \xFF occurs in no valid UTF-8 text, so a name that contains it is refused like one
    // with a space or a symbol.
    for (const char* name : {"A n", "A_n", "é", "😀", "A\xFF"}) EXPECT_FALSE(NHelper::GetIsNormalWord(name)) << name;
    // An empty text contains nothing but digits, so it passes. A caller that needs a number must
    // check for emptiness itself.
    EXPECT_TRUE(NHelper::GetIsOnlyNumWord(""));
    EXPECT_FALSE(NHelper::GetIsOnlyNumWord("12\xC3"));
}

TEST_F(Texts, NewsIsWrittenAsJsonAndReadAsASentence) {
    // The values go in as item ID, then level, but the keys come out in alphabetical order.
    EXPECT_EQ(WriteChatNews(ChatType::ItemEnhanced, std::array{5, 6}),
              "{\n   \"nEnLevel\" : 6,\n   \"nItemID\" : 5\n}\n");

    // Absent members and bad ones differ: without nEnLevel the level reads as 0, but a string for
    // an ID, a number beyond int, a payload that is no object, 1023 open brackets or an unknown
    // type give no sentence at all. Ticket 12 names class 2, ticket 4 any hero.
    const std::tuple<ChatType, std::string, std::string> cases[] = {
        {ChatType::ItemEnhanced, R"({"nItemID":5,"nEnLevel":6})", "{color;255;80;80;Axe is now +6}"},
        {ChatType::HeroEnhanced, R"({"nHeroID":1})", "{color;255;80;80;Ann is now +0}"},
        {ChatType::TicketHero, R"({"nHeroID":1,"nCount":120,"eTicket":12})", "{color;255;255;0;class 2 gave Ann x120}"},
        {ChatType::TicketHero, R"({"nHeroID":1,"nCount":1,"eTicket":4})", "{color;255;255;0;any hero gave Ann x1}"},
        // Counts and levels come from another player's device; below 0 they read as none, the highest stays.
        {ChatType::ItemEnhanced, R"({"nItemID":5,"nEnLevel":-2147483648})", "{color;255;80;80;Axe is now +0}"},
        {ChatType::HeroEnhanced, R"({"nHeroID":1,"nEnLevel":-1})", "{color;255;80;80;Ann is now +0}"},
        {ChatType::HeroEnhanced, R"({"nHeroID":1,"nEnLevel":2147483647})", "{color;255;80;80;Ann is now +2147483647}"},
        {ChatType::GachaHero, R"({"nHeroID":1,"nCount":-1})", "{color;255;255;0;Ann drew 0}"},
        {ChatType::TicketHero, R"({"nHeroID":1,"nCount":-2147483648,"eTicket":4})",
         "{color;255;255;0;any hero gave Ann x0}"},
        {ChatType::HeroEnhanced, R"({"nHeroID":2})", ""},
        {ChatType::HeroEnhanced, R"({"nHeroID":"1"})", ""},
        {ChatType::HeroEnhanced, R"({"nHeroID":1,"nEnLevel":1e99})", ""},
        {ChatType::HeroEnhanced, "[1]", ""},
        {ChatType::HeroEnhanced, std::string(1023, '['), ""},
        {static_cast<ChatType>(15), R"({"nHeroID":1})", ""},
    };
    for (const auto& [type, payload, sentence] : cases) {
        EXPECT_EQ(NHelper::GetChatMsg({.eType = type, .strMsg = payload}), sentence) << payload;
    }

    std::pair<int, int> call;
    // The optional second argument receives the room number and the boss ID, as they stand in the
    // payload.
    EXPECT_EQ(NHelper::GetChatMsg({.eType = ChatType::RaidCall, .strMsg = R"({"nRoomID":8,"nBossID":1})"}, &call),
              "{color;140;165;201;Room 8 fights Ann}");
    EXPECT_EQ(call, std::pair(8, 1));
    // A room's number is its id plus 1; a call for a room below 1 names none and shows nothing.
    for (const int room : {0, -1, INT_MIN}) {
        // The doubled braces are how fmt writes a literal brace. INT_MIN is tried because taking 1
        // from it would overflow.
        const std::string payload = fmt::format(R"({{"nRoomID":{},"nBossID":1}})", room);
        EXPECT_EQ(NHelper::GetChatMsg({.eType = ChatType::RaidCall, .strMsg = payload}), "") << room;
    }
    EXPECT_EQ(NHelper::GetChatMsg({.eType = ChatType::RaidCall, .strMsg = R"({"nRoomID":1,"nBossID":1})"}),
              "{color;140;165;201;Room 1 fights Ann}");
}

TEST_F(Texts, TheChatKeepsSixtyLinesAndARaidSkipsTheNews) {
    g_pNMyInfo->m_nUID = 7;
    // UIDs 1 to 6 send news and 7 to 60 ordinary chat, which fills all sixty lines.
    for (int uid = 1; uid <= 60; ++uid) {
        g_pNChatInfo->AddChat(
            {.eType = uid < 7 ? ChatType::ItemCrafted : ChatType::Normal, .strName = "%s", .nUID = uid});
    }
    // Choosing a channel adds a system line, which pushes out the oldest, UID 1. Left are 5 news,
    // 54 chats and the system line; without the news that makes 55.
    g_pNChatInfo->SetSelectChannel(3);

    ASSERT_EQ(g_pNChatInfo->GetChannelChatCount(), 60);
    EXPECT_EQ(g_pNChatInfo->GetChannelChatRaidModeCount(), 55);
    // The name is literally "%s" and must come through untouched, which shows that it is never
    // used as a format.
    EXPECT_EQ(NHelper::GetChatName(*g_pNChatInfo->GetChannelChat(0)), "{color;250;175;136;%s}");
    EXPECT_EQ(NHelper::GetChatType(*g_pNChatInfo->GetRaidModeChannelChat(0)), "{color;233;209;120;All}");
    EXPECT_EQ(NHelper::GetChatName(*g_pNChatInfo->GetChannelChat(59)), "SYSTEM");
    EXPECT_EQ(NHelper::GetChatMsg(*g_pNChatInfo->GetChannelChat(59)), "{color;140;141;143;Channel 3}");
}

}  // namespace
