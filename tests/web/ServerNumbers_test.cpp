// Numbers of the server at an int's limits, where a reply's count joins a held one or a gain is told from two totals.
#include <climits>
#include <functional>

#include "battle/stage/NStage.h"
#include "core/Countdown.h"
#include "data/GameText.h"
#include "net/web/Rewards.h"
#include "tests/web/PossessionsTest.h"
#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"

namespace {

using Limits = PossessionsTest;

constexpr int kSerial = 900001;
constexpr int kPotion = 5001;
constexpr int kHero = 12;
constexpr int kPackage = 1001;

enum Text { kCreditGift = 759, kSoulStonesGained = 763, kHonour = 712, kPoints = 1723 };

// A sum or a difference past an int stops at the int's limit.
TEST_F(Limits, ACountOrGainFromTheServerStopsAtTheIntsLimit) {
    const auto potions = [this] { return me.GetItemInfoSID(kSerial)->nCount; };
    const auto pieces = [this] { return me.GetCharInfoNID(kHero)->nPiece; };
    const auto message = [] { return TakeMessage(); };
    const auto held = [this](int count) {
        me.DeleteItemInfo(kSerial);
        me.AddItemInfo({.nSID = kSerial, .nID = kPotion, .nCount = count});
    };
    int drawn = 0;
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<std::string()> observe;
        std::string expected;
    };
    const auto number = [](const std::function<int()>& read) { return [read] { return std::to_string(read()); }; };
    const Case cases[] = {
        {"a cave's find joins its stack",
         [&] {
             held(INT_MAX - 5);
             Receive(Id::CaveReward, JsonBuilder{{"Result", 1}, {"CaveID", 2}}.Append(
                                         "LIST", {{"SID", kSerial}, {"nID", kPotion}, {"nCount", 10}}));
         },
         number(potions), std::to_string(INT_MAX)},
        {"goods of a rotating shop join their stack",
         [&] {
             held(INT_MAX - 5);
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
             me.SetBuyPackageCount(kPackage, INT_MAX);
             Receive(Id::BuyPackage, {{"Result", 1}, {"nID", kPackage}, {"Cash", me.m_nCash}});
         },
         number([this] { return me.GetBuyPackageCount(kPackage); }), std::to_string(INT_MAX)},
        {"a sweep's hero pieces join the hero's",
         [&] {
             me.SetCharPiece(kHero, 5);
             Receive(Id::SweepStart,
                     JsonBuilder{{"Result", 1}}.Append(
                         "LIST", {{"HID", kHero}, {"HCount", INT_MAX - 1}, {"UserLevel", me.m_nUserLevel}}));
         },
         number(pieces), std::to_string(INT_MAX)},
        {"the credits' gift against the gems held",
         [&] {
             me.m_nCash = 100;
             Receive(Id::CreditReward, {{"Result", 1}, {"Cash", INT_MIN}});
         },
         message, GameText(kCreditGift, INT_MIN)},
        {"the credits' gift against gems held below 0",
         [&] {
             me.m_nCash = -1;
             Receive(Id::CreditReward, {{"Result", 1}, {"Cash", INT_MAX}});
         },
         message, GameText(kCreditGift, INT_MAX)},
        {"the soul stones gained against a count stored below 0",
         [&] {
             me.m_nSoulStoneCount = -1;
             me.SetSoulStoneCount(INT_MAX, true);
         },
         message, GameText(kSoulStonesGained, INT_MAX)},
        {"soul stones paid with a present",
         [&] {
             me.m_nSoulStoneCount = -1;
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
             me.SetCharPiece(kHero, -1);
             drawn = ApplyReward(JsonView(JsonBuilder{{"nID", kHero}, {"nPiece", INT_MAX}}.Object()),
                                 eREWARD_TYPE::ClassTicket1, {})
                         .drawnCount;
         },
         number([&] { return drawn; }), std::to_string(INT_MAX)},
        {"surplus pieces of a treasure paid in soul stones",
         [&] {
             me.m_nSoulStoneCount = -1;
             ApplyReward(JsonView(JsonBuilder{{"nID", kHero}, {"nPiece", 3}, {"SoulStone", INT_MAX}}.Object()),
                         eREWARD_TYPE::HeroPieces, kTreasureHuntRewards);
         },
         number([this] { return me.m_nPieceSoulStoneGain; }), std::to_string(INT_MAX)},
        // The result popup tells the gain once its reveal is over.
        {"soul stones paid on a hell floor",
         [&] {
             me.m_nSoulStoneCount = -1;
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
             g_pNStage->SetGameMode(eGAME_MODE::GuildBattle);
             me.m_nHonor = -1;
             Receive(Id::GuildBattleResult, {{"Result", 1}, {"Honor", INT_MAX}});
         },
         [] {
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
    me.m_nSelectHeroNID = kKnight;
    for (const int value : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        stCharInfo& knight = *me.GetCharInfoNID(kKnight);
        knight.nGrade = value;
        knight.nPlus = value;
        auto* enhance = g_pNPopUpMgr->AddPopUp<NUiGamePopUpHeroEnhance>();
        ASSERT_NE(enhance, nullptr);
        enhance->SetInfo();
        for (const Result kind : {Result::HeroGradeUp, Result::HeroEnhance}) {
            auto* result = g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>();
            ASSERT_NE(result, nullptr);
            result->SetType(kind, &knight);
        }
        EXPECT_THAT(TakePopUps(), testing::IsSupersetOf({ePOPUP_TYPE::HeroEnhance, ePOPUP_TYPE::UpgradeResult}));
    }
}

// Every screen cuts a countdown to whole seconds for its text, so the longest that the server can set is one that an
// int holds: a "never" shows as a long time and never as a negative one.
TEST(ReplySeconds, SecondsFromTheServerAtAnIntsLimitHoldAsTheLongestCountdown) {
    const std::pair<const char*, float> replies[] = {
        {"2147483647", kLongestCountdownSec},
        {"99999999999", kLongestCountdownSec},
        {"-2147483648", -kLongestCountdownSec},
        {"86400", 86400},
        {"12.7", 12},
        {"never", 0},
    };
    for (const auto& [seconds, held] : replies) {
        const JsonBuilder reply{{"Sec", seconds}};
        EXPECT_EQ(JsonView(reply.Object()).WholeSeconds("Sec"), held) << seconds;
    }

    NMyInfo& me = *g_pNMyInfo;
    me.SetCityShieldSec(INT_MAX);
    EXPECT_EQ(me.m_fCityShieldSec, kLongestCountdownSec);
    me.SetStaminaTime(INT_MAX, INT_MAX);
    EXPECT_EQ(me.m_fStaminaTime, kLongestCountdownSec);
    me.SetStaminaTime(2, 5);
    EXPECT_EQ(me.m_fStaminaTime, 125);
}

// What nothing shows or spends below 0: a price, an amount, the entries of a ladder, experience, and a countdown that
// only runs to its end. A server's number below 0 is none.
TEST_F(Limits, APriceAmountOrCountdownThatTheServerSendsBelow0IsNone) {
    const auto arena = [this] { return me.GetPvPLadder(PvPKind::Arena); };
    struct Case {
        const char* what;
        std::function<void()> act;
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
             Receive(Id::ResetPvPCount, {{"Result", 1}, {"nCount", -1}, {"Cash", me.m_nCash}});
         },
         [&] { return arena().count; }},
        {"popularity",
         [&] {
             Receive(Id::BuyRaidShopItem, {{"Result", 1}, {"nID", 1}, {"Heart", INT_MIN}});
         },
         [&] { return me.m_nPopular; }},
        {"cubes",
         [&] {
             Receive(Id::BuyRaidShopItem, {{"Result", 1}, {"nID", 1}, {"Cube", -1}});
         },
         [&] { return me.m_nCube; }},
        {"VIP experience at no level", [&] { me.InitVipLevel(0, INT_MIN); }, [&] { return me.m_nVipExp; }},
        {"VIP experience below what the lower levels took", [&] { me.InitVipLevel(2, 0); },
         [&] { return me.m_nVipExp; }},
    };
    for (const Case& row : cases) {
        row.act();
        EXPECT_EQ(row.observe(), 0) << row.what;
    }
}

}  // namespace
