#include "ui/screens/guild/GuildSummary.h"

#include <fmt/format.h>

#include <cstdint>

#include "core/SafeRate.h"
#include "data/RewardTables.h"
#include "state/NGuildInfo.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

enum Text { kRankUnit = 88 };

// The server's experience can be far past the need; truncated to 32 bits its percent would wrap.
std::int64_t GuildExpPercent(float rate, ExpPercent scale) {
    return scale == ExpPercent::Double ? static_cast<std::int64_t>(rate * 100.0)
                                       : static_cast<std::int64_t>(rate * 100.0f);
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

void ShowGuildSummary(const WidgetScope& scope, const stGuildSummaryTags& tags, const stGuildSummary& guild,
                      ExpPercent scale) {
    SetFrame(scope.Find(tags.icon), guild.mark);
    SetText(scope.FindText(tags.levelName), GuildLevelName(guild.level, guild.name));
    SetText(scope.FindText(tags.members), fmt::format("{}/{}", guild.memberCount, guild.maxUser));
    const TblGuild* row = g_pNTblGuild->GetRecord(guild.level);
    if (!row) return;
    const float rate = SafeRate(guild.exp, row->needExp);
    SetText(scope.FindText(tags.expText), fmt::format("{}%", GuildExpPercent(rate, scale)));
    SetRate(scope.Find<NUiProgressBar>(tags.expBar), rate);
}
