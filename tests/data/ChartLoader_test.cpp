/*
 * Feeds the chart loader with files built byte by byte and checks the rows, the result and the
 * state left behind. Head and NameChart write the bytes, Load puts them in a temporary data folder
 * and loads them from there, and the rows are read back by key or by order. A chart lists its own
 * column types while the game's row has a fixed layout, so many tests concern how the two are
 * matched. Others hold fixed widths and offsets against the layouts of the game's global tables,
 * or load into those tables.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/Containers.h"
#include "core/NHelper.h"
#include "data/ChartCatalogue.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "data/TextTables.h"
#include "data/WorldTables.h"
#include "data/chart/CMyCRC.h"
#include "data/chart/ChartFormat.h"
#include "engine/io/FileUtils.h"
#include "sandbox/pack/ChartEncoder.h"
#include "tests/support/SampleCharts.h"
#include "tests/support/TempDir.h"

namespace {
using pack::Bytes;
using pack::ByteWriter;
using testing::ElementsAre;
using enum ChartLoadResult;

// Column type codes as they stand in the file. The tests write kByte, kWord, kInt and kLong
// columns with 1, 2, 4 and 8 bytes, and texts with WriteChartText.
enum Code { kNoBytes = 0, kByte = 2, kWord = 4, kInt = 5, kText = 7, kLong = 9, kInvalid = 11, kOtherText = 12 };

// A chart up to its first row, with nameless columns.
ByteWriter Head(const std::vector<int>& codes, int rowCount) {
    ByteWriter chart;
    chart.Zeros(32).I32(std::ssize(codes));
    for (const int code : codes) chart.I32(code);
    return chart.I32(rowCount).Zeros(2 * codes.size());
}

Bytes NameChart(const std::vector<std::pair<int, std::string>>& rows) {
    ByteWriter chart = Head({kInt, kText}, static_cast<int>(rows.size()));
    for (const auto& [key, text] : rows) pack::WriteChartText(chart.I32(key), text);
    return chart.Data();
}

class ChartLoader : public testing::Test {
protected:
    // File lookups, among them that of the cache folder which protected charts need, now resolve
    // inside the temporary folder.
    ChartLoader() { engine::FileUtils::instance().setDataFolder(m_Folder.Path()); }

    ChartLoadResult Load(ChartTable& table, const Bytes& bytes) {
        return table.LoadTbl(m_Folder.Write("tb_Test.tbl", std::string(bytes.begin(), bytes.end())));
    }
    bool HasTemporaryFile() const { return exists(m_Folder.Path() / "cache/tb_Test.enc"); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const NameRow& row : m_Names) names.push_back(row.text);
        return names;
    }

    test::TempDir m_Folder;
    NTblChart<NameRow> m_Names;
};

TEST_F(ChartLoader, ReadsAChartWrittenByHand) {
    // The body, with the 32 bytes of header put in front (appending to them trips a false bounds warning of GCC 12).
    Bytes chart({
        2,    0,    0,    0,           // two columns
        4,    0,    0,    0,           // of two bytes
        7,    0,    0,    0,           // and of text
        1,    0,    0,    0,           // one row
        2,    0,    0xC3, 0xCE,        // "id"
        0,    0,                       // a column without a name
        0x39, 0xF0,                    // 61497
        3,    0,    0x86, 0xCE, 0xEF,  // "Hi!"
    });
    // Without the marker of a protected chart the content of the header does not matter: it is
    // 0xEE here and zero in Head.
    chart.insert(chart.begin(), 32, 0xEE);
    NTblChart<TextRow> texts;

    ASSERT_EQ(Load(texts, chart), Loaded);

    // 0x39 + 0xF0 * 256 is 61497, so a two-byte key above 32767 must not turn negative.
    ASSERT_NE(texts.GetRecord(61497), nullptr);
    EXPECT_EQ(texts.GetRecord(61497)->text, "Hi!");
}

TEST_F(ChartLoader, OrdersByKeyAndKeepsTheFirstOfARepeatedKey) {
    ASSERT_EQ(Load(m_Names, NameChart({{9, "nine"}, {2, "two"}, {9, "again"}, {-4, "minus"}, {5, ""}})), Loaded);

    EXPECT_THAT(Names(), ElementsAre("minus", "two", "", "nine"));
    EXPECT_EQ(m_Names.GetRecord(9)->text, "nine");
    // The count includes the repeated row that was dropped, so GetRecordOrder gives null at index
    // 4 although 4 is below GetCount.
    EXPECT_EQ(m_Names.GetCount(), 5);
    for (const int index : {-1, 4, 5}) EXPECT_EQ(m_Names.GetRecordOrder(index), nullptr) << index;
    for (const int key : {-4, 0, 3, 10}) EXPECT_EQ(m_Names.GetRecord(key), nullptr) << key;
}

TEST_F(ChartLoader, ASecondLoadReplacesTheFirstEvenWhenItFails) {
    Load(m_Names, NameChart({{1, "old"}}));
    // A chart without rows is valid and still clears out the old ones.
    EXPECT_EQ(Load(m_Names, NameChart({})), Loaded);
    EXPECT_EQ(m_Names.GetRecord(1), nullptr);

    // An empty name and an absent file both leave the table empty, so no old row can pass for new
    // data.
    for (const char* name : {"", "tb_Absent.tbl"}) {
        Load(m_Names, NameChart({{1, "old"}}));
        EXPECT_EQ(m_Names.LoadTbl(name), Failed);
        EXPECT_FALSE(m_Names.IsLoaded());
        EXPECT_EQ(m_Names.GetCount(), 0);
    }
}

TEST_F(ChartLoader, FieldsTakeTheBytesAtTheirOffsetsWhateverTheColumns) {
    // The key is a byte, bonusCount two words, and the last field is straddled by a column that runs past the row.
    ByteWriter chart = Head({kByte, kByte, kWord, kNoBytes, kWord, kWord, kLong, kOtherText, kByte}, 2);
    for (const int key : {255, 7}) {
        pack::WriteChartText(chart.U8(key).U8(1).U16(0).U16(2).U16(1).Integer(-1, 8), "spare");
        chart.U8(9);
    }
    NTblChart<TblBonus> bonuses;

    ASSERT_EQ(Load(bonuses, chart.Data()), Loaded);

    ASSERT_NE(bonuses.GetRecord(255), nullptr);
    ASSERT_NE(bonuses.GetRecord(7), nullptr);
    // The row is found by its one-byte key 7, but the field spans four bytes, 07 01 00 00, and
    // reads 0x107.
    EXPECT_EQ(bonuses.GetRecord(7)->bonusId, 0x107);
    EXPECT_EQ(bonuses.GetRecord(7)->bonusCount, 0x10002);
    // The eight bytes of 0xFF would run past the end of the row, so none of them is copied and the
    // field stays 0.
    EXPECT_EQ(bonuses.GetRecord(7)->bonusValue, 0);
}

TEST_F(ChartLoader, RefusesColumnsAndCountsThatCannotBeRight) {
    // Where the columns are at fault the row count is 0 or left out, so the refusal cannot come
    // from a missing row.
    const std::pair<const char*, ByteWriter> cases[] = {
        {"no columns", Head({}, 0)},
        {"more columns than bytes", ByteWriter().Zeros(32).I32(INT32_MAX)},
        {"narrower than the row", Head({kInt}, 0)},
        {"code 11", Head({kInt, kText, kInvalid}, 0)},
        {"code 20", Head({kInt, kText, 20}, 0)},
        {"a negative code", Head({kInt, kText, -1}, 0)},
        {"a number for the text", Head({kInt, kInt}, 0)},
        {"a text beside its field", Head({kWord, kText, kWord}, 0)},
        {"a text for the key", Head({kText, kText}, 0)},
        {"a negative row count", Head({kInt, kText}, -1)},
        {"more rows than bytes", Head({kInt, kText}, INT32_MAX)},
    };
    for (const auto& [what, chart] : cases) EXPECT_EQ(Load(m_Names, chart.Data()), Failed) << what;

    NTblChart<TblBonus> bonuses;
    EXPECT_EQ(Load(bonuses, Head({kLong, kInt}, 0).Data()), Failed) << "a key of eight bytes";
}

TEST_F(ChartLoader, RefusesAChartCutAnywhere) {
    const Bytes plain = NameChart({{1, "one"}, {2, "two"}});
    // Taken by value, as the loop eats the chart from its end down to an empty file. A cut gives
    // Failed for a protected chart too, not the Refused of a wrong check value.
    for (Bytes chart : {plain, pack::ProtectChart(plain)}) {
        while (!chart.empty()) {
            chart.pop_back();
            ASSERT_EQ(Load(m_Names, chart), Failed) << chart.size();
            ASSERT_EQ(m_Names.GetCount(), 0) << chart.size();
        }
    }
}

TEST_F(ChartLoader, AProtectedChartIsJudgedByItsCheckValueAlone) {
    Bytes chart = pack::ProtectChart(NameChart({{1, "a"}}));
    // The marker backwards ("tp..."), its terminator, the check value, and the first byte of the body.
    EXPECT_THAT((Bytes{chart[0], chart[1], chart[21], chart[32], chart[35], chart[36]}),
                ElementsAre(0xD3, 0xD7, 0, 0xD4, 0x6E, 0x5C));

    // 'a' ^ 'b' is 3, and flipping these two bits of the stored byte turns the loaded letter into
    // b. The check value stays as it was, so the chart still loads.
    chart.back() ^= 'a' ^ 'b';
    EXPECT_EQ(Load(m_Names, chart), Loaded);
    EXPECT_THAT(Names(), ElementsAre("b"));
    EXPECT_FALSE(HasTemporaryFile());

    // A wrong check value gives Refused instead of Failed. The table ends up empty, and the
    // temporary file, gone after a good load, stays behind.
    ++chart[32];
    EXPECT_EQ(Load(m_Names, chart), Refused);
    EXPECT_FALSE(m_Names.IsLoaded());
    EXPECT_TRUE(HasTemporaryFile());
}

TEST_F(ChartLoader, AProtectedChartFailsWithoutACacheFolder) {
    // The chart itself is good; loading fails because its temporary file has nowhere to go.
    remove_all(m_Folder.Path() / "cache");
    EXPECT_EQ(Load(m_Names, pack::ProtectChart(NameChart({{1, "a"}}))), Failed);
}

TEST(ChartCheckValue, EqualsLongDivisionByThePolynomial) {
    const Bytes data = {0x00, 0x80, 0xFF, 0x31, 0x7A};
    std::uint32_t expected = 0x12345678;
    // A 32-bit unsigned type, because a byte would be promoted to int, where 0x80 << 24 does not
    // fit.
    for (const std::uint32_t byte : data) {
        expected ^= byte << 24;
        // One step of the division: the top bit leaves on the left, and if it was 1 the polynomial
        // is subtracted, which is an XOR here.
        for (int bit = 0; bit < 8; ++bit) expected = expected << 1 ^ (expected >> 31 ? chart::kCheckPolynomial : 0);
    }
    EXPECT_EQ(CMyCRC().CheckCRC(data, 0x12345678), expected);
}

// The packer takes its columns from the same lists as the loader, so only fixed numbers can show a slip in them.
TEST(ChartLayouts, HaveTheWidthsOfTheShippedFiles) {
    // In the order of AllCharts(): a chart added there needs its width at the same place here, and
    // a row that grows changes its number.
    const std::vector<int> expected = {6,  6,  16, 16, 10, 14,  18, 16, 8, 6,  30, 12, 6,  6,  12, 20,
                                       37, 40, 14, 15, 8,  217, 8,  82, 8, 72, 8,  74, 8,  31, 8,  5,
                                       6,  6,  6,  6,  6,  12,  12, 20, 6, 34, 8,  6,  23, 48, 20};
    std::vector<int> widths;
    for (const ChartFile& chart : AllCharts()) widths.push_back(chart.table->Layout().Width());
    EXPECT_EQ(widths, expected);
}

TEST(ChartLayouts, PutTheFieldsOfTheWideRowsAtTheirOffsets) {
    // Offsets count bytes from the start of a row in the file. The number in gradeBonus5 counts
    // from one.
    const std::tuple<const ChartTable*, std::string, int> cases[] = {
        {g_pNTblHero, "weaponKind", 16},      {g_pNTblHero, "gravity", 68},         {g_pNTblHero, "aiFile", 108},
        {g_pNTblHero, "dropGold", 125},       {g_pNTblHero, "gradeBonus5.sp", 193}, {g_pNTblHero, "bookIndex", 213},
        {g_pNTblSkill, "afterDelay", 30},     {g_pNTblSkill, "mayMove", 39},        {g_pNTblSkill, "knockBackY", 50},
        {g_pNTblSkill, "missileSpeed", 66},   {g_pNTblBuff, "timed", 10},           {g_pNTblItem, "materialGold", 28},
        {g_pNTblItem, "overEnhanceGold", 36}, {g_pNTblItem, "classMask", 70},       {g_pNTblMap, "cloudList", 28},
        {g_pNTblMap, "bossHeroId", 56},       {g_pNTblMap, "staminaCost", 61},      {g_pNTblMap, "bossLevel", 68},
    };
    for (const auto& [table, name, offset] : cases) {
        EXPECT_THAT(table->Layout().Fields(), Contains(AllOf(testing::Field(&ChartLayout::Field::name, name),
                                                             testing::Field(&ChartLayout::Field::offset, offset))))
            << name;
    }
}

// No chart gives a float that is not a number a meaning: it reads as the zero of a column that the chart lacks.
TEST_F(ChartLoader, AFloatThatIsNotANumberReadsAsZero) {
    constexpr int kSkill = 41;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // The column to fill, the member that receives it, and the value before and after loading.
    // -kNaN differs in its sign bit and is no number either.
    const struct {
        std::string field;
        float TblSkill::*member;
        float written;
        float read;
    } cases[] = {
        {"coolTime", &TblSkill::coolTime, kNaN, 0},
        {"knockBackX", &TblSkill::knockBackX, -kNaN, 0},
        // The battle caps a push itself.
        {"knockBackY", &TblSkill::knockBackY, 3000, 3000},
        {"afterDelay", &TblSkill::afterDelay, -2.5f, -2.5f},
    };
    ByteWriter chart;
    const ChartLayout& layout = g_pNTblSkill->Layout();
    pack::WriteChartHead(chart, layout, 1);
    for (const ChartLayout::Field& field : layout.Fields()) {
        // Columns not listed above get zero, apart from the key, by which the row is found again.
        const auto written = FindIf(cases, [&](const auto& c) { return c.field == field.name; });
        if (field.type == FieldType::Float) {
            chart.Float(written ? written->written : 0);
        } else {
            chart.Integer(field.name == "skillId" ? kSkill : 0, WidthOf(field.type));
        }
    }
    ASSERT_EQ(Load(*g_pNTblSkill, chart.Data()), Loaded);

    const TblSkill& row = *g_pNTblSkill->GetRecord(kSkill);
    for (const auto& c : cases) EXPECT_EQ(row.*c.member, c.read) << c.field;
}

TEST_F(ChartLoader, AnEnhanceLevelIsFoundByItsKeyWhateverWidthTheChartGivesIt) {
    constexpr int kHero = 7;
    test::SetRows(g_pNTblHero, {{.heroId = kHero}});
    // A one-byte key, then a column that nothing reads in the rest of the field, then the costs and bonuses.
    ByteWriter chart = Head({kByte, kWord, kWord, kInt, kWord, kWord, kWord, kWord, kWord, kWord, kWord}, 1);
    // Read as one wider number, the first bytes 01 01 01 would not give level 1; the first column
    // alone does. 40 and 7 are the other values that matter, and with zeros around them a shift of
    // the columns would show.
    chart.U8(1).U16(0x0101).U16(0).I32(0).U16(0).U16(40).U16(0).U16(0).U16(0).U16(0).U16(7);
    ASSERT_EQ(Load(*g_pNTblHeroEnLevel, chart.Data()), Loaded);

    StatusBlock status{};
    NHelper::GetLevelAddStatus(kHero, 0, 1, 1, status);

    EXPECT_EQ(status[StatType::MaxHp], 40);
    EXPECT_EQ(status[StatType::Defence], 7);
}

}  // namespace
