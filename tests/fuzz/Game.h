// What the rows of the fuzzing table share: the device that SetUpGame builds, and the way in for an input.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/enums/eGAME_MODE.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/toolkit/NUiGame.h"

namespace fuzz {

// The folder that the game searches first, where patched resources go. Inputs are put there as files.
const std::filesystem::path& ResourceFolder();
// Writes the input as a file of that name there, and returns the name.
std::string PutFile(const std::string& name, Input input);
// Every file of the packed sample content whose name ends in `extension`.
std::vector<Bytes> SampleFiles(std::string_view extension);
Bytes ToBytes(std::string_view text);

// The scene that the rows build on, with the popup manager in it.
engine::Node& Scene();
void RunFrames(int count);
// Takes down what an input left: popups, a web page, and calls from other threads.
void Tidy();
// For the rows of files that make textures, which would pile up.
void ForgetUnusedTextures();

// While a screen's opening or close (0.35 s) runs, in a few long frames: each frame of a shown game is drawn.
template <class Moving>
void RunFramesWhile(Moving moving) {
    constexpr float kLongFrame = 0.125f;
    constexpr int kFramesAtMost = 8;
    for (int frame = 0; frame < kFramesAtMost && moving(); ++frame) engine::Director::instance().runFrame(kLongFrame);
}

// A lobby screen as the switchboard builds and shows it, until `look` is done with it; then hidden and taken down.
template <class Screen, class Look>
void ShowScreen(Look look) {
    constexpr int kFramesShown = 4;
    const auto screen = engine::Make<Screen>();
    if (!screen->Init(&Scene())) return;
    // Built hidden, so that showing it attaches it and plays its opening, which stops a close begun while it was
    // built; shown as it stood, that close would take it off the scene and stop its actions.
    screen->setVisible(false);
    screen->SetUiVisible(true, &Scene());
    if (NUiGame::IsClosing(screen)) screen->PlayUiOpenAni();
    RunFramesWhile([&] { return NUiGame::IsOpening(screen); });
    RunFrames(kFramesShown);
    look(*screen);
    screen->SetUiVisible(false, &Scene());
    // Its close opens the input gate again as it ends.
    RunFramesWhile([&] { return screen->getParent() != nullptr; });
    screen->removeFromParent();
    Tidy();
}

// A battle of that mode, on a plain field with the main player and three others, who have these user ids.
inline constexpr int kOwnUid = 7;
inline constexpr int kPeerUids[] = {8, 9, 10};
// A raid's field also has the raid bosses of the sample charts, whom messages name by these ids.
inline constexpr int kRaidBossIds[] = {201, 202};
void EnterBattle(eGAME_MODE mode);
// Steps the characters with the frames.
void RunField(int frames);
// Back to the lobby, with nothing left of the battle.
void LeaveBattle();

// Only these loopback ports may be reached, and no other address. The rest is refused as if nothing listened.
void AllowPort(int port);
void ForbidPort(int port);

}  // namespace fuzz
