/*
 * Lets a test play the game as a user would: it opens the game or a bare scene, finds widgets,
 * touches them and reads what they show. Time moves only through RunOneFrame, which advances the
 * clock and the director together. Most gestures end in RunUntilIdle, so the next step meets a
 * game that has come to rest. A widget that is missing or hidden is reported at the line of the
 * test that asked for it, and the test goes on. One main finger's position is shared by press,
 * move and release, which must come in that order.
 */
#include "tests/support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "engine/input/EditBox.h"
#include "engine/io/HttpClient.h"
#include "engine/window/Window.h"
#include "state/Screens.h"
#include "tests/support/Paths.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

using engine::TouchPhase;
using engine::Vec2;

namespace test {
namespace {

constexpr int kFingerId = 0;
constexpr int kSecondFingerId = 1;
// Above the scroll view's threshold, and fast enough that a button gives the touch up to the view.
constexpr float kDragStep = 20;

// A scroll view spends the first step of a drag on noticing it.
Vec2 FirstStep(Vec2 offset) {
    // The direction of the drag, at the length of one step.
    return offset.normalized() * kDragStep;
}

engine::Director& TheDirector() {
    return engine::Director::instance();
}

void FailAt(const Caller& caller, const std::string& message) {
    ADD_FAILURE_AT(caller.file_name(), caller.line()) << message;
}

// Stands in for a real screen's back key: releasing Escape closes the dialog in front.
class BareLayer : public engine::Layer {
public:
    BareLayer() { setKeyboardEnabled(true); }

    void onKeyReleased(engine::KeyCode key) override {
        if (key == engine::KeyCode::Escape) g_pNPopUpMgr->CloseFrontPopUp();
    }
};

}  // namespace

GameTest::~GameTest() {
    // A test that never ran a scene has no frames to run and no input to check. After any other,
    // running actions are finished first, so that only a lock that stays shut counts as a failure.
    if (!TheDirector().getRunningScene()) return;
    RunUntilIdle();
    EXPECT_TRUE(g_pNStage->IsInputOpen()) << "the input gate is still shut";
    EXPECT_TRUE(IsInputEnabled()) << "input is still switched off";
}

void GameTest::Launch(engine::Size screen) {
    TheDirector().setView(engine::Make<engine::View>(screen));
    g_pNStage->SetSceneType(eSCENE_TYPE::Title);
    // A failed ASSERT leaves only this function. The test itself carries on after Launch returns.
    ASSERT_TRUE(m_Application.didFinishLaunching());
    RunOneFrame();
}

void GameTest::OpenBareScene(engine::Size screen) {
    TheDirector().setView(engine::Make<engine::View>(screen));
    NApplication::SetUpDisplay();
    g_pNIndicator->Init();

    const auto scene = engine::Make<engine::Scene>();
    // The layer is kept because Present attaches screens to it, so this function has to run before
    // any screen is shown.
    m_BareLayer = engine::Make<BareLayer>();
    scene->addChild(m_BareLayer);
    scene->addChild(g_pNPopUpMgr);
    TheDirector().runWithScene(scene);
    RunOneFrame();
    g_pNPopUpMgr->Init();
}

NUiGame* GameTest::ShowLayout(const std::string& fileName) {
    NUiGame* screen = ShowScreen<NUiGame>();
    EXPECT_TRUE(screen->Load(fileName));
    return screen;
}

void GameTest::Present(NUiGame& screen) {
    EXPECT_TRUE(screen.Init(m_BareLayer)) << "the screen was not built; is the bare scene open?";
    // Hidden first, so that SetUiVisible has a real change to make and the screen appears as it
    // does in play.
    screen.setVisible(false);
    screen.SetUiVisible(true, m_BareLayer);
    RunUntilIdle();
}

void GameTest::RunOneFrame() {
    BeforeFrame();
    // Transfers run in real time, game frames do not. Waiting here keeps the machine's speed from
    // deciding which frame sees a reply.
    engine::HttpClient::instance().waitForTransfers();
    AdvanceClock(std::chrono::duration<float>(TheDirector().getFrameInterval()));
    TheDirector().runFrame();
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunOneFrame();
}

// Rounds to the nearest whole frame: at 1/30 s per frame, 0.3 s make 9 frames. Comparing with half
// an interval rather than 0 keeps a rounding remainder from adding another.
void GameTest::RunSeconds(float seconds) {
    // The frame interval may change on the way.
    for (; seconds > TheDirector().getFrameInterval() / 2; RunOneFrame()) seconds -= TheDirector().getFrameInterval();
}

bool GameTest::RunUntil(const Condition& condition, float seconds, Caller caller) {
    // The condition is checked before each frame, so one that already holds costs no frame.
    for (float waited = 0; !condition(); RunOneFrame()) {
        if (waited > seconds) {
            FailAt(caller, fmt::format("still waiting after {} s of game time", seconds));
            return false;
        }
        waited += TheDirector().getFrameInterval();
    }
    return true;
}

bool GameTest::IsIdle() {
    const auto isMoving = [](const engine::Node* popUp) {
        return NUiGame::IsOpening(popUp) || NUiGame::IsClosing(popUp);
    };
    // A screen that appears at once opens the input gate while the hub's top bar is still on its way.
    constexpr int kHubTopPanel = 226;
    // Away from the hub there is no top bar to wait for, and the pointer is null.
    if (const NUiGameLobby* hub = screens::LobbyHub(); hub && isMoving(hub->GetFindTagUi(kHubTopPanel))) return false;
    return engine::HttpClient::instance().pendingCount() == 0 && !TheDirector().isSwitchingScene() &&
           IsInputEnabled() && g_pNStage->IsInputOpen() && std::ranges::none_of(g_pNPopUpMgr->getChildren(), isMoving);
}

void GameTest::RunUntilIdle() {
    // The end of one animation often starts the next, or removes a popup, a frame later.
    constexpr int kQuietFrames = 2;
    int quiet = 0;
    for (float waited = 0; quiet < kQuietFrames && waited < kPatience; waited += TheDirector().getFrameInterval()) {
        RunOneFrame();
        // A single busy frame starts the count again. If kPatience runs out first, the function
        // returns without a failure, so callers must not take idleness for granted.
        quiet = IsIdle() ? quiet + 1 : 0;
    }
}

NUiPane* GameTest::Require(const Target& target, const Caller& caller) {
    NUiPane* widget = target.Find();
    if (!widget) FailAt(caller, "there is no " + target.Describe());
    return widget;
}

// Gives a widget only if it can be seen. Missing and hidden are reported with different messages,
// and both return null, so callers need just one check.
NUiPane* GameTest::RequireShown(const Target& target, const Caller& caller) {
    NUiPane* widget = Require(target, caller);
    if (!widget || CanBeSeen(*widget)) return widget;
    FailAt(caller, target.Describe() + " is not shown");
    return nullptr;
}

void GameTest::PressAt(Vec2 point) {
    m_Finger = point;
    TheDirector().getInput().touch(TouchPhase::Began, kFingerId, m_Finger);
}

void GameTest::Press(const Target& target, Caller caller) {
    if (const NUiPane* widget = RequireShown(target, caller)) PressAt(MiddleOf(*widget));
}

void GameTest::MoveBy(Vec2 offset) {
    m_Finger += offset;
    TheDirector().getInput().touch(TouchPhase::Moved, kFingerId, m_Finger);
}

void GameTest::Release() {
    TheDirector().getInput().touch(TouchPhase::Ended, kFingerId, m_Finger);
}

void GameTest::TapWithSecondFinger(const Target& target, Caller caller) {
    const NUiPane* widget = RequireShown(target, caller);
    if (!widget) return;
    const Vec2 point = MiddleOf(*widget);
    // The second finger uses its own ID and leaves m_Finger alone, so a press of the first finger
    // stays down meanwhile. No frame runs between its two touches.
    TheDirector().getInput().touch(TouchPhase::Began, kSecondFingerId, point);
    TheDirector().getInput().touch(TouchPhase::Ended, kSecondFingerId, point);
}

void GameTest::TapAsASecondFingerTaps(const Target& target, const Target& away, Caller caller) {
    Press(target, caller);
    TapWithSecondFinger(away, caller);
    Release();
    RunUntilIdle();
}

void GameTest::TapAt(Vec2 point) {
    PressAt(point);
    // The frame lets the game see the finger down before it is lifted.
    RunOneFrame();
    Release();
    RunUntilIdle();
}

bool GameTest::TryTap(const Target& target, Caller caller) {
    // Retained keeps the widget alive for the read below, even if the touch makes the game remove
    // it.
    const engine::Retained<NUiPane> widget = RequireShown(target, caller);
    if (!widget) return false;
    PressAt(MiddleOf(*widget));
    // Read while the finger is down. After the release a button that took the touch would look
    // like one that never did.
    const bool pressed = widget->isHighlighted();
    RunOneFrame();
    Release();
    RunUntilIdle();
    return pressed;
}

// The types of the dialogs in front, from the back, as "28 17".
std::string GameTest::DialogsInFront() {
    std::string types;
    for (const auto& child : g_pNPopUpMgr->getChildren()) {
        if (const auto* dialog = dynamic_cast<const NUiGamePopUpBase*>(child.get())) {
            types += fmt::format("{}{}", types.empty() ? "" : " ", static_cast<int>(dialog->GetPopUpType()));
        }
    }
    return types;
}

// Any dialog lies over a screen's widget; over a dialog's, one that came after its own.
bool GameTest::IsBehindADialog(const NUiPane& widget) {
    const auto& dialogs = g_pNPopUpMgr->getChildren();
    const auto holdsTheWidget = [&](const auto& dialog) {
        // Climbs from the widget itself to the root, so a widget at any depth is matched to its
        // dialog.
        for (const engine::Node* up = &widget; up; up = up->getParent()) {
            if (up == dialog.get()) return true;
        }
        return false;
    };
    const auto own = std::ranges::find_if(dialogs, holdsTheWidget);
    // With dialogs A and B in this order, a widget in A is behind B, and one in B is behind
    // nothing. A widget in neither is behind both.
    return own == dialogs.end() ? !dialogs.empty() : std::next(own) != dialogs.end();
}

void GameTest::Tap(const Target& target, Caller caller) {
    const NUiPane* widget = RequireShown(target, caller);
    if (!widget) return;
    // Only an enabled button that accepts touches must light up. Other widgets may be tapped
    // without a visible reaction.
    const bool mustReact =
        widget->GetWidgetType() == eUI_WIDGET_TYPE::Button && widget->isEnabled() && widget->isTouchEnabled();
    // Description, lock and dialogs are all taken before the tap, which may close the dialog or
    // remove the widget and so hide the cause.
    const std::string description = target.Describe();
    // As the finger comes down: a dialog in front takes the touch, as it should; a closed gate or a busy indicator
    // takes it from everything.
    const bool locked = !IsInputEnabled() || !g_pNStage->IsInputOpen() || g_pNIndicator->GetCount() > 0;
    const bool behindADialog = IsBehindADialog(*widget);
    const std::string covering = DialogsInFront();
    // TryTap stands first because it has to run for every widget, also for one that need not
    // react.
    if (!TryTap(target, caller) && mustReact) {
        FailAt(caller, description + (locked          ? " takes no touch: input is locked"
                                      : behindADialog ? " is covered by a dialog (of types " + covering + ")"
                                                      : " is covered, with no dialog in front"));
    }
}

void GameTest::LongPress(const Target& target, float seconds, Caller caller) {
    Press(target, caller);
    RunSeconds(seconds);
    Release();
    RunUntilIdle();
}

bool GameTest::Slide(const Target& target, Vec2 offset, const Caller& caller) {
    const NUiPane* widget = RequireShown(target, caller);
    // Starts one first step short of the middle, so the finger reaches the middle just when the
    // view notices the drag, and the whole offset is then left for scrolling.
    if (widget) SlideFrom(MiddleOf(*widget) - FirstStep(offset), offset);
    return widget != nullptr;
}

void GameTest::SlideFrom(Vec2 point, Vec2 offset) {
    PressAt(point);
    MoveBy(FirstStep(offset));
    // Rounding up keeps each step within kDragStep: an offset of length 50 takes 3 steps of about
    // 16.7.
    const int steps = static_cast<int>(std::ceil(offset.length() / kDragStep));
    for (int step = 0; step < steps; ++step) {
        RunOneFrame();
        MoveBy(offset / steps);
    }
}

void GameTest::Drag(const Target& target, Vec2 offset, Caller caller) {
    if (Slide(target, offset, caller)) LiftAtRest();
}

void GameTest::DragFrom(Vec2 point, Vec2 offset) {
    SlideFrom(point, offset);
    LiftAtRest();
}

void GameTest::LiftAtRest() {
    // A last move over no distance tells the view that the finger has stopped, so the release does
    // not send the content gliding. Fling leaves this out.
    MoveBy({});
    Release();
    // Long enough to spring back from beyond an end.
    constexpr float kRestSeconds = 0.3f;
    RunSeconds(kRestSeconds);
    RunUntilIdle();
}

void GameTest::Fling(const Target& target, Vec2 offset, Caller caller) {
    // Returns without running a frame, so the test can watch the glide itself.
    if (Slide(target, offset, caller)) Release();
}

void GameTest::Type(std::string_view text, Caller caller) {
    TypeUnconfirmed(text, caller);
    // Asked again because without a text box the call above has already reported the failure, and
    // there is nothing to confirm.
    if (TheDirector().getInput().getEditBox()) TheDirector().getInput().pressReturn();
    RunUntilIdle();
}

void GameTest::TypeUnconfirmed(std::string_view text, Caller caller) {
    engine::InputDispatcher& input = TheDirector().getInput();
    if (!input.getEditBox()) return FailAt(caller, "no text box has the keyboard");
    // Counts bytes, which are never fewer than the characters, so the old text is gone before the
    // new one goes in.
    for (std::size_t rest = input.getEditBox()->getText().size(); rest > 0; --rest) input.deleteBackward();
    input.insertText(text);
}

void GameTest::Back() {
    // Only the release is sent, which is the event that BareLayer answers.
    TheDirector().getInput().releaseKey(engine::KeyCode::Escape);
    RunUntilIdle();
}

bool GameTest::IsShown(const Target& target, Caller caller) {
    // A hidden widget is a plain false, but one that does not exist fails the test, so a wrong
    // target cannot pass as hidden.
    const NUiPane* widget = Require(target, caller);
    return widget && CanBeSeen(*widget);
}

std::string GameTest::TextOf(const Target& target, Caller caller) {
    const NUiPane* widget = RequireShown(target, caller);
    const auto* text = dynamic_cast<const NUiText*>(widget);
    if (widget && !text) FailAt(caller, target.Describe() + " is no text");
    // Strips colour marks, so "{color;255;80;80;Axe is now +6}" compares as "Axe is now +6". Text
    // outside the marks stays.
    static const std::regex markup(R"(\{color;\d+;\d+;\d+;([^}]*)\})");
    return text ? std::regex_replace(text->GetText(), markup, "$1") : "";
}

std::vector<std::string> GameTest::TextsInRows(int tag, Caller caller) {
    std::vector<std::string> texts;
    if (const NUiPane* first = Require(tag, caller)) {
        for (NUiPane* copy : ShownCopiesOf(*first)) texts.push_back(TextOf(copy, caller));
    }
    return texts;
}

bool GameTest::IsPopUpShown(ePOPUP_TYPE type) {
    return g_pNPopUpMgr->IsShowPopUp(type);
}

engine::Image GameTest::Screenshot(const std::string& name) {
    // Most tests never draw, so the window is opened only now.
    if (!dynamic_cast<engine::Window*>(TheDirector().getView())) {
        // The window takes over the size of the view it replaces, and later screenshots use it
        // again.
        TheDirector().setView(engine::Make<engine::Window>("test", TheDirector().getFrameSize()));
        // With drawing off, running frames stays cheap; only the explicit drawFrame below paints.
        TheDirector().setDrawingEnabled(false);
    }
    engine::Image picture;
    // The callback writes to a local by reference, so the frame has to be drawn before this
    // function returns.
    static_cast<engine::Window*>(TheDirector().getView())->captureNextFrame([&](const engine::Image& frame) {
        picture = frame;
    });
    TheDirector().drawFrame();

    const std::filesystem::path folder = BuildDir() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.savePng(folder / (name + ".png")));
    return picture;
}

}  // namespace test
