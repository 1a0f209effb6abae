// The whole game from its launch, played by touch.
//
//     LogIn(Preset::Veteran);
//     OpenFromHub(LobbyScreen::Mail);
//     Tap(kReceiveAllButton);
#pragma once

#include <optional>
#include <vector>

#include "core/enums/eLOBBY_UI_TYPE.h"
#include "core/enums/eSCENE_TYPE.h"
#include "state/records/ChatRecords.h"
#include "tests/support/GameTest.h"

namespace test {

class Scenario : public GameTest {
protected:
    using LobbyScreen = eLOBBY_UI_TYPE;

    // A fresh install, in English.
    Scenario();

    // Launches the game and plays through the title until the hub has appeared; a new player's first tutorial then
    // begins. The prologue counts as seen, and the requests so far are forgotten.
    // Without a screen, at the shape that `UseShape` gave, the design size by default.
    void LogIn(Preset preset = Preset::Veteran, std::optional<engine::Size> screen = {});
    void UseShape(engine::Size screen) { m_Shape = screen; }
    // Through the title again, to fetch what `WithAccount` has changed.
    void LogInAgain();
    // Gives the server's next account that preset.
    void SetPreset(Preset preset);
    void EnterNickName(std::string_view nickName, Caller caller = Caller::current());

    // Taps the screen's button or building, after scrolling the town to it. Fails the test unless the screen opens.
    void OpenFromHub(LobbyScreen screen, Caller caller = Caller::current());
    // The same tap by the button's tag, whatever comes of it.
    void TapOnHub(int tag, const Caller& caller = Caller::current());
    static LobbyScreen CurrentScreen();

    // Until that scene has faded in.
    bool RunUntilScene(eSCENE_TYPE scene, Caller caller = Caller::current());

    // One finger on `button` while a second leaves the screen by `away`; the question that the button asked stays over
    // the hub and is answered by a tap on `answer`, and `seconds` more pass. False when the screen did not go or the
    // question is not there.
    bool AnswerOverTheHubAsTheScreenGoes(const Target& button, const Target& away, ePOPUP_TYPE question,
                                         const Target& answer, float seconds, Caller caller = Caller::current());
    // Nothing holds the touches: the busy indicator is down and the input is on.
    static bool TouchesAreFree();
    // The types of the chat lines so far. A line of its own is sent and waited for: the server answers in order, so
    // every line sent before it has come in by then.
    std::vector<ChatType> ChatLinesSoFar();

private:
    void PassTitle();

    engine::Size m_Shape = kDesignSize;
};

}  // namespace test
