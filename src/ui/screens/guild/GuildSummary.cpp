#include "ui/screens/guild/GuildSummary.h"

#include <fmt/format.h>

#include <cstdint>

#include "core/Rank.h"
#include "core/SafeRate.h"
#include "data/RewardTables.h"
#include "state/NGuildInfo.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

enum Text { kRankUnit = 88 };

// Worked out from the whole numbers, so that every page shows one percent: scaled from the rounded single-precision
// rate, 3,500 of 5,000 came out as 69 % in double precision and 70 % in single. The server's experience can be far
// past the need, so the percent is 64 bits wide.
std::int64_t GuildExpPercent(int exp, int need) {
    return need > 0 ? std::int64_t{exp} * 100 / need : 0;
}

}  // namespace

std::string GuildLevelName(int level, const std::string& name) {
    return fmt::format("Lv.{} {}", level, name);
}

void ShowGuildNotice(NUiText* text, const std::string& notice) {
    constexpr engine::Size kNoticeSize{360, 0};
    SetText(text, notice);
    // After the text, which gives a wrapping text its own width again.
    if (text) text->SetDimensions(kNoticeSize);
}

std::string GuildRankText(int rank, RankSpacing spacing) {
    if (!IsRanked(rank)) return {};
    const std::string word = GameText(kRankUnit);
    return spacing == RankSpacing::Spaced ? fmt::format("{} {}", rank, word) : fmt::format("{}{}", rank, word);
}

stGuildSummary OwnGuildSummary() {
    const NGuildInfo& guild = *g_pNGuildInfo;
    return {guild.m_nMark, guild.m_nLevel, guild.m_nMemberCount, guild.m_nMaxUser, guild.m_nExp, guild.m_strName};
}

stGuildSummary SummaryOf(const stGuildListInfo& guild) {
    return {guild.nMark, guild.nLevel, guild.nCount, guild.nMaxUser, guild.nExp, guild.strName};
}

void ShowGuildSummary(const WidgetScope& scope, const stGuildSummaryTags& tags, const stGuildSummary& guild) {
    SetFrame(scope.Find(tags.icon), guild.mark);
    SetText(scope.FindText(tags.levelName), GuildLevelName(guild.level, guild.name));
    SetText(scope.FindText(tags.members), fmt::format("{}/{}", guild.memberCount, guild.maxUser));
    const TblGuild* row = g_pNTblGuild->GetRecord(guild.level);
    if (!row) return;
    const float rate = SafeRate(guild.exp, row->needExp);
    SetText(scope.FindText(tags.expText), fmt::format("{}%", GuildExpPercent(guild.exp, row->needExp)));
    SetRate(scope.Find<NUiProgressBar>(tags.expBar), rate);
}
