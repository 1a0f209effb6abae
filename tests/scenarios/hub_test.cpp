// The lobby hub, and what opens over it, at every shape of screen.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/NGameConfig.h"
#include "core/enums/ePOPUP_TYPE.h"
#include "engine/scene/Director.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/popups/script/NScript.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/heroes/FigureFit.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

using engine::Rect;

enum HubTag { kTown = 10, kWorldMapButton = 93, kRaidBuilding = 149 };
enum FlagTag { kHubFlag = 232, kThirdFlagOfTheFirstRow = 36, kFlagsDone = 40 };
enum PrologueTag { kScene = 2, kCaptionBand = 5, kScenesButton = 7, kSkip = 8 };

constexpr int kBuildings = 11;
constexpr int BuildingName(int building) {
    return 22 + 14 * building;
}
constexpr int kSideButtons[] = {298, 305, 314, 310};

struct Shape {
    const char* name;
    engine::Size size;
};

constexpr Shape kShapes[] = {{"phone", kDesignSize}, {"wide", {1560, 720}}, {"tablet", test::kTabletScreen}};

class HubShapes : public test::Scenario, public testing::WithParamInterface<Shape> {
protected:
    void BeforeFrame() override {
        if (m_bFirstStart) g_pNGameConfig->SetSeeOpening(false);
    }
    bool m_bFirstStart = false;

    static NUiGameLobby* Hub() { return screens::LobbyHub(); }
    static Rect BoxOf(int tag) { return Hub()->GetFindTagUi(tag)->getWorldBoundingBox(); }

    // From a building's name plate's left end to its right end.
    static Rect PlateOf(int building) {
        const Rect left = BoxOf(BuildingName(building) - 2);
        const Rect right = BoxOf(BuildingName(building) - 1);
        return {left.origin, {right.maxX() - left.minX(), left.size.height}};
    }

    // The names of the buildings on the screen that one of the side buttons or `over` lies over, or that an edge of
    // the screen cuts.
    std::vector<std::string> CoveredNames(std::optional<Rect> over = std::nullopt) {
        const float width = engine::Director::instance().getVisibleSize().width;
        std::vector<std::string> covered;
        for (int building = 0; building < kBuildings; ++building) {
            NUiPane* name = Hub()->GetFindTagUi(BuildingName(building));
            if (!name || !name->isVisibleInTree()) continue;
            // A plate of which the screen shows any part, also one whose name's middle lies beyond the edge.
            const Rect plate = PlateOf(building);
            if (plate.maxX() <= 0 || plate.minX() >= width) continue;
            const bool underAButton =
                std::ranges::any_of(kSideButtons, [&](int button) { return plate.intersects(BoxOf(button)); });
            const bool cut = (plate.minX() < 0 && plate.maxX() > 0) || (plate.minX() < width && plate.maxX() > width);
            if (underAButton || cut || (over && plate.intersects(*over)))
                covered.push_back(static_cast<NUiText*>(name)->GetText());
        }
        return covered;
    }
};

TEST_P(HubShapes, TheTownFillsTheScreenUnderTheBarAndNoBuildingsNameIsCutOrCovered) {
    LogIn(Preset::Veteran, GetParam().size);
    Screenshot(fmt::format("hub_{}", GetParam().name));
    const float height = engine::Director::instance().getVisibleSize().height;

    // The upper row's roofs stand under the top bar, with no band of bare sky above them.
    EXPECT_GT(BoxOf(kWorldMapButton).maxY(), 0.8f * height);
    EXPECT_THAT(CoveredNames(), testing::IsEmpty()) << "where the town opens";

    auto* town = WidgetOf<NUiScrollView>({Hub(), kTown});
    for (float last = 1; town->getContentOffset().x != last;) {
        last = town->getContentOffset().x;
        Drag(town, {-300, 0});
    }
    Screenshot(fmt::format("hub_{}_east", GetParam().name));
    EXPECT_THAT(CoveredNames(), testing::IsEmpty()) << "at the town's eastern end";
}

// A long line of chat over the town shrinks into the ticker, so that who said it and how it begins stay on the screen.
TEST_P(HubShapes, ALongChatLineShowsItsSenderAndItsStartOnTheScreen) {
    enum TickerTag { kTicker = 292, kLabel = 294, kName = 295, kMessage = 296 };
    constexpr int kOtherPlayer = 777;
    const std::string line =
        "Anyone up for a raid on the Golem tonight? We need two more heroes, a healer and someone with a bow, and we "
        "start at nine sharp";
    LogIn(Preset::Veteran, GetParam().size);
    g_pNChatInfo->AddChat({ChatType::Normal, eLANGUAGE_TYPE::English, "Robin", line, 0, kOtherPlayer});
    RunSeconds(0.5f);
    Screenshot(fmt::format("hub_long_chat_{}", GetParam().name));
    ASSERT_TRUE(IsShown(kTicker));
    ASSERT_EQ(TextOf(kMessage), line);
    for (const int text : {kLabel, kName, kMessage}) {
        EXPECT_GE(WidgetOf<NUiText>(text)->GetTextBoundingBoxWorld().minX(), 0) << text;
    }
    // Clear of the side buttons, as a short line is.
    for (const int button : kSideButtons) {
        EXPECT_LE(WidgetOf<NUiText>(kMessage)->GetTextBoundingBoxWorld().maxX(), BoxOf(button).minX()) << button;
    }
}

// The guide who opens the first lesson stands in the town beside the buildings' names, not over one.
TEST_P(HubShapes, TheFirstLessonsGuideStandsOverNoBuildingsName) {
    enum ScriptTag { kFirstSpeaker = 13, kTalkButton = 25 };
    m_bFirstStart = true;
    LogIn(Preset::New, GetParam().size);
    m_bFirstStart = false;
    Back();
    const auto dialogue = [] { return g_pNPopUpMgr->GetPopUp<NUiGamePopUpScript>(); };
    ASSERT_TRUE(RunUntil([&] { return dialogue() && IsShown({dialogue(), kTalkButton}); }));
    RunSeconds(1);
    Screenshot(fmt::format("hub_{}_guide", GetParam().name));
    const Rect guide = DrawnBox(*dialogue()->GetFindTagUi(kFirstSpeaker));
    ASSERT_GT(guide.size.height, 100);
    EXPECT_THAT(CoveredNames(guide), testing::IsEmpty());
}

TEST_P(HubShapes, ThePrologueFillsTheScreenAndItsSkipStandsInTheCorner) {
    m_bFirstStart = true;
    LogIn(Preset::New, GetParam().size);
    m_bFirstStart = false;
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::Opening));
    RunSeconds(2);
    Screenshot(fmt::format("prologue_{}", GetParam().name));

    auto* prologue = g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Opening);
    const Rect screen({}, engine::Director::instance().getVisibleSize());
    const auto boxOf = [&](int tag) { return prologue->GetFindTagUi(tag)->getWorldBoundingBox(); };
    const auto covers = [&](const Rect& box) {
        return box.minX() <= screen.minX() + 1 && box.maxX() >= screen.maxX() - 1 && box.minY() <= screen.minY() + 1 &&
               box.maxY() >= screen.maxY() - 1;
    };
    // No black bars beside the scene, and every touch on it reaches the scene's button.
    EXPECT_TRUE(covers(boxOf(kScene)));
    EXPECT_TRUE(covers(boxOf(kScenesButton)));
    EXPECT_NEAR(boxOf(kCaptionBand).size.width, screen.size.width, 1);
    EXPECT_GT(boxOf(kSkip).maxX(), screen.maxX() - 40);
    EXPECT_GT(boxOf(kSkip).maxY(), screen.maxY() - 40);
}

class Hub : public test::Scenario {
protected:
    static int HubFlag() { return screens::LobbyHub()->GetFindTagUi(kHubFlag)->GetSprIdx(); }
};

TEST_F(Hub, AnEnglishPlayersFlagIsNotKoreasAndAPickedFlagOutlastsAChangeOfLanguage) {
    enum Nation { kChina = 3, kUnitedStates = 12 };
    LogIn();
    EXPECT_EQ(HubFlag(), kUnitedStates);

    const NUiGamePopUpBase* flags = g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Flag);
    RunUntilIdle();
    Tap({flags, kThirdFlagOfTheFirstRow});
    Tap({flags, kFlagsDone});
    EXPECT_EQ(HubFlag(), kChina);
    // The server hears of the language after the user info of the log-in that follows, and tells it at the next.
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::German, false);
    LogInAgain();
    LogInAgain();
    EXPECT_EQ(HubFlag(), kChina);
}

TEST_F(Hub, AnEmptyMailboxOrRoomListSaysSoInWordsThatTheFirstRowCovers) {
    enum MailTag { kStaminaTab = 12, kFirstCard = 21, kNoMail = 60 };
    enum RaidTag { kFirstRoom = 24, kNoRoom = 99 };
    const auto box = [](int tag) { return test::Target(tag).Find()->getWorldBoundingBox(); };
    const auto covers = [&](int upper, int lower) {
        return box(upper).contains(box(lower).origin) && box(upper).contains({box(lower).maxX(), box(lower).maxY()});
    };
    LogIn(Preset::New);
    g_pNScript->StopScript();
    RunUntilIdle();
    OpenFromHub(LobbyScreen::Mail);
    ASSERT_GT(g_pNMyInfo->GetMailCountForType(MailKind::Present), 0);
    EXPECT_TRUE(covers(kFirstCard, kNoMail));
    Tap(kStaminaTab);
    ASSERT_EQ(g_pNMyInfo->GetMailCountForType(MailKind::Stamina), 0);
    EXPECT_FALSE(IsShown(kFirstCard));
    EXPECT_TRUE(IsShown(kNoMail));
    Screenshot("mail_empty");

    Back();
    TapOnHub(kRaidBuilding);
    ASSERT_TRUE(RunUntil([] { return CurrentScreen() == LobbyScreen::Raid; }));
    RunUntilIdle();
    EXPECT_FALSE(IsShown(kFirstRoom));
    EXPECT_TRUE(IsShown(kNoRoom));
    EXPECT_TRUE(covers(kFirstRoom, kNoRoom));
    Screenshot("raid_no_room");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HubShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

}  // namespace
