// Numbers of the server at an int's limits, where a reply's count joins a held one or a gain is told from two totals.
#include <climits>
#include <functional>
#include <utility>

#include "battle/stage/NStage.h"
#include "core/BuildSettings.h"
#include "core/Countdown.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "data/ShopTables.h"
#include "net/web/ReplyRecords.h"
#include "net/web/Rewards.h"
#include "state/NGuildInfo.h"
#include "state/records/WorldRecords.h"
#include "tests/web/PossessionsTest.h"
#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumScore.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using Limits = PossessionsTest;

// The serial of the stack that the tests put into the bag themselves. Replies that name it are
// meant for that stack, and kSerial + 1 serves where a second, new stack is needed.
constexpr int kSerial = 900001;
// The item's id, which is not its serial: GetItemInfoNID looks for the id, GetItemInfoSID for the
// serial.
constexpr int kPotion = 5001;
// The hero whose pieces the tests set and count.
constexpr int kHero = 12;
constexpr int kPackage = 1001;
constexpr int kDailyMission = 3;
// A result that no reply handler knows, so that only what comes before the result is read.
constexpr int kUnknownResult = 7;
// The item whose stack a sweep's nCleanCount sets.
constexpr int kSweepTickets = 5100;

// Ids of game texts. The expected messages are built from them with GameText, so the tests do not
// depend on the wording.
enum Text { kCreditGift = 759, kSoulStonesGained = 763, kHonour = 712, kPoints = 1723 };

// A sum or a difference past an int stops at the int's limit.
TEST_F(Limits, ACountOrGainFromTheServerStopsAtTheIntsLimit) {
    // Looks the stack up at each call and does not check for null, so a row has to have put the
    // stack there first.
    const auto potions = [this] { return me.GetItemInfoSID(kSerial)->nCount; };
    const auto pieces = [this] { return me.GetCharInfoNID(kHero)->nPiece; };
    const auto message = [] { return TakeMessage(); };
    // Removes the stack before adding it, so that the count is exactly the given one whatever an
    // earlier row has left.
    const auto held = [this](int count) {
        me.DeleteItemInfo(kSerial);
        me.AddItemInfo({.nSID = kSerial, .nID = kPotion, .nCount = count});
    };
    // Carries the result of ApplyReward from a row's act to its observe. By the time observe runs,
    // the old number of pieces has been overwritten and the gain could not be worked out again.
    int drawn = 0;
    // act brings the number in, observe reads what became of it as text. expected is worked out
    // when the table is built, before the first row runs, so it must not depend on what a row
    // changes.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<std::string()> observe;
        std::string expected;
    };
    // Turns a function that reads an int into one that returns text, so that numbers and messages
    // fit the same table.
    const auto number = [](const std::function<int()>& read) { return [read] { return std::to_string(read()); }; };
    const Case cases[] = {
        {"a cave's find joins its stack",
         [&] {
             // Adding 10 to INT_MAX - 5 would go 5 past the limit.
             held(INT_MAX - 5);
             Receive(Id::CaveReward, JsonBuilder{{"Result", 1}, {"CaveID", 2}}.Append(
                                         "LIST", {{"SID", kSerial}, {"nID", kPotion}, {"nCount", 10}}));
         },
         number(potions), std::to_string(INT_MAX)},
        {"goods of a rotating shop join their stack",
         [&] {
             held(INT_MAX - 5);
             // The reply's serial is that of the held stack, so the goods join it. The gold is
             // sent as the player holds it and does not change.
             Receive(Id::BuyEventShopItem, {{"Result", 1},
                                            {"nID", 1},
                                            {"nItemType", 4},
                                            {"SID", kSerial},
                                            {"nCount", 10},
                                            {"Gold", me.m_nMoney}});
         },
         number(potions), std::to_string(INT_MAX)},
        {"a package bought as often as an int counts",
         [&] {
             me.AddBuyPackageCount(kPackage, 0);
             // The purchase below adds one more, which an int cannot count.
             me.SetBuyPackageCount(kPackage, INT_MAX);
             Receive(Id::BuyPackage, {{"Result", 1}, {"nID", kPackage}, {"Cash", me.m_nCash}});
         },
         number([this] { return me.GetBuyPackageCount(kPackage); }), std::to_string(INT_MAX)},
        {"a sweep's hero pieces join the hero's",
         [&] {
             // 5 held and INT_MAX - 1 won would be 4 past the limit.
             me.SetCharPiece(kHero, 5);
             // The player's level is sent as it is held, so that the sweep brings no change of
             // level along with the pieces.
             Receive(Id::SweepStart,
                     JsonBuilder{{"Result", 1}}.Append(
                         "LIST", {{"HID", kHero}, {"HCount", INT_MAX - 1}, {"UserLevel", me.m_nUserLevel}}));
         },
         number(pieces), std::to_string(INT_MAX)},
        // A gift takes nothing, whatever the server counts.
        {"the credits' gift against the gems held",
         [&] {
             // The gift is the new total less the gems held. INT_MIN - 100 does not fit an int,
             // and wrapped around it would look like a huge gift.
             me.m_nCash = 100;
             Receive(Id::CreditReward, {{"Result", 1}, {"Cash", INT_MIN}});
         },
         message, GameText(kCreditGift, 0)},
        {"the credits' gift counted below the gems held",
         [&] {
             // Here the difference fits an int, but 0 - 100 is a loss of 100. The message has to
             // tell of 0.
             me.m_nCash = 100;
             Receive(Id::CreditReward, {{"Result", 1}, {"Cash", 0}});
         },
         message, GameText(kCreditGift, 0)},
        {"the credits' gift against gems held below 0",
         [&] {
             // INT_MAX - (-1) is one past the limit. The same pair, -1 held and INT_MAX sent,
             // returns in the rows below for other gains.
             me.m_nCash = -1;
             Receive(Id::CreditReward, {{"Result", 1}, {"Cash", INT_MAX}});
         },
         message, GameText(kCreditGift, INT_MAX)},
        {"the soul stones gained against a count stored below 0",
         [&] {
             // Written to the field itself, so that the count below 0 is in place when the setter
             // works out the gain.
             me.m_nSoulStoneCount = -1;
             me.SetSoulStoneCount(INT_MAX, true);
         },
         message, GameText(kSoulStonesGained, INT_MAX)},
        {"soul stones paid with a present",
         [&] {
             me.m_nSoulStoneCount = -1;
             // The same gain as in the row above, but reached through a present in the mail: a
             // hero's pieces that come with a new total of soul stones.
             Receive(
                 Id::RecvMailPresent,
                 JsonBuilder{{"Result", 1}}.Append(
                     "LIST", {{"index", 1}, {"ItemType", 2}, {"nID", kHero}, {"nPiece", 3}, {"SoulStone", INT_MAX}}));
         },
         message, GameText(kSoulStonesGained, INT_MAX)},
        // The difference stops at the limit, and experience below 0 is none.
        {"VIP experience within a level from a total at the bottom", [&] { me.InitVipLevel(1, INT_MIN); },
         number([this] { return me.m_nVipExp; }), "0"},
        {"a hero ticket's pieces against pieces held below 0",
         [&] {
             // With -1 held, a new total of INT_MAX would be a gain of INT_MAX + 1. The outcome
             // has to tell INT_MAX.
             me.SetCharPiece(kHero, -1);
             drawn = ApplyReward(JsonView(JsonBuilder{{"nID", kHero}, {"nPiece", INT_MAX}}.Object()),
                                 eREWARD_TYPE::ClassTicket1, {})
                         .drawnCount;
         },
         number([&] { return drawn; }), std::to_string(INT_MAX)},
        {"surplus pieces of a treasure paid in soul stones",
         [&] {
             me.m_nSoulStoneCount = -1;
             // Under the treasure hunt's policy the gain for hero pieces is kept in
             // m_nPieceSoulStoneGain, so the row reads that field and not a message.
             ApplyReward(JsonView(JsonBuilder{{"nID", kHero}, {"nPiece", 3}, {"SoulStone", INT_MAX}}.Object()),
                         eREWARD_TYPE::HeroPieces, kTreasureHuntRewards);
         },
         number([this] { return me.m_nPieceSoulStoneGain; }), std::to_string(INT_MAX)},
        // The result popup tells the gain once its reveal is over.
        {"soul stones paid on a hell floor",
         [&] {
             me.m_nSoulStoneCount = -1;
             // The gain is past the limit here too, but the row checks only that the reply is
             // handled to its end and leaves the result popup as the one popup open.
             Receive(Id::HellResult, JsonBuilder{{"Result", 1},
                                                 {"NewHellID", 9},
                                                 {"eRewardType", eREWARD_TYPE::HeroPieces},
                                                 {"nID", kHero},
                                                 {"nPiece", 3},
                                                 {"SoulStone", INT_MAX}}
                                         .SetEmptyList("LIST"));
         },
         [] { return testing::PrintToString(TakePopUps()); }, testing::PrintToString(std::vector{ePOPUP_TYPE::Result})},
        {"honour won in a guild battle",
         [&] {
             // The result popup is read below for the guild battle's line, so the stage is put in
             // that mode before the reply comes in.
             g_pNStage->SetGameMode(eGAME_MODE::GuildBattle);
             me.m_nHonor = -1;
             Receive(Id::GuildBattleResult, {{"Result", 1}, {"Honor", INT_MAX}});
         },
         [] {
             // The tag of the text in the result popup that tells the honour.
             constexpr int kResultLine = 46;
             const auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpDamage>();
             const NUiText* line = result ? result->FindText(kResultLine) : nullptr;
             std::string text = line ? line->GetText() : "(no result)";
             TakePopUps();
             return text;
         },
         FormatText("%s +%d%s", GameText(kHonour), INT_MAX, GameText(kPoints))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the row before has opened. Rows that read a number leave their popups
        // standing, and TakeMessage or the check for a single result popup would otherwise see
        // them.
        TakePopUps();
        c.act();
        EXPECT_EQ(c.observe(), c.expected);
    }
}

// A hero's grade and enhance level are the server's: the popups that count one up or down from them stop at an int's
// limit, and a level at the limit has none to follow.
TEST_F(Limits, AHeroAtTheLimitsOfItsGradeAndEnhanceLevelOpensItsPopups) {
    using Result = NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE;
    constexpr int kKnight = 1;
    // SetInfo of the enhance popup takes no hero, so the hero to show has to be selected
    // beforehand.
    me.m_nSelectHeroNID = kKnight;
    // INT_MAX is the value from which counting up would overflow, INT_MIN the one from which
    // counting down would.
    for (const int value : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        stCharInfo& knight = *me.GetCharInfoNID(kKnight);
        // Set on the record itself, because a grade read from a reply is held within its own
        // bounds and would not arrive at the limits of an int.
        knight.nGrade = value;
        knight.nPlus = value;
        auto* enhance = g_pNPopUpMgr->AddPopUp<NUiGamePopUpHeroEnhance>();
        ASSERT_NE(enhance, nullptr);
        enhance->SetInfo();
        // Both kinds are given the same hero, whose grade and enhance level are both at the limit,
        // so neither kind can avoid the value that it counts from.
        for (const Result kind : {Result::HeroGradeUp, Result::HeroEnhance}) {
            auto* result = g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>();
            ASSERT_NE(result, nullptr);
            // Handed over by address. The popups are taken at the end of each round, while the
            // hero's record is still there.
            result->SetType(kind, &knight);
        }
        // A superset, because the list holds a result popup for each kind. What counts is that
        // both types did open with such values.
        EXPECT_THAT(TakePopUps(), testing::IsSupersetOf({ePOPUP_TYPE::HeroEnhance, ePOPUP_TYPE::UpgradeResult}));
    }
}

// What the colosseum, the invasions, the mail, the caves, the hell gate and the item records hold or show below 0 is
// none, one row a place where the number enters; a countdown that only runs to its end has ended.
TEST_F(Limits, AKillStoneGoldCountOrTimeOfTheColosseumInvasionsMailCavesAndHellGateBelow0IsNone) {
    // The first two are ids that the replies below use. The others are tags of texts in the result
    // popup, which shown looks up.
    enum { kCave = 1, kMail = 7, kResultStones = 88, kResultKills = 91, kResultLoot = 95 };
    // Reads a double so that counts and countdowns fit the same rows. The cast to a whole number
    // makes the text "0", where a double would print as "0.000000" and miss the expected text.
    const auto number = [](const std::function<double()>& read) {
        return [read] { return std::to_string(static_cast<std::int64_t>(read())); };
    };
    // Finds the text when it is called, not when the table is built, as the popup opens only with
    // the row's reply. A missing popup or text gives words that no row expects.
    const auto shown = [](ePOPUP_TYPE type, int tag) {
        return [type, tag] {
            const NUiGamePopUpBase* popup = g_pNPopUpMgr->GetPopUp(type);
            const NUiText* text = popup ? popup->FindText(tag) : nullptr;
            return text ? text->GetText() : std::string("(not shown)");
        };
    };
    // Keeps what stands before the first space, for a line in which more words follow the number.
    // A text without a space stays whole.
    const auto firstWord = [](const std::function<std::string()>& read) {
        return [read] {
            const std::string text = read();
            return text.substr(0, text.find(' '));
        };
    };
    // The log is kept by its popup and not by the player, so it has to be read while the popup is
    // still open.
    const auto logged = [] { return g_pNPopUpMgr->GetPopUp<NUiGamePopUpColloseumScore>()->GetInfoIdx(0); };
    // Sends a log of one entry with a single key, so that a failing row points at one number.
    const auto logRow = [&](const char* key, int value) {
        Receive(Id::GetColloseumLog, JsonBuilder().Append("LIST", {{key, value}}));
    };
    // The mode is set first, since the kills and stones are read from the result popup of a
    // colosseum battle.
    const auto colosseumResult = [&](const char* key, int value) {
        g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
        Receive(Id::BattleResult, {{"Result", 1}, {key, value}});
    };
    // The key stands beside the list here, as a value of the player's own. rankingRow puts it into
    // a row of the list, as a value of someone ranked.
    const auto ranking = [&](const char* key, int value) {
        Receive(Id::GetColloseumRank, JsonBuilder{{key, value}}.SetEmptyList("LIST"));
    };
    const auto rankingRow = [&](const char* key, int value) {
        Receive(Id::GetColloseumRank, JsonBuilder().Append("LIST", {{"UID", 5}, {"Rank", 1}, {key, value}}));
    };
    // The seconds are sent as text in this reply, which is why the rows pass strings.
    const auto hellGate = [&](const char* seconds) {
        Receive(Id::HellInfo, {{"Result", 1}, {"nID", 1}, {"UpdateDate", seconds}});
    };
    // Nearly every row ends at 0, so that is the default. The logged date is the exception and
    // names its own text.
    struct Case {
        std::string what;
        std::function<void()> act;
        std::function<std::string()> observe;
        std::string expected = "0";
    };
    const Case cases[] = {
        {"the lowest level of a colosseum zone",
         [&] {
             // The lowest and the highest level of a zone come in two replies, each with one of
             // the two keys, so each is checked for itself.
             Receive(Id::GetBattleZone, JsonBuilder().Append("LIST", {{"nID", 1}, {"nMin", -1}}));
         },
         number([&] { return me.GetColloseumInfo(0)->nMin; })},
        {"the highest level of a colosseum zone",
         [&] {
             Receive(Id::GetBattleZone, JsonBuilder().Append("LIST", {{"nID", 1}, {"nMax", INT_MIN}}));
         },
         number([&] { return me.GetColloseumInfo(0)->nMax; })},
        {"the zone of a logged colosseum battle", [&] { logRow("nRoom", -1); },
         number([&] { return logged()->nRoom; })},
        {"the kills of a logged colosseum battle", [&] { logRow("nCount", INT_MIN); },
         number([&] { return logged()->nCount; })},
        {"the date of a logged colosseum battle",
         [&] {
             // All four parts of the date are below 0 at once. The expected text comes from the
             // same formatter with four zeros, so the row does not depend on how a date is
             // written.
             Receive(Id::GetColloseumLog,
                     JsonBuilder().Append("LIST", {{"month", -1}, {"day", INT_MIN}, {"hour", -1}, {"min", INT_MIN}}));
         },
         [&] { return logged()->strTime; }, NHelper::GetMakeTimeString(0, 0, 0, 0)},
        {"the stones of a colosseum battle", [&] { colosseumResult("CurStone", -1); },
         shown(ePOPUP_TYPE::Result, kResultStones)},
        {"the kills of a colosseum battle", [&] { colosseumResult("KillCount", INT_MIN); },
         firstWord(shown(ePOPUP_TYPE::Result, kResultKills))},
        {"the colosseum's kills in all", [&] { colosseumResult("ToTalKill", -1); },
         number([&] { return me.m_nKillCount; })},
        {"the colosseum's most stones of a day", [&] { ranking("MaxStone", INT_MIN); },
         number([&] { return me.m_nGolemMaxDayStone; })},
        {"the player's colosseum kills", [&] { ranking("nKill", INT_MIN); },
         number([&] { return me.m_nColloseumKill; })},
        {"a colosseum ranking row's kills", [&] { rankingRow("nKill", -1); },
         number([&] { return me.GetColloseumRank(0)->nKill; })},
        {"a colosseum ranking row's level", [&] { rankingRow("UserLevel", INT_MIN); },
         number([&] { return me.GetColloseumRank(0)->nLevel; })},
        {"the gold taken in an invasion of the log",
         [&] {
             // With the list of defences empty, the entry at index 0 is the attack that was sent.
             Receive(Id::GetInvadeLog, JsonBuilder().Append("ATTACK", {{"LootGold", -1}}).SetEmptyList("DEFENSE"));
         },
         number([&] { return me.GetInvadeLogInfo(0)->nLootGold; })},
        {"the gold that an invasion won",
         [&] {
             g_pNStage->SetGameMode(eGAME_MODE::Invade);
             // The gold held is sent unchanged. Only AddGold, the gain that the popup shows, is
             // below 0.
             Receive(Id::InvadeResult, {{"Result", 1}, {"Gold", me.m_nMoney}, {"AddGold", -1}});
         },
         shown(ePOPUP_TYPE::Result, kResultLoot)},
        {"the seconds to the hell gate's reset", [&] { hellGate("-1"); }, number([&] { return me.m_fHellGateTime; })},
        {"the seconds to the hell gate's reset, at an int's limit", [&] { hellGate("-2147483648"); },
         number([&] { return me.m_fHellGateTime; })},
        {"the seconds left of a cave's search",
         [&] {
             // The cave is sent as open and with a search running, the state in which the seconds
             // left have a meaning.
             Receive(Id::GetCaveList,
                     JsonBuilder().Append("LIST", {{"nID", kCave}, {"bOpen", 1}, {"bRun", 1}, {"CaveEndSec", "-5"}}));
         },
         number([&] { return me.GetCaveInfoID(kCave)->fCaveEndSec; })},
        {"the count of a present",
         [&] {
             Receive(Id::MailPresentList,
                     JsonBuilder().Append("LIST", {{"i", kMail}, {"ItemType", 1}, {"ItemCount", -1}}));
         },
         number([&] { return me.m_vecPresentMail.at(0).nItemCount; })},
        {"the enhance level of an item",
         [&] {
             // The item arrives by a draw, under the serial that the tests use for their own
             // stack.
             Receive(Id::ItemGotcha, {{"Result", 1}, {"SID", kSerial}, {"nID", kPotion}, {"nPlus", INT_MIN}});
         },
         number([&] { return me.GetItemInfoSID(kSerial)->nPlus; })},
        {"the enhance level of what a hero wears", [] {}, number([] {
             // Needs no act: the record is read straight from the JSON. IPlus1 belongs to the
             // first slot, index 0.
             return ReadHero(JsonView(JsonBuilder{{"IPlus1", INT_MIN}}.Object())).EquipItem[0].nPlus;
         })},
    };
    for (const Case& row : cases) {
        row.act();
        // Read before the popups are taken, because the log and the result texts are gone with
        // them.
        EXPECT_EQ(row.observe(), row.expected) << row.what;
        TakePopUps();
    }
}

// Every screen cuts a countdown to whole seconds for its text, so the longest that the server can set is one that an
// int holds: a "never" shows as a long time and never as a negative one.
TEST(ReplySeconds, SecondsFromTheServerAtAnIntsLimitHoldAsTheLongestCountdown) {
    // Each pair is a text as the server sends it and the seconds that are held. Fractions are cut,
    // not rounded, so 12.7 gives 12. A text without a number gives 0. Infinity can be bounded and
    // ends at the limit, but nan is neither above nor below a bound and so has to become 0 by
    // itself.
    const std::pair<const char*, float> replies[] = {
        {"2147483647", kLongestCountdownSec},
        {"99999999999", kLongestCountdownSec},
        {"-2147483648", -kLongestCountdownSec},
        {"86400", 86400},
        {"12.7", 12},
        {"never", 0},
        // Seconds written as floats are read as floats, and bounded before they become whole.
        {"2147483648", kLongestCountdownSec},
        {"1e30", kLongestCountdownSec},
        {"-1e30", -kLongestCountdownSec},
        {"2.5e3", 2500},
        {"inf", kLongestCountdownSec},
        {"nan", 0},
    };
    for (const auto& [seconds, held] : replies) {
        const JsonBuilder reply{{"Sec", seconds}};
        // The message names the text that was sent, as several of the texts share the same limit.
        EXPECT_EQ(JsonView(reply.Object()).WholeSeconds("Sec"), held) << seconds;
    }

    NMyInfo& me = *g_pNMyInfo;
    // The same bound holds for seconds that are set directly. INT_MAX has no float of its own: the
    // nearest is 2147483648, one more than an int holds, so the limit has to lie below it.
    me.SetCityShieldSec(INT_MAX);
    EXPECT_EQ(me.m_fCityShieldSec, kLongestCountdownSec);
    // Takes minutes and seconds. INT_MAX minutes are 60 times what an int holds once they are
    // turned into seconds.
    me.SetStaminaTime(INT_MAX, INT_MAX);
    EXPECT_EQ(me.m_fStaminaTime, kLongestCountdownSec);
    // An ordinary time is not touched by the bound: 2 * 60 + 5 is 125.
    me.SetStaminaTime(2, 5);
    EXPECT_EQ(me.m_fStaminaTime, 125);
}

// A level, experience, currency, count or score that a server sends below 0 is none, one row a place where it enters:
// the player's own values, the week battle, the raid, the guild and its battles, day PvP, the invasion of a city,
// friends, a package's goods and what a shop sells. A gain stays signed.
TEST_F(Limits, ALevelCurrencyOrCountOfTheModesAndShopsBelow0IsNone) {
    // The guild's own numbers stand beside the member list, so a reply with the guild's id and one
    // key is enough.
    const auto guildRecord = [&](const char* key, int value) {
        Receive(Id::GetMyGuildInfo, {{"GuildID", 5}, {key, value}});
    };
    // Has no expected value, unlike the tables above: every row of this test has to end at 0.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<int()> observe;
    };
    // The rows change between -1, the first number below none, and INT_MIN, which has no positive
    // counterpart in an int. A row sends the number through one reply and reads the one field that
    // the reply sets.
    const Case cases[] = {
        {"the player's level",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"UserLevel", -1}});
         },
         [&] { return me.m_nUserLevel; }},
        {"the player's experience",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"Exp", INT_MIN}});
         },
         [&] { return me.m_nUserExp; }},
        {"golem stones",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"Stone", -1}});
         },
         [&] { return me.m_nGolemStone; }},
        {"golem stones gathered today",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"TodayStone", INT_MIN}});
         },
         [&] { return me.m_nGolemDayStone; }},
        {"brave points",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"Brave", INT_MIN}});
         },
         [&] { return me.m_nPvPPoint; }},
        {"soul stones",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"SoulStone", -1}});
         },
         [&] { return me.m_nSoulStoneCount; }},
        {"honor",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"Honor", -1}});
         },
         [&] { return me.m_nHonor; }},
        {"honor after a craft",
         [&] {
             // Honor is sent by several replies. This row, the next and the one after a guild
             // battle check the same field, each through another reply.
             Receive(Id::ItemCraftEquip, {{"Result", 1}, {"Honor", INT_MIN}});
         },
         [&] { return me.m_nHonor; }},
        {"honor as a reward",
         [&] {
             // The purchase serves only to bring in a new total of honor. The reply names no
             // goods.
             Receive(Id::BuyGuildShopItem, {{"Result", 1}, {"nID", 1}, {"Honor", -1}});
         },
         [&] { return me.m_nHonor; }},
        {"the week battle's plays",
         [&] {
             Receive(Id::GetWeekBattleInfo, {{"nCount", -1}});
         },
         [&] { return me.m_nWeekBattleCount; }},
        {"the week battle's most plays",
         [&] {
             Receive(Id::GetWeekBattleInfo, {{"nMaxCount", INT_MIN}});
         },
         [&] { return me.m_nWeekBattleMaxCount; }},
        {"the week battle's plays after a loss",
         [&] {
             // A lost battle also brings the number of plays, so both results are checked. The win
             // below has a reward list as well, here with one empty row.
             Receive(Id::WeekBattleResult, {{"Result", 0}, {"nCount", -1}});
         },
         [&] { return me.m_nWeekBattleCount; }},
        {"the week battle's plays after a win",
         [&] {
             Receive(Id::WeekBattleResult, JsonBuilder({{"Result", 1}, {"nCount", INT_MIN}}).Append("LIST", {}));
         },
         [&] { return me.m_nWeekBattleCount; }},
        {"a week battle's hero pieces",
         [&] {
             // An item type of 2 means hero pieces: the item's id is then a hero's id, and the
             // count goes to that hero.
             Receive(Id::WeekBattleResult,
                     JsonBuilder({{"Result", 1}, {"nCount", 1}})
                         .Append("LIST", {{"nItemType", 2}, {"nItemID", kHero}, {"nItemCount", -1}}));
         },
         [&] { return me.GetCharInfoNID(kHero)->nPiece; }},
        {"the raid's plays",
         [&] {
             Receive(Id::ResultRaid, {{"Result", 1}, {"nCount", -1}});
         },
         [&] { return me.m_nRaidCount; }},
        {"the raid's most plays",
         [&] {
             // The raid's numbers are sent with a win and with a loss. The plays are checked with
             // result 1 and the most plays with result 0.
             Receive(Id::ResultRaid, {{"Result", 0}, {"nMaxCount", INT_MIN}});
         },
         [&] { return me.m_nRaidMaxCount; }},
        {"the guild's battles won", [&] { guildRecord("nWin", -1); }, [&] { return g_pNGuildInfo->m_nWin; }},
        {"the guild's battles lost", [&] { guildRecord("nLose", INT_MIN); }, [&] { return g_pNGuildInfo->m_nLose; }},
        {"the guild's battle score", [&] { guildRecord("nScore", -1); }, [&] { return g_pNGuildInfo->m_nScore; }},
        {"a guild's battle score in the ranking",
         [&] {
             Receive(Id::GetGuildBattleRankList, JsonBuilder().Append("LIST", {{"GuildID", 6}, {"nScore", -1}}));
         },
         [&] { return g_pNGuildInfo->GetGuildBattleRankListInfoIdx(0)->nScore; }},
        {"a guild member's battle score",
         [&] {
             // A member's score is called Score in the list, while the guild's own is nScore. The
             // member is found again by the UID.
             Receive(Id::GetMyGuildInfo,
                     JsonBuilder({{"GuildID", 5}}).Append("LIST", {{"UID", 7}, {"Score", INT_MIN}}));
         },
         [&] { return g_pNGuildInfo->GetMyGuildMemberInfoID(7)->nScore; }},
        {"the guild's battles today", [&] { guildRecord("ArenaCount", INT_MIN); },
         [&] { return g_pNGuildInfo->m_nArenaCount; }},
        {"the guild's most battles a day", [&] { guildRecord("ArenaMaxCount", -1); },
         [&] { return g_pNGuildInfo->m_nArenaMaxCount; }},
        {"the opposing guild's level",
         [&] {
             Receive(Id::GuildBattleStart, {{"Result", 1}, {"nLev", -1}});
         },
         [&] { return g_pNGuildInfo->m_nEnemyLevel; }},
        {"the guild's battles won, after one",
         [&] {
             // Both numbers of the record are sent, but only one is below 0. The row after it
             // turns this round with a lost battle.
             Receive(Id::GuildBattleResult, {{"Result", 1}, {"Honor", 5}, {"nWin", INT_MIN}, {"nLose", 1}});
         },
         [&] { return g_pNGuildInfo->m_nWin; }},
        {"the guild's battles lost, after one",
         [&] {
             Receive(Id::GuildBattleResult, {{"Result", 0}, {"Honor", 5}, {"nWin", 1}, {"nLose", -1}});
         },
         [&] { return g_pNGuildInfo->m_nLose; }},
        {"honor after a guild battle",
         [&] {
             Receive(Id::GuildBattleResult, {{"Result", 0}, {"Honor", INT_MIN}});
         },
         [&] { return me.m_nHonor; }},
        {"a day PvP opponent's level",
         [&] {
             // The opponents to choose from and the ranking are separate lists of the same ladder,
             // each filled by its own reply, so the level is checked in both.
             Receive(Id::GetDayPvPTarget, JsonBuilder().Append("LIST", {{"UID", 7}, {"UserLevel", -1}}));
         },
         [&] { return me.GetPvPLadder(PvPKind::DayPvP).enemies[0].nLevel; }},
        {"a day PvP ranking row's level",
         [&] {
             Receive(Id::GetDayPvPRank, JsonBuilder().Append("LIST", {{"UID", 7}, {"UserLevel", INT_MIN}}));
         },
         [&] { return me.GetPvPLadder(PvPKind::DayPvP).ranking.at(0).nLevel; }},
        {"the level of a city's owner to invade",
         [&] {
             Receive(Id::SearchInvad, {{"Result", 1}, {"MyGold", 5}, {"UserLevel", -1}});
         },
         [&] { return me.m_nInvadeTargetLevel; }},
        {"the gold that an invasion can loot",
         [&] {
             // The loot is a number of the target that was found. SearchGold in the next row is
             // the player's price for looking further.
             Receive(Id::SearchInvad, {{"Result", 1}, {"MyGold", 5}, {"CanLootGold", INT_MIN}});
         },
         [&] { return me.m_nInvadeTargetLootGold; }},
        {"the price of the next search for a city",
         [&] {
             Receive(Id::SearchInvad, {{"Result", 1}, {"MyGold", 5}, {"SearchGold", -1}});
         },
         [&] { return me.m_nInvadeSearchGold; }},
        {"a raider's level",
         [&] {
             // Each of the two lists gets one entry with a level below 0, so the entry at index 0
             // has such a level whichever list it came from.
             Receive(Id::GetInvadeLog, JsonBuilder()
                                           .Append("ATTACK", {{"AUID", 7}, {"UserLevel", -1}})
                                           .Append("DEFENSE", {{"AUID", 8}, {"UserLevel", INT_MIN}}));
         },
         [&] { return me.GetInvadeLogInfo(0)->nUserLevel; }},
        {"the price of a search for a city, on the map",
         [&] {
             // The map calls the price LootGold and a search calls it SearchGold. Both end in
             // m_nInvadeSearchGold, so the price has two ways in.
             Receive(Id::GetMapInfo, {{"LootGold", INT_MIN}});
         },
         [&] { return me.m_nInvadeSearchGold; }},
        {"a friend's level",
         [&] {
             // The three friend lists name their people and levels differently: FID or FROM_UID
             // with nLevel, and UID with UserLevel for the recommended. Each therefore needs a
             // row.
             Receive(Id::GetGameFriendList, JsonBuilder().Append("LIST", {{"FID", 7}, {"nLevel", -1}}));
         },
         [&] { return me.GetGameFriendInfoIdx(0)->nLevel; }},
        {"the level of one who asks to be a friend",
         [&] {
             Receive(Id::GetAgreeFriendList, JsonBuilder().Append("LIST", {{"FROM_UID", 7}, {"nLevel", INT_MIN}}));
         },
         [&] { return me.GetAgreeFriendInfoIdx(0)->nLevel; }},
        {"the level of one recommended as a friend",
         [&] {
             Receive(Id::GetRecommendFriendList, JsonBuilder().Append("LIST", {{"UID", 7}, {"UserLevel", -1}}));
         },
         [&] { return me.GetRecommendFriendInfoIdx(0)->nLevel; }},
        {"a package's goods",
         [&] {
             // The reply writes the goods into the package table and not into the player. The
             // number at the end of nCount_0 is the index in contents.
             Receive(Id::GetPackageList, JsonBuilder().Append("LIST", {{"nID", kPackage}, {"nCount_0", -1}}));
         },
         [&] { return g_pNTblPackage->GetRecord(kPackage)->contents[0].count; }},
        {"a shop's goods that start a stack",
         [&] {
             // The stack is removed so that the goods have none to join and the sent count becomes
             // the count of a new one.
             me.DeleteItemInfo(kSerial);
             Receive(
                 Id::BuyGuildShopItem,
                 {{"Result", 1}, {"nID", 1}, {"nItemType", 4}, {"SID", kSerial}, {"nItemID", kPotion}, {"nCount", -5}});
         },
         [&] { return me.GetItemInfoSID(kSerial)->nCount; }},
        {"a shop's hero pieces",
         [&] {
             // For hero pieces the shop sends nPiece where it sends nCount for a stack, so the two
             // kinds of goods are read from different members.
             Receive(Id::BuyGuildShopItem,
                     {{"Result", 1}, {"nID", 1}, {"nItemType", 2}, {"nItemID", kHero}, {"nPiece", -1}});
         },
         [&] { return me.GetCharInfoNID(kHero)->nPiece; }},
    };
    for (const Case& row : cases) {
        row.act();
        // The popups can go before the check, since all rows here read the state and none reads a
        // popup.
        TakePopUps();
        EXPECT_EQ(row.observe(), 0) << row.what;
    }
}

// What nothing shows or spends below 0: a price, an amount, the entries of a ladder, experience, and a countdown that
// only runs to its end. A server's number below 0 is none.
TEST_F(Limits, APriceAmountOrCountdownThatTheServerSendsBelow0IsNone) {
    // Returns a copy of the ladder as it is at the call, so each row sees what its own reply has
    // left.
    const auto arena = [this] { return me.GetPvPLadder(PvPKind::Arena); };
    struct Case {
        const char* what;
        std::function<void()> act;
        // A double, because two of the rows read a countdown and the others a whole number.
        std::function<double()> observe;
    };
    const Case cases[] = {
        {"the seconds to a rotating shop's next goods",
         [&] {
             Receive(Id::GetEventShopList, {{"ShopEndSec", INT_MIN}});
         },
         [&] { return me.m_fEventShopRemainSec[ShopKind::Event]; }},
        {"a rotating shop's refresh price",
         [&] {
             Receive(Id::GetPvPShopList, {{"RefreshPrice", -1}});
         },
         [&] { return me.m_nEventShopRefreshPrice[ShopKind::PvP]; }},
        {"the price of an event shop's slot",
         [&] {
             // The list has to come first: it creates slot 30, and the second reply then only sets
             // the price of a slot that is there. Without the first, the lookup below would have
             // no slot to read.
             Receive(Id::GetEventShopList, JsonBuilder().Append("LIST", {{"i", 30}}));
             Receive(Id::GetEventShopSlot, {{"Price0", INT_MIN}});
         },
         [&] { return me.GetEventShopSlotInfo(30)->nPrice; }},
        {"the arena's entries",
         [&] {
             Receive(Id::GetPvPTarget, {{"nCount", INT_MIN}});
         },
         [&] { return arena().count; }},
        {"the arena's most entries",
         [&] {
             Receive(Id::GetPvPTarget, {{"nMaxCount", -1}});
         },
         [&] { return arena().maxCount; }},
        {"the entries after a reset",
         [&] {
             // The gems are sent as held, so the reset changes only the entries. They are the same
             // count that the row for the arena's entries reads, reached through another reply.
             Receive(Id::ResetPvPCount, {{"Result", 1}, {"nCount", -1}, {"Cash", me.m_nCash}});
         },
         [&] { return arena().count; }},
        {"popularity",
         [&] {
             // A raid shop purchase without goods, used to bring in a total: Heart is the key for
             // popularity, and the next row does the same for cubes.
             Receive(Id::BuyRaidShopItem, {{"Result", 1}, {"nID", 1}, {"Heart", INT_MIN}});
         },
         [&] { return me.m_nPopular; }},
        {"cubes",
         [&] {
             Receive(Id::BuyRaidShopItem, {{"Result", 1}, {"nID", 1}, {"Cube", -1}});
         },
         [&] { return me.m_nCube; }},
        {"the seconds left of the guild battles' week",
         [&] {
             // The week's remaining seconds come under the key UpdateDate, here as a number.
             Receive(Id::GetMyGuildInfo, {{"GuildID", 5}, {"UpdateDate", INT_MIN}});
         },
         [&] { return g_pNGuildInfo->m_fGuildBattleSec; }},
        {"an attendance day's reward count",
         [&] {
             Receive(Id::Attendance, JsonBuilder().Append("LIST", {{"nID", 1}, {"nRewardCount", -1}}));
         },
         [&] { return me.GetAttendanceInfoNID(1)->nRewardCount; }},
        {"a stage's stars",
         [&] {
             // The key is made of a chapter and a stage, both counted from 1. The chapter finds
             // the record and the stage is one less in its arrays: stage 1 of chapter 1 is
             // nStar[0] of record 1.
             Receive(Id::GetSingleModeInfo,
                     JsonBuilder().Append("LIST", {{"nID", SingleStageKey(1, 1)}, {"nStar", INT_MIN}}));
         },
         [&] { return me.GetSingleModeInfoNID(1)->nStar[0]; }},
        {"a stage's plays left",
         [&] {
             Receive(Id::GetSingleModeInfo,
                     JsonBuilder().Append("LIST", {{"nID", SingleStageKey(1, 1)}, {"nCount", -1}}));
         },
         [&] { return me.GetSingleModeInfoNID(1)->nCount[0]; }},
        {"a chapter mission's progress",
         [&] {
             // A mission is placed by its chapter and its own number, which also counts from 1:
             // mission 1 is Mission[0].
             Receive(Id::GetSingleModeInfo,
                     JsonBuilder().Append("MISSIONLIST", {{"MapID", 1}, {"MissionID", 1}, {"Count", INT_MIN}}));
         },
         [&] { return me.GetSingleModeInfoNID(1)->Mission[0].nCount; }},
        {"a daily mission's progress in the list",
         [&] {
             // Sets the progress from the whole list. The next row reaches the same counter
             // through the reply that is sent while a mission counts up.
             Receive(Id::GetMissionInfo, JsonBuilder().Append("LIST", {{"ID", kDailyMission}, {"Count", -1}}));
         },
         [&] { return me.GetMissionInfonId(kDailyMission, MissionList::Daily)->nCount; }},
        {"a daily mission's progress as it counts",
         [&] {
             Receive(Id::AddMissionCount, JsonBuilder().Append("LIST", {{"ID", kDailyMission}, {"Count", INT_MIN}}));
         },
         [&] { return me.GetMissionInfonId(kDailyMission, MissionList::Daily)->nCount; }},
        {"the gold of a sweep's round",
         [&] {
             Receive(Id::SweepStart, JsonBuilder({{"Result", 1}}).Append("LIST", {{"AddGold", -1}, {"AddExp", -1}}));
         },
         [&] { return me.m_vecSweepList.at(0).nAddGold; }},
        {"the experience of a sweep's round",
         [&] {
             // The experience is at the far limit here, while the row above has both gains at -1.
             Receive(Id::SweepStart,
                     JsonBuilder({{"Result", 1}}).Append("LIST", {{"AddGold", -1}, {"AddExp", INT_MIN}}));
         },
         [&] { return me.m_vecSweepList.at(0).nAddExp; }},
        {"a city's most battles a day, on the map",
         [&] {
             // The most battles a day are one number for all cities and are kept with the player,
             // although the key comes in a city's row.
             Receive(Id::GetMapInfo, JsonBuilder().Append("LIST", {{"nID", 1}, {"nMaxCount", -1}}));
         },
         [&] { return me.m_nCityMaxBattleCount; }},
        {"a city's battles today, with its hero pieces",
         [&] {
             // Only the battles of today are below 0 here. The most battles are a valid 5, and the
             // next row has it the other way round.
             Receive(Id::GetWorldHeroPieceList,
                     JsonBuilder().Append("LIST", {{"nID", 1}, {"nCount", INT_MIN}, {"nMaxCount", 5}}));
         },
         [&] { return me.GetCityInfo(1)->nCount; }},
        {"a city's most battles a day, with its hero pieces",
         [&] {
             Receive(Id::GetWorldHeroPieceList,
                     JsonBuilder().Append("LIST", {{"nID", 1}, {"nCount", 3}, {"nMaxCount", -1}}));
         },
         [&] { return me.m_nCityMaxBattleCount; }},
        {"the price of a search for a city to raid, on the map",
         [&] {
             Receive(Id::GetMapInfo, {{"LootGold", INT_MIN}});
         },
         [&] { return me.m_nInvadeSearchGold; }},
        {"the price of the next search",
         [&] {
             // The same field as in the row above, set by a search instead of the map.
             Receive(Id::SearchInvad, {{"Result", 1}, {"MyGold", 5}, {"SearchGold", -1}});
         },
         [&] { return me.m_nInvadeSearchGold; }},
        {"VIP experience at no level", [&] { me.InitVipLevel(0, INT_MIN); }, [&] { return me.m_nVipExp; }},
        {"VIP experience below what the lower levels took", [&] { me.InitVipLevel(2, 0); },
         [&] { return me.m_nVipExp; }},
    };
    // The last two rows send no reply but give InitVipLevel a total. At level 2 a total of 0 is
    // less than what the lower levels took, so the difference is below 0 and has to read as 0.
    for (const Case& row : cases) {
        row.act();
        EXPECT_EQ(row.observe(), 0) << row.what;
    }
}

// A count, level, experience, gain, tax or percent that the replies of the draws, events, single mode, sweeps, heroes,
// items, cities and the treasure hunt send below 0 is none, one row a place where it enters; a sum of percents stops
// at an int's limit.
// The payment builds show the store's price as a number: one that the server sends below 0 is none.
TEST_F(Limits, AStorePriceThatTheServerSendsBelow0ShowsAsNone) {
    constexpr int kPaymentMarket = 4;
    // exchange puts the payment market in place and returns the former one, which the end of the
    // test needs.
    const int market = std::exchange(EditBuildSettings().market, kPaymentMarket);
    for (const int price : {-1, INT_MIN}) {
        Receive(Id::GetShopList, JsonBuilder().Append("LIST", {{"nID", 3}, {"nPriceAND", price}}));
        // The expected text is two characters, a backslash and the digit 0. The doubled backslash
        // keeps C++ from reading it as a zero byte.
        EXPECT_EQ(NHelper::GetCommaStringShopByTblShop(g_pNTblShop->GetRecord(3)), "\\0") << price;
        // The package table has a formatting function of its own, so the price is checked there as
        // well, and again for the day's offer below.
        Receive(Id::GetPackageList, JsonBuilder().Append("LIST", {{"nID", kPackage}, {"nPriceAND", price}}));
        EXPECT_EQ(NHelper::GetCommaStringShopByTblPackage(g_pNTblPackage->GetRecord(kPackage)), "\\0") << price;
        Receive(Id::GetDayPackageList, {{"Result", 1}, {"nID", 1}, {"nPriceAND", price}});
        // A popup that the day's offer may have opened must not stay for the next price.
        TakePopUps();
        EXPECT_EQ(NHelper::GetCommaStringShopByDayPackage(&me.m_DayPackageInfo), "\\0") << price;
    }
    // The build settings are shared by all tests of the program. A failed EXPECT does not leave
    // the function, so this line is still reached after one.
    EditBuildSettings().market = market;
}

TEST_F(Limits, ACountLevelTaxOrPercentOfTheDrawsCitiesAndHeroesBelow0IsNone) {
    // The first three are ids that the replies use, kTaxCollected is the id of a game text.
    enum { kCity = 1, kKnight = 1, kNewDay = 1000, kTaxCollected = 266 };
    const auto city = [this] { return me.GetCityInfo(kCity); };
    const auto number = [](const std::function<int()>& read) { return [read] { return std::to_string(read()); }; };
    struct Case {
        // A string and not a pointer, because the names of the VIP rows are put together at run
        // time and have to be owned by the row.
        std::string what;
        std::function<void()> act;
        std::function<std::string()> observe;
        std::string expected = "0";
    };
    // The reply to giving hearts to a city. Heart is the player's remaining popularity, and key is
    // the one number of the city that is below 0.
    const auto cityExp = [&](const char* key, int value) {
        Receive(Id::AddCityExp, {{"Result", 1}, {"Heart", 5}, {"nID", kCity}, {key, value}});
    };
    // The city's state is sent as it is now, so that the won battle changes none but the number
    // under test.
    const auto cityWon = [&](const char* key, int value) {
        Receive(Id::GameResult,
                JsonBuilder{{"Result", 1}, {"MapID", kCity}, {"nState", city()->nState}, {key, value}}.SetEmptyList(
                    "LIST"));
    };
    // Level and experience are sent as the player holds them. Only the gain under key is out of
    // range.
    const auto sweep = [&](const char* key, int value) {
        Receive(Id::SweepStart, JsonBuilder{{"Result", 1}}.Append(
                                    "LIST", {{"UserLevel", me.m_nUserLevel}, {"Exp", me.m_nUserExp}, {key, value}}));
    };
    // 101 is stage 1 of chapter 1, so the rows below read index 0 of record 1.
    const auto stage = [&](const char* key, int value) {
        Receive(Id::GetSingleModeInfo, JsonBuilder().Append("LIST", {{"nID", 101}, {key, value}}));
    };
    const auto event = [&](const char* key, int value) {
        // The rows read the event back by the same id, and the key tells which of its numbers is
        // below 0.
        Receive(Id::GetEventInfo, JsonBuilder().Append("LIST", {{"nID", GameEvent::GoldBonus}, {key, value}}));
    };
    // Returns a copy of the event, looked up at the call. The event has to be in the list by then,
    // as the pointer is not checked.
    const auto goldEvent = [this] { return *me.GetEventInfoNID(GameEvent::GoldBonus); };
    // Outlives the lambdas that share it by reference: one row's act writes it, and that row's
    // observe reads it.
    int drawnPieces = 0;
    // A vector and not an array, since the rows for the VIP level are added in a loop further
    // down.
    std::vector<Case> cases = {
        {"the map pieces of a city",
         [&] {
             Receive(Id::GetWorldHeroPieceList, JsonBuilder().Append("LIST", {{"nID", kCity}, {"nCount", -1}}));
         },
         number([&] { return city()->nCount; })},
        {"the most map pieces of a city",
         [&] {
             Receive(Id::GetWorldHeroPieceList, JsonBuilder().Append("LIST", {{"nID", kCity}, {"nMaxCount", INT_MIN}}));
         },
         number([&] { return me.m_nCityMaxBattleCount; })},
        {"a city's pending tax",
         [&] {
             // The tax of a city is set by three replies, this one, the giving of hearts and a won
             // battle. Each has its row.
             Receive(Id::UpdateTax, {{"nID", kCity}, {"nTax", INT_MIN}});
         },
         number([&] { return city()->nTax; })},
        {"a city's level, given hearts", [&] { cityExp("nLevel", -1); }, number([&] { return city()->nLevel; })},
        {"a city's experience, given hearts", [&] { cityExp("nExp", INT_MIN); }, number([&] { return city()->nExp; })},
        {"a city's tax, given hearts", [&] { cityExp("nTax", -1); }, number([&] { return city()->nTax; })},
        {"a city's level, won", [&] { cityWon("MapLevel", -1); }, number([&] { return city()->nLevel; })},
        {"a city's experience, won", [&] { cityWon("MapExp", INT_MIN); }, number([&] { return city()->nExp; })},
        {"a city's tax, won", [&] { cityWon("nTax", -1); }, number([&] { return city()->nTax; })},
        {"a city's battles, won", [&] { cityWon("BattleCount", INT_MIN); },
         number([&] { return city()->nBattleCount; })},
        {"a city's map pieces, won", [&] { cityWon("nCount", -1); }, number([&] { return city()->nCount; })},
        {"a city's most map pieces, won", [&] { cityWon("nMaxCount", -1); },
         number([&] { return me.m_nCityMaxBattleCount; })},
        {"the taxes collected at once",
         [&] {
             // The total is not stored but told in a message, so the row compares the whole text
             // with the one for an amount of 0.
             Receive(Id::RecvTaxAll, JsonBuilder{{"TotalTax", -1}, {"Gold", me.m_nMoney}}.SetEmptyList("LIST"));
         },
         [] { return TakeMessage(); }, GameText(kTaxCollected, NHelper::GetCommaString(0))},
        {"a sweep's gold gained", [&] { sweep("AddGold", -1); },
         number([&] { return me.GetSweepListIdx(0)->nAddGold; })},
        {"a sweep's experience gained", [&] { sweep("AddExp", INT_MIN); },
         number([&] { return me.GetSweepListIdx(0)->nAddExp; })},
        {"a single stage's stars", [&] { stage("nStar", INT_MIN); },
         number([&] { return me.GetSingleModeInfoNID(1)->nStar[0]; })},
        {"a single stage's plays left", [&] { stage("nCount", -1); },
         number([&] { return me.GetSingleModeInfoNID(1)->nCount[0]; })},
        {"a single mission's progress",
         [&] {
             Receive(Id::GetSingleModeInfo,
                     JsonBuilder().Append("MISSIONLIST", {{"nID", 1}, {"MapID", 1}, {"MissionID", 1}, {"Count", -1}}));
         },
         number([&] { return me.GetSingleModeInfoNID(1)->Mission[0].nCount; })},
        {"a hero's level after a battle",
         [&] {
             // A hero's values after a battle come in a row of the reply's list that names the
             // hero.
             Receive(Id::GameResult, JsonBuilder{{"Result", 1}, {"MapID", kCity}, {"nState", city()->nState}}.Append(
                                         "LIST", {{"nID", kKnight}, {"nLevel", -1}}));
         },
         number([&] { return me.GetCharInfoNID(kKnight)->nLevel; })},
        {"a hero's experience after a hell floor",
         [&] {
             Receive(Id::HellGateHellResult, JsonBuilder{{"Result", 1}, {"NewHellID", 2}}.Append(
                                                 "LIST", {{"nID", kKnight}, {"nExp", INT_MIN}}));
         },
         number([&] { return me.GetCharInfoNID(kKnight)->nExp; })},
        {"a hero's grade after an upgrade",
         [&] {
             // The one row for the upper end of a grade: INT_MAX is cut to the highest grade and
             // not to 0, as a grade has a limit of its own.
             Receive(Id::UpgradeHero, {{"Result", 1}, {"HID", kKnight}, {"nGrade", INT_MAX}});
         },
         number([&] { return me.GetCharInfoNID(kKnight)->nGrade; }), std::to_string(kMaxHeroGrade)},
        {"a hero's pieces after an upgrade",
         [&] {
             // The grade is a valid 1, so only the pieces are out of range.
             Receive(Id::UpgradeHero, {{"Result", 1}, {"HID", kKnight}, {"nGrade", 1}, {"nPiece", -1}});
         },
         number([&] { return me.GetCharInfoNID(kKnight)->nPiece; })},
        {"the material left after a hero's enhancement",
         [&] {
             // The reply names the material but no hero, so the hero has to be selected before it
             // arrives.
             me.m_nSelectHeroNID = kKnight;
             me.AddItemInfo({.nSID = kSerial, .nID = kPotion, .nCount = 3});
             // The material is told by its item id and set to what is left. Result 0 brings the
             // count as well.
             Receive(Id::HeroEnhance, {{"Result", 0}, {"NeedItemID", kPotion}, {"NewItemCount", -1}});
         },
         number([&] { return me.GetItemInfoNID(kPotion)->nCount; })},
        {"a hero ticket's gain from pieces below none, against those held",
         [&] {
             // INT_MIN pieces read as 0. The gain is that total less the 5 held, and a gain stays
             // signed, so -5 is right here and not 0.
             me.SetCharPiece(kHero, 5);
             drawnPieces = ApplyReward(JsonView(JsonBuilder{{"nID", kHero}, {"nPiece", INT_MIN}}.Object()),
                                       eREWARD_TYPE::ClassTicket1, {})
                               .drawnCount;
         },
         number([&] { return drawnPieces; }), "-5"},
        {"the free treasure draws of the board",
         [&] {
             Receive(Id::GetTreasureHuntInfo, {{"nCount", -1}});
         },
         number([&] { return me.m_nTreasureHuntCount; })},
        {"the free treasure draws after a draw",
         [&] {
             // The draw's confirmation raised it.
             g_pNIndicator->StartIndicator();
             // FreeCount sets the same field as nCount of the board in the row above, but after a
             // draw.
             Receive(Id::GetTreasureHuntReward, {{"Result", 1}, {"FreeCount", INT_MIN}, {"ID", 1}, {"nItemType", 36}});
         },
         number([&] { return me.m_nTreasureHuntCount; })},
        {"the count of a treasure tile",
         [&] {
             Receive(Id::GetTreasureHuntInfo, JsonBuilder().Append("LIST", {{"nID", 1}, {"nItemCount", -1}}));
         },
         number([&] { return me.GetTreasureHuntInfoIdx(0)->nItemCount; })},
        {"the seconds to the treasure hunt's end",
         [&] {
             // The end of the treasure hunt comes with the list of events, as seconds, and is kept
             // as a countdown of the player.
             Receive(Id::GetEventInfo, JsonBuilder().Append("LIST", {{"nID", GameEvent::TreasureHunt}, {"nSec", -1}}));
         },
         number([&] { return static_cast<int>(me.m_fTreasureHuntSec); })},
        {"an event's percent", [&] { event("Per", INT_MIN); }, number([&] { return goldEvent().nPer; })},
        {"an event's hours", [&] { event("Hour", -1); }, number([&] { return goldEvent().nHour; })},
        {"an event's minutes of waiting", [&] { event("WaitMin", -1); }, number([&] { return goldEvent().nWaitMin; })},
        {"a timed bonus's percent",
         [&] {
             // An eType of 0 is the gold bonus, which the row reads back as PackageBonus::Gold.
             Receive(Id::GetUserBonus, JsonBuilder().Append("LIST", {{"nID", 1}, {"eType", 0}, {"nVal", -1}}));
         },
         number([&] { return me.GetPackageInfo(PackageBonus::Gold)->nValue; })},
        {"a result's bonus of two events and a timed bonus at an int's limit",
         [&] {
             // Two events of INT_MAX percent each, and a timed bonus of the same size below. All
             // three count for gold, so the sum would be three times what an int holds.
             Receive(Id::GetEventInfo, JsonBuilder()
                                           .Append("LIST", {{"nID", GameEvent::GoldBonus}, {"Per", INT_MAX}})
                                           .Append("LIST", {{"nID", GameEvent::AllBonuses}, {"Per", INT_MAX}}));
             Receive(Id::GetUserBonus, JsonBuilder().Append("LIST", {{"nID", 1}, {"eType", 0}, {"nVal", INT_MAX}}));
         },
         number([] { return NHelper::GetResultBonusValue(ResultBonus::Gold); }), std::to_string(INT_MAX)},
        {"the goods of the day's offer",
         [&] {
             // The number at the end of the keys is the index in Reward, as with the goods of a
             // package.
             Receive(Id::GetDayPackageList, {{"Result", 1}, {"nID", 1}, {"eType_0", 11}, {"nCount_0", -1}});
         },
         number([&] { return me.m_DayPackageInfo.Reward[0].nCount; })},
        {"the count of a drawn item",
         [&] {
             // Uses the serial after kSerial, so the draw brings a new item. The count is read
             // from the lobby's list of draw results and not from the bag.
             Receive(Id::ItemGotcha, {{"Result", 1}, {"SID", kSerial + 1}, {"nID", kPotion}, {"nItemCount", -1}});
         },
         number([] { return g_pNLobby->GetGotchaResult(0)->nCount; })},
        {"the goods of a day of the event calendar",
         [&] {
             Receive(Id::GetEventLoginInfo, JsonBuilder{{"Result", 1}}.Append(
                                                "LIST", {{"nID", kNewDay}, {"ItemType", 0}, {"ItemCount", INT_MIN}}));
         },
         number([&] { return me.GetEventLoginInfoID(kNewDay)->nItemCount; })},
    };
    // A VIP level raises every daily limit, each from a count of its own.
    const std::pair<const char*, std::function<int()>> vipCounts[] = {
        {"PVPCount", [&] { return me.m_nPvPCount; }},
        {"MaxPVPCount", [&] { return me.m_nPvPMaxCount; }},
        {"ArenaCount", [] { return g_pNGuildInfo->m_nArenaCount; }},
        {"MaxArenaCount", [] { return g_pNGuildInfo->m_nArenaMaxCount; }},
        {"MaxStone", [&] { return me.m_nGolemMaxDayStone; }},
        {"RaidCount", [&] { return me.m_nRaidCount; }},
        {"MaxRaidCount", [&] { return me.m_nRaidMaxCount; }},
        {"WeekBattleCount", [&] { return me.m_nWeekBattleCount; }},
        {"MaxWeekBattleCount", [&] { return me.m_nWeekBattleMaxCount; }},
    };
    for (const auto& [name, read] : vipCounts) {
        // The rows run after this loop has ended. The pointer is therefore copied into the lambda,
        // while the player and the test around it are taken by reference.
        const char* const key = name;
        cases.push_back({std::string("a VIP level's ") + key,
                         [&, key] {
                             // The treasure hunt's policy is one that knows a VIP level as a
                             // reward. Under a policy that does not, nothing would be read and the
                             // row would prove nothing.
                             ApplyReward(JsonView(JsonBuilder{{"VIPLevel", 1}, {key, -1}}.Object()),
                                         eREWARD_TYPE::VipLevelUp, kTreasureHuntRewards);
                         },
                         number(read)});
    }
    for (const Case& row : cases) {
        row.act();
        // Read before the popups are taken, because the row for the taxes reads its message box.
        EXPECT_EQ(row.observe(), row.expected) << row.what;
        TakePopUps();
    }
}

// A colosseum log's entry shows no room, count or date below 0.
TEST_F(Limits, AColosseumLogEntryBelow0IsNone) {
    // All the numbers of one entry are below 0 at once, so none of them can be right only because
    // the others are.
    Receive(
        Id::GetColloseumLog,
        JsonBuilder().Append(
            "LIST", {{"nRoom", -1}, {"nCount", INT_MIN}, {"month", -1}, {"day", INT_MIN}, {"hour", -1}, {"min", -1}}));
    const auto* log = g_pNPopUpMgr->GetPopUp<NUiGamePopUpColloseumScore>();
    // Checks the popup and its first entry together and leaves the test if either is missing,
    // since the lines below use both without asking.
    ASSERT_TRUE(log && log->GetInfoIdx(0));
    EXPECT_EQ(log->GetInfoIdx(0)->nRoom, 0);
    EXPECT_EQ(log->GetInfoIdx(0)->nCount, 0);
    // Compared with the text for a date of four zeros, made by the same function that formats the
    // log.
    EXPECT_EQ(log->GetInfoIdx(0)->strTime, NHelper::GetMakeTimeString(0, 0, 0, 0));
}

// A level that a reply sends below 0 reads as none wherever it enters: the player's own, a friend's, an opponent's, a
// colosseum rival's, a raider's.
TEST_F(Limits, ALevelThatTheServerSendsBelow0IsNone) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<int()> observe;
    };
    const Case cases[] = {
        {"the player's level",
         [&] {
             Receive(Id::GetUserInfo, {{"Nick", "Ann"}, {"UserLevel", -1}});
         },
         [&] { return me.m_nUserLevel; }},
        {"a friend's level",
         [&] {
             // A friend is looked up by position here, so the person's id does not matter to the
             // check.
             Receive(Id::GetGameFriendList, JsonBuilder().Append("LIST", {{"UID", 7}, {"nLevel", INT_MIN}}));
         },
         [&] { return me.GetGameFriendInfoIdx(0)->nLevel; }},
        {"an arena opponent's level",
         [&] {
             // The arena has its own reply for opponents, apart from the one for day PvP, although
             // both fill a ladder of the same kind.
             Receive(Id::GetPvPTarget, JsonBuilder().Append("LIST", {{"UID", 7}, {"UserLevel", -1}}));
         },
         [&] { return me.GetPvPLadder(PvPKind::Arena).enemies[0].nLevel; }},
        {"a colosseum rival's level",
         [&] {
             Receive(Id::GetColloseumRank, JsonBuilder().Append("LIST", {{"UID", 7}, {"UserLevel", INT_MIN}}));
         },
         [&] { return me.GetColloseumRank(0)->nLevel; }},
        {"a raider's level",
         [&] {
             Receive(Id::GetInvadeLog, JsonBuilder()
                                           .Append("ATTACK", {{"AUID", 7}, {"UserLevel", -1}})
                                           .Append("DEFENSE", {{"AUID", 8}, {"UserLevel", -1}}));
         },
         [&] { return me.GetInvadeLogInfo(0)->nUserLevel; }},
        {"the lowest level of a colosseum's zone",
         [&] {
             // Sends both ends of the zone below 0. The next row sends nothing and reads the
             // highest level from this same reply, so the two rows have to stay together and in
             // this order.
             Receive(Id::GetBattleZone, JsonBuilder().Append("LIST", {{"nID", 1}, {"nMin", -1}, {"nMax", INT_MIN}}));
         },
         [&] { return me.GetColloseumInfo(0)->nMin; }},
        {"the highest level of a colosseum's zone", [] {}, [&] { return me.GetColloseumInfo(0)->nMax; }},
        {"a hero's level after experience potions",
         [&] {
             Receive(
                 Id::UseExpPotion,
                 JsonBuilder().Append("LIST", {{"nID", me.m_vecCharInfo.front().nID}, {"Result", 1}, {"nLevel", -1}}));
         },
         [&] { return me.m_vecCharInfo.front().nLevel; }},
    };
    for (const Case& row : cases) {
        row.act();
        EXPECT_EQ(row.observe(), 0) << row.what;
    }
}

// A stack's count or a hero's experience that a reply other than a list sends below 0 is none: a purchase sets the
// stack, the experience potions what is left of theirs and each hero's experience, a battle's result its potions.
TEST_F(Limits, AStacksCountOrAHerosExperienceThatAReplyBesideTheListsSendsBelow0IsNone) {
    // Starts a row with a stack of exactly the given size, as the rows before it may have emptied
    // or removed the stack.
    const auto held = [this](int count) {
        me.DeleteItemInfo(kSerial);
        me.AddItemInfo({.nSID = kSerial, .nID = kPotion, .nCount = count});
    };
    // A stack that is gone counts as 0, so a row passes whether the reply leaves an empty stack or
    // takes it away.
    const auto stack = [this](int serial) {
        const stItemInfo* item = me.GetItemInfoSID(serial);
        return item ? item->nCount : 0;
    };
    // Kept by its id, so that act and observe mean the same hero even if the order of the heroes
    // changes between them.
    const int heroId = me.m_vecCharInfo.front().nID;
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<int()> observe;
    };
    const Case cases[] = {
        {"a bought stack that the player holds",
         [&] {
             held(5);
             // ItemCount is the new total of the stack and not an addition: with 5 held, -1 has to
             // give 0 and not 4.
             Receive(Id::BuyShopItem, {{"Result", 1}, {"SID", kSerial}, {"ItemID", kPotion}, {"ItemCount", -1}});
         },
         [&] { return stack(kSerial); }},
        {"a bought stack that is new",
         [&] {
             // The serial is not in the bag yet, so the reply takes the way that adds a stack
             // instead of changing one.
             Receive(Id::BuyShopItem,
                     {{"Result", 1}, {"SID", kSerial + 1}, {"ItemID", kPotion}, {"ItemCount", INT_MIN}});
         },
         [&] { return stack(kSerial + 1); }},
        // At none the potions are gone, as the last one used takes them.
        {"the experience potions left",
         [&] {
             held(5);
             // Here an empty stack is not enough. The observer gives -1 while the stack exists, so
             // the row asks that it is removed.
             Receive(Id::UseExpPotion, {{"SID", kSerial}, {"nCount", -1}});
         },
         [&] { return me.GetItemInfoSID(kSerial) ? -1 : 0; }},
        {"a hero's experience after experience potions",
         [&] {
             // The level is a valid 3, so only the experience is out of range.
             Receive(Id::UseExpPotion,
                     JsonBuilder().Append("LIST", {{"nID", heroId}, {"Result", 1}, {"nLevel", 3}, {"nExp", INT_MIN}}));
         },
         [&] { return me.GetCharInfoNID(heroId)->nExp; }},
        // The item list that a sweep asks for again changes nothing here.
        {"the sweep tickets left",
         [&] {
             // Adds tickets only if the account has none. The check below needs a stack to read,
             // and a second one of the same item could be found in its place.
             if (!me.GetItemInfoNID(kSweepTickets))
                 me.AddItemInfo({.nSID = kSerial + 2, .nID = kSweepTickets, .nCount = 5});
             // The empty reply is put in place before the sweep, because the request for the list
             // goes out while the sweep's reply is handled.
             Web().ReplaceReply(Id::GetItemList, {});
             Receive(Id::SweepStart, JsonBuilder({{"Result", 1}, {"nCleanCount", INT_MIN}})
                                         .Append("LIST", {{"UserLevel", me.m_nUserLevel}}));
         },
         [&] { return me.GetItemInfoNID(kSweepTickets)->nCount; }},
        {"the HP potions after a battle",
         [&] {
             held(5);
             // HPID names the stack by its serial and HPCount sets what is left of it. Both take
             // effect although the result is unknown, as they are read before it.
             Receive(Id::GameResult, {{"Result", kUnknownResult}, {"HPID", kSerial}, {"HPCount", -1}});
         },
         [&] { return stack(kSerial); }},
        {"the SP potions after a battle",
         [&] {
             // Filled again, since the row above left the same stack at 0 and the check would pass
             // without the reply doing anything.
             held(5);
             Receive(Id::GameResult, {{"Result", kUnknownResult}, {"SPID", kSerial}, {"SPCount", INT_MIN}});
         },
         [&] { return stack(kSerial); }},
    };
    for (const Case& row : cases) {
        row.act();
        EXPECT_EQ(row.observe(), 0) << row.what;
    }
}

}  // namespace
