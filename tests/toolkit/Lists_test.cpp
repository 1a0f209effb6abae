/*
 * Checks that a list which reuses a small pool of rows shows the right entries while it is
 * dragged, refilled or cut short. The fixture opens a scene with the gallery layout, and MakeList
 * binds a NumberedList to it whose labels are the entry numbers. The texts in the visible rows are
 * then compared with fixed numbers or with what EntriesAtOffset works out from the scroll position
 * alone, without looking at the rows.
 */
#include "tests/support/GameTest.h"
#include "tests/support/NumberedList.h"

using engine::Retained;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

class Lists : public GameTest {
protected:
    Lists() {
        OpenBareScene();
        m_pScreen = ShowLayout("gui_gallery.ngui");
    }

    Retained<NumberedList> MakeList(int entries, bool topAnchored = true) {
        auto list = CreateList<NumberedList>(*m_pScreen, kListView, kRowName, topAnchored);
        list->ShowEntries(entries);
        return list;
    }

    // What a list must show at its present offset: the entries whose label's middle lies in the view.
    std::vector<std::string> EntriesAtOffset(const NumberedList& list, Vec2 firstLabel, Vec2 step) {
        // The place of each label follows from the first one: with a step of -118, entry 3 lies
        // 354 below entry 0. It is converted through the scrolled pane, so the present offset is
        // included.
        const NUiScrollView& view = *list.getUiScroll();
        std::vector<std::string> entries;
        for (int index = 0; index < list.m_nCount; ++index) {
            const Vec2 middle = list.getUiPaneItem()->convertToWorldSpace(firstLabel + step * index);
            if (view.getViewRect().contains(middle)) entries.push_back(std::to_string(index));
        }
        // With a positive step the entries run upwards, but the rows are read from the top down.
        if (step.y > 0) std::ranges::reverse(entries);
        return entries;
    }

    // Drags from one end to the other and back, and looks at the rows after every stroke.
    void ExpectRightRowsThroughout(NumberedList& list, int viewTag, int nameTag, Vec2 stroke, Vec2 step) {
        // Must be taken before the first drag, while this row still holds entry 0; later it is
        // reused for others. In the scrolled pane's own space the point stays valid at every
        // offset.
        const Vec2 firstLabel = list.getUiPaneItem()->convertToNodeSpace(MiddleOf(*WidgetOf(nameTag)));
        // Enough to pass the end: 60 rows of 118 are 7080, and 7080 / 205 gives 34, plus one is 35
        // strokes or 7175.
        const int strokes = static_cast<int>(list.m_nCount * step.length() / stroke.length()) + 1;
        for (const auto& [direction, endEntry] : {std::pair(1, list.m_nCount - 1), std::pair(-1, 0)}) {
            for (int i = 0; i < strokes; ++i) {
                Drag(viewTag, stroke * direction);
                ASSERT_EQ(TextsInRows(nameTag), EntriesAtOffset(list, firstLabel, step));
            }
            EXPECT_THAT(TextsInRows(nameTag), testing::Contains(std::to_string(endEntry)));
        }
        // Scrolling must reuse the pool, not add rows to it.
        EXPECT_EQ(list.GetUiListCount(), NUiScrollBase::kDefaultPoolCount);
    }

    static constexpr int kRowHeight = 118;
    static constexpr int kColumnWidth = 130;
    NUiGame* m_pScreen;
};

TEST_F(Lists, SixtyEntriesDraggedToTheEndAndBackAreAlwaysRight) {
    ExpectRightRowsThroughout(*MakeList(60), kListView, kRowName, {0, 205}, {0, -kRowHeight});
}

TEST_F(Lists, AListFromTheBottomOpensThereAndGrowsUpwards) {
    const auto list = MakeList(30, false);
    EXPECT_THAT(TextsInRows(kRowName), ElementsAre("3", "2", "1", "0"));
    ExpectRightRowsThroughout(*list, kListView, kRowName, {0, -205}, {0, kRowHeight});
}

TEST_F(Lists, AHorizontalListShowsEveryColumn) {
    const auto list = CreateList<NumberedList>(*m_pScreen, kStripView, kColumnName);
    list->ShowEntries(30);
    ExpectRightRowsThroughout(*list, kStripView, kColumnName, {-215, 0}, {kColumnWidth, 0});
}

TEST_F(Lists, ScrollingFillsOnlyTheRowsThatMoveAndATapNamesItsEntry) {
    const auto list = MakeList(60);
    // Drops the fills of the first showing, so that only those caused by scrolling count.
    list->m_nFills = 0;
    for (int i = 0; i < 10; ++i) Drag(kListView, {0, kRowHeight});
    EXPECT_THAT(TextsInRows(kRowName), ElementsAre("10", "11", "12", "13"));
    // The pool of eight started with entries 0 to 7. Showing up to 13 takes just the six entries 8
    // to 13.
    EXPECT_EQ(list->m_nFills, 6);

    // Entry 11 sits in pool row 11 % 8 = 3. The drag that starts on the same button must not count
    // as a second tap.
    Tap(InRow(11 % 8, kRowButton));
    Drag(InRow(11 % 8, kRowButton), {0, -60});
    EXPECT_THAT(list->m_Tapped, ElementsAre(11));
}

TEST_F(Lists, NewDataIsShownFromTheStartOrWhereTheListStood) {
    const auto list = MakeList(60);
    const auto scrollToEntry40 = [&] {
        list->ShowEntries(60);
        list->getUiScroll()->setContentOffset(list->getUiScroll()->getContentOffset() + Vec2(0, 40 * kRowHeight));
    };
    scrollToEntry40();
    list->m_nCount = 80;
    // Keeps the offset, unlike ShowEntries, which returns to the start. With 12 entries the old
    // offset lies past the end, so the list stops at its last four.
    list->ReUpdateList();
    EXPECT_THAT(TextsInRows(kRowName), ElementsAre("40", "41", "42", "43"));

    list->m_nCount = 12;
    list->ReUpdateList();
    EXPECT_THAT(TextsInRows(kRowName), ElementsAre("8", "9", "10", "11"));

    scrollToEntry40();
    list->ShowEntries(20);
    EXPECT_THAT(TextsInRows(kRowName), ElementsAre("0", "1", "2", "3"));
}

TEST_F(Lists, NewDataStopsAListThatIsSpringingBack) {
    const auto list = MakeList(60);
    list->getUiScroll()->setContentOffset({0, 50});
    list->getUiScroll()->relocateContainer(true);
    // Two frames leave the spring under way. If UpdateList did not end it, it would pull the list
    // away from the start during the next second.
    RunFrames(2);
    list->UpdateList();
    RunSeconds(1);
    EXPECT_THAT(TextsInRows(kRowName), ElementsAre("0", "1", "2", "3"));
}

TEST_F(Lists, AShortListStaysAtTheTop) {
    const auto list = MakeList(2);
    const Vec2 place = MiddleOf(*WidgetOf(kRowName));
    EXPECT_GT(place.y, WidgetOf(kListView)->getViewRect().maxY() - kRowHeight);
    // Two rows do not fill the view, so a drag either way must end where it began.
    for (const float offset : {-150, 150}) {
        Drag(kListView, {0, offset});
        EXPECT_EQ(MiddleOf(*WidgetOf(kRowName)), place);
        EXPECT_THAT(TextsInRows(kRowName), ElementsAre("0", "1"));
    }
    list->ShowEntries(0);
    EXPECT_THAT(TextsInRows(kRowName), IsEmpty());
}

TEST_F(Lists, ATemplateThatIsMissingOrFlatDoesNoHarm) {
    const auto unbound = engine::Make<NumberedList>(kRowName);
    // Without a row template the list stays unbound, and the calls below must cope with that.
    unbound->Init(m_pScreen, WidgetOf<NUiScrollView>(kListView), WidgetOf(kListView + 1), nullptr);
    unbound->CreateItem();
    unbound->ShowEntries(5);
    unbound->ReUpdateList();
    EXPECT_EQ(unbound->getUiScroll(), nullptr);
    EXPECT_TRUE(unbound->GetIsUiEmpty());

    // The height is set before MakeList, as the list is built from this template. With rows under
    // one unit high, it must not fill any when dragged.
    SetHeight(WidgetOf(kListView + 2), 0.5f);
    const auto flat = MakeList(60);
    flat->m_nFills = 0;
    Drag(kListView, {0, 100});
    EXPECT_EQ(flat->m_nFills, 0);
}

}  // namespace
}  // namespace test
