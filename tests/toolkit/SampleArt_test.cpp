// The packer's art, and the rules that the battle needs the sample fighters to keep.
#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "sandbox/pack/PackError.h"
#include "tests/support/SampleCharts.h"
#include "tests/toolkit/AnimationTest.h"
#include "ui/toolkit/animation/UiAnimation.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using ArtPacking = test::AnimationTest;

TEST_F(ArtPacking, ShapesAreReusedInOtherColoursAndRedrawnOnlyWhenTheyChange) {
    // Builds a shape that paints the left half of its frame. Its paint defaults to the ground
    // colour, and a user of the shape can override it.
    const auto shapes = [](const std::string& ground) {
        return "colors: {ground: '" + ground + R"('}
shapes: {half: {with: {paint: $ground}, svg: '<rect width="${w / 2}" height="$h" fill="$paint"/>'}})";
    };
    // Reads the two top corners of frame 5. For a frame 8 wide, the half shape covers x 0 to 3, so
    // the left pixel is painted and the right one stays transparent. The right edge is exclusive,
    // hence the minus one.
    const auto leftAndRight = [](const char* file) {
        const auto sheet = engine::Make<NSpriteTexture>();
        sheet->LoadTefo(file, false);
        const engine::Rect frame = sheet->GetSpriteRect(5);
        return std::pair(sheet->getPixel(frame.minX(), frame.minY()), sheet->getPixel(frame.maxX() - 1, frame.minY()));
    };
    Pack("all.shapes.yaml", shapes("#0000ff"));
    Pack("flag.sheet.yaml", R"({frames: [{at: 5, size: [8, 4], svg: <use shape="half"/>}],
                               variants: {red: {with: {paint: "#ff0000"}}}})");
    EXPECT_EQ(leftAndRight("flag.nspr"), std::pair(engine::Color4(engine::kBlue), engine::Color4()));
    EXPECT_EQ(leftAndRight("red.nspr").first, engine::kRed);

    // Nine bytes of marker text replace the red sheet. Red sets its own paint, so neither the
    // identical repeat nor the new ground colour changes its picture, and the marker must survive
    // both. The flag sheet does use the ground colour and turns green.
    m_Data.Write("red.nspr", "untouched");
    Pack("all.shapes.yaml", shapes("#0000ff"));
    Pack("all.shapes.yaml", shapes("#00ff00"));
    EXPECT_EQ(leftAndRight("flag.nspr").first, engine::kGreen);
    EXPECT_EQ(std::filesystem::file_size(m_Data.Path() / "red.nspr"), 9u);
}

TEST_F(ArtPacking, MistakesAreRefusedWithTheirPlace) {
    const std::array<std::string, 3> kCases[] = {
        {"x.sheet.yaml", "size: [4, 4]\nsvg: $nothing", "x.sheet.yaml:2: nothing gives $nothing"},
        {"blocks/blocks.sheet.yaml", "frames: [{at: 1, size: [4, 4], svg: <g/>}]", "frame 1 is already drawn"},
        {"x.sheet.yaml", "like: x", "is like itself"},
        {"x.animation.yaml", "{sheet: blocks, frame: foot}", "has no frame \"foot\""},
        {"x.animation.yaml", "{sheet: blocks, length: 4, alpha: {9: 0}}", "the motion's length"},
        {"x.actions.yaml", "actions: []", "its animation does not exist"},
    };
    for (const auto& mistake : kCases) {
        EXPECT_THAT([&] { Pack(mistake[0], mistake[1]); }, ThrowsMessage<pack::PackError>(HasSubstr(mistake[2])));
        // A faulty file left behind would make the next Pack fail for the wrong reason. The last
        // case also depends on this: x.animation.yaml has to be gone for the actions to lack their
        // animation.
        std::filesystem::remove(m_Content.Path() / mistake[0]);
    }
}

// Loads the sample charts once per test, and offers ways to walk the fighters, play one of their
// actions and collect what it logged.
class SampleFighters : public test::AnimationTest {
protected:
    static constexpr int kLastMonster = 150;
    static constexpr int kActionCount = 17;

    SampleFighters() { test::LoadSampleCharts(); }

    static std::vector<const TblHero*> Fighters() {
        std::vector<const TblHero*> fighters;
        // Ids may have gaps; a number without a record is skipped, so only fighters that exist are
        // returned.
        for (int id = 1; id <= kLastMonster; ++id) {
            if (const TblHero* hero = g_pNTblHero->GetRecord(id)) fighters.push_back(hero);
        }
        return fighters;
    }

    // Each player gets a node of its own, at the origin unless a position is given. The name is
    // passed without its extension.
    engine::Retained<NZtAniAction> Load(const std::string& actionFile, engine::Vec2 position = {}) {
        return NZtAniAction::createAction(actionFile + ".nact", AddNode(position));
    }

    // The log is emptied by each call, so a result holds only what this action caused. The player
    // must have been handed to Record first, and an action has 1.5 seconds to reach the event that
    // a test expects.
    Log Perform(NZtAniAction& player, int action) {
        player.PlayAction(action);
        RunFor(1.5f);
        return TakeLog();
    }

    // Only the first entry of each key frame is looked at, so a missile listed behind another
    // entry is not noticed. A key frame without entries would break this, since front needs at
    // least one.
    static bool SendsMissile(const NZtAction& action) {
        return std::ranges::any_of(action.GetKeyEvents(), [](const auto& frame) {
            return frame.second.front().moveType == eEFFECT_MOVE_TYPE::Straight;
        });
    }
};

TEST_F(SampleFighters, KeepTheRulesThatTheBattleReliesOn) {
    // The event each action must log, by action number: 0 to 3 repeat, 6 stays on its last pose
    // and 7 to 9 run out.
    const std::map<std::string, std::vector<int>> kEndings = {
        {"loop", {0, 1, 2, 3}}, {"hold", {6}}, {"end", {7, 8, 9}}};
    // One arrow, 60 above the origin where the fighters are loaded, serves for all of them: every
    // fighter must be tall enough there to be hit.
    const auto arrow = NVrAniAction::create("strikes.nani", AddNode({0, 60}));
    arrow->PlayMotion("arrow", arrow->GetOwner());
    for (const TblHero* hero : Fighters()) {
        SCOPED_TRACE(hero->actionFile);
        const auto player = Load(hero->actionFile);
        Record(*player);
        // Tested before the first Perform, so it concerns the pose a fighter has right after
        // loading.
        EXPECT_EQ(arrow->IsCollision(player, enCollisionCheckType::AttackVsDamage), eCONTACT::Real);
        for (const auto& [ending, actions] : kEndings) {
            for (const int action : actions) EXPECT_THAT(Perform(*player, action), Contains(ending)) << action;
        }
        for (const auto& ids : {hero->attackId, hero->skillId}) {
            for (const int id : ids) {
                const TblSkill* skill = g_pNTblSkill->GetRecord(id);
                if (!skill) continue;
                const Log log = Perform(*player, skill->actionId);
                // A failure here ends the whole test, since the counts below mean nothing for an
                // action that did not finish.
                ASSERT_THAT(log, Contains("end")) << id;
                const bool isMissile = skill->hitType == SkillArea::Anywhere;
                // The flag is compared as a number: a skill that hits in place must log exactly
                // one collision, and a missile skill none.
                EXPECT_EQ(std::ranges::count(log, "collision"), !isMissile) << id;
                EXPECT_EQ(SendsMissile(*player->GetCurZtAction()), isMissile) << id;
                // The two id lists are compared by content, not by address, since the loop works
                // on copies. If a fighter had equal lists, its skills would be held to the rule
                // for attacks.
                EXPECT_EQ(std::ranges::count(log, "10000"), ids == hero->attackId) << id;
            }
        }
        player->Clear();
    }
    EXPECT_THAT(m_Reports, IsEmpty());
}

TEST_F(SampleFighters, EveryWeaponAndWingHasItsPicture) {
    for (const TblItem& item : *g_pNTblItem) {
        if (item.kind == ItemKind::Weapon) {
            // The created object is dropped; what counts is the report that a missing picture
            // leaves in m_Reports.
            NSpriteTexture::createWithTefoFile(NHelper::GetWeaponSprName(item.lookId, item.subKind));
        }
        if (item.kind == ItemKind::Wing) NVrAniAction::create(NHelper::GetWingAniName(item.lookId), m_Owner);
    }
    EXPECT_THAT(m_Reports, IsEmpty());
}

// Leaves a picture of the whole cast, and of two fighters' poses, for a person to look at.
TEST_F(SampleFighters, AreDrawn) {
    constexpr engine::Size kCell{190, 180};
    // The 54 cells must hold all that is shown. Two boxes, 2 x 17 poses and two winged fighters
    // take 38, which leaves room for 16 fighters; a 55th entry would land below the screen.
    constexpr int kColumns = 9, kRows = 6;
    UseScreen({kCell.width * kColumns, kCell.height * kRows}, true);
    const auto sky = engine::Make<engine::Texture>(engine::Image(1, 1, engine::Color3{112, 140, 160}));
    m_Scene->addChild(engine::Make<engine::Sprite>(sky.get(), engine::Rect(0, 0, 4000, 4000)));

    std::vector<engine::Retained<NZtAniAction>> players;
    const auto show = [&](const std::string& file, int action, int frame) {
        // The count before the new player is added is its cell, filled from the top left. Cell 10
        // is column 1 of row 1, so its feet go to x = 1.4 x 190 = 266 and y = 4.08 x 180 = 734.4.
        const int cell = static_cast<int>(players.size());
        const auto& player = players.emplace_back(
            Load(file, {(cell % kColumns + 0.4f) * kCell.width, (kRows - cell / kColumns - 0.92f) * kCell.height}));
        player->PlayAction(action);
        // No time passes between here and Draw, so each fighter stays on the frame chosen. The
        // refresh comes last to put that frame on display.
        player->SetCurActionFrame(frame);
        player->RefreshCurAction();
    };
    for (const TblHero* hero : Fighters()) show(hero->actionFile, 0, 0);
    for (const char* box : {"chest", "barrel"}) show(box, 1, 0);
    for (const char* file : {"hero_01", "hero_02"}) {
        // Action 9 is shown at frame 20, actions 13 to 16 at frame 10 and the others at frame 5.
        for (int action = 0; action < kActionCount; ++action)
            show(file, action, action == 9 ? 20 : action > 12 ? 10 : 5);
    }
    for (const int wings : {1, 2}) {
        show("hero_06", 0, 0);
        engine::Node* wearer = players.back()->GetOwner();
        // Wings 1 and 2 go with weapon looks 3 and 4. The weapon kind is read from record 6, which
        // must exist and match the file hero_06.
        players.back()->ChangeWeaponSprite(NHelper::GetWeaponSprName(wings + 2, g_pNTblHero->GetRecord(6)->weaponKind));
        players.back()->RefreshCurAction();
        engine::Node* back = AddNode(wearer->getPosition());
        PlayAnimation(back, NHelper::GetWingAniName(wings));
        // The wings' node is added after the wearer at the same place, so the wearer is raised to
        // be drawn in front of them.
        wearer->setLocalZOrder(1);
    }
    Draw();

    // A coarse check that anything was drawn: the middle of the first fighter must differ from the
    // corner pixel, which serves as background.
    const engine::Rect first = players.front()->GetContentSize();
    EXPECT_NE(Pixel(first.midX(), first.midY()), Pixel(0, 0));
    std::filesystem::create_directories(test::BuildDir() / "screenshots");
    EXPECT_TRUE(m_Picture.savePng(test::BuildDir() / "screenshots/fighters.png"));
}

}  // namespace
