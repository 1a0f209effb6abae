// The texts that many screens show of a hero, with numbers at their limits.
#include "ui/toolkit/heroes/HeroTexts.h"

#include <cstdint>
#include <limits>

#include "data/HeroTables.h"
#include "state/records/HeroRecords.h"
#include "tests/support/GameTest.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace test {
namespace {

class HeroTexts : public GameTest {
protected:
    HeroTexts() { OpenBareScene(); }
};

// A float holds an experience near the int limit only to the nearest 128, which the percent would show.
TEST_F(HeroTexts, TheExperiencePercentIsExactAtTheLimit) {
    const engine::Retained<NUiText> percent = NUiText::createNUi();
    const TblLevel* first = g_pNTblLevel->GetRecord(1);
    ASSERT_TRUE(first && first->needExp > 0);
    for (const int exp : {0, first->needExp / 2, std::numeric_limits<int>::max()}) {
        ShowHeroExp(nullptr, percent.get(), {.nLevel = 1, .nExp = exp});
        EXPECT_EQ(percent->GetText(), std::to_string(std::int64_t{exp} * 100 / first->needExp) + "%") << exp;
    }
}

}  // namespace
}  // namespace test
