// Zone files, map files and the camera.
#include <cstring>
#include <limits>
#include <set>

#include "battle/stage/BattleFiles.h"
#include "battle/stage/NObject_Map.h"
#include "core/DesignSize.h"
#include "state/NRaidInfo.h"
#include "tests/battle/StageFixture.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using pack::ByteWriter;

constexpr int kEndless = std::numeric_limits<int>::max();

class Field : public test::StageTest {
protected:
    static NCamera& Camera() { return g_pNStage->GetCamera(); }
};

// Zone 7 with an event of an unknown type, and one with a wave of three slimes.
pack::Bytes ZoneFile(int version, int zoneCount = 1, int mobCount = 3) {
    ByteWriter file;
    file.U16(version).I32(zoneCount).I32(7).Float(0).Float(0).Float(1500).Float(640).I32(2);
    file.I32(5).Zeros(16);
    file.I32(0).Float(600).Float(0).Float(100).Float(640).I32(1);
    file.I32(9).Float(2.5f).I32(1).I32(101).I32(mobCount).Float(700).Float(-10);
    if (version > 2) file.I32(12);
    if (version > 1) file.I32(2);
    return file.Data();
}

TEST_F(Field, EveryVersionOfAZoneFileLoadsAndTheLastIsSavedAsItWas) {
    for (const auto& [version, result, level] : {std::tuple(1, 0, -1), {2, 2, -1}, {3, 2, 12}}) {
        g_pNZoneMgr->Load(WriteFile("test.nzone", ZoneFile(version)));
        const stZoneData* zone = g_pNZoneMgr->GetZone(7);
        ASSERT_TRUE(zone && zone->vecEvent.size() == 2);
        EXPECT_EQ(zone->vecEvent[1].Trigger, Rect(600, 0, 100, 640));
        const stRegenData& wave = zone->vecEvent[1].vecRegen.at(0);
        EXPECT_EQ(wave.fDelay, 2.5f);
        EXPECT_EQ(wave.nResult, result);
        EXPECT_EQ(wave.vecMob.at(0).Offset, Vec2(700, -10));
        EXPECT_EQ(wave.vecMob.at(0).nLevel, level);
    }
    EXPECT_EQ(Saved(g_pNZoneMgr), ZoneFile(3));
    EXPECT_EQ(g_pNZoneMgr->GetZoneNewID(), 8);
}

// The editor's new zone takes an id that no zone has, also after the largest id that a file can hold.
TEST_F(Field, ANewZoneIdIsNeverOneInUseNorWrapped) {
    pack::Bytes file = ZoneFile(3, 1);
    const int largest = std::numeric_limits<int>::max();
    std::memcpy(&file[6], &largest, sizeof largest);
    g_pNZoneMgr->Load(WriteFile("test.nzone", file));
    ASSERT_TRUE(g_pNZoneMgr->GetZone(largest));
    ASSERT_TRUE(g_pNZoneMgr->AddZone(0, {}));
    ASSERT_TRUE(g_pNZoneMgr->AddZone(1, {}));
    std::set<int> ids;
    for (int zone = 0; zone < 3; ++zone) {
        const int id = g_pNZoneMgr->GetZoneNewID();
        EXPECT_GE(id, 0);
        EXPECT_FALSE(g_pNZoneMgr->GetZone(id)) << id;
        ids.insert(id);
        ASSERT_TRUE(g_pNZoneMgr->AddZone(id, {}));
    }
    EXPECT_EQ(ids, (std::set<int>{2, 3, 4}));

    // Below that, ids count up past the ones that an edit has taken.
    g_pNZoneMgr->Load(WriteFile("test.nzone", ZoneFile(3)));
    ASSERT_TRUE(g_pNZoneMgr->AddZone(8, {}));
    EXPECT_EQ(g_pNZoneMgr->GetZoneNewID(), 9);
}

// A layer that hosts the field, with one drifting coin in it.
pack::Bytes MapFile(int recordCount = 1, int childCount = 1) {
    ByteWriter file;
    const auto pairs = [&](std::initializer_list<Vec2> values) {
        for (const Vec2 value : values) file.Float(value.x).Float(value.y);
    };
    file.U16(1).Float(3000).Float(700).I32(recordCount);
    file.I32(1).U8(0).U8(1).U8(0);
    pairs({{500, 400}, {10, 20}, {0.5f, 1}, {1, 1}, {0, 0}});
    file.Float(0).I32(5).Raw("layer").Zeros(8).I32(childCount);
    file.I32(0).U8(1).I32(10).Raw("drops.nspr").I32(0).U8(1).U8(1);
    pairs({{34, 34}, {0, 100}, {1, 1}, {1, 1}, {0, 0}});
    file.Float(0).I32(4).Raw("coin").Float(-20).Float(0).I32(0);
    return file.Data();
}

TEST_F(Field, AMapFileBecomesLayersThatLagAndDriftAndIsSavedAsItWas) {
    const std::string path = WriteFile("test.nmap", MapFile());
    g_pNMapMgr->Load(path);
    NObject_Map* layer = g_pNMapMgr->GetMapObj("layer");
    NObject_Map* coin = g_pNMapMgr->GetMapObj("coin");
    ASSERT_TRUE(layer && coin);
    EXPECT_EQ(g_pNMapMgr->GetCharNode()->getParent(), layer);
    EXPECT_EQ(g_pNMapMgr->GetMapObj(Vec2(20, 130)), coin);
    EXPECT_EQ(g_pNMapMgr->GetGameLayerNewTag(), 1);
    EXPECT_EQ(Saved(g_pNMapMgr), MapFile());

    g_pNMapMgr->Update(1);
    EXPECT_EQ(coin->GetPositionWithOffset(), Vec2(-20, 100));
    g_pNMapMgr->Update(1);
    EXPECT_EQ(coin->GetPositionWithOffset(), Vec2(500, 100));

    Camera().SetMoveCamera({200, 0});
    g_pNMapMgr->Update(0);
    EXPECT_EQ(layer->getWorldPosition(), Vec2(10 - 100, 20));

    const Vec2 seenAt = coin->getWorldPosition();
    g_pNMapMgr->SwapObj("coin", "");
    EXPECT_EQ(coin->getWorldPosition(), seenAt);
    EXPECT_TRUE(g_pNMapMgr->DeleteMapObj(layer));
    EXPECT_EQ(g_pNMapMgr->GetAllChildCount(), 1);

    AddZone({});
    g_pNMapMgr->Load(path);
    EXPECT_EQ(g_pNMapMgr->getContentSize(), Size(kZoneWidth, 700));
}

TEST_F(Field, CountsStopAtTheEndOfTheData) {
    g_pNZoneMgr->Load(WriteFile("test.nzone", ZoneFile(3, kEndless, kEndless)));
    g_pNZoneMgr->PreLoad();
    EXPECT_EQ(g_pNZoneMgr->GetZoneCount(), 1);
    EXPECT_LE(g_pNCharMgr->GetPreLoadMobCount(), 1000);

    g_pNMapMgr->Load(WriteFile("test.nmap", MapFile(kEndless, kEndless)));
    EXPECT_EQ(g_pNMapMgr->GetAllChildCount(), 2);
}

// The pool is bounded by what a device holds, not by what a stage's waves are thought to need.
TEST_F(Field, AZoneOfAThousandMonstersIsPooledWholeAndOneMoreIsLeftOut) {
    for (const auto& [count, pooled] : {std::pair(1000, 1000), {1001, 1000}}) {
        g_pNCharMgr->Clear();
        g_pNZoneMgr->Load(WriteFile("test.nzone", ZoneFile(3, 1, count)));
        g_pNZoneMgr->PreLoad();
        EXPECT_EQ(g_pNCharMgr->GetPreLoadMobCount(), pooled) << count;
    }
}

// The harness fails the test for each file that is missing.
TEST_F(Field, EverySampleBattleHasContiguousZonesOnAMapWithAField) {
    std::set<std::pair<std::string, std::string>> fields;
    const auto note = [&](Mode mode) {
        g_pNStage->SetGameMode(mode);
        const std::pair files(GetBattleZoneFile(), GetBattleMapFile());
        if (!files.first.empty() && !files.second.empty()) fields.insert(files);
    };
    for (int key = 1; key < 1000; ++key) {
        g_pNStage->SetMapID(key);
        g_pNMyInfo->m_nWeekBattleNID = g_pNRaidInfo->m_nSelectRaidID = key;
        g_pNMyInfo->m_nSingleModeChapter = key / 100;
        g_pNMyInfo->m_nSingleModeStage = key % 100;
        for (int mode = 0; mode <= ToInt(Mode::DayPvP); ++mode) {
            // The rows below 100 are the chapters' titles.
            if (key > 100 || mode != ToInt(Mode::SingleMode)) note(static_cast<Mode>(mode));
        }
    }
    ASSERT_GT(fields.size(), 15u);

    for (const auto& [zones, map] : fields) {
        SCOPED_TRACE(zones + " on " + map);
        g_pNZoneMgr->Load(zones);
        g_pNMapMgr->Load(map);
        EXPECT_NE(g_pNMapMgr->GetCharNode(), nullptr);
        EXPECT_EQ(g_pNZoneMgr->GetZoneIdxFromPos(NZoneMgr::kStartPos), 0);
        float end = 0;
        // A zone fills the widest screen, so that the camera, which keeps to the zone, never shows the next one. A
        // ground of one zone needs only fill the phone's: on a wider screen the camera keeps to its left end and shows
        // more of the floor past it, where there is nothing to meet.
        const bool alone = g_pNZoneMgr->GetZones().size() == 1;
        for (const stZoneData& zone : g_pNZoneMgr->GetZones()) {
            EXPECT_EQ(zone.Area.minX(), std::exchange(end, zone.Area.maxX()));
            EXPECT_GE(zone.Area.size.width, alone ? kDesignSize.width : test::kWideScreen.width);
        }
    }
}

TEST_F(Field, TilesCoverTheirParentAndAnEndlessStripKeepsUpWithTheCamera) {
    constexpr int kTile = 34;
    constexpr int kMostTiles = 1 << 16;
    struct Case {
        Size wall;
        float scale;
        int columns;
        int rows;
    };
    const Case cases[] = {
        {{100, 20}, 1, 3, 1},
        // A line longer than a few hundred tiles is whole.
        {{10'200, 20}, 1, 300, 1},
        {{4800, 900}, 16.0f / kTile, 300, 57},
        // A tile of almost no size: the rows go before a line is cut, and the sprites stay bounded.
        {{100, 20}, 0.001f, 2942, kMostTiles / 2942},
    };
    for (const Case& shape : cases) {
        NObject_Map* wall = g_pNMapMgr->AddMapObj(nullptr, {.Size = shape.wall});
        const NObject_Map* tiles = g_pNMapMgr->AddMapObj(
            wall, {.eType = eMAP_OBJ_TYPE::Tiled, .strFile = "drops.nspr", .Scale = {shape.scale, shape.scale}});
        EXPECT_EQ(tiles->getContentSize(), Size(shape.columns * kTile, shape.rows * kTile)) << shape.wall.width;
        EXPECT_EQ(std::ssize(tiles->getChildren()), shape.columns * shape.rows) << shape.wall.width;
    }

    NObject_Map* strip = g_pNMapMgr->AddMapObj(nullptr, {.eType = eMAP_OBJ_TYPE::Scroll});
    const NObject_Map* first = g_pNMapMgr->AddMapObj(strip, {.Size = {800, 100}});
    for (const int x : {800, 1600}) g_pNMapMgr->AddMapObj(strip, {.Size = {800, 100}, .Position = {x, 0}});
    for (const auto& [cameraMove, x] : {std::pair(700, 0), {200, 2400}, {-100, 0}}) {
        Camera().SetMoveCamera({cameraMove, 0});
        g_pNMapMgr->Update(0);
        EXPECT_EQ(first->getPositionX(), x);
    }
}

TEST_F(Field, TheCameraEasesAfterThePlayerAndStaysInsideTheZoneBeingFought) {
    NObject_Character* player = Leader(1900);
    AddZone({});
    const float startX = Camera().GetCameraPos().x;

    // A quarter of a second is half the ease: 300 x (1 - cos 45 degrees) x 0.25.
    Camera().Update(0.25f);
    EXPECT_NEAR(Camera().GetCameraPos().x - startX, 21.97f, 0.01f);
    for (int frame = 0; frame < 200; ++frame) Camera().Update(kFrame);
    EXPECT_EQ(Camera().GetCameraPos(), Vec2(player->getPositionX(), 320));

    g_pNZoneMgr->GetZoneIdx(0)->vecEvent.clear();
    g_pNZoneMgr->Update(0);
    g_pNStage->SetGameState(State::Fighting);
    Camera().Update(kFrame);
    EXPECT_EQ(Camera().GetViewRect().maxX(), kZoneWidth);
}

TEST_F(Field, AHeldZoomReturnsToTheBaseScaleAndSlowMotionLastsTwoRealSeconds) {
    Camera().SetBaseScale(0.5f, 0);
    EXPECT_EQ(Camera().GetBaseScale(), 1);
    Camera().SetBaseScale(1.2f, 0);
    Camera().SetScale(2, 0.2f, 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(g_pNMapMgr->getScale(), 2.4f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(g_pNMapMgr->getScale(), 1.2f);

    const engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    Camera().SetTimeScale(0.25f, 10);
    Camera().Update(1.9f * 0.25f);
    EXPECT_EQ(scheduler.getTimeScale(), 0.25f);
    Camera().Update(0.2f * 0.25f);
    EXPECT_EQ(scheduler.getTimeScale(), 1);
}

// A slow motion's scale comes from an action file: the animations would step through a billion frames in one.
TEST_F(Field, TimeRunsAtMostTenTimesFasterWhateverAnActionAsks) {
    const engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    for (const float scale : {2147483648.0f, 1e30f, std::numeric_limits<float>::infinity(), 10.5f}) {
        Camera().SetTimeScale(1);
        Camera().SetTimeScale(scale);
        EXPECT_EQ(scheduler.getTimeScale(), 10) << scale;
    }
    Camera().SetTimeScale(1);
    Camera().SetTimeScale(3);
    EXPECT_EQ(scheduler.getTimeScale(), 3);
}

}  // namespace
