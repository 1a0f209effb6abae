#include "tests/support/Scenario.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "engine/io/HttpClient.h"
#include "state/NChatInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"

namespace test {
namespace {

using Screen = eLOBBY_UI_TYPE;

enum TitleTag { kNickField = 17, kNickCreateButton = 20 };

// Marks a button that opens its screen directly, so no widget with this tag can serve as a choice.
constexpr int kNoChoice = 0;

struct HubButton {
    Screen screen;
    int tag;
    // In the popup that the button opens.
    int choice = kNoChoice;
};

// A screen is found by its first entry here. Arena and DayPvP share hub button 79 and differ in
// the choice made in its popup, 17 or 34.
constexpr HubButton kHubButtons[] = {
    {Screen::Guild, 23},      {Screen::EventShop, 37},     {Screen::HellGate, 51},    {Screen::Cave, 65},
    {Screen::Arena, 79, 17},  {Screen::DayPvP, 79, 34},    {Screen::WorldMap, 93},    {Screen::GuildBattle, 107},
    {Screen::Colloseum, 121}, {Screen::SingleMode, 135},   {Screen::Raid, 149},       {Screen::WeekBattle, 163},
    {Screen::Friend, 182},    {Screen::Inven, 186},        {Screen::Shop, 190},       {Screen::Gotcha, 193},
    {Screen::Mission, 198},   {Screen::Book, 202},         {Screen::Attendance, 221}, {Screen::VipLevel, 241},
    {Screen::Mail, 282},      {Screen::TreasureHunt, 314},
};

// The title takes one frame for each request, and nothing in it is worth watching.
constexpr float kTitleFrameSeconds = 0.5f;
// At half a second each, 200 frames give the title 100 seconds of game time.
constexpr int kMaxTitleFrames = 200;

// The farthest a building may lie from the middle before the town is dragged, and also the longest
// single drag.
constexpr float kMaxTownDrag = 300;
constexpr int kMaxTownDrags = 10;

bool HasFadedIn(eSCENE_TYPE scene) {
    return g_pNStage->GetSceneType() == scene && !engine::Director::instance().isSwitchingScene();
}

bool IsAskedForNickName() {
    // The scene is checked before the tag, because tags repeat between screens: 17 is also a
    // choice behind the hub's arena button.
    const NUiPane* field = g_pNStage->GetSceneType() == eSCENE_TYPE::Title ? Target(kNickField).Find() : nullptr;
    return field && CanBeSeen(*field);
}

}  // namespace

Scenario::Scenario() {
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, false);
    g_pNGameConfig->SaveConfig();
}

void Scenario::SetPreset(Preset preset) {
    m_Servers.WithRealm([&](server::Realm& realm) { realm.preset = preset; });
}

void Scenario::LogIn(Preset preset, std::optional<engine::Size> screen) {
    // The preset must be in place before the launch, since the title already sends requests to the
    // realm.
    SetPreset(preset);
    g_pNGameConfig->SetSeeOpening(true);
    Launch(screen.value_or(m_Shape));
    PassTitle();
}

void Scenario::LogInAgain() {
    // A test may launch only once, so a further log-in goes back to the title of the running
    // application.
    g_pNStage->GoTitleScene();
    PassTitle();
}

void Scenario::PassTitle() {
    // A server that answers at the edges may send the account's name empty at each log-in, and the name that was
    // chosen before is taken: the next one is numbered.
    int nickNames = 0;
    for (int frame = 0; !HasFadedIn(eSCENE_TYPE::Lobby); ++frame) {
        // The assertion leaves this function only; the calling test goes on, marked as failed.
        ASSERT_LT(frame, kMaxTitleFrames) << "the title did not lead to the lobby";
        if (IsAskedForNickName() && IsInputEnabled()) {
            // The first name is "Newcomer", the second "Newcomer2", the third "Newcomer3".
            EnterNickName(nickNames++ == 0 ? std::string("Newcomer") : fmt::format("Newcomer{}", nickNames));
        } else {
            BeforeFrame();
            // Real time spent on the network is waited out here, so that a slow reply does not use
            // up the frames of the limit.
            engine::HttpClient::instance().waitForTransfers();
            RunFrame(kTitleFrameSeconds);
        }
    }
    RunUntilIdle();
    TakeRequests();
}

void Scenario::EnterNickName(std::string_view nickName, Caller caller) {
    Tap(kNickField, caller);
    Type(nickName, caller);
    Tap(kNickCreateButton, caller);
}

void Scenario::OpenFromHub(LobbyScreen screen, Caller caller) {
    const HubButton* button = FindBy(kHubButtons, &HubButton::screen, screen);
    ASSERT_TRUE(button && screens::LobbyHub()) << "the hub does not lead there";
    TapOnHub(button->tag, caller);
    if (button->choice != kNoChoice) Tap(button->choice, caller);
    RunUntil([&] { return CurrentScreen() == screen; }, kPatience, caller);
    RunUntilIdle();
}

// Brings the button within kMaxTownDrag of the middle and taps it. On a screen 1400 wide the
// middle is 700: a button at 1500 is dragged to 1200 and then to 900, where it is near enough. A
// button without a scroll view around it is tapped where it is.
void Scenario::TapOnHub(int tag, const Caller& caller) {
    NUiPane* button = WidgetOf({screens::LobbyHub(), tag}, caller);
    if (!button) return;
    NUiPane* town = button->GetIsScrollViewParne();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const float middle = visible.center().x;
    // Near the edges the hub's own buttons lie over the town. A building under the finger keeps the drag, as it
    // would from a player: for a building out of sight the finger also tries the sky, the road between the rows and
    // the ground below them, in the middle and to either side, until one start is free of buildings.
    const engine::Vec2 elsewhere[] = {{middle, visible.height * 0.7f},        {middle, visible.height * 0.3f},
                                      {middle, visible.height * 0.5f},        {middle, visible.height * 0.85f},
                                      {middle * 0.5f, visible.height * 0.5f}, {middle * 1.5f, visible.height * 0.5f}};
    for (int drag = 0; town && drag < kMaxTownDrags; ++drag) {
        const float before = MiddleOf(*button).x;
        if (std::abs(middle - before) <= kMaxTownDrag) break;
        const engine::Vec2 offset{std::clamp(middle - before, -kMaxTownDrag, kMaxTownDrag), 0};
        // Noted before the drag, which may bring the button into sight. A button that was visible
        // gets only the drag from the town's middle.
        const bool outOfSight = !CanBeSeen(*button);
        const auto moved = [&] { return std::abs(MiddleOf(*button).x - before) >= 1; };
        Drag(town, offset, caller);
        for (const engine::Vec2 start : elsewhere) {
            if (!outOfSight || moved()) break;
            DragFrom(start, offset);
        }
        // Not even a drag from the other starts moved the town, so more of them would not either;
        // the tap below then decides whether the button can be reached.
        if (!moved()) break;
    }
    Tap(button, caller);
}

bool Scenario::AnswerOverTheHubAsTheScreenGoes(const Target& button, const Target& away, ePOPUP_TYPE question,
                                               const Target& answer, float seconds, Caller caller) {
    TapAsASecondFingerTaps(button, away, caller);
    // False tells the caller that the question did not come up over the hub, and nothing has been
    // answered then.
    if (CurrentScreen() != LobbyScreen::Hub || !IsPopUpShown(question)) return false;
    Tap(answer, caller);
    RunUntilIdle();
    RunSeconds(seconds);
    return true;
}

bool Scenario::TouchesAreFree() {
    return g_pNIndicator->GetCount() == 0 && IsInputEnabled();
}

// Sends a marker line and collects the types of all lines before it. The index moves on only when
// a line is there; otherwise a frame runs and the same index is tried again. A test that has
// already failed ends the loop early.
std::vector<ChatType> Scenario::ChatLinesSoFar() {
    constexpr const char* kMarker = "so far";
    g_pNChatInfo->SendChatMsg(kMarker, ChatType::Normal);
    std::vector<ChatType> types;
    for (int index = 0; !HasFailure(); RunFrames(1)) {
        const stChatInfo* line = g_pNChatInfo->GetChannelChat(index);
        if (!line) continue;
        if (line->strMsg == kMarker) break;
        types.push_back(line->eType);
        ++index;
    }
    return types;
}

eLOBBY_UI_TYPE Scenario::CurrentScreen() {
    return screens::Switchboard().GetCurUiType();
}

bool Scenario::RunUntilScene(eSCENE_TYPE scene, Caller caller) {
    return RunUntil([scene] { return HasFadedIn(scene); }, kPatience, caller);
}

}  // namespace test
