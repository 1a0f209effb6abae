// Seeded random touches, drags, long presses, typing and back keys through the lobby and its battles, while the
// servers lose one transfer in fifty. Nothing may crash, and input may never stay locked. A failure names its seed and
// step; the same seed plays the same game again.
//
// Another seed by hand, where ARPG_MONKEY_SCREEN=1400x640 and ARPG_MONKEY_PRESET=new are optional, ARPG_MONKEY_TRACE=1
// shows every step and ARPG_MONKEY_TRACE_FRAMES_FROM=step every frame from that step on:
//     ARPG_MONKEY_SEED=n ARPG_MONKEY_STEPS=n scenario_monkey --gtest_also_run_disabled_tests
//     --gtest_filter='*FromTheEnvironment'
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "core/Random.h"
#include "engine/input/EditBox.h"
#include "engine/io/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "net/realtime/NChatTCP.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/BattleScenario.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiButton.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// One transfer in this many is lost.
constexpr int kDropOneIn = 50;
// Longer than any animation, fade or preload, and than the connect time-out of a transfer.
constexpr float kLongestLock = 35;
// Ids of fingers that no harness call uses.
constexpr int kFinger = 7;
constexpr int kSecondFinger = 8;
// A run that has not fought for this many steps is taken to a battle from the hub.
constexpr int kStepsBetweenBattles = 500;
constexpr int kCities[] = {1, 2, 3};
const std::vector<int> kParty = {1, 2, 3, 4};
enum ReadyTag { kGoBattleButton = 106, kConfirmButton = 110 };
// The hub's ways to the screens that lead to battles: hell gate, cave, PvP, world map, colosseum, single mode, raid,
// week battle.
constexpr int kBattleWays[] = {51, 65, 79, 93, 121, 135, 149, 163};

engine::Director& TheDirector() {
    return engine::Director::instance();
}

// A scene switch, or a popup on its way in or out.
bool IsMoving() {
    const auto isMoving = [](const engine::Node* popUp) {
        return NUiGame::IsOpening(popUp) || NUiGame::IsClosing(popUp);
    };
    return TheDirector().isSwitchingScene() || std::ranges::any_of(g_pNPopUpMgr->getChildren(), isMoving);
}

bool IsLocked() {
    return !TheDirector().getInput().isEnabled() || !g_pNStage->IsInputOpen();
}

// A shown widget that swallows every touch, as a screen's widgets do while it moves: the layout and tag of the first.
std::string WidgetEatingTouches(const engine::Node* node) {
    if (!node || !node->isVisible()) return {};
    if (const auto* widget = dynamic_cast<const NUiPane*>(node); widget && widget->IsEatTouch()) {
        const auto* screen = dynamic_cast<const NUiGame*>(widget->getParent());
        return fmt::format("{} in {}", widget->getTag(), screen ? screen->GetLayoutName() : "?");
    }
    for (const engine::Node* child : node->getChildren()) {
        if (std::string eating = WidgetEatingTouches(child); !eating.empty()) return eating;
    }
    return {};
}

// A transfer or a scene switch that will end by itself.
bool IsOnItsWay() {
    return engine::HttpClient::instance().pendingCount() > 0 || TheDirector().isSwitchingScene();
}

std::vector<NUiGamePopUpBase*> OpenPopUps() {
    std::vector<NUiGamePopUpBase*> popUps;
    for (engine::Node* child : g_pNPopUpMgr->getChildren()) {
        if (auto* popUp = dynamic_cast<NUiGamePopUpBase*>(child); popUp && popUp->isVisible()) popUps.push_back(popUp);
    }
    return popUps;
}

void CollectButtons(engine::Node* node, std::vector<NUiPane*>& buttons) {
    if (!node || !node->isVisible()) return;
    if (auto* widget = dynamic_cast<NUiPane*>(node); widget && widget->GetWidgetType() == eUI_WIDGET_TYPE::Button &&
                                                     widget->isEnabled() && widget->isTouchEnabled() &&
                                                     test::CanBeSeen(*widget)) {
        buttons.push_back(widget);
    }
    for (engine::Node* child : node->getChildren()) CollectButtons(child, buttons);
}

std::vector<NUiPane*> ScrollViewsIn(engine::Node* node, std::vector<NUiPane*> views = {}) {
    if (!node || !node->isVisible()) return views;
    if (auto* widget = dynamic_cast<NUiPane*>(node);
        widget && widget->GetWidgetType() == eUI_WIDGET_TYPE::ScrollView && test::CanBeSeen(*widget)) {
        views.push_back(widget);
    }
    for (engine::Node* child : node->getChildren()) views = ScrollViewsIn(child, std::move(views));
    return views;
}

// Texts that a player or a careless keyboard might type.
constexpr const char* kTypings[] = {
    "Hero",
    "",
    "a",
    "%s%n%d{color;1;2;3;x}",
    "0123456789012345678901234567890123456789",
    "\xea\xb0\x80\xeb\x82\x98",
    "    ",
    "-1",
    "99999999999",
};

class Monkey : public test::BattleScenario {
protected:
    struct Tally {
        int steps = 0;
        int battles = 0;
        int scriptedBattles = 0;
        int requests = 0;
        std::set<int> modes;
        std::set<int> screens;
        std::set<int> popUps;
    };

    void Play(std::uint32_t seed, int steps, engine::Size screen = kDesignSize, Preset preset = Preset::Veteran) {
        m_Seed = seed;
        m_Dice.seed(seed);
        LogIn(preset, screen);
        ASSERT_FALSE(HasFailure());
        SeedRandom(seed);
        m_Servers.Web().DropAtRandom(kDropOneIn, seed);
        std::uint32_t linkSeed = seed;
        for (server::LinkServer* link : Links()) {
            link->ServeOnlyWhenSettling();
            link->DropAtRandom(kDropOneIn, ++linkSeed);
        }

        for (m_Step = 0; m_Step < steps && !HasFailure(); ++m_Step) {
            Act();
            Pause();
            Count();
        }
        m_Servers.Web().DropAtRandom(0, seed);
        for (server::LinkServer* link : Links()) link->DropAtRandom(0, seed);
        // The last steps may have set a transfer or a link's wait going. It ends here, where the links are still
        // served, and a lock that it leaves is found as any other.
        for (float waited = 0; (IsLocked() || IsOnItsWay()) && !HasFailure() && waited <= kLongestLock + 1;
             waited += TheDirector().getFrameInterval()) {
            RunFrames(1);
        }
        LiftFingers();
        int linkLosses = 0;
        for (server::LinkServer* link : Links()) linkLosses += link->DroppedCount();
        std::string modes;
        for (const int mode : m_Tally.modes) modes += fmt::format(" {}", mode);
        std::printf(
            "seed %u: %d steps, %d battles (%d taken there) in modes [%s], %d of %d web transfers and %d packets "
            "lost, %zu screens, %zu popup types\n",
            seed, m_Tally.steps, m_Tally.battles, m_Tally.scriptedBattles, modes.c_str(),
            m_Servers.Web().DroppedCount(), m_Tally.requests, linkLosses, m_Tally.screens.size(),
            m_Tally.popUps.size());
    }

    // The raid's battle server may wake its lobby server, so that one settles last.
    std::array<server::LinkServer*, 4> Links() {
        return {&m_Servers.Chat(), &m_Servers.Field(), &m_Servers.RaidBattle(), &m_Servers.RaidLobby()};
    }

    // Every frame: input that is off while nothing is on its way stays off.
    void BeforeFrame() override {
        // So that each frame finds the same pictures and the same bytes waiting.
        engine::TextureCache::instance().waitForBackground();
        for (server::LinkServer* link : Links()) link->Settle();
        if (m_TraceFramesFrom >= 0 && m_Step >= m_TraceFramesFrom) TraceFrame();
        const float frame = TheDirector().getFrameInterval();
        // The whole tree is walked only now and then.
        constexpr int kFramesBetweenWalks = 30;
        if (++m_Frames % kFramesBetweenWalks == 0)
            m_EatingTouches = WidgetEatingTouches(TheDirector().getRunningScene());
        const bool locked = IsLocked() || !m_EatingTouches.empty();
        m_LockedSeconds = locked && !IsOnItsWay() ? m_LockedSeconds + frame : 0;
        if (m_LockedSeconds > kLongestLock && !m_Reported) {
            m_Reported = true;
            ADD_FAILURE() << "input has been locked for " << kLongestLock << " s with nothing on its way, " << Where();
        }
    }

    // The gate and each popup: v visible, o opening, c closing.
    static void TraceFrame() {
        std::string popUps;
        for (engine::Node* child : g_pNPopUpMgr->getChildren()) {
            const auto* popUp = dynamic_cast<NUiGamePopUpBase*>(child);
            if (!popUp) continue;
            popUps += fmt::format(" {}{}{}{}", static_cast<int>(popUp->GetPopUpType()), popUp->isVisible() ? "v" : "",
                                  NUiGame::IsOpening(popUp) ? "o" : "", NUiGame::IsClosing(popUp) ? "c" : "");
        }
        std::fprintf(stderr, "  frame: gate %d, popups [%s]\n", g_pNStage->IsInputOpen(), popUps.c_str());
    }

    std::string Where() const {
        std::string history;
        for (const std::string& action : m_History) history += "\n    " + action;
        return fmt::format(
            "at step {} of seed {}: {}, indicator {}, gate {}, input {}, eating touches [{}]; the last "
            "steps:{}",
            m_Step, m_Seed, Scene(), g_pNIndicator->GetCount(), g_pNStage->IsInputOpen() ? "open" : "shut",
            TheDirector().getInput().isEnabled() ? "on" : "off", m_EatingTouches, history);
    }

    static std::string Scene() {
        std::string popUps;
        for (const NUiGamePopUpBase* popUp : OpenPopUps()) {
            popUps += fmt::format(" {}", static_cast<int>(popUp->GetPopUpType()));
        }
        std::string script;
        if (g_pNScript->GetIsPlayScript()) {
            const auto* dialogue = g_pNPopUpMgr->GetPopUp<NUiGamePopUpScript>();
            script =
                fmt::format(", tutorial {} state {} kind {}", g_pNScript->GetTutorialID(),
                            static_cast<int>(g_pNScript->GetScriptState()), dialogue ? dialogue->GetBtnType() : -1);
        }
        return fmt::format("scene {}, screen {}, popups [{}]{}", static_cast<int>(g_pNStage->GetSceneType()),
                           screens::InLobby() ? static_cast<int>(CurrentScreen()) : -1, popUps, script);
    }

private:
    int Roll(int low, int high) { return std::uniform_int_distribution(low, high)(m_Dice); }
    float RollSeconds(float low, float high) { return std::uniform_real_distribution(low, high)(m_Dice); }
    bool Chance(int percent) { return Roll(1, 100) <= percent; }

    Vec2 AnyPoint() {
        const engine::Size size = TheDirector().getVisibleSize();
        return {RollSeconds(0, size.width), RollSeconds(0, size.height)};
    }

    // Mostly the buttons of the frontmost popup, which is what a player looks at, and what a tutorial points at.
    NUiPane* AnyButton() {
        std::vector<NUiPane*> buttons;
        const std::vector<NUiGamePopUpBase*> popUps = OpenPopUps();
        if (NUiPane* pointed = PointedAt(popUps); pointed && Chance(60)) return pointed;
        if (!popUps.empty() && Chance(85)) CollectButtons(popUps.back(), buttons);
        if (popUps.empty() && screens::InLobby() && CurrentScreen() == LobbyScreen::Hub && Chance(30)) {
            const int way = kBattleWays[Roll(0, std::size(kBattleWays) - 1)];
            if (NUiPane* button = test::Target(screens::LobbyHub(), way).Find(); button && test::CanBeSeen(*button))
                return button;
        }
        if (buttons.empty()) CollectButtons(TheDirector().getRunningScene(), buttons);
        return buttons.empty() ? nullptr : buttons[Roll(0, static_cast<int>(buttons.size()) - 1)];
    }

    // The frame that a tutorial step draws round its target, when the dialogue is in front; it takes no touch
    // itself but hands it on.
    static NUiPane* PointedAt(const std::vector<NUiGamePopUpBase*>& popUps) {
        const auto* dialogue = popUps.empty() ? nullptr : dynamic_cast<const NUiGamePopUpScript*>(popUps.back());
        NUiButton* frame = dialogue ? dialogue->getUiBtnUi() : nullptr;
        return frame && test::CanBeSeen(*frame) ? frame : nullptr;
    }

    void Act() {
        if (TakeToBattle() || GoFromPreparation()) return;
        engine::InputDispatcher& input = TheDirector().getInput();
        if (input.getEditBox() && Chance(60)) return TypeSomething();
        // Impatient players press back while things still move.
        if (IsMoving() && Chance(30)) {
            m_LastAction = "back on the way";
            return input.releaseKey(engine::KeyCode::Escape);
        }

        const int roll = Roll(1, 100);
        if (roll <= 55) {
            NUiPane* button = AnyButton();
            m_LastAction = button ? fmt::format("tap on button {}", button->getTag()) : "tap";
            TapOn(button ? test::MiddleOf(*button) : AnyPoint());
        } else if (roll <= 65) {
            m_LastAction = "tap anywhere";
            TapOn(AnyPoint());
        } else if (roll <= 77) {
            DragSomething(roll <= 72);
        } else if (roll <= 81) {
            m_LastAction = "long press";
            NUiPane* button = AnyButton();
            Touch(TouchPhase::Began, kFinger, button ? test::MiddleOf(*button) : AnyPoint());
            RunSeconds(RollSeconds(0.5f, 2.5f));
            Touch(TouchPhase::Ended, kFinger, m_Fingers[kFinger]);
        } else if (roll <= 84) {
            m_LastAction = "two fingers";
            Touch(TouchPhase::Began, kFinger, AnyPoint());
            Touch(TouchPhase::Began, kSecondFinger, AnyPoint());
            RunFrames(Roll(0, 2));
            Touch(TouchPhase::Ended, kSecondFinger, m_Fingers[kSecondFinger]);
            Touch(TouchPhase::Ended, kFinger, m_Fingers[kFinger]);
        } else if (roll <= 96) {
            m_LastAction = "back";
            input.releaseKey(engine::KeyCode::Escape);
        } else {
            m_LastAction = "wait";
            RunSeconds(RollSeconds(2, 20));
        }
    }

    void Touch(TouchPhase phase, int finger, Vec2 point) {
        m_Fingers[finger] = point;
        TheDirector().getInput().touch(phase, finger, point);
    }

    void TapOn(Vec2 point) {
        Touch(TouchPhase::Began, kFinger, point);
        RunFrames(Roll(0, 2));
        Touch(TouchPhase::Ended, kFinger, point);
    }

    // Lists mostly, else from anywhere; at speed or resting before the lift.
    void DragSomething(bool onList) {
        const std::vector<NUiPane*> lists =
            onList ? ScrollViewsIn(TheDirector().getRunningScene()) : std::vector<NUiPane*>{};
        const Vec2 from =
            lists.empty() ? AnyPoint() : test::MiddleOf(*lists[Roll(0, static_cast<int>(lists.size()) - 1)]);
        const Vec2 offset(RollSeconds(-500, 500), RollSeconds(-400, 400));
        const int steps = Roll(1, 15);
        const bool fling = Chance(40);
        m_LastAction = fmt::format("{} by ({:.0f}, {:.0f})", fling ? "fling" : "drag", offset.x, offset.y);
        Touch(TouchPhase::Began, kFinger, from);
        for (int step = 1; step <= steps; ++step) {
            Touch(TouchPhase::Moved, kFinger, from + offset * (static_cast<float>(step) / steps));
            RunFrames(1);
        }
        if (!fling) RunFrames(Roll(1, 10));
        Touch(TouchPhase::Ended, kFinger, m_Fingers[kFinger]);
    }

    void TypeSomething() {
        engine::InputDispatcher& input = TheDirector().getInput();
        const std::string text = kTypings[Roll(0, std::size(kTypings) - 1)];
        m_LastAction = "typing \"" + text + "\"";
        for (std::size_t rest = input.getEditBox()->getText().size(); rest > 0; --rest) input.deleteBackward();
        input.insertText(text);
        if (Chance(80)) input.pressReturn();
    }

    // Between inputs: often nothing or a frame, so that inputs meet transitions; otherwise until things have
    // settled, or some seconds, which let battles and countdowns run.
    void Pause() {
        const int roll = Roll(1, 100);
        const bool fighting = g_pNStage->GetSceneType() == eSCENE_TYPE::Battle;
        if (roll <= 15) return;
        if (roll <= 40) return RunFrames(Roll(1, 3));
        if (roll <= 80 && !fighting) return RunUntilIdle();
        RunSeconds(fighting ? RollSeconds(0.5f, 4) : RollSeconds(0.2f, 3));
    }

    // The preparation popup has many buttons, and only one of them leads on.
    bool GoFromPreparation() {
        const std::vector<NUiGamePopUpBase*> popUps = OpenPopUps();
        // A tap may close it.
        const engine::Retained<NUiGamePopUpReady> ready =
            popUps.empty() ? nullptr : dynamic_cast<NUiGamePopUpReady*>(popUps.back());
        if (!ready || !Chance(40)) return false;
        m_LastAction = "to battle";
        for (int hero = Roll(0, 4); hero > 0; --hero) {
            NUiPane* button = ready->GetHeroUiBtn(kParty[Roll(0, kParty.size() - 1)]);
            if (button && test::CanBeSeen(*button)) TapOn(test::MiddleOf(*button));
            RunUntilIdle();
        }
        for (const int tag : {kGoBattleButton, kConfirmButton}) {
            if (NUiPane* go = ready->GetFindTagUi(tag); go && test::CanBeSeen(*go))
                return TapOn(test::MiddleOf(*go)), true;
        }
        return true;
    }

    // A few battles by the server's own road, in case the dice keep away from the world map.
    bool TakeToBattle() {
        if (m_Step - m_LastBattleStep < kStepsBetweenBattles || !screens::InLobby() || !screens::LobbyHub() ||
            CurrentScreen() != LobbyScreen::Hub || !OpenPopUps().empty() || IsLocked() || IsOnItsWay()) {
            return false;
        }
        m_LastBattleStep = m_Step;
        const int city = kCities[Roll(0, std::size(kCities) - 1)];
        m_LastAction = fmt::format("start of city {}", city);
        PrepareBattle(eGAME_MODE::World, kParty);
        g_pNStage->SetMapID(city);
        g_Http->SendGameStartReq(city);
        ++m_Tally.scriptedBattles;
        return true;
    }

    void Count() {
        constexpr std::size_t kHistory = 25;
        std::string requests;
        for (const Id id : TakeRequests()) {
            requests += fmt::format(" {}", static_cast<int>(id));
            ++m_Tally.requests;
        }
        const int dropped = m_Servers.Web().DroppedCount();
        m_History.push_back(fmt::format("{} {} -> {}, indicator {}, gate {}, chat {}, requests [{}]{}", m_Step,
                                        m_LastAction, Scene(), g_pNIndicator->GetCount(), g_pNStage->IsInputOpen(),
                                        g_ChatTcp->IsConnected(), requests,
                                        dropped > std::exchange(m_Dropped, dropped) ? ", one lost" : ""));
        if (m_Trace) std::fprintf(stderr, "%s\n", m_History.back().c_str());
        if (m_History.size() > kHistory) m_History.pop_front();
        ++m_Tally.steps;
        const bool fighting = g_pNStage->GetSceneType() == eSCENE_TYPE::Battle && !TheDirector().isSwitchingScene();
        if (fighting && !m_WasFighting) {
            ++m_Tally.battles;
            m_Tally.modes.insert(static_cast<int>(g_pNStage->GetGameMode()));
            m_LastBattleStep = m_Step;
        }
        m_WasFighting = fighting;
        if (screens::InLobby()) m_Tally.screens.insert(static_cast<int>(CurrentScreen()));
        for (const NUiGamePopUpBase* popUp : OpenPopUps())
            m_Tally.popUps.insert(static_cast<int>(popUp->GetPopUpType()));
    }

    // So that the harness's own taps at the end find no finger down.
    void LiftFingers() {
        for (const auto& [finger, point] : m_Fingers)
            TheDirector().getInput().touch(TouchPhase::Cancelled, finger, point);
    }

    std::uint32_t m_Seed = 0;
    std::mt19937 m_Dice;
    int m_Step = 0;
    int m_LastBattleStep = 0;
    bool m_WasFighting = false;
    std::string m_LastAction = "none";
    std::map<int, Vec2> m_Fingers;
    std::deque<std::string> m_History;
    int m_Dropped = 0;
    // Every step as it goes, and every frame from that step on.
    const bool m_Trace = std::getenv("ARPG_MONKEY_TRACE");
    const int m_TraceFramesFrom =
        std::getenv("ARPG_MONKEY_TRACE_FRAMES_FROM") ? std::atoi(std::getenv("ARPG_MONKEY_TRACE_FRAMES_FROM")) : -1;
    float m_LockedSeconds = 0;
    int m_Frames = 0;
    std::string m_EatingTouches;
    bool m_Reported = false;
    Tally m_Tally;
};

constexpr int kSteps = 5000;

TEST_F(Monkey, FirstStretch) {
    Play(1001, kSteps);
}

TEST_F(Monkey, SecondStretchAsANewPlayer) {
    Play(2002, kSteps, kDesignSize, Preset::New);
}

TEST_F(Monkey, ThirdStretchOnATablet) {
    Play(3003, kSteps, test::kTabletScreen);
}

TEST_F(Monkey, FourthStretchOnAWideScreen) {
    Play(4004, kSteps, test::kWideScreen);
}

TEST_F(Monkey, DISABLED_FromTheEnvironment) {
    const char* seed = std::getenv("ARPG_MONKEY_SEED");
    const char* steps = std::getenv("ARPG_MONKEY_STEPS");
    const char* screen = std::getenv("ARPG_MONKEY_SCREEN");
    const char* preset = std::getenv("ARPG_MONKEY_PRESET");
    ASSERT_TRUE(seed) << "set ARPG_MONKEY_SEED";
    engine::Size size = kDesignSize;
    if (screen) std::sscanf(screen, "%fx%f", &size.width, &size.height);
    Play(static_cast<std::uint32_t>(std::atoi(seed)), steps ? std::atoi(steps) : kSteps, size,
         preset && std::string_view(preset) == "new" ? Preset::New : Preset::Veteran);
}

}  // namespace
