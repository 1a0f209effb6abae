/*
 * Works out what a feed would do to an item without changing the item: grades become a gain, the
 * gain joins the item's experience, and the sum is spent level by level.
 */
#include "ui/screens/inventory/EnhancePreview.h"

#include <cstdint>

#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "core/Saturate.h"

int EnhanceGain(std::span<const int> materialGrades, bool doubled) {
    int gain = 0;
    for (const int grade : materialGrades) gain += NHelper::GetItemEnExp(grade) * (doubled ? 2 : 1);
    return gain;
}

std::array<int, kHighestEnhance> EnhanceNeedExp(int grade) {
    std::array<int, kHighestEnhance> need{};
    for (int level = 0; level < kHighestEnhance; ++level) need[level] = NHelper::GetItemLevelNeedExp(level, grade);
    return need;
}

int AddEnhanceExp(int exp, int gain) {
    // Widened to 64 bits before the addition, so the sum cannot overflow before it is clamped.
    return SaturatedInt(std::int64_t{exp} + gain);
}

stEnhancePreview PreviewEnhance(int level, int exp, int gain, std::span<const int> needExp) {
    const int highest = static_cast<int>(needExp.size());
    stEnhancePreview preview{.level = level, .exp = AddEnhanceExp(exp, gain)};
    // A level outside the table comes back unchanged, with the experience unspent and no progress.
    if (level < 0 || level >= highest) return preview;

    int need = needExp[level];
    int levels = 0;
    // With needs {100, 200, 300}, level 0, exp 50 and gain 300, the 350 pays 100 and 200: level 2,
    // exp 50, progress 2 + 50/300.
    while (preview.exp >= need) {
        ++levels;
        preview.exp -= need;
        if (++preview.level >= highest) {
            preview.exp = 0;
            break;
        }
        need = needExp[preview.level];
    }
    preview.progress = static_cast<float>(levels) + SafeRate(preview.exp, need);
    return preview;
}
