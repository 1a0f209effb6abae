/*
 * Exercises a screen loaded from a small layout: finding widgets by tag, binding handlers, rows
 * copied from a template, tabs, and the motions that open and close screens and panes. The screen
 * under test appends a line to its log for every handler and every finished motion, so most tests
 * act and then compare the log. Lookups that go wrong end up in the fixture's reports instead.
 * Motion tests step time in parts, because touches are shut out until a motion ends.
 */
#include "battle/stage/NStage.h"
#include "tests/toolkit/WidgetTest.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/TemplateRows.h"

namespace test {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = NUiGame::eUI_OPEN_TYPE;

class LoggingScreen : public NUiGame {
public:
    using NUiGame::m_eOpenType;

    void OnPlain() { log.push_back("plain"); }
    void OnSlot(int slot) { log.push_back("slot " + std::to_string(slot)); }
    void OnSender(NUiPane* sender) { log.push_back("tag " + std::to_string(sender->getTag())); }
    void OnEvent(NUiPane*, eCONTROL_EVENT event, Vec2 at) { log.push_back(FormatText("%d at %g", event, at.x)); }

    std::vector<std::string> log;

private:
    void OnCompleteOpen() override { log.push_back("opened"); }
    // Logs first, then passes the call on, because this override would otherwise keep the base
    // class from finishing the close.
    void OnCompleteClose() override {
        log.push_back("closed");
        NUiGame::OnCompleteClose();
    }
};

class Screens : public WidgetTest {
protected:
    // A tab takes three tags in a row, for its button, its resize pane and its text, so the second
    // starts at 13 after 10, 11 and 12.
    enum Tag { kButton = 1, kPanel, kRow, kRowButton, kRowText, kHidden, kFirstTab = 10, kSecondTab = 13 };

    static Element Tab(int tag, float x) {
        Element tab = Button(tag, {x, 500, 100, 40});
        tab.children = {{.type = eUI_WIDGET_TYPE::ResizePane, .tag = tag + 1, .record = pack::ByteWriter().U8(false)},
                        Text(tag + 2, {0, 0, 100, 40})};
        return tab;
    }

    // Retained, because a closed screen leaves its parent and the tests go on using it. The tag -1
    // element exists to hold a child that a lookup by tag does not find.
    engine::Retained<LoggingScreen> m_Ui = &LoadScreen<LoggingScreen>(LayoutFile({
        Button(kButton, {0, 0, 100, 100}),
        {.tag = kPanel, .box = {300, 200, 200, 100}},
        {.tag = kRow, .box = {600, 400, 200, 50}, .children = {Button(kRowButton, {0, 0, 50, 50}), Text(kRowText, {})}},
        {.tag = -1, .children = {{.tag = kHidden}}},
        Tab(kFirstTab, 0),
        Tab(kSecondTab, 100),
    }));
};

// Five lookups go wrong, but only four are reported: GetFindTagUi answers null silently. The
// helpers accept the null results, so a missing widget costs a report and nothing more.
TEST_F(Screens, AWidgetThatIsMissingOrOfAnotherClassIsReportedAndHarmless) {
    SetText(m_Ui->FindText(99), "nobody reads this");
    Show(m_Ui->Find(kHidden));
    EXPECT_FALSE(m_Ui->BindTap(kPanel, &LoggingScreen::OnPlain));
    EXPECT_FALSE(m_Ui->GetFindTagUi(98));
    // The missing pane is reported as tag 97; the search inside it then fails without a second
    // report.
    SetText(m_Ui->Within(m_Ui->Find(97)).FindText(kRowText), "reported once, for the pane");

    EXPECT_THAT(m_Reports, ElementsAre(HasSubstr("tag 99 in test.ngui"), HasSubstr("tag 6"),
                                       HasSubstr("tag 2 in test.ngui is of another class"), HasSubstr("tag 97")));
}

TEST_F(Screens, EveryFormOfHandlerIsCalledAndBindingAgainReplacesIt) {
    const NUiButton* button = m_Ui->BindTap(kButton, &LoggingScreen::OnPlain);
    Tap(button);
    m_Ui->BindTap(kButton, &LoggingScreen::OnSlot, 7);
    Tap(button);
    m_Ui->BindTap(kButton, &LoggingScreen::OnSender);
    Tap(button);
    m_Ui->BindTap(kButton, [this] { m_Ui->log.push_back("lambda"); });
    // A handler for other events leaves the tap handler in place. The last tap therefore logs
    // twice, first the press at the button's middle, x = 50, and then the lambda on release.
    m_Ui->Bind(kButton, eCONTROL_EVENT::Down | eCONTROL_EVENT::Cancel, &LoggingScreen::OnEvent);
    Tap(button);

    EXPECT_THAT(m_Ui->log, ElementsAre("plain", "slot 7", "tag 1", "1 at 50", "lambda"));
}

TEST_F(Screens, TemplateRowsAreBuiltOnceAndFoundByTheTagsOfTheFirst) {
    TemplateRows rows(*m_Ui, kRow);
    // Row 0 is the template itself, so a count of zero hides it too.
    rows.SetCount(0);
    EXPECT_FALSE(IsVisible(m_Ui->Find(kRow)));

    // Going from 4 rows to 3 hides the last one instead of rebuilding the rest. Binding in both
    // rounds must not double the handlers.
    for (const int count : {4, 3}) {
        rows.SetCount(count);
        rows.Arrange({0, -60});
        for (int i = 0; i < count; ++i) rows[i].BindTap(kRowButton, &LoggingScreen::OnSlot, i);
    }
    // Taps at 425, 365, 305 and 245, the middles of four rows 60 apart. The fourth lands where the
    // hidden row was and logs nothing.
    for (int y = 425; y > 200; y -= 60) Tap(Vec2(625, y));

    EXPECT_THAT(m_Ui->log, ElementsAre("slot 0", "slot 1", "slot 2"));
    // Copies add 1000 per row to the template's tags, so the text with tag 5 is 2005 in row 2,
    // though callers still ask for 5.
    EXPECT_EQ(rows[2].FindText(kRowText)->getTag(), 2000 + kRowText);
    EXPECT_FALSE(rows[3].FindText(kRowText));
    EXPECT_THAT(m_Reports, testing::IsEmpty());
}

TEST_F(Screens, ATabBarStylesTheSelectedTabAndTellsAChangeFromARepeat) {
    TabBar tabs;
    tabs.Add(*m_Ui, kFirstTab);
    tabs.Add(*m_Ui, kSecondTab);
    tabs.BindTaps(*m_Ui, [&](int tab) {
        // Select is true only when the selection changes. No tab is selected at first, so the
        // first tap on tab 0 counts as a change; the second tap on tab 1 does not, and an index
        // past the end never does.
        if (tabs.Select(tab)) m_Ui->OnSlot(tab);
    });

    for (const int tab : {0, 1, 1}) Tap(tabs[tab].m_UiBtn);

    EXPECT_THAT(m_Ui->log, ElementsAre("slot 0", "slot 1"));
    EXPECT_FALSE(tabs.Select(2));
    EXPECT_EQ(GetSize(tabs[0].m_UiResize).height, 46);
    EXPECT_EQ(GetSize(tabs[1].m_UiResize).height, 56);
    EXPECT_EQ(tabs[1].m_UiText->GetFontColor(), engine::kWhite);
}

TEST_F(Screens, AScreenSlidesInAndOutWithTouchesShutOutMeanwhile) {
    const NUiButton* button = m_Ui->BindTap(kButton, &LoggingScreen::OnPlain);
    m_Ui->m_eOpenType = Kind::Right;
    m_Ui->removeFromParent();
    Hide(m_Ui);

    // The second visit shows that a closed screen can be opened again with its handlers intact and
    // its start position reset.
    for (int visit = 0; visit < 2; ++visit) {
        m_Ui->SetUiVisible(true, m_Scene);
        EXPECT_EQ(m_Ui->getPosition(), Vec2(1146, 0));
        RunFor(0.3f);
        Tap(button);
        EXPECT_FALSE(m_Ui->GetIsOpened());
        RunFor(0.1f);
        EXPECT_TRUE(m_Ui->GetIsOpened());
        Tap(button);

        m_Ui->SetUiVisible(false);
        Tap(button);
        RunFor(0.4f);
        // A screen that came in from the right leaves to the left, unlike a pane of the same kind,
        // which goes back to the right.
        EXPECT_THAT(m_Ui->getPosition(), IsNearPoint(-1126, 0));
        EXPECT_FALSE(m_Ui->getParent());
        EXPECT_TRUE(g_pNStage->IsInputOpen());
        EXPECT_THAT(std::exchange(m_Ui->log, {}), ElementsAre("opened", "plain", "closed"));
    }

    m_Ui->m_eOpenType = Kind::Left;
    m_Ui->SetUiVisible(true, m_Scene);
    // Both log lines must be there without a single frame having run.
    m_Ui->SetUiVisible(false);
    EXPECT_THAT(m_Ui->log, ElementsAre("opened", "closed")) << "a screen has no such motion";
}

TEST_F(Screens, EachKindOpensAPaneFromItsSideAndClosesItToItsSide) {
    constexpr Vec2 kHome{300, 200};
    // Offsets from the home position: where a pane starts when it opens, and where it ends when it
    // closes. For the 200 wide pane, a slide starts 210 away but stops after 190. The table is not
    // symmetrical, so each kind is listed in full.
    const struct {
        Kind kind;
        Vec2 from, to;
    } kCases[] = {
        {Kind::None, {}, {}},
        {Kind::Right, {210, 0}, {190, 0}},
        {Kind::Top, {0, 110}, {0, 110}},
        {Kind::Left, {-210, 0}, {-190, 0}},
        {Kind::Bottom, {0, -110}, {0, -90}},
        {Kind::RightSmooth, {210, 0}, {}},
        {Kind::TopSmooth, {0, 110}, {0, 110}},
        {Kind::LeftSmooth, {-210, 0}, {}},
        {Kind::BottomSmooth, {0, -90}, {0, -90}},
        {Kind::ExitRight, {}, {190, 0}},
        {Kind::ExitLeft, {}, {-190, 0}},
        {Kind::Wait, {}, {}},
    };
    NUiPane* panel = m_Ui->Find(kPanel);
    Hide(panel);
    for (const auto& [kind, from, to] : kCases) {
        SCOPED_TRACE(ToInt(kind));
        // The close in the previous round left the pane away from home, so it is put back first.
        panel->setPosition(kHome);
        m_Ui->PlayUiOpen(kind, kHome, panel);
        EXPECT_EQ(panel->getPosition() - kHome, from);
        // A kind that opens in place has no motion to wait for, so input stays open.
        EXPECT_EQ(g_pNStage->IsInputOpen(), from.isZero());
        RunFor(0.4f);
        EXPECT_THAT(panel->getPosition() - kHome, IsNearPoint(0, 0));

        m_Ui->PlayUiClose(kind, kHome, panel);
        RunFor(0.4f);
        EXPECT_THAT(panel->getPosition() - kHome, IsNearPoint(to.x, to.y));
        EXPECT_TRUE(!panel->isVisible() && g_pNStage->IsInputOpen());
    }

    // The 0.35 seconds pass before the growth begins: at 0.3 the scale is still exactly 0.2, and
    // by 0.8 it has reached 1.
    m_Ui->PlayUiOpen(Kind::Scale, kHome, panel, 0.35f, false);
    RunFor(0.3f);
    EXPECT_TRUE(panel->getScale() == 0.2f && g_pNStage->IsInputOpen());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(panel->getScale(), 1);
}

}  // namespace
}  // namespace test
