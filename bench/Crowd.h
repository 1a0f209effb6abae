// A city's stage with four heroes against a crowd, in which nobody falls, so that each frame has the same crowd.
#pragma once

#include "tests/support/BattleScenario.h"

namespace bench {

class Crowd : public test::BattleScenario {
public:
    // Logged in, at the hub.
    Crowd() { LogIn(); }

    // Into the stage, with at least that many monsters alive.
    void Begin(int monsterCount);
    // Before each frame: keeps everybody alive and moves the clock on by one frame. The caller runs the frame.
    void PrepareFrame();
    // Back at the hub.
    void End() { ReturnToLobby(); }

    // Whether anybody was fighting.
    static bool IsBrawling();

private:
    void TestBody() override {}
};

}  // namespace bench
