/*
 * Runs the patcher against a test web server and compares the archives it asked for, the files in
 * the resource folder and the version in the settings file. The fixture saves version 5, a test
 * publishes archives under version numbers, and Start lets the patcher run until it settles. A
 * failed run leaves a PatchFailed popup, which Retry takes before the next attempt. A restart goes
 * on from the saved version, so that version may rise only over versions that are wholly
 * installed.
 */
#include <fmt/format.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/chart/ChartFormat.h"
#include "net/web/NPatch.h"
#include "net/web/Unzip.h"
#include "tests/support/Paths.h"
#include "tests/support/SampleCharts.h"
#include "tests/support/WebTest.h"
#include "tests/support/Zip.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::Zip;
using testing::ElementsAre;
using testing::IsEmpty;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

// Changes the first match only. Without a match, find gives npos and replace throws, so a test
// cannot go on with unchanged bytes.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

// As a chart stores a text.
std::string Scrambled(std::string text) {
    TblDescramble(text);
    return text;
}

class Patch : public test::WebTest {
protected:
    Patch() {
        g_pNGameConfig->SetResVersion(5);
        g_pNGameConfig->SaveConfig();
    }

    void Start(int serverVersion) {
        // StartDownListFile takes no version, so the server's version has to be handed over before
        // it.
        ASSERT_TRUE(g_pNPatch->GetNeedPatch(serverVersion));
        g_pNPatch->StartDownListFile();
        Settle();
    }
    void Retry() {
        // Taken before the retry, so that the popups left afterwards are those of the new attempt.
        EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::PatchFailed));
        g_pNPatch->OnRetry();
        Settle();
    }
    // As the next launch finds it.
    static int SavedVersion() {
        // Overwrites the version in memory, so that the one returned can only come from the
        // settings file.
        g_pNGameConfig->SetResVersion(-1);
        g_pNGameConfig->LoadConfig();
        return g_pNGameConfig->GetResVersion();
    }

    const fs::path m_Resources = NHelper::GetResFilePath();
};

TEST_F(Patch, ThreeVersionsSurviveACorruptArchiveAnEscapingEntryAndARestart) {
    const std::string chartName = "tb_Hero_Name_ENG.tbl";
    const std::string chart =
        Replaced(ReadFile(test::ResourceDir() / chartName), Scrambled("Aldric"), Scrambled("Baldur"));
    const std::string large(20'000, 'x');
    Web().PublishPatch(6, "a.zip", Zip({{"maps/", ""}, {"maps/deep/a.nmap", large}}));
    // Stored leaves the text readable in the archive. One changed letter of the same length keeps
    // every offset valid but no longer matches the entry's checksum.
    Web().PublishPatch(6, "b.zip",
                       Replaced(Zip({{"b.txt", "payload"}}, test::Compression::Stored), "payload", "paylOad"));
    Web().PublishPatch(8, "c.zip", Zip({{"../escaped.txt", "out"}}));

    Start(8);
    // a.zip is unpacked but b.zip is not, so version 6 is incomplete and 5 stays.
    EXPECT_EQ(SavedVersion(), 5);
    EXPECT_EQ(ReadFile(m_Resources / "maps/deep/a.nmap"), large);
    EXPECT_FALSE(fs::exists(m_Resources / "b.txt"));

    Web().PublishPatch(6, "b.zip", Zip({{"b.txt", "payload"}}));
    Retry();
    EXPECT_EQ(SavedVersion(), 7) << "a version without archives counts as installed";
    // a.zip and b.zip are done. c.zip, whose entry leads out of the folder, counts in the total
    // only.
    EXPECT_EQ(g_pNPatch->GetFilesDone(), 2);
    EXPECT_EQ(g_pNPatch->GetFilesTotal(), 3);
    EXPECT_FALSE(fs::exists(m_Resources / "../escaped.txt"));
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::PatchFailed));
    // The retry goes on at b.zip: a.zip is fetched once, and the list is not requested again.
    EXPECT_THAT(Web().Downloads(),
                ElementsAre("/patch/ZEPO_AND_REAL/patch_6/a.zip", "/patch/ZEPO_AND_REAL/patch_6/b.zip",
                            "/patch/ZEPO_AND_REAL/patch_6/b.zip", "/patch/ZEPO_AND_REAL/patch_8/c.zip"));
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GetPatchList));

    // A restart keeps nothing but the settings file and the resource folder.
    g_pNPatch->ClearFileList();
    Web().PublishPatch(8, "c.zip", Zip({{chartName, chart}}));
    Start(8);
    EXPECT_EQ(LastRequest(Id::GetPatchList).Int("resMin"), 8);
    EXPECT_THAT(Web().Downloads(), ElementsAre("/patch/ZEPO_AND_REAL/patch_8/c.zip"));
    EXPECT_EQ(SavedVersion(), 8);
    EXPECT_FALSE(g_pNPatch->GetNeedPatch(8));
    EXPECT_TRUE(fs::is_empty(NHelper::GetPatchFilePath()));

    EXPECT_EQ(HeroName(1), "Aldric");
    // The patched chart wins only when its folder is searched first and the charts are loaded
    // again.
    engine::FileUtils::instance().addSearchPath(m_Resources, engine::FileUtils::Order::First);
    test::LoadSampleCharts();
    EXPECT_EQ(HeroName(1), "Baldur");
}

TEST_F(Patch, AFailedDownloadOrWriteIsRetriedAndNeverRecorded) {
    Web().PublishPatch(6, "a.zip", "");
    Start(6);
    Web().PublishPatch(6, "a.zip", "no zip");
    // Takes the popup that the empty archive left. The next Retry does the same for the bytes that
    // are no zip.
    Retry();
    Web().PublishPatch(6, "a.zip", Zip({{"a.txt", "contents"}}));
    // A folder of that name takes the place of the file that cannot be written.
    fs::create_directory(m_Resources / "a.txt");
    Retry();
    EXPECT_EQ(SavedVersion(), 5);

    fs::remove(m_Resources / "a.txt");
    Retry();
    EXPECT_THAT(TakePopUps(), IsEmpty());
    EXPECT_EQ(SavedVersion(), 6);
    EXPECT_EQ(ReadFile(m_Resources / "a.txt"), "contents");
}

TEST_F(Patch, AListThatIsLostMissingOrUnsafeIsAskedForAgain) {
    Web().Drop(Id::GetPatchList);
    Web().ReplaceReply(Id::GetPatchList, {});
    Web().ReplaceReply(Id::GetPatchList, JsonBuilder().Append("LIST", {{"ver", 6}, {"filename", "../GameConfig.cfg"}}));
    // The three replies above are used up in order: the lost one asks to resend, the empty one and
    // the one with the unsafe name each fail. The last retry gets a plain list without archives,
    // so all versions up to 2,000,000,000 are installed at once.
    Start(2'000'000'000);
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::ResendRequest));
    g_Http->SendAgain();
    Settle();
    Retry();
    EXPECT_EQ(SavedVersion(), 5);

    Retry();
    EXPECT_THAT(Web().Downloads(), IsEmpty());
    EXPECT_EQ(SavedVersion(), 2'000'000'000);
}

// The settings and the list may name any version: from the lowest to the highest, only the versions with archives are
// fetched, in order, and each run of versions without any is installed at once.
TEST_F(Patch, VersionsAtTheirLimitsAreInstalledInOrder) {
    g_pNGameConfig->SetResVersion(INT_MIN);
    g_pNGameConfig->SaveConfig();
    // Published out of order, so that the ascending downloads cannot come from the order of
    // publishing.
    for (const int version : {INT_MAX, 0, -1, 7}) {
        Web().PublishPatch(version, fmt::format("v{}.zip", version), Zip({{fmt::format("v{}.txt", version), "x"}}));
    }
    Start(INT_MAX);
    EXPECT_THAT(TakePopUps(), IsEmpty());
    EXPECT_THAT(
        Web().Downloads(),
        ElementsAre("/patch/ZEPO_AND_REAL/patch_-1/v-1.zip", "/patch/ZEPO_AND_REAL/patch_0/v0.zip",
                    "/patch/ZEPO_AND_REAL/patch_7/v7.zip", "/patch/ZEPO_AND_REAL/patch_2147483647/v2147483647.zip"));
    EXPECT_EQ(SavedVersion(), INT_MAX);
    EXPECT_EQ(g_pNPatch->GetFilesDone(), 4);
    EXPECT_EQ(g_pNPatch->GetFilesTotal(), 4);
    EXPECT_TRUE(fs::exists(m_Resources / "v2147483647.txt"));
}

TEST(PatchNames, OnlyThoseThatStayInTheirFolderAreAccepted) {
    for (const char* name : {"a.zip", "sub/a.zip", "..a", "a..b/c"}) EXPECT_TRUE(StaysInsideFolder(name)) << name;
    // The s suffix keeps the zero byte inside the last name. As a plain C string it would end
    // after the two dots.
    for (const std::string& name : {""s, "/etc/x"s, ".."s, "../x"s, "a/../../x"s, "a/.."s, "..\0/x"s}) {
        EXPECT_FALSE(StaysInsideFolder(name)) << name;
    }
}

}  // namespace
