/*
 * Packs content from one temporary folder into another and checks the files that come out, or the
 * message of the exception. Tables of the same name from several feature folders are merged into
 * one chart, which the game's own loader reads back; fonts become links, and sounds are made from
 * notes. Packing again into the same folder rewrites what changed and deletes output whose source
 * is gone.
 */
#include "sandbox/pack/Packer.h"

#include <gmock/gmock.h>

#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/TextTables.h"
#include "sandbox/pack/Yaml.h"
#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Packer : public testing::Test {
protected:
    void Pack() const { pack::PackContent(m_Content.Path(), m_Out.Path()); }
    fs::path Packed(const char* name) const { return m_Out.Path() / name; }

    test::TempDir m_Content;
    test::TempDir m_Out;
};

TEST_F(Packer, MergesFeaturesAndFillsInDefaultsAndNames) {
    // Row * holds defaults for the empty cells of its own file: hero 7 gets gravity 9.5 but keeps
    // its own -4, and hero 2 from the other file gets 0. The second file also differs in its
    // column order and line ends, and has a hexadecimal id and an escaped line break.
    m_Content.Write("a/Hero.tsv", "# Heroes\nheroId\tname\tgravity\tgradeBonus2.sp\n*\t\t9.5\t3\n\n7\tLyra\t\t-4\n");
    m_Content.Write("b/Hero.tsv", "name\tnameId\theroId\taiFile\r\nTwo\\nLines\t90\t0x2\tbow\r\n");
    Pack();

    ASSERT_EQ(g_pNTblHero->LoadTbl(Packed("tb_Hero.tbl")), ChartLoadResult::Loaded);
    ASSERT_EQ(g_pNTblHeroName->LoadTbl(Packed("tb_Hero_Name_VNM.tbl")), ChartLoadResult::Loaded);
    EXPECT_EQ(HeroName(7), "Lyra");
    EXPECT_EQ(HeroName(2), "Two\nLines");
    EXPECT_EQ(g_pNTblHero->GetRecord(7)->gravity, 9.5f);
    EXPECT_EQ(g_pNTblHero->GetRecord(7)->gradeBonus[1].sp, -4);
    EXPECT_EQ(g_pNTblHero->GetRecord(2)->gravity, 0);
    EXPECT_EQ(g_pNTblHero->GetRecord(2)->aiFile, "bow");
}

TEST_F(Packer, NamesTheFileLineAndReasonOfAMistake) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Level.tsv", "level\texp\n", "Level.tsv:1: unknown column \"exp\""},
        {"Level.tsv", "level\tneedExp\n\n1\tmuch\n", "Level.tsv:3: \"much\" is not a whole number"},
        {"Level.tsv", "level\n65536\n", "Level.tsv:2: 65536 is outside 0 to 65535"},
        {"Level.tsv", "level\n1\t2\n", "Level.tsv:2: 2 cells under 1 columns"},
        {"Level.tsv", "level\tneedExp\n\t5\n", "Level.tsv:2: \"level\" is missing"},
        {"String.tsv", "textId\ttext\n1\ta\\\n", "String.tsv:2: a backslash must be"},
        {"Levels.tsv", "", "Levels.tsv: the game has no chart"},
        {"Level.csv", "", "Level.csv: no kind of content ends in \".csv\""},
        {"a.fonts.tsv", "name\tinstalled\na.ttf\tNoSuch.ttf\n", "a.fonts.tsv:2: none of NoSuch.ttf is installed"},
        {"a.sounds.tsv", "name\tnotes\tnoteMs\tvolume\na.ogg\tH4\t5\t5\n", "a.sounds.tsv:2: \"H4\" is not a note"},
        {"a.sounds.tsv", "name\tnotes\tnoteMs\tvolume\n../a.ogg\tA4\t5\t5\n",
         "a.sounds.tsv:2: \"../a.ogg\" is no name"},
    };
    for (const auto& [name, contents, message] : cases) {
        const fs::path file = m_Content.Write(name, contents);
        EXPECT_THAT([this] { Pack(); }, ThrowsMessage<pack::PackError>(HasSubstr(message)));
        // Left in place, this mistake could be reported again in the next round instead of the new
        // one.
        fs::remove(file);
    }
}

// A font's fallbacks are linked beside it in their order; one that is not installed or is the font itself is left out.
TEST_F(Packer, LinksTheInstalledFallbacksOfAFontInTheirOrder) {
    // For a.ttf the default list loses NoSuch, which is not installed, and NotoSans-Bold, the font
    // itself, so DejaVuSans-Bold becomes fallback1 without a gap. b.ttf has a list of its own,
    // which replaces the default. Both real fonts must be installed on the machine.
    m_Content.Write("a.fonts.tsv",
                    "name\tinstalled\tfallback\n*\t\tNoSuch.ttf NotoSans-Bold.ttf DejaVuSans-Bold.ttf\n"
                    "a.ttf\tNotoSans-Bold.ttf\nb.ttf\tDejaVuSans-Bold.ttf\tNotoSans-Bold.ttf\n");
    Pack();

    const auto target = [this](const char* name) { return fs::read_symlink(Packed(name)).filename().string(); };
    EXPECT_EQ(target("a.ttf"), "NotoSans-Bold.ttf");
    EXPECT_EQ(target("a.ttf.fallback1"), "DejaVuSans-Bold.ttf");
    EXPECT_FALSE(fs::is_symlink(Packed("a.ttf.fallback2")));
    EXPECT_EQ(target("b.ttf.fallback1"), "NotoSans-Bold.ttf");
    EXPECT_FALSE(fs::is_symlink(Packed("b.ttf.fallback2")));
}

TEST_F(Packer, RefusesAnIdThatTwoFeaturesDefine) {
    m_Content.Write("mail/String.tsv", "textId\ttext\n5\tMail\n");
    m_Content.Write("shop/String.tsv", "textId\ttext\n4\tBuy\n5\tShop\n");

    // The message blames the second definition and also gives the place of the first.
    EXPECT_THAT([this] { Pack(); }, ThrowsMessage<pack::PackError>(AllOf(HasSubstr("shop/String.tsv:3: String 5"),
                                                                         HasSubstr("mail/String.tsv:2"))));
}

TEST_F(Packer, TouchesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    m_Content.Write("Level.tsv", "level\n1\n");
    const fs::path sounds = m_Content.Write("a.sounds.tsv", "name\tnotes\tnoteMs\tvolume\na.ogg\tA4 -\t10\t50\n");
    const fs::path foreign = m_Out.Write("notes.txt", "mine");
    Pack();
    EXPECT_EQ(fs::file_size(Packed("a.ogg")), 44u + 2 * 80 * 2);
    // Two packs in a row could fall into the same tick of the file clock, and a rewrite would then
    // not show; an hour is plain to see. tb_Hero.tbl is written even without a Hero.tsv, and must
    // not be touched again.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"tb_Level.tbl", "tb_Hero.tbl"}) fs::last_write_time(Packed(name), longAgo);

    m_Content.Write("Level.tsv", "level\n2\n");
    fs::remove(sounds);
    Pack();

    EXPECT_GT(fs::last_write_time(Packed("tb_Level.tbl")), longAgo);
    EXPECT_LE(fs::last_write_time(Packed("tb_Hero.tbl")), longAgo);
    EXPECT_FALSE(exists(Packed("a.ogg")));
    EXPECT_TRUE(exists(foreign));
}

TEST_F(Packer, YamlGivesValuesFallbacksAndTheLineOfAMistake) {
    const pack::Yaml root =
        pack::Yaml::Load(m_Content.Write("a.yaml", "size: [3, 4.5]\nitems:\n  - x: 1\n  - y: no\n"));
    const std::vector<pack::Yaml> items = root["items"].Items();

    EXPECT_THAT(root["size"].Floats(2), testing::ElementsAre(3, 4.5f));
    EXPECT_EQ(items.at(0)["x"].Int(7), 1);
    // A missing key gives a node that can be asked further, so the fallback also works two levels
    // down.
    EXPECT_EQ(root["absent"]["deeper"].Int(7), 7);

    const auto fails = [](const char* message) { return ThrowsMessage<pack::PackError>(HasSubstr(message)); };
    // A missing value has no line of its own, so the message gives that of the map which lacks it.
    EXPECT_THAT([&] { items.at(1)["x"].Int(); }, fails("a.yaml:4: \"x\" is missing"));
    // Some YAML parsers take no for false; here it is a mistake.
    EXPECT_THAT([&] { items.at(1)["y"].Bool(); }, fails("a.yaml:4: \"no\" is not one of true false"));
    EXPECT_THAT([&] { root["size"]["x"]; }, fails("a.yaml:1: expected a map"));
    EXPECT_THAT([&] { root.AllowOnly({"size"}); }, fails("a.yaml:2: unknown key \"items\""));
    EXPECT_THAT([&] { pack::Yaml::Load(m_Content.Write("b.yaml", "a: 1\nb: }\n")); }, fails("b.yaml:2: "));
}

}  // namespace
