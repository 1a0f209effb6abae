// A real window on a real, if virtual, X server, driven from outside as a person would.
#include "engine/window/Window.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/input/EditBox.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// While it lives, windows open on it.
class XServer {
public:
    // Starts the server as a child process that reports its display number through a pipe, and
    // returns once that number has come.
    XServer() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("cannot create a pipe");
        const std::string reportTo = std::to_string(ends[1]);
        m_process = fork();
        if (m_process == 0) {
            // Has the server stopped if the test process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "640x480x24", "-noreset", nullptr);
            // Reached only when the server could not be started. It skips the exit handlers that
            // belong to the parent.
            _exit(EXIT_FAILURE);
        }
        // With the parent's copy open, the read below would never see the end of the pipe if the
        // server died without a word.
        close(ends[1]);

        // It picks a free display, and writes the number once it is ready.
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(ends[0]);
        if (display == ":") throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~XServer() {
        // Later windows in this process go back to drawing without a display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        kill(m_process, SIGTERM);
        // Waits until the server has gone, so no dead child process is left behind.
        waitpid(m_process, nullptr, 0);
    }

private:
    pid_t m_process = 0;
};

class Listener : public ColorLayer, public Application {
public:
    Listener() : ColorLayer(kRed) {
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }

    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { heard.push_back("background"); }
    void willEnterForeground() override { heard.push_back("foreground"); }
    // Tells Escape from the rest, so a typed key that reaches the listener by mistake shows up as
    // "other key".
    void onKeyReleased(KeyCode key) override { heard.push_back(key == KeyCode::Escape ? "back" : "other key"); }
    void onTouchesBegan(TouchEvent& event) override { note("down", event); }
    void onTouchesMoved(TouchEvent& event) override { note("move", event); }
    void onTouchesEnded(TouchEvent& event) override { note("up", event); }

    std::vector<std::string> heard;

private:
    void note(std::string_view phase, const TouchEvent& event) {
        const Vec2 at = event.getTouches().front()->getLocation();
        heard.push_back(fmt::format("{} {},{}", phase, at.x, at.y));
    }
};

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        m_director.setView(Make<Window>("real-window", Size(200, 100)));
        // Twice the window's size, so one pixel is 2 world units.
        m_director.setDesignResolution({400, 200}, FitPolicy::FixedHeight);
        const auto scene = Make<Scene>();
        m_listener = Make<Listener>();
        scene->addChild(m_listener);
        m_director.runWithScene(scene);
        m_director.runFrame();
    }
    // Runs before the members are destroyed, so the director shuts down while the server is still
    // there.
    ~RealWindow() override { m_director.shutDown(); }

    // Runs xdotool commands, in which %1 is the window, and then frames until their effect has arrived.
    void Send(const std::string& commands, const std::function<bool()>& arrived) {
        ASSERT_EQ(std::system(("xdotool search --name real-window " + commands).c_str()), 0);
        // Events come through another process at a time of their own, so frames run until the
        // effect shows. Past the deadline the loop just ends, and the caller's expectation reports
        // what is lacking.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!arrived() && std::chrono::steady_clock::now() < deadline) m_director.runFrame();
    }
    // The count covers the whole test, since the list is never emptied between calls.
    void SendUntilHeard(const std::string& commands, std::size_t count) {
        Send(commands, [&] { return m_listener->heard.size() >= count; });
    }

    // The first member, so the server is up before the constructor's body opens a window on it.
    XServer m_server;
    Director& m_director = Director::instance();
    Retained<Listener> m_listener;
};

TEST_F(RealWindow, TheLeftButtonIsAFingerInWorldUnits) {
    // The click of button 3 comes first and must leave no entry. Then x is 50 * 2 = 100, and y,
    // counted from the bottom, is (100 - 20) * 2 = 160.
    SendUntilHeard("mousemove -w %1 5 5 click 3 mousemove -w %1 50 20 mousedown 1", 1);
    SendUntilHeard("mousemove -w %1 70 60 mouseup 1", 3);

    EXPECT_THAT(m_listener->heard, ElementsAre("down 100,160", "move 140,80", "up 140,80"));
}

TEST_F(RealWindow, KeysTypeIntoAnEditBoxAndEscapeGoesBack) {
    const auto box = Make<EditBox>();
    box->showKeyboard();

    // BackSpace takes the x away again, and Return ends the editing that the wait looks for.
    Send("windowfocus --sync %1 key --window 0 h e x BackSpace r o Return", [&] { return !box->isEditing(); });
    SendUntilHeard("key --window 0 Escape", 1);

    EXPECT_EQ(box->getText(), "hero");
    // One entry in all: the keys typed into the box have not reached the listener, while Escape
    // does once editing is over.
    EXPECT_THAT(m_listener->heard, ElementsAre("back"));
}

TEST_F(RealWindow, AMinimisedWindowIsInTheBackground) {
    // Each step waits for its own entry, so the window is not mapped again before the first change
    // was noticed.
    SendUntilHeard("windowunmap --sync %1", 1);
    SendUntilHeard("windowmap --sync %1", 2);

    EXPECT_THAT(m_listener->heard, ElementsAre("background", "foreground"));
}

}  // namespace
}  // namespace engine
