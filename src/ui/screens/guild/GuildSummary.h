// The lines that every guild page shows about one guild: emblem, level and name, members and experience. The guild
// screen's pages, the guild-battle record and the information popup each give their own tags.
#pragma once

#include <string>

#include "ui/toolkit/WidgetScope.h"

class NUiText;
struct stGuildListInfo;

struct stGuildSummaryTags {
    int icon;
    int levelName;
    int members;
    int expText;
    int expBar;
};

struct stGuildSummary {
    int mark = 0;
    int level = 0;
    int memberCount = 0;
    int maxUser = 0;
    int exp = 0;
    std::string name;
};

stGuildSummary OwnGuildSummary();
stGuildSummary SummaryOf(const stGuildListInfo& guild);

// "Lv.3 Wolves", as guild rows and pages name a guild.
std::string GuildLevelName(int level, const std::string& name);

// The rank with the word that follows it: the guild pages and another guild's card leave a space between the two, the
// guild battle's record does not.
enum class RankSpacing { Spaced, Joined };
std::string GuildRankText(int rank, RankSpacing spacing = RankSpacing::Spaced);

// A guild's notice wraps at one width on every page and takes the height of its lines, whatever its layout gives it.
void ShowGuildNotice(NUiText* text, const std::string& notice);

// A level without a chart row leaves the experience as it was.
void ShowGuildSummary(const WidgetScope& scope, const stGuildSummaryTags& tags, const stGuildSummary& guild);
