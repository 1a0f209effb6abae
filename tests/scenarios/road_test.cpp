// The main road, by touch: from the hub over the world map into a city's battle or an invasion, and back.
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "data/WorldTables.h"
#include "engine/io/Audio.h"
#include "sandbox/server/model/Cities.h"
#include "sandbox/server/model/Goods.h"
#include "sandbox/server/model/Realm.h"
#include "state/Screens.h"
#include "tests/support/BattleScenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/generic/NUiGamePopUp.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using PopUp = ePOPUP_TYPE;

// Of the popup that shows the target's defenders.
constexpr int kAttackDefendersButton = 112;
// Of the preparation popup, and of the question that it asks.
constexpr int kAutoRepeatButton = 181;
constexpr int kYesButton = 15;

// Tags searched for under the world map's widget, which OnMap supplies. kCityButton, kCityBubble
// and kTaxBalloon repeat for each city at a shifted number, so they go through OfCity; the others
// are used as they stand.
enum MapTag {
    kMapView = 2,
    kCityButton = 8,
    kCityBubble = 11,
    kTaxBalloon = 14,
    kTaxAllButton = 21,
    kCityCount = 26,
    kLoot = 32,
    kSearchButton = 38,
    kSearchPrice = 41,
    kTargetNick = 49,
    kInvadeButton = 62,
    kOverlay = 175,
};
// The city panel hangs under the map as well, so these too go through OnMap. That root matters:
// kGuardianName has the same number, 113, as the result's kPlayerLevel, which is looked up without
// the map.
enum PanelTag {
    kPanel = 64,
    kCloseButton = 73,
    kCityLevel = 74,
    kCityName = 75,
    kGrowButton = 87,
    kGrowPrice = 91,
    kClearCount = 97,
    kGuardianName = 113,
    kEnemyBattleButton = 143,
    kSpecialTime = 145,
    kBattleButton = 146,
    kSweepButton = 149,
    kStageLine = 155,
    kTickets = 165,
    kSweepOnceButton = 167,
    kSweepTenButton = 170,
};
enum BattleTag { kPotionButton = 251 };
enum ResultTag {
    kDropItem = 71,
    kResultLoot = 95,
    kPlayerLevel = 113,
    kResultTitle = 115,
    kWorldButton = 125,
    kLobbyButton = 129
};

// Given to RunUntil in place of its default limit wherever a whole battle may have to play out
// first.
constexpr float kLongestBattle = 400;

// The veteran's.
enum City { kTaxedCity = 1, kOwnCity = 4, kTakenCity = 6, kOpenCity = 9, kLockedCity = 10, kSpecialCity = 101 };

// The helpers share one habit: act, then wait until the game takes touches again, so that a test
// can read the screen or touch it straight after. What an action led to is left for the test to
// check, since the same tap or search is also used where it is meant to be refused.
class Road : public test::BattleScenario {
protected:
    // Through the preparation popup into the battle.
    void GoWithFourHeroes() {
        // The preparation popup must already be up. The heroes are picked before the battle button
        // is tapped, and the wait for the battle scene means that this helper suits only targets
        // that are really fought over.
        const auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
        ASSERT_NE(ready, nullptr);
        for (const int heroId : {1, 2, 3, 4}) Tap(ready->GetHeroUiBtn(heroId));
        Tap(ready->getUiBtnGoBattle());
        RunUntilScene(eSCENE_TYPE::Battle);
    }

    // The map is asked for on each call, so no helper carries a pointer to it from one scene into
    // the next.
    static NUiGameWorldMap* Map() { return screens::Switchboard().getUiGameWorldMap(); }
    static test::Target OnMap(int tag) { return {Map(), tag}; }
    // A city's widgets keep the same distances between their tags, so the city's button tells the
    // shift. If that button had tag 208, the shift would be 208 - 8 = 200, its bubble 211 and its
    // tax balloon 214. The city must have a button on the map.
    static test::Target OfCity(int cityId, int tag) {
        return OnMap(Map()->GetCityUiBtn(cityId)->getTag() - kCityButton + tag);
    }
    // Reads the client's own record, not the server's; the city has to be in the player's list.
    static CityState StateOf(int cityId) { return g_pNMyInfo->GetCityInfo(cityId)->nState; }
    NUiScrollView& View() { return *WidgetOf<NUiScrollView>(OnMap(kMapView)); }

    // Leaves the map with no panel open: an arrival may open the last battle's city by itself, and
    // one back key closes it. Tests about the arrival itself call OpenFromHub instead, so that
    // they still see that panel.
    void OpenMap() {
        OpenFromHub(LobbyScreen::WorldMap);
        WaitUntilFree();
        if (Map()->GetCityInfoVisible()) GoBack();
    }

    // The panel moves without shutting touches out, so its time is added.
    void WaitUntilFree() {
        // The indicator is waited out first, then whatever still moves, and the fixed time for the
        // panel comes last.
        RunUntil([] { return g_pNIndicator->GetCount() == 0; });
        RunUntilIdle();
        RunSeconds(0.4f);
    }

    // One back key takes away one layer, whichever is on top: a popup, the city panel, or another
    // player's map.
    void GoBack() {
        Back();
        WaitUntilFree();
    }

    // A finger that lands on a city holds the map still, so the drag starts at the spot nearest the middle that is
    // clear of every city, and from which it stays well inside the map.
    void DragMap(engine::Vec2 offset) {
        // The inset keeps both ends of the drag 120 units from the view's edges, and the grid is
        // the step between the spots tried. In a view 1000 wide the inner part is 760 wide, which
        // gives 39 columns.
        constexpr float kInset = 120;
        constexpr float kGrid = 20;
        const engine::Rect view = View().getWorldBoundingBox();
        const engine::Rect inner(view.minX() + kInset, view.minY() + kInset, view.size.width - 2 * kInset,
                                 view.size.height - 2 * kInset);
        std::vector<engine::Rect> cities;
        // The table's end is the first null record. Cities without a button on the map take no
        // room and are left out.
        for (int i = 0; const TblMap* row = g_pNTblMap->GetRecordOrder(i); ++i) {
            if (const NUiPane* city = Map()->GetCityUiBtn(row->mapId)) cities.push_back(city->getWorldBoundingBox());
        }
        // Only the landing spot has to be clear of cities; the finger may cross them later.
        // Testing the two ends is enough to keep the whole straight path inside, because the inner
        // area is a rectangle.
        const auto isFree = [&](engine::Vec2 spot) {
            return inner.contains(spot) && inner.contains(spot + offset) &&
                   std::ranges::none_of(cities, [&](const engine::Rect& city) { return city.contains(spot); });
        };
        const engine::Vec2 middle = view.center();
        std::optional<engine::Vec2> start;
        // Tries every grid spot and keeps the free one nearest the middle; of two equally near,
        // the first found stays. The start remains empty if none is free.
        for (float x = inner.minX(); x <= inner.maxX(); x += kGrid) {
            for (float y = inner.minY(); y <= inner.maxY(); y += kGrid) {
                const engine::Vec2 spot(x, y);
                if (isFree(spot) && (!start || spot.distance(middle) < start->distance(middle))) start = spot;
            }
        }
        // The fatal check leaves the helper here, so an empty start is never dereferenced.
        ASSERT_TRUE(start) << "no room between the cities to drag the map by " << offset.x << ", " << offset.y;
        DragFrom(*start, offset);
    }

    // Brings the city near the middle before touching it, because a city at the edge may be out of
    // sight or under another widget. The map follows the finger, so the drag is the way from the
    // city to the middle.
    void TapCity(int cityId) {
        constexpr float kMaxDrag = 200;
        constexpr int kDragsAcross = 7;
        NUiPane* city = Map()->GetCityUiBtn(cityId);
        // The count bounds the loop: at its border the map may stop following, and the city would
        // then never come near enough. The tap is tried all the same.
        for (int i = 0; i < kDragsAcross; ++i) {
            // Measured anew after each drag. A way of (500, -250) is too far, so the drag is (200,
            // -200); if the map follows in full, (300, -50) is left, which is within 400 across
            // and 200 up or down, and the loop ends.
            const engine::Vec2 way = test::MiddleOf(View()) - test::MiddleOf(*city);
            if (std::abs(way.x) < 2 * kMaxDrag && std::abs(way.y) < kMaxDrag) break;
            DragMap({std::clamp(way.x, -kMaxDrag, kMaxDrag), std::clamp(way.y, -kMaxDrag, kMaxDrag)});
        }
        // No panel is demanded here: a locked city opens none, and a city with tax due is
        // collected from instead.
        TryTap(city);
        WaitUntilFree();
    }

    // Serves the first search and the next one from another player's map alike, and also searches
    // that end in a question or a refusal.
    void Search() {
        Tap(OnMap(kSearchButton));
        WaitUntilFree();
    }

    // Works for a battle that is fought out, for one ended by setting the game state, and for a
    // city that falls without a battle.
    void WatchResult() {
        RunUntil([] { return IsPopUpShown(PopUp::Result); }, kLongestBattle);
        WaitUntilFree();
    }

    // Both ways out lead to the lobby scene; which of its screens is shown, the hub or the map, is
    // for the caller to check.
    void LeaveResultBy(ResultTag button) {
        Tap(button);
        RunUntilScene(eSCENE_TYPE::Lobby);
        WaitUntilFree();
    }
};

TEST_F(Road, FromTheHubToAConqueredCityAndBack) {
    LogIn();
    // The edit is made to the server's account, so the second login is what brings it to the
    // client. The fixed experience makes the level on the result predictable.
    WithAccount([](server::Account& account) { account.exp = 5800; });
    LogInAgain();
    // A function rather than a number, because the count is read again after the battle.
    const auto potions = [] { return g_pNMyInfo->GetItemInfoNID(server::item::kHealthPotion)->nCount; };
    const int potionsBefore = potions();
    OpenMap();
    TapCity(kOpenCity);
    Tap(OnMap(kBattleButton));
    GoWithFourHeroes();

    RunUntil([] { return g_pNStage->GetIsBattleState(); });
    NObject_Character& leader = *g_pNCharMgr->getMainPlayer();
    // The leader needs a wound for the potion to heal: of 1000 health, 750 are left.
    leader.SetCurHp(leader.GetMaxHp() * 3 / 4);
    Tap(kPotionButton);
    WatchResult();
    EXPECT_EQ(TextOf(kResultTitle), "VICTORY");
    EXPECT_EQ(TextOf(kPlayerLevel), "Lv.31");
    EXPECT_TRUE(IsShown(kDropItem));

    LeaveResultBy(kLobbyButton);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    // Less, not exactly one less, so the check holds however many potions the battle uses up.
    EXPECT_LT(potions(), potionsBefore);

    OpenFromHub(LobbyScreen::WorldMap);
    WaitUntilFree();
    // The veteran starts with 7 of 16, so the count shows that this one city was added.
    EXPECT_EQ(TextOf(OnMap(kCityCount)), "8/16");
    EXPECT_EQ(TextOf(OnMap(kCityName)), "Ashfall") << "the map arrives at the last battle's city";
    EXPECT_TRUE(IsShown(OnMap(kSweepButton)));
    // The win also opens the next city, which a fresh veteran cannot enter.
    EXPECT_EQ(StateOf(kLockedCity), CityState::Open);
}

TEST_F(Road, AutoRepeatIsSwitchedOnInThePartyAndFightsOnUntilTheServerRefuses) {
    LogIn();
    const int stamina = g_pNTblMap->GetRecord(kOwnCity)->staminaCost;
    // Enough for exactly two battles. At a cost of 5 the account holds 10, and the third start
    // finds 0.
    WithAccount([stamina](server::Account& account) { account.stamina = 2 * stamina; });
    LogInAgain();
    OpenMap();
    TapCity(kOwnCity);
    Tap(OnMap(kBattleButton));
    Tap(kAutoRepeatButton);
    Tap(kYesButton);
    ASSERT_TRUE(g_pNStage->GetAutoStage());
    // Drops the requests made so far, so that the count at the end covers only the battles' own.
    TakeRequests();
    GoWithFourHeroes();

    for (int battle = 0; battle < 2; ++battle) {
        // Both halves are needed: on the second pass the battle just won may still be the current
        // one, and the game-over test makes the loop wait for the next to begin.
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); }, kLongestBattle);
        // Ends the battle as won at once; the subject here is the repetition, not the fight.
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        WatchResult();
    }
    RunUntil([] { return IsPopUpShown(PopUp::Message); });
    // Two starts were granted and the third was refused. The refusal must also switch the
    // repetition off, or it would keep asking.
    EXPECT_THAT(TakeRequests(), Contains(Id::GameStart).Times(3));
    EXPECT_FALSE(g_pNStage->GetAutoStage());
    EXPECT_EQ(g_pNMyInfo->m_nStamina, 0);
}

TEST_F(Road, AnInvasionFromTheSearchToItsLoot) {
    LogIn();
    OpenMap();
    Search();
    // The loot is noted while the target's map is still up, for comparison with the result's text.
    const std::string loot = TextOf(OnMap(kLoot));
    // Worked out before the attack, since both numbers may change with it. With 1000 gold and a
    // loot of 200, the player must own 1200 back on the map.
    const int goldAfter = g_pNMyInfo->m_nMoney + g_pNMyInfo->m_nInvadeTargetLootGold;
    Tap(OnMap(kInvadeButton));
    Tap(kAttackDefendersButton);
    GoWithFourHeroes();

    RunUntil([] { return g_pNStage->GetIsBattleState(); });
    g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
    WatchResult();
    EXPECT_EQ(TextOf(kResultLoot), loot);

    LeaveResultBy(kWorldButton);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::WorldMap);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, goldAfter);
    // The invade button belongs to another player's map, so its absence shows that the map is back
    // on the own cities.
    EXPECT_FALSE(IsShown(OnMap(kInvadeButton)));
}

TEST_F(Road, TaxIsCollectedFromOneCityAndThenFromAll) {
    LogIn();
    OpenMap();
    Screenshot("world_map");
    EXPECT_EQ(TextOf(OnMap(kCityCount)), "7/16");
    const int gold = g_pNMyInfo->m_nMoney;
    // Read before the tap, which takes the tax away.
    const int tax = g_pNMyInfo->GetCityInfo(kTaxedCity)->nTax;

    // While tax is due, a tap on the city collects it and opens no panel; the last lines of the
    // test make the same tap without tax.
    TapCity(kTaxedCity);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold + tax);
    EXPECT_EQ(TextOf(OfCity(kTaxedCity, kTaxBalloon)), "+" + std::to_string(tax));
    EXPECT_FALSE(IsShown(OfCity(kTaxedCity, kCityBubble)));
    EXPECT_FALSE(Map()->GetCityInfoVisible());

    Tap(OnMap(kTaxAllButton));
    GoBack();
    // The other cities' tax is not summed up here, so the check asks only for more gold than the
    // single collection gave.
    EXPECT_GT(g_pNMyInfo->m_nMoney, gold + tax);
    EXPECT_FALSE(WidgetOf(OnMap(kTaxAllButton))->isEnabled());

    TapCity(kTaxedCity);
    EXPECT_EQ(TextOf(OnMap(kCityName)), "Greenhollow") << "without tax, a tap opens the panel";
}

// A tax that the server counts below none is collected as none: the balloon never reads "+-1".
TEST_F(Road, ATaxThatTheServerSendsBelowNoneRisesAsNone) {
    // A second city, since the first one's balloon has already been used by the single collection.
    constexpr int kSecondTaxedCity = 2;
    LogIn();
    OpenMap();
    const int gold = g_pNMyInfo->m_nMoney;

    // The reply must be in place before the tap that sends the request. The gold is sent
    // unchanged, so the tax is the only odd value in it.
    Web().ReplaceReply(Id::RecvTax, {{"Result", 1}, {"nID", kTaxedCity}, {"nTax", -1}, {"Gold", gold}});
    TapCity(kTaxedCity);
    EXPECT_EQ(TextOf(OfCity(kTaxedCity, kTaxBalloon)), "+0");

    // INT_MIN is the hardest case below none: its positive counterpart does not fit into an int,
    // so merely turning the sign round would not do.
    Web().ReplaceReply(Id::RecvTaxAll, JsonBuilder{{"TotalTax", 0}, {"Gold", gold}}.Append(
                                           "LIST", {{"nID", kSecondTaxedCity}, {"nTax", INT_MIN}, {"nState", 1}}));
    Tap(OnMap(kTaxAllButton));
    EXPECT_EQ(TextOf(OfCity(kSecondTaxedCity, kTaxBalloon)), "+0");
    GoBack();
}

// The last run of a sweep tells the city's map pieces; a count below none is none.
TEST_F(Road, ASweepsMapPiecesThatTheServerCountsBelowNoneAreNone) {
    LogIn();
    OpenMap();
    NMyInfo& me = *g_pNMyInfo;
    // Everything but the count repeats what the player already has, so the run changes nothing
    // else.
    Web().ReplaceReply(Id::SweepStart, JsonBuilder{{"Result", 1}, {"Stamina", me.m_nStamina}}.Append(
                                           "LIST", {{"UserLevel", me.m_nUserLevel},
                                                    {"Exp", me.m_nUserExp},
                                                    {"Gold", me.m_nMoney},
                                                    {"MapID", kTaxedCity},
                                                    {"nCount", -1}}));
    // Sent directly, without the panel: only the handling of the reply is under test.
    g_Http->SendSweepStartReq(kTaxedCity, 1);
    RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::SweepResult); });
    EXPECT_EQ(me.GetCityInfo(kTaxedCity)->nCount, 0);
}

TEST_F(Road, ThePanelStaysOnTheScreenAndShowsTheFaceOfEachState) {
    LogIn();
    OpenMap();
    // Closes the panel of the city before, then opens the next one and checks its name and its
    // place. Two opposite corners inside the screen mean that the whole panel is inside.
    const auto open = [this](int cityId, const std::string& name) {
        if (Map()->GetCityInfoVisible()) GoBack();
        TapCity(cityId);
        EXPECT_EQ(TextOf(OnMap(kCityName)), name);
        const engine::Rect panel = WidgetOf(OnMap(kPanel))->getWorldBoundingBox();
        const engine::Rect screen = View().getWorldBoundingBox();
        EXPECT_TRUE(screen.contains(panel.origin) && screen.contains({panel.maxX(), panel.maxY()})) << name;
    };

    TapCity(kLockedCity);
    EXPECT_FALSE(Map()->GetCityInfoVisible());

    open(kOpenCity, "Ashfall");
    Screenshot("world_open_city");

    EXPECT_EQ(TextOf(OnMap(kStageLine)), "Stage 9");
    // The ready battle button depends on the city's state: this one for an open city, the enemy's
    // button for a taken or a special one.
    EXPECT_EQ(Map()->GetReadyBatteBtn(), WidgetOf(OnMap(kBattleButton)));
    // The city has not been won yet; after a victory the same panel does offer the sweep.
    EXPECT_FALSE(IsShown(OnMap(kSweepButton)));
    GoBack();
    // Up under the hub's bar, where only the city's foot can be touched.
    NUiPane& city = *Map()->GetCityUiBtn(kOpenCity);
    const float top = View().getWorldBoundingBox().maxY();
    // Pushes the city's upper edge past the view's top, by 150 at most each time. With the top at
    // 700 and the edge at 500, the first drag brings it to 650 and the second, of 70, to 720,
    // which ends the loop. The four tries bound it if the map stops earlier.
    for (int i = 0; i < 4 && city.getWorldBoundingBox().maxY() < top; ++i) {
        DragMap({0, std::min(top + 20 - city.getWorldBoundingBox().maxY(), 150.0f)});
        WaitUntilFree();
    }
    // Just above the city's lower edge, because its middle may lie under the bar.
    TapAt({test::MiddleOf(city).x, city.getWorldBoundingBox().minY() + 10});
    WaitUntilFree();
    ASSERT_TRUE(Map()->GetCityInfoVisible());
    Screenshot("world_city_under_the_bar");
    // The panel must not follow the city up under the bar: its upper edge stays below the city's.
    EXPECT_LT(WidgetOf(OnMap(kPanel))->getWorldBoundingBox().maxY(), city.getWorldBoundingBox().maxY());
    Tap(OnMap(kCloseButton));
    WaitUntilFree();
    EXPECT_FALSE(Map()->GetCityInfoVisible());

    open(kTakenCity, "Mossgate");
    EXPECT_EQ(TextOf(OnMap(kGuardianName)), g_pNMyInfo->GetCityInfo(kTakenCity)->strTNick);
    EXPECT_EQ(Map()->GetReadyBatteBtn(), WidgetOf(OnMap(kEnemyBattleButton)));

    // Ten minutes, set before the panel opens. Some seconds pass until the text is read, so it
    // starts with 09:5 instead of 10:00.
    g_pNMyInfo->GetCityInfo(kSpecialCity)->fEventTimeSec = 600;
    open(kSpecialCity, "Golden Vault");
    Screenshot("world_special_city");
    EXPECT_THAT(TextOf(OnMap(kSpecialTime)), testing::StartsWith("09:5"));
    // While the countdown runs, the button answers with a message, and the preparation popup must
    // stay away.
    Tap(OnMap(kEnemyBattleButton));
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));
    GoBack();

    open(kOwnCity, "Foxglove Ford");
    const int level = g_pNMyInfo->GetCityInfo(kOwnCity)->nLevel;
    // The price is taken from the button's own text before the tap, so the sum spent is the one
    // that the player was shown. With 50 hearts and a price of 20, 30 must be left.
    const int heartsLeft = g_pNMyInfo->m_nPopular - std::stoi(TextOf(OnMap(kGrowPrice)));
    Tap(OnMap(kGrowButton));
    EXPECT_EQ(TextOf(OnMap(kCityLevel)), "Lv." + std::to_string(level + 1));
    EXPECT_EQ(g_pNMyInfo->m_nPopular, heartsLeft);
}

// A server's "never" is the most seconds that an int holds: the special city's countdown shows some 68 years, frame
// after frame.
TEST_F(Road, ASpecialCityThatTheServerNeverOpensShowsALongWait) {
    LogIn();
    WithAccount([](server::Account& account) {
        // Changed on the server, so the wait reaches the client by the second login, as a real one
        // would.
        account.Part<server::Cities>().Find(kSpecialCity)->readyAt = server::Now() + INT_MAX;
    });
    LogInAgain();
    OpenMap();
    TapCity(kSpecialCity);
    ASSERT_TRUE(Map()->GetCityInfoVisible());
    // Lets the countdown run through many frames with the huge number, not just the first.
    RunSeconds(1);
    Screenshot("world_special_city_never");
    // 2147483647 seconds are 24855 days of 86400 seconds and a little over three hours, so the
    // second that has passed does not change the day count.
    EXPECT_THAT(TextOf(OnMap(kSpecialTime)), testing::StartsWith("24855d"));
}

// The server may name a city that the list no longer holds; the panel that offered it closes all the same.
TEST_F(Road, ACityTakenWhileItGrewClosesItsPanel) {
    LogIn();
    OpenMap();
    TapCity(kOwnCity);
    // The tapped city and the one in the reply differ on purpose: closing the panel must not
    // depend on finding the named city.
    Web().ReplaceReply(Id::AddCityExp, {{"Result", -3}, {"nID", 999}, {"nState", 4}, {"TNick", "Raider"}});
    Tap(OnMap(kGrowButton));
    WaitUntilFree();
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_FALSE(Map()->GetCityInfoVisible());
}

// The popularity is spent whichever city the server books the growth on, and the player hears it.
TEST_F(Road, AGrowthBookedOnACityTheListLacksStillSounds) {
    LogIn();
    OpenMap();
    TapCity(kOwnCity);
    std::vector<std::string> played;
    // The listener writes into a local of this test, so it has to be taken off again before the
    // test ends.
    engine::Audio::instance().setPlayListener([&](const std::string& file) { played.push_back(file); });
    Web().ReplaceReply(Id::AddCityExp, {{"Result", 1}, {"nID", 999}, {"Heart", 3}, {"nLevel", 2}});
    Tap(OnMap(kGrowButton));
    WaitUntilFree();
    engine::Audio::instance().setPlayListener({});
    // The reply's count replaces the player's own; it is not subtracted from it.
    EXPECT_EQ(g_pNMyInfo->m_nPopular, 3);
    EXPECT_THAT(played, Contains("FX_Score.ogg"));
}

TEST_F(Road, ADragThatStartsOnACityHoldsTheMapStill) {
    LogIn();
    OpenMap();
    NUiPane* city = nullptr;
    // Any city will do that is enabled and in sight; the last such one in the table's order is
    // kept.
    for (int i = 0; const TblMap* row = g_pNTblMap->GetRecordOrder(i); ++i) {
        NUiPane* button = Map()->GetCityUiBtn(row->mapId);
        if (button && button->isEnabled() && test::CanBeSeen(*button)) city = button;
    }
    ASSERT_NE(city, nullptr);
    const float height = View().getContentOffset().y;
    Drag(city, {0, 150});
    EXPECT_FLOAT_EQ(View().getContentOffset().y, height);
    // The quick move ended the city's press, so no panel opens.
    EXPECT_FALSE(Map()->GetCityInfoVisible());

    // The counterpart from a free spot: the same 150 moves the map in full, so it was the city,
    // and not the map's border, that held it still before.
    DragMap({0, 150});
    EXPECT_FLOAT_EQ(View().getContentOffset().y, height + 150);
}

TEST_F(Road, ASweepSpendsATicketAndOnlyTheServerRefusesIt) {
    LogIn();
    OpenMap();
    TapCity(kOwnCity);
    Tap(OnMap(kSweepButton));
    WaitUntilFree();
    Screenshot("world_sweep");
    // Read after the sweep view has opened, as the base for the count after one run.
    const int tickets = std::stoi(TextOf(OnMap(kTickets)));

    Tap(OnMap(kSweepOnceButton));
    WaitUntilFree();
    EXPECT_TRUE(IsPopUpShown(PopUp::SweepResult));
    GoBack();
    EXPECT_EQ(TextOf(OnMap(kTickets)), std::to_string(tickets - 1));
    EXPECT_THAT(TextOf(OnMap(kClearCount)), HasSubstr("today 1/"));

    // Emptied on both sides, so client and server agree that no ticket is left.
    g_pNMyInfo->GetItemInfoNID(NUiGameWorldMap::kSweepTicketItem)->nCount = 0;
    WithAccount([](server::Account& account) { account.FindItemById(NUiGameWorldMap::kSweepTicketItem)->nCount = 0; });
    Tap(OnMap(kSweepTenButton));
    // The request for ten goes out even with no tickets: the client does not stop it, and the way
    // to the shop is offered on the server's answer.
    EXPECT_EQ(LastRequest(Id::SweepStart).Int("nCount"), 10);
    EXPECT_TRUE(IsPopUpShown(PopUp::AskGoShop));
}

TEST_F(Road, SearchesShowOtherMapsAndEveryWayBackRestoresTheOwnView) {
    LogIn();
    OpenMap();
    // With a shield running, a search asks a question first; without one it goes straight through.
    g_pNMyInfo->SetCityShieldSec(0);
    // The view as the player left it. Every way back is measured against these two values, not
    // merely against the own cities being shown.
    const engine::Vec2 offset = View().getContentOffset();
    const float zoom = View().getZoomScale();
    const auto expectOwnView = [&] {
        EXPECT_FALSE(IsShown(OnMap(kOverlay)));
        EXPECT_FALSE(IsShown(OnMap(kInvadeButton)));
        EXPECT_EQ(TextOf(OnMap(kCityCount)), "7/16");
        EXPECT_EQ(View().getContentOffset(), offset);
        EXPECT_FLOAT_EQ(View().getZoomScale(), zoom);
    };

    const std::string firstPrice = TextOf(OnMap(kSearchPrice));
    // Twice, so that the second search starts from another player's map; the view to restore is
    // still the own one from before the first.
    Search();
    Search();
    Screenshot("world_invasion");
    EXPECT_EQ(TextOf(OnMap(kTargetNick)), g_pNMyInfo->m_strInvadeTargetNick);
    EXPECT_NE(TextOf(OnMap(kSearchPrice)), firstPrice);
    EXPECT_FALSE(IsShown(OnMap(kTaxAllButton)));
    EXPECT_FALSE(Map()->GetCityUiBtn(kTaxedCity)->isEnabled());
    GoBack();
    expectOwnView();

    // A refused search is a way back too: the own view must stand as if nothing had been sent.
    Web().ReplaceReply(Id::SearchInvad, {{"Result", 99}});
    Search();
    expectOwnView();

    // Forgets the searches above, so that the last check speaks only of the two below, which must
    // both be stopped before a request is sent.
    TakeRequests();
    g_pNMyInfo->SetCityShieldSec(3600);
    Search();
    EXPECT_TRUE(IsPopUpShown(PopUp::AskInvadeSearch));
    GoBack();
    // One gold short of the price, the nearest case that must be refused.
    g_pNMyInfo->SetMoney(g_pNMyInfo->m_nInvadeSearchGold - 1, false);
    Search();
    EXPECT_TRUE(IsPopUpShown(PopUp::AskGoShop));
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::SearchInvad)));
}

// The own cities' tax keeps being refreshed while the map shows another player's.
TEST_F(Road, TaxThatFallsDueDuringASearchWaitsForTheOwnMap) {
    LogIn();
    OpenMap();
    g_pNMyInfo->SetCityShieldSec(0);
    Search();
    stCityInfo& own = *g_pNMyInfo->GetCityInfo(kOwnCity);
    // No tax yet and a collection time already past, so the running map asks for a refresh by
    // itself; the reply then brings 50.
    own.nTax = 0;
    own.fTaxRecvSec = -6;
    Web().ReplaceReply(Id::UpdateTax, {{"nID", kOwnCity}, {"nTax", 50}, {"TaxRecvSec", 100}});
    WaitUntilFree();
    // The tax has arrived by now, so a hidden bubble can only be owed to the foreign map.
    ASSERT_EQ(own.nTax, 50);
    EXPECT_FALSE(WidgetOf(OfCity(kOwnCity, kCityBubble))->isVisible());

    GoBack();
    EXPECT_TRUE(WidgetOf(OfCity(kOwnCity, kCityBubble))->isVisible());
}

// The panel that the arrival still owes (here because the last city was unknown when the map opened; as well when a
// lesson played at its end) is one of the player's own cities, so it waits for the own map.
TEST_F(Road, ThePanelOwedByTheArrivalWaitsForTheOwnMap) {
    LogIn();
    // No city to arrive at, so the map opens without a panel and the panel stays owed.
    g_pNGameConfig->SetLastBattleCity(0);
    OpenFromHub(LobbyScreen::WorldMap);
    WaitUntilFree();
    ASSERT_FALSE(Map()->GetCityInfoVisible());
    // Now the city is known and the panel could open at any moment; the search that follows must
    // hold it back.
    g_pNGameConfig->SetLastBattleCity(kOwnCity);
    g_pNStage->SetGameMode(eGAME_MODE::World);
    g_pNMyInfo->SetCityShieldSec(0);

    Search();
    ASSERT_TRUE(IsShown(OnMap(kInvadeButton)));
    EXPECT_FALSE(Map()->GetCityInfoVisible());

    GoBack();
    EXPECT_TRUE(Map()->GetCityInfoVisible());
    EXPECT_EQ(TextOf(OnMap(kCityName)), "Foxglove Ford");
    const engine::Rect panel = WidgetOf(OnMap(kPanel))->getWorldBoundingBox();
    const engine::Rect screen = View().getWorldBoundingBox();
    EXPECT_TRUE(screen.contains(panel.origin) && screen.contains({panel.maxX(), panel.maxY()}))
        << "the map comes round to the city whose panel opens";
}

// The inventory sends the player to the city of a hero's boss, whatever kind of battle was fought last.
TEST_F(Road, TheCityThatTheInventoryAsksForOpensAfterABattleOfAnotherMode) {
    constexpr int kWhereToFindButton = 91;
    LogIn();
    // A mode other than the world's, so the panel cannot come from the ordinary return to the last
    // battle's city.
    g_pNStage->SetGameMode(eGAME_MODE::Arena);
    OpenFromHub(LobbyScreen::Inven);
    NUiGameInven* inventory = screens::Switchboard().getUiGameInven();
    Tap(inventory->GetHeroUiBtn(g_pNMyInfo->m_nSelectHeroNID));
    Tap(test::Target{inventory, kWhereToFindButton});
    const auto* question = dynamic_cast<NUiGamePopUp*>(g_pNPopUpMgr->GetPopUp(PopUp::AskGoWorldMap));
    ASSERT_NE(question, nullptr);
    // Noted before the answer, which uses the request up.
    const int cityId = g_pNMyInfo->m_nInvenToWorldMapCity;

    Tap(question->getUiBtnRight());
    WaitUntilFree();
    EXPECT_TRUE(Map()->GetCityInfoVisible());
    EXPECT_EQ(g_pNStage->GetMapID(), cityId);
    EXPECT_FALSE(g_pNMyInfo->m_bInvenToWorldMap) << "a request left standing would open its panel on a later arrival";
}

TEST_F(Road, ALastCityOutsideTheChartsOrderSkipsTheArrivalOnAWideScreen) {
    LogIn(Preset::Veteran, test::kWideScreen);
    g_pNGameConfig->SetLastBattleCity(kSpecialCity);
    OpenFromHub(LobbyScreen::WorldMap);
    Screenshot("world_wide");
    // Checked without WaitUntilFree, which would itself wait for the count to reach zero and so
    // hide an arrival still under way.
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_TRUE(IsShown(OnMap(kSearchButton)));
}

// A city without defenders falls at once, and its result lies over the map. Its lobby button takes the hub while the
// result still closes; a back key meanwhile is not the result's world button as well, which would send the map, gone
// from the stage, back to the own cities and shut the touches out for good.
TEST_F(Road, ABackKeyWhileAFallenCitysResultClosesLeavesTheHubFree) {
    constexpr int kUndefendedPlayer = 3;
    LogIn();
    OpenMap();
    // Asks for a certain player's map, since a search does not let the test choose its target.
    g_Http->SendGetTargetMapReq(kUndefendedPlayer);
    WaitUntilFree();
    Tap(OnMap(kInvadeButton));
    Tap(kAttackDefendersButton);
    // The steps of GoWithFourHeroes without its end: that helper waits for the battle scene, which
    // does not come here.
    const auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
    ASSERT_NE(ready, nullptr);
    for (const int heroId : {1, 2, 3, 4}) Tap(ready->GetHeroUiBtn(heroId));
    Tap(ready->getUiBtnGoBattle());
    WatchResult();
    ASSERT_EQ(g_pNStage->GetSceneType(), eSCENE_TYPE::Lobby);

    // Press and release with no wait after them, so that the back key arrives while the result is
    // still closing.
    Press(kLobbyButton);
    Release();
    Back();
    // A fixed time, so that touches left shut show up in the checks below and not as a wait that
    // never ends.
    RunSeconds(2);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    EXPECT_FALSE(IsPopUpShown(PopUp::Result));
    EXPECT_TRUE(TouchesAreFree());

    // A second visit shows that the map was left in order, and not only the hub.
    OpenMap();
    EXPECT_FALSE(IsShown(OnMap(kInvadeButton))) << "the map is the player's own again";
    EXPECT_TRUE(TouchesAreFree());
}

}  // namespace
