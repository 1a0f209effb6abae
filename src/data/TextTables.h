// The charts of every word that the player reads, and of the words that players may not write.
// Most code wants the short forms of data/GameText.h.
#pragma once

#include <string>
#include <string_view>

#include "core/NSingleton.h"
#include "data/chart/NTblChart.h"

// A text under a 16-bit id.
struct TextRow {
    int textId = 0;
    std::string text;

    int Key() const { return textId; }
};

// A name under a 32-bit id.
struct NameRow {
    // An int in memory, like textId. Making NameRow an alias of TextRow would leave one ListFields
    // overload for both, and the two id widths could no longer be told apart.
    int nameId = 0;
    std::string text;

    int Key() const { return nameId; }
};

// Both texts share one id, so a single lookup yields the title with its description.
struct DescribedNameRow {
    int nameId = 0;
    std::string title;
    std::string description;

    int Key() const { return nameId; }
};

// Chosen by row type, not by table. The aliases below only rename the three structs, so one
// overload serves every table of its row type, and a change to it affects all of those charts.
void ListFields(RowFields& fields, TextRow& row);
void ListFields(RowFields& fields, NameRow& row);
void ListFields(RowFields& fields, DescribedNameRow& row);

using TblString = TextRow;
using TblTitleString = TextRow;
using TblScript = TextRow;
using TblPunishMsg = TextRow;
using TblCheckMsg = TextRow;
using TblSkillString = TextRow;
using TblVipName = TextRow;
using TblLoadTipName = TextRow;
using TblBossRaidName = TextRow;
using TblProhibit = TextRow;
using TblProhibitName = TextRow;
using TblHeroName = NameRow;
using TblSkillName = NameRow;
using TblItemName = NameRow;
using TblMapName = NameRow;
using TblCaveName = NameRow;
using TblMissionName = NameRow;
using TblPartyBuffName = NameRow;
using TblSingleModeName = DescribedNameRow;
using TblSingleMissionName = DescribedNameRow;

// A table that always has an answer.
class StringTable : public NTblChart<TextRow> {
public:
    // A missing id is reported on the diagnostic channel, and gives a text that shows the id on the screen.
    std::string GetString(int id) const;

protected:
    // Keeps a view, not a copy, so the format must outlive the table, as a string literal does. It
    // needs exactly one %d, for the int id that GetString passes.
    explicit StringTable(std::string_view fallbackFormat) : m_FallbackFormat(fallbackFormat) {}

private:
    std::string_view m_FallbackFormat;
};

class NTblString : public StringTable, public NSingleton<NTblString> {
public:
    // With no row 42, GetString(42) returns "StringTable Invalid Index : 42".
    NTblString() : StringTable("StringTable Invalid Index : %d") {}
};

class NTblTitleString : public StringTable, public NSingleton<NTblTitleString> {
public:
    // The wording differs from table to table, so the text on the screen or in a report tells
    // which chart lacks the id.
    NTblTitleString() : StringTable("NTblTitleStringTable Invalid Index : %d") {}
};

class NTblScript : public StringTable, public NSingleton<NTblScript> {
public:
    NTblScript() : StringTable("NTblScriptTable Invalid Index : %d") {}
};

class NTblPunishMsg : public StringTable, public NSingleton<NTblPunishMsg> {
public:
    NTblPunishMsg() : StringTable("NTblPunishMsgTable Invalid Index : %d") {}
};

class NTblCheckMsg : public StringTable, public NSingleton<NTblCheckMsg> {
public:
    NTblCheckMsg() : StringTable("NTblCheckMsgTable Invalid Index : %d") {}
};

// The tables from here on have no GetString: a caller uses GetRecord and must handle the null that
// it gives for a missing id. TblSkill::descId leads to this table, but TblSkillAttr::descStringId
// to NTblString.
class NTblSkillString : public NTblChart<TblSkillString>, public NSingleton<NTblSkillString> {};
class NTblVipName : public NTblChart<TblVipName>, public NSingleton<NTblVipName> {};
class NTblLoadTipName : public NTblChart<TblLoadTipName>, public NSingleton<NTblLoadTipName> {};
class NTblBossRaidName : public NTblChart<TblBossRaidName>, public NSingleton<NTblBossRaidName> {};
// Shares its row type with NTblProhibitName, yet each class passes itself to NSingleton and so has
// its own instance and rows. A new table must name itself there, not the class that it was copied
// from.
class NTblProhibit : public NTblChart<TblProhibit>, public NSingleton<NTblProhibit> {};
class NTblProhibitName : public NTblChart<TblProhibitName>, public NSingleton<NTblProhibitName> {};
class NTblHeroName : public NTblChart<TblHeroName>, public NSingleton<NTblHeroName> {};
class NTblSkillName : public NTblChart<TblSkillName>, public NSingleton<NTblSkillName> {};
class NTblItemName : public NTblChart<TblItemName>, public NSingleton<NTblItemName> {};
class NTblMapName : public NTblChart<TblMapName>, public NSingleton<NTblMapName> {};
class NTblCaveName : public NTblChart<TblCaveName>, public NSingleton<NTblCaveName> {};
class NTblMissionName : public NTblChart<TblMissionName>, public NSingleton<NTblMissionName> {};
class NTblPartyBuffName : public NTblChart<TblPartyBuffName>, public NSingleton<NTblPartyBuffName> {};
class NTblSingleModeName : public NTblChart<TblSingleModeName>, public NSingleton<NTblSingleModeName> {};
class NTblSingleMissionName : public NTblChart<TblSingleMissionName>, public NSingleton<NTblSingleMissionName> {};

// A const at namespace scope is private to its source file unless it was first declared extern.
// Tables.cpp must therefore include this header, or other files would fail to link. The pointer is
// fixed, but the table behind it can be changed.
extern NTblString* const g_pNTblString;
extern NTblTitleString* const g_pNTblTitleString;
extern NTblScript* const g_pNTblScript;
extern NTblPunishMsg* const g_pNTblPunishMsg;
extern NTblCheckMsg* const g_pNTblCheckMsg;
extern NTblSkillString* const g_pNTblSkillString;
extern NTblVipName* const g_pNTblVipName;
extern NTblLoadTipName* const g_pNTblLoadTipName;
extern NTblBossRaidName* const g_pNTblBossRaidName;
extern NTblProhibit* const g_pNTblProhibit;
extern NTblProhibitName* const g_pNTblProhibitName;
extern NTblHeroName* const g_pNTblHeroName;
extern NTblSkillName* const g_pNTblSkillName;
extern NTblItemName* const g_pNTblItemName;
extern NTblMapName* const g_pNTblMapName;
extern NTblCaveName* const g_pNTblCaveName;
extern NTblMissionName* const g_pNTblMissionName;
extern NTblPartyBuffName* const g_pNTblPartyBuffName;
extern NTblSingleModeName* const g_pNTblSingleModeName;
extern NTblSingleMissionName* const g_pNTblSingleMissionName;
