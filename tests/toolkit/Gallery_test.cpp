/*
 * Puts the layout gui_gallery.ngui on screen and checks the helpers that fill its widgets. Gallery
 * fills the whole layout in Init, and its test runs once for each Shape, judging the result by
 * widget positions and by single pixels of a screenshot. The Slots tests load the same layout
 * without Gallery, bind one reward slot in it and call NUiHelper directly. Several of them call a
 * helper repeatedly on the same widgets, so the order of those calls is part of what they check.
 */
#include <fmt/format.h>

#include <set>

#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ShopTables.h"
#include "tests/support/GameTest.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

namespace test {
namespace {

using enum eREWARD_TYPE;

// The numbers by which the code finds widgets in the layout, so a change here needs the same
// change there. Some are only the base of a group: the hero slots lie ten apart, which puts the
// third at 100 + 10 * 2 = 120, and the parts of the item slot are offsets from 130.
enum Tag {
    kBackButton = 2,
    kTitle = 3,
    kListPanel = 5,
    kPiecesPanel = 6,
    kFirstTab = 10,
    kListView = 20,
    kRowReward = 30,
    kRowName = 40,
    kRowNote = 41,
    kRowCaption = 43,
    kFirstHeroSlot = 100,
    kItemSlot = 130,
    kMask = 150,
    kDigits = 165,
    kBar = 170,
    kBarText = 171,
    kGoldAmount = 173,
    kGemAmount = 175,
    kParagraph = 180,
    kStripView = 200,
    kColumnReward = 210,
};

// The sword is shown with a grade and an enhancement level, the potion with a count, so the pair
// covers both looks of an item.
constexpr int kSword = 1014;
constexpr int kPotion = 5001;

// The id matters for kinds such as Item or Hero, which need to say which one. The default lets a
// plain kind be written as {Gold}.
struct stReward {
    eREWARD_TYPE type;
    int id = 0;
};

struct stRewardRow {
    stUiRewardSlot m_Slot;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiText> m_UiTextNote;
};

// The base class drives the list through the three overrides: how many rows there are, which
// widgets belong to a row, and what a row shows for an index. One class serves both lists of the
// gallery because the tag of the reward slot is passed in.
class RewardList : public NUiScrollList<stRewardRow> {
public:
    RewardList(int slotTag, std::vector<stReward> rewards) : m_nSlotTag(slotTag), m_Rewards(std::move(rewards)) {}

private:
    int GetMaxUiItemCount() const override { return SizeOf(m_Rewards); }
    void BindRow(stRewardRow& row, const WidgetScope& widgets) override {
        row.m_Slot.Bind(widgets, m_nSlotTag);
        // The texts are looked up as optional, so a row layout may leave out the name, the note or
        // the caption.
        row.m_UiTextName = widgets.FindIfPresent<NUiText>(kRowName);
        row.m_UiTextNote = widgets.FindIfPresent<NUiText>(kRowNote);
        SetText(widgets.FindIfPresent<NUiText>(kRowCaption), "Receive");
    }
    void SetItemInfo(stRewardRow& row, int index) override {
        // An index outside the rewards gives null, and the row is then left as it was.
        if (const stReward* reward = AtOrNull(m_Rewards, index)) {
            NUiHelper::SetRewardItemInfo(row.m_Slot, reward->type, reward->id, 1500, true, 3);
            NUiHelper::SetShopTip(row.m_UiTextName, row.m_UiTextNote, reward->type, reward->id);
        }
    }

    const int m_nSlotTag;
    const std::vector<stReward> m_Rewards;
};

// Each number is added to kItemSlot, so the button is widget 130 and the count is widget 139.
// Gallery and the equipment test share this map and therefore fill the same widgets.
stUiEquipSlot BindItemSlot(const WidgetScope& scope) {
    stUiEquipSlot slot;
    slot.Bind(
        scope.Shifted(kItemSlot),
        {.button = 0, .caption = 2, .icon = 3, .grade = 6, .enhanceBackground = 7, .enhanceLevel = 8, .count = 9});
    return slot;
}

class Gallery : public NUiGame {
public:
    bool Init(engine::Node* parent) override {
        // The layout has to be loaded before any widget is looked up, so a failure of either step
        // ends Init before the lookups below.
        if (!NUiGame::Init(parent) || !Load("gui_gallery.ngui")) return false;
        SetText(FindText(kTitle), "Gallery");
        TabBar tabs;
        tabs.Add(*this, kFirstTab, 25);
        // The tags of the second tab start three above those of the first, at 13.
        tabs.Add(*this, kFirstTab + 3, 33);
        tabs.Select(0);

        // Creating a list hands over its rewards; the rows are filled by the UpdateList calls that
        // follow.
        m_List = CreateList<RewardList>(*this, kListView, kRowReward,
                                        std::vector<stReward>{{Gold}, {Item, kSword}, {HeroPieces, 2}, {ClassTicket3}});
        m_Strip = CreateList<RewardList>(*this, kStripView, kColumnReward,
                                         std::vector<stReward>{{Hero, 4}, {Honor}, {Item, kPotion}, {Cubes}, {Cash}});
        m_List->UpdateList();
        m_Strip->UpdateList();

        // Each round moves the tag base by ten and passes 1, 3 and 5 in turn, so the three slots
        // differ from each other.
        for (int i = 0; i < 3; ++i) {
            stCharSlotUi slot;
            slot.Bind(Shifted(kFirstHeroSlot + 10 * i), {.background = 2, .portrait = 3, .grade = 6, .level = 7});
            NUiHelper::SetCharSlot(slot, 1 + 2 * i, 1 + 2 * i, 12);
        }
        const stItemInfo sword{.nID = kSword, .nPlus = 5};
        NUiHelper::SetEquipItemWithEnLevel(BindItemSlot(*this), &sword, true);
        NUiHelper::SetPieceCount(Find<NUiProgressBar>(kBar), FindText(kBarText), 1, 20, 14);
        SetNumber(Find<NUiNumberPane>(kDigits), "12/30");
        SetCommaNumber(FindText(kGoldAmount), 125000);
        SetCommaNumber(FindText(kGemAmount), 340);
        SetText(FindText(kParagraph),
                "A paragraph wraps at its own width, and may have {color;247;187;59;coloured} words.");
        return true;
    }

private:
    engine::Retained<RewardList> m_List;
    engine::Retained<RewardList> m_Strip;
};

// Walks the tree depth first and keeps each widget type once, however many widgets have it. The
// node passed in is not counted itself, only what lies below it.
void CollectTypes(const engine::Node& node, std::set<eUI_WIDGET_TYPE>& types) {
    for (const NUiPane* child : NUiPane::ChildWidgetsOf(node)) {
        types.insert(child->GetWidgetType());
        CollectTypes(*child, types);
    }
}

struct Shape {
    const char* name;
    engine::Size pixels;
};

class GalleryOnScreen : public GameTest, public testing::WithParamInterface<Shape> {};

// The number eight ties the layout to the set of widget types: the test fails if the gallery loses
// its last widget of a type or gains one of a further type.
TEST_P(GalleryOnScreen, DrawsAllEightTypesInTheMiddleOfABackdropThatCoversIt) {
    OpenBareScene(GetParam().pixels);
    std::set<eUI_WIDGET_TYPE> types;
    CollectTypes(*ShowScreen<Gallery>(), types);
    EXPECT_EQ(types.size(), 8u);

    const engine::Rect visible = engine::Director::instance().getVisibleRect();
    // The gap left of the list panel must equal the gap right of the pieces panel, which holds on
    // a wide and on a narrow screen only if the content is centred.
    EXPECT_NEAR(WidgetOf(kListPanel)->getWorldBoundingBox().minX(),
                visible.maxX() - WidgetOf(kPiecesPanel)->getWorldBoundingBox().maxX(), 0.01);
    EXPECT_NEAR(MiddleOf(*WidgetOf(kPiecesPanel)).y, visible.midY(), 0.01);

    const engine::Image picture = Screenshot(std::string("gallery_") + GetParam().name);
    // Takes a point in world units, with y growing upwards, and reads the picture, whose rows
    // count from the top. If the view is 500 wide and the picture 1000 by 600 pixels, the point
    // (1, 1) becomes column 2 and row 600 - 1 - 2 = 597. One factor serves both axes, so picture
    // and view must have the same proportions.
    const auto pixelAt = [&](engine::Vec2 point) {
        point *= picture.getWidth() / visible.size.width;
        return picture.getPixel(static_cast<int>(point.x), picture.getHeight() - 1 - static_cast<int>(point.y)).rgb();
    };
    EXPECT_NE(pixelAt({1, 1}), engine::kBlack);
    EXPECT_NE(pixelAt({visible.maxX() - 2, visible.maxY() - 2}), engine::kBlack);
    // The round mask leaves the panel showing in its corner, but not in its middle.
    const engine::Rect mask = WidgetOf(kMask)->getWorldBoundingBox();
    // The reference colour is taken ten points right of the mask, where the bare panel shows.
    const engine::Color3 panel = pixelAt({mask.maxX() + 10, mask.midY()});
    EXPECT_EQ(pixelAt(mask.origin + engine::Vec2(4, 4)), panel);
    EXPECT_NE(pixelAt(mask.center()), panel);
    Tap(kBackButton);
}

// The last argument names each run after its shape, as in "wide", and the same name ends up in the
// screenshot's file name.
INSTANTIATE_TEST_SUITE_P(, GalleryOnScreen, testing::Values(Shape{"wide", kWideScreen}, Shape{"tablet", kTabletScreen}),
                         [](const auto& info) { return info.param.name; });

// The scene must be open before the layout is shown in it, and the layout must be there before the
// slot can find its widgets.
class Slots : public GameTest {
protected:
    Slots() {
        OpenBareScene();
        m_pScreen = ShowLayout("gui_gallery.ngui");
        m_Slot.Bind(*m_pScreen, kRowReward);
    }

    // Folds visibility, sheet and frame into one text, so that a single comparison covers the
    // three and a failure prints what was on show.
    static std::string PictureOf(const NUiPane* pane) {
        if (!pane->isVisible()) return "hidden";
        return fmt::format("{} {}", pane->GetSheet()->GetTefoName(), pane->GetSprIdx());
    }

    NUiGame* m_pScreen;
    stUiRewardSlot m_Slot;
};

// The slot is not reset between the cases, so each one must undo what the one before left behind.
// The hero sets grade 8, which the cubes must hide again, and the sword's scale of 0.7 must return
// to 1 for the potion. A grade of -1 stands for a hidden grade picture.
TEST_F(Slots, ARewardLooksTheSameWhateverTheSlotShowedBefore) {
    const struct {
        stReward reward;
        bool small;
        std::string background, icon;
        float scale;
        int grade;
        bool counted;
    } cases[] = {
        {{Gold}, true, "ui_lobby_new.nspr 43", "ui_lobby_new.nspr 158", 1, -1, true},
        {{Hero, 3}, false, "ui_char_bg.nspr 2", "hidden", 1, 8, false},
        {{Cubes}, false, "ui_lobby_new.nspr 44", "ui_lobby_new.nspr 311", 1.65f, -1, true},
        {{Grade6ItemTicket1}, false, "ui_lobby_new.nspr 44", "item_gotcha.nspr 5", 1, -1, false},
        {{HeroPieces, 3}, true, "ui_lobby_new.nspr 160", "hidden", 1, -1, true},
        {{Item, kSword}, false, "ui_lobby_new.nspr 44", "icon_item_0_1.nspr 4", 0.7f, 12, false},
        {{Item, kPotion}, true, "ui_lobby_new.nspr 43", "icon_item_3_0.nspr 0", 1, -1, true},
        {{ClassTicket7}, true, "ui_lobby_new.nspr 43", "classpiece.nspr 6", 1.05f, -1, true},
        {{ExtraItemTicket1}, true, "ui_lobby_new.nspr 43", "classpiece.nspr 6", 1.05f, -1, false},
    };
    for (const auto& [reward, small, background, icon, scale, grade, counted] : cases) {
        SCOPED_TRACE(static_cast<int>(reward.type));
        NUiHelper::SetRewardItemInfo(m_Slot, reward.type, reward.id, 1200, small, 2);
        EXPECT_EQ(PictureOf(m_Slot.m_UiPaneBg), background);
        EXPECT_EQ(PictureOf(m_Slot.m_UiPaneItemImg), icon);
        // Icon and portrait exclude each other. The cases without an icon are the two about hero
        // 3, whose portrait comes from head_003.
        EXPECT_EQ(PictureOf(m_Slot.m_UiPaneCharImg), icon == "hidden" ? "head_003.nspr 0" : "hidden");
        EXPECT_FLOAT_EQ(m_Slot.m_UiPaneItemImg->getScale(), scale);
        EXPECT_EQ(PictureOf(m_Slot.m_Grade.m_UiPaneImg), grade < 0 ? "hidden" : fmt::format("ui_grade.nspr {}", grade));
        EXPECT_EQ(m_Slot.m_UiTextCount->isVisible(), counted);
    }
    // The last case hides its count, so this reads the text alone and checks the separator in
    // 1200.
    EXPECT_EQ(m_Slot.m_UiTextCount->GetText(), "1,200");
}

// Runs both helpers over every kind up to ExtraItemTicket3 and over each row of the item and hero
// tables. Only the picture is measured, where a frame of width zero counts as missing; the tip
// just has to be made without trouble. New table rows are covered without a change here.
TEST_F(Slots, TheSampleHasAPictureAndATipForEverything) {
    const auto expectComplete = [&](eREWARD_TYPE type, int id) {
        NUiHelper::SetRewardItemInfo(m_Slot, type, id, 1, false, 0);
        NUiHelper::SetShopTip(WidgetOf<NUiText>(kRowName), WidgetOf<NUiText>(kRowNote), type, id);
        const NUiPane* icon = m_Slot.m_UiPaneItemImg;
        EXPECT_GT(icon->GetSheet()->GetSpriteRect(icon->GetSprIdx()).size.width, 0) << PictureOf(icon);
    };
    for (int type = 0; type <= static_cast<int>(ExtraItemTicket3); ++type) expectComplete(eREWARD_TYPE(type), 1);
    for (const TblItem& item : *g_pNTblItem) expectComplete(Item, item.itemId);
    for (const TblHero& hero : *g_pNTblHero) expectComplete(HeroPieces, hero.heroId);
}

TEST_F(Slots, TipsAndPackagesAreWordedFromTheCharts) {
    NUiText* title = WidgetOf<NUiText>(kRowName);
    NUiText* body = WidgetOf<NUiText>(kRowNote);
    const auto tipOf = [&](eREWARD_TYPE type, int id = 0) {
        NUiHelper::SetShopTip(title, body, type, id);
        return TextOf(title) + ": " + TextOf(body);
    };
    EXPECT_EQ(tipOf(Grade5ItemTicket5), "Ticket: Grade 5\nEquipment");
    EXPECT_EQ(tipOf(Grade6ItemTicket1), "Ticket: Grade 6\nEquipment");
    EXPECT_EQ(tipOf(ClassTicket5), "Ticket: Mage\nHero Pieces");
    EXPECT_EQ(tipOf(ClassTicket6), "Ticket: Male\nHero Pieces");
    EXPECT_EQ(tipOf(HeroPieces, 2), "Pieces: Lyra");
    // Title and body still hold the tip for Lyra from the line above, which is how the test sees
    // that nothing was written. The two lines must stay in this order.
    EXPECT_EQ(tipOf(Item, 1), "Pieces: Lyra") << "an unknown item sets nothing";
    EXPECT_THAT(tipOf(Item, kSword), testing::StartsWith("Weapon: Attack\n"));
    // A kind of goods that a server sends and the game does not know asks for no text of its own.
    EXPECT_EQ(tipOf(eREWARD_TYPE(255)), ": ");

    // The entries are set to None first, and then the first and third are filled. The gap between
    // them must not leave an empty line in the text.
    TblPackage package;
    package.contents.fill({None});
    package.contents[0] = {HeroPieces, 2, 30};
    package.contents[2] = {Item, 5201, 1};
    NUiHelper::SetNormalPackageItemInfo(body, &package);
    EXPECT_THAT(body->GetText(),
                testing::MatchesRegex("\nLyra Hero Pieces x 30\nGold Charm x 1\n[0-9]+d of Gold Bonus"));
}

// The same slot shows a sword, then potions, then nothing, so each step also proves that the parts
// of the step before are hidden again.
TEST_F(Slots, AnEquipmentSlotShowsEitherACountOrStars) {
    const stUiEquipSlot slot = BindItemSlot(*m_pScreen);
    const stItemInfo sword{.nID = kSword, .nPlus = 8};
    NUiHelper::SetEquipItemWithEnLevel(slot, &sword, true);
    EXPECT_EQ(TextOf(slot.m_UiTextEnLevel.get()), "+8");
    EXPECT_EQ(slot.m_UiPaneEnBg->GetSprIdx(), kNoFrame);
    EXPECT_TRUE(IsVisible(slot.m_Grade.m_UiPaneImg));
    EXPECT_FALSE(IsVisible(slot.m_UiTextCount) || IsVisible(slot.m_UiTextBg));

    const stItemInfo potions{.nID = kPotion, .nCount = 7};
    NUiHelper::SetEquipItemWithEnLevel(slot, &potions, true);
    EXPECT_EQ(TextOf(slot.m_UiTextCount.get()), "7");
    EXPECT_FALSE(IsVisible(slot.m_Grade.m_UiPaneImg) || IsVisible(slot.m_UiTextEnLevel));

    // A null item means an empty slot: the picture and the count go, and the text background comes
    // back.
    NUiHelper::SetEquipItemWithEnLevel(slot, nullptr, true);
    EXPECT_TRUE(IsVisible(slot.m_UiTextBg));
    EXPECT_FALSE(IsVisible(slot.m_UiPaneImg) || IsVisible(slot.m_UiTextCount));
}

// The last two numbers are the pieces needed and the pieces owned. With 5 of 20 the bar stands at
// 5 / 20 = 0.25 and the answer is false.
TEST_F(Slots, APieceCountTellsWhenTheNextGradeIsWithinReach) {
    NUiProgressBar* bar = WidgetOf<NUiProgressBar>(kBar);
    NUiText* text = WidgetOf<NUiText>(kBarText);
    EXPECT_FALSE(NUiHelper::SetPieceCount(bar, text, 1, 20, 5));
    EXPECT_EQ(std::pair(bar->GetSprIdx(), bar->GetRate()), std::pair(+kBarUnfinishedFrame, 0.25f));
    // With 25 of 20 the bar stops at 1, while the text keeps the true count.
    EXPECT_TRUE(NUiHelper::SetPieceCount(bar, text, 1, 20, 25));
    EXPECT_EQ(std::pair(bar->GetSprIdx(), bar->GetRate()), std::pair(+kBarFullFrame, 1.0f));
    EXPECT_EQ(TextOf(kBarText), "25/20");
    // A need of zero marks the top grade, where the answer is false however many pieces are owned.
    EXPECT_FALSE(NUiHelper::SetPieceCount(bar, text, 5, 0, 25));
    EXPECT_EQ(TextOf(kBarText), "MAX");
}

// Low and Critical both count as low, so the step between them must keep the blinking alive. Green
// falls from 255 while it blinks; after recovery the colour must be exactly white again and stay
// so, which shows that the action was stopped and its tint removed.
TEST_F(Slots, APortraitBlinksOnlyWhileItsHeroIsLow) {
    NUiPane* portrait = m_Slot.m_UiPaneCharImg;
    NUiHelper::UpdateHpStateAction(HpState::Healthy, HpState::Low, portrait);
    NUiHelper::UpdateHpStateAction(HpState::Low, HpState::Critical, portrait);
    RunSeconds(0.2f);
    EXPECT_LT(portrait->getColor().g, 150);
    NUiHelper::UpdateHpStateAction(HpState::Critical, HpState::Healthy, portrait);
    RunSeconds(0.2f);
    EXPECT_EQ(portrait->getColor(), engine::kWhite);
}

// Placed above and to the right of the back button, the bubble would leave the screen, so it is
// pushed back until it is flush with the left and top edges.
TEST_F(Slots, ATipStaysOnTheScreenAndFadesAway) {
    NUiPane* bubble = WidgetOf(kListPanel);
    bool ended = false;
    NUiHelper::SetTip(
        {bubble, WidgetOf<NUiText>(kRowNote), bubble}, WidgetOf<NUiButton>(kBackButton), "Leads back to the lobby",
        [&] { ended = true; }, NUiHelper::eTIP_POS_TYPE::AboveRight, 2);
    EXPECT_NEAR(bubble->getWorldBoundingBox().minX(), 0, 0.01);
    EXPECT_NEAR(bubble->getWorldBoundingBox().maxY(), kDesignSize.height, 0.01);
    // The tip lasts two seconds, and the limit of 2.1 leaves a little room for the callback that
    // ends it.
    RunUntil([&] { return ended; }, 2.1f);
    EXPECT_EQ(bubble->getOpacity(), 0);
}

}  // namespace
}  // namespace test
