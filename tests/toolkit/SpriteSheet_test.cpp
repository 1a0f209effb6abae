/*
 * Builds small sprite sheet files byte by byte and checks what the sheet reader, its cache and the
 * frame animation make of them. One helper writes a complete sheet, which the tests load whole,
 * cut off at many lengths, or load in the background. Two more files announce far more data than
 * they hold. The animation test uses a plainer sheet whose frame widths tell the frames apart.
 */
#include "engine/render/TextureCache.h"
#include "tests/toolkit/WidgetTest.h"
#include "ui/toolkit/sprites/NFrameAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

namespace test {
namespace {

using engine::Rect;
using engine::Vec2;

class SpriteSheet : public WidgetTest {
protected:
    // One frame of 10 x 6 at (2, 3) with its pivot at (5, 6), two effect points and an embedded image of 16 x 16.
    pack::Bytes GridSheet() {
        // The picture is read back by its bare name, which works because the fixture has put this
        // folder on the search path.
        engine::Image(16, 16, engine::kRed).savePng(m_Data.Path() / "embedded.png");
        const engine::Bytes image = *engine::FileUtils::instance().read("embedded.png");
        // Six bytes follow the cell size of 4, one per cell. Three of them are not 0, yet two
        // cells are expected, so a value other than 0 is not enough to occupy a cell.
        const pack::Bytes frame = {
            2, 0, 3, 0, 10, 0, 6,   0, 5, 0, 6, 0,  // rectangle and pivot
            1, 4, 1, 0, 0,  2, 200, 0,              // damage: cells of 4, so 3 columns of 2 rows
            1, 7,                                   // attack: cells taller than the frame, so no grid and no cells
        };
        pack::ByteWriter out = Name("unused.png").U16(1).Raw(frame);
        out.I32(1).U8(true).I32(2).I32(7).I32(-8).I32(9).I32(10);
        return out.I32(std::ssize(image)).Raw(image).Data();
    }
};

TEST_F(SpriteSheet, ReadsFramesGridsEffectPointsAndAnEmbeddedImageOnce) {
    Write("grid.nspr", GridSheet());
    const auto sheet = NSpriteTexture::createWithTefoFile("grid.nspr");

    ASSERT_TRUE(sheet && sheet->IsLoaded());
    EXPECT_EQ(sheet->getSize(), engine::Size(16, 16));
    EXPECT_EQ(sheet->GetSpriteRect(0), Rect(2, 3, 10, 6));
    // The pivot becomes a fraction of the frame with y pointing up: 5 / 10 = 0.5 and 1 - 6 / 6 =
    // 0.
    EXPECT_EQ(sheet->GetSpriteCenter(0), Vec2(0.5f, 0));
    EXPECT_FALSE(sheet->GetSpriteData(-1) || sheet->GetSpriteData(1) || sheet->GetIsAttackArea());

    const CSpriteData& frame = *sheet->GetSpriteData(0);
    const stCollGrid& damage = frame.GetDamageGrid();
    ASSERT_THAT(damage.occupied, testing::ElementsAre(testing::FieldsAre(0, 0, true), testing::FieldsAre(1, 1, false)));
    EXPECT_TRUE(frame.HasRealCell() && frame.HasLieCell());
    // Cells are laid from the top, but rectangles count y from the bottom: the first row starts at
    // 6 - 4 = 2 and the second at 6 - 8 = -2, below the frame. Mirroring puts the second column at
    // 10 - 8 = 2.
    EXPECT_EQ(frame.GetCellRect(damage, damage.occupied[0], false), Rect(0, 2, 4, 4));
    EXPECT_EQ(frame.GetCellRect(damage, damage.occupied[1], true), Rect(2, -2, 4, 4));
    EXPECT_EQ(*frame.GetEfftPos(0), Vec2(7, -8));
    EXPECT_FALSE(frame.GetEfftPos(2));

    EXPECT_EQ(NSpriteTexture::createWithTefoFile("grid.nspr").get(), sheet.get());
    EXPECT_FALSE(NSpriteTexture::createWithTefoFile("absent.nspr"));
}

TEST_F(SpriteSheet, ADamagedFileReadsAsEmptyFromWhereItFails) {
    const pack::Bytes whole = GridSheet();
    // A cut file must still give a sheet and not null. Whether its one frame survives depends on
    // where the cut falls, hence at most 1.
    for (std::ptrdiff_t length = 1; length < 70; ++length) {
        Write("cut.nspr", {whole.begin(), whole.begin() + length});
        const auto sheet = NSpriteTexture::createWithTefoFile("cut.nspr");
        ASSERT_TRUE(sheet) << length;
        EXPECT_LE(sheet->GetSpriteCount(), 1);
    }

    // Cells of 1 on the largest frame, then counts of two billion, none of which the file goes on to deliver.
    Write("grid.nspr", Name("").U16(1).Zeros(4).U16(0xFFFF).U16(0xFFFF).Zeros(4).U8(true).U8(1).U8(1).Data());
    // 65535 x 65535 cells are announced and one byte follows, so the list must grow with the data
    // read and not with the announced size.
    EXPECT_EQ(NSpriteTexture::createWithTefoFile("grid.nspr")->GetSpriteData(0)->GetDamageGrid().occupied.size(), 1u);
    // The 14 zeros are a rectangle, a pivot and two absent grids. The file then ends after the x
    // of its first effect point, so not even that point may exist.
    Write("tail.nspr", Name("").U16(1).Zeros(14).I32(1).U8(true).I32(INT32_MAX).I32(INT32_MAX).Data());
    EXPECT_FALSE(NSpriteTexture::createWithTefoFile("tail.nspr")->GetSpriteData(0)->GetEfftPos(0));
}

TEST_F(SpriteSheet, ABackgroundLoadCompletesTheSpritesThatAreStillInUse) {
    Write("grid.nspr", GridSheet());
    const auto sheet = NSpriteTexture::createWithTefoFile("grid.nspr", true);
    ASSERT_EQ(sheet->GetLoadState(), NSpriteTexture::eLOAD_STATE::Loading);
    // Asking again while the load is running must share the sheet and not start a second one.
    EXPECT_EQ(NSpriteTexture::createWithTefoFile("grid.nspr", true).get(), sheet.get());

    const auto kept = engine::Make<engine::Sprite>();
    sheet->AddReservedSprite(kept, {0, 0, 1, 1});
    // The same sprite is reserved twice, and the later rectangle is the one it must end up with.
    sheet->AddReservedSprite(kept, {0, 0, 4, 4});
    // The test keeps no reference to this sprite beyond the statement, so completing the load must
    // cope with a reserved sprite that is gone.
    sheet->AddReservedSprite(engine::Make<engine::Sprite>().get(), {0, 0, 2, 2});
    engine::TextureCache::instance().waitForBackground();
    RunFrame();

    EXPECT_TRUE(sheet->IsLoaded() && kept->hasLateTexture());
    EXPECT_EQ(kept->getTexture()->getSize(), engine::Size(16, 16));
    EXPECT_EQ(kept->getTextureRect(), Rect(0, 0, 4, 4));
    // Only the reference held by the test is left, so the sheet must not keep one to a sprite it
    // has completed.
    EXPECT_EQ(kept->getReferenceCount(), 1);
}

TEST_F(SpriteSheet, AFlipBookShowsEachFrameInTurnAndThenCallsBack) {
    // Frame n, counted from 0, is n + 1 wide, so the width alone tells which frame is on show.
    WriteSheet("book.nspr", {{{1, 9}}, {{2, 9}}, {{3, 9}}, {{4, 9}}, {{5, 9}}, {{6, 9}}});
    const auto pane = NUiPane::createNUi("book.nspr", 0);
    m_Scene->addChild(pane);
    EXPECT_FALSE(NFrameAniAction::create(1, 2, 2, pane->GetSheet()));

    // The pivots lie on the left edges, so a mirrored sprite hangs from its right edge.
    engine::Sprite& sprite = *pane->getPaneSprite();
    sprite.setFlippedX(true);
    bool ended = false;
    pane->SetAniPlay(
        true, [&] { ended = true; }, 2);
    std::vector<float> widths;
    // Playing starts at frame 2, which is 3 wide. The four steps add up to 0.28 seconds and show a
    // new frame each; the callback is due only with the fifth step, at 0.33 seconds.
    for (const float dt : {0.04f, 0.08f, 0.08f, 0.08f}) {
        RunFrame(dt);
        widths.push_back(sprite.getContentSize().width);
        EXPECT_EQ(sprite.getAnchorPoint(), Vec2(1, 1));
    }
    EXPECT_THAT(widths, testing::ElementsAre(3, 4, 5, 6));
    EXPECT_FALSE(ended);
    RunFrame(0.05f);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace test
