// Every scenario trusts the harness to notice what a player would.
#include <gtest/gtest-spi.h>

#include "battle/stage/NStage.h"
#include "engine/input/EditBox.h"
#include "tests/support/GameTest.h"
#include "tests/support/NumberedList.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace test {
namespace {

constexpr int kBattleButton = 160;

class Harness : public GameTest {};

TEST_F(Harness, ATapFailsOnWhatIsMissingHiddenScrolledAwayOrCovered) {
    OpenBareScene();
    NUiGame* screen = ShowLayout("gui_gallery.ngui");
    const auto list = CreateList<NumberedList>(*screen, kListView, kRowName);
    // Entries 0 to 6 leave the eighth row of the pool without an entry and so hidden, while row 6
    // has one but lies below the view, which shows about four rows. The taps on rows 7 and 6 thus
    // fail for different reasons with the same message.
    list->ShowEntries(7);

    EXPECT_NONFATAL_FAILURE(Tap(999), "there is no tag 999");
    EXPECT_NONFATAL_FAILURE(Tap(InRow(7, kRowButton)), "is not shown");
    EXPECT_NONFATAL_FAILURE(Tap(InRow(6, kRowButton)), "is not shown");
    ShowMessage("In the way");
    RunUntilIdle();
    EXPECT_NONFATAL_FAILURE(Tap(kBattleButton), "is covered by a dialog");
    EXPECT_NONFATAL_FAILURE(RunUntil([] { return false; }, 1), "still waiting");
}

// A dialog in front takes a touch as it should; a shut gate takes it from everything, the dialog's own buttons too.
TEST_F(Harness, ATapTellsADialogInFrontFromInputThatIsLocked) {
    constexpr int kMessageOk = 15;
    OpenBareScene();
    ShowLayout("gui_gallery.ngui");
    ShowMessage("In the way");
    RunUntilIdle();
    EXPECT_NONFATAL_FAILURE(Tap(kBattleButton), "is covered by a dialog");
    // The gate must be open again before the last Tap, which stands outside the failure macros and
    // would fail the test itself.
    g_pNStage->SetInputOpen(false);
    EXPECT_NONFATAL_FAILURE(Tap(kMessageOk), "input is locked");
    g_pNStage->SetInputOpen(true);
    Tap(kMessageOk);
    RunUntilIdle();
    EXPECT_TRUE(g_pNPopUpMgr->getChildren().empty());
}

TEST(HarnessSurroundings, AMissingResourceFailsTheTestUnlessItIsExpected) {
    // A failure raised while the object is made or destroyed falls within the one statement that
    // the macro watches, because the temporary dies at its end.
    struct Visit : Surroundings {
        explicit Visit(bool expected) {
            if (expected) ExpectMissing("gui_nowhere");
            engine::Make<NUiGame>()->Load("gui_nowhere.ngui");
        }
    };
    EXPECT_NONFATAL_FAILURE(Visit(false), "gui_nowhere.ngui");
    Visit{true};
}

TEST_F(Harness, HoldsFlingsAndTypes) {
    OpenBareScene();
    NUiGame* screen = ShowLayout("gui_gallery.ngui");
    const auto box = engine::Make<engine::EditBox>();
    box->setText("old");
    // Type names no box, so the text arrives only if the long press really opened this box's
    // keyboard.
    screen->Bind(kBattleButton, eCONTROL_EVENT::LongPress, [&] { box->showKeyboard(); });
    LongPress(kBattleButton);
    Type("new");
    EXPECT_EQ(box->getText(), "new");

    const auto list = CreateList<NumberedList>(*screen, kListView, kRowName);
    list->ShowEntries(60);
    // 100 is less than one row, so the drag alone would bring up entry 4 at most. Entry 6 shows
    // only if the list coasts on afterwards.
    Fling(kListView, {0, 100});
    RunSeconds(5);
    EXPECT_THAT(TextsInRows(kRowName), testing::Contains("6"));
}

}  // namespace
}  // namespace test
