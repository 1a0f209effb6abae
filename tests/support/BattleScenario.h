// A scenario that goes straight from the hub into a battle, without its screen and its preparation popup.
//
//     LogIn();
//     StartStage(1, {1, 2, 3, 4});
//     EXPECT_TRUE(FightUntilReport(Id::GameResult).Flag("bClear"));
#pragma once

#include <vector>

#include "core/enums/eGAME_MODE.h"
#include "tests/support/Scenario.h"

namespace test {

class BattleScenario : public Scenario {
protected:
    // Chooses the mode and the heroes. The caller then sends the mode's start request.
    static void PrepareBattle(eGAME_MODE mode, const std::vector<int>& party);
    // A city's stage, until its scene has faded in. It begins in auto mode.
    void StartStage(int cityId, const std::vector<int>& party);
    // Until the result request has been sent, whose members it returns. The answer opens no popup and pays nothing.
    JsonView FightUntilReport(Id resultRequest, Caller caller = Caller::current());
    void ReturnToLobby();
};

}  // namespace test
