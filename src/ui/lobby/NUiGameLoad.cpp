/*
 * Runs the screen that stands in front while a battle loads. Init loads the layout, picks a tip
 * and keeps the bar, percentage and title, so it has to succeed before the other calls have
 * widgets to work on. SetRate then moves those three together as loading goes on. SetType chooses
 * between the plain group and the guild battle group, and for the latter fills both sides from the
 * global guild and player records.
 */
#include "ui/lobby/NUiGameLoad.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/stage/NStage.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "ui/lobby/LoadTips.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// These are widget tags in gui_load.ngui, so a number may change only together with the layout.
enum Tag {
    kBar = 4,
    kPercentText = 6,
    kTipText = 12,
    kTipCaption = 14,
    kNormalGroup = 17,
    kTitle = 20,
    kGuildBattleGroup = 21,
};
// Those of the player's guild. The enemy's are `kEnemyTagOffset` higher.
enum GuildTag {
    kMark = 24,
    kGuildLevel = 27,
    kGuildName = 28,
    kEntry = 29,
    kPortraitBg = 30,
    kPortrait = 33,
    kLevel = 34
};
// The guild's own tags run from 24 to 34 and the enemy's from 37 to 47, so the two sets never
// overlap. The enemy's mark, for example, is 24 + 13 = 37.
constexpr int kEnemyTagOffset = 13;

enum Text { kLoading = 634, kTip = 635 };

constexpr int kMaxDots = 3;

void ShowGuild(const WidgetScope& side, int mark, int level, const std::string& name) {
    SetFrame(side.Find(kMark), mark);
    SetText(side.FindText(kGuildLevel), fmt::format("Lv.{}", level));
    SetText(side.FindText(kGuildName), name);
}

// The entries stand side by side. All are copied before the first is filled, so that none inherits its hero.
std::vector<WidgetScope> AddLineUp(const WidgetScope& side, int count) {
    NUiPane* first = side.Find(kEntry);
    std::vector<WidgetScope> entries;
    // Each entry is a copy of the first, and the enemy's line-up is as long as the server's list.
    count = std::min(count, WidgetScope::kMaxRows);
    // A count of zero gives an empty list, and the caller's loop then fills nothing.
    for (int i = 0; i < count; ++i) {
        entries.push_back(side.AddRow(first, i));
        // With the first entry at x 40 and 100 wide, the third lands at 40 + 2 * 100 = 240.
        SetPositionX(entries.back().GetRootPane(), GetPosition(first).x + static_cast<float>(i) * GetSize(first).width);
    }
    return entries;
}

void ShowHero(const WidgetScope& entry, int heroId, int grade, int level) {
    NUiHelper::SetCharImg(entry.Find(kPortrait), heroId, entry.Find(kPortraitBg), grade);
    SetText(entry.FindText(kLevel), fmt::format("Lv. {}", level));
}

}  // namespace

NUiGameLoad::NUiGameLoad() = default;
NUiGameLoad::~NUiGameLoad() = default;

bool NUiGameLoad::Init(engine::Node* parent) {
    // On failure the widget members stay null, since none has been looked up yet.
    if (!NUiGame::Init(parent) || !Load("gui_load.ngui")) return false;

    SetCaptions({{kTipCaption, kTip}});
    ShowTip();
    m_UiBarLoad = Find<NUiProgressBar>(kBar);
    ::SetRate(m_UiBarLoad, 0);
    m_UiTextLoad = FindText(kPercentText);
    m_UiTextTitle = FindText(kTitle);
    if (m_UiTextTitle) {
        // Centred with one dot, so that the word stands still while the others come and go.
        ShowTitle(1);
        // The text must be set before it is measured. In a parent 400 wide, a title of 160 leaves
        // 240 of room and starts at x 120.
        const float room = GetSize(m_UiTextTitle->getParent()).width - m_UiTextTitle->GetTextSize().width;
        m_UiTextTitle->setPositionX(room / 2);
    }
    SetUiVisible(true, parent);
    return true;
}

void NUiGameLoad::ShowTip() {
    // The mode is read once, during Init, so the stage must already know which battle is coming.
    // Without a tip for it, the layout's own text stays.
    const std::string text = PickLoadTip(g_pNStage->GetGameMode());
    if (!text.empty()) SetText(FindText(kTipText), text);
}

void NUiGameLoad::ShowTitle(int dots) {
    SetText(m_UiTextTitle, GameText(kLoading).append(dots, '.'));
}

void NUiGameLoad::SetRate(float rate, int step) {
    ::SetRate(m_UiBarLoad, rate);
    // The rate is a fraction of one. The cast cuts off decimals, so 0.999 still reads 99% and 100%
    // waits for the full rate.
    SetText(m_UiTextLoad, fmt::format("{}%", static_cast<int>(rate * 100)));
    // Steps 0, 1, 2, 3 give 1, 2, 3 and again 1 dot. The step must not be negative, because its
    // remainder would be negative too.
    ShowTitle(step % kMaxDots + 1);
}

void NUiGameLoad::SetType(eLOAD_TYPE type) {
    const bool guildBattle = type == eLOAD_TYPE::GuildBattle;
    ShowEither(guildBattle, Find(kGuildBattleGroup), Find(kNormalGroup));
    if (guildBattle) InitGuildBattleItem();
}

void NUiGameLoad::InitGuildBattleItem() {
    // Both records must hold the coming battle's line-ups before SetType is called, as they are
    // read only here.
    NGuildInfo& guild = *g_pNGuildInfo;
    const WidgetScope enemySide = Shifted(kEnemyTagOffset);
    ShowGuild(*this, guild.m_nMark, guild.m_nLevel, guild.m_strName);
    ShowGuild(enemySide, guild.m_nEnemyMark, guild.m_nEnemyLevel, guild.m_strEnemyName);

    for (int slot = 0; const WidgetScope& entry : AddLineUp(*this, g_pNMyInfo->GetPartyCount())) {
        const int uid = guild.GetPartyMemberUIDIdx(slot++);
        // A slot without a positive id, or whose id is not in the list, keeps its entry as copied,
        // and the later heroes keep their places.
        const stGuildMercenaryList* mercenary = uid > 0 ? guild.GetMercenaryListUID(uid) : nullptr;
        if (mercenary) ShowHero(entry, mercenary->CharInfo.nID, mercenary->CharInfo.nGrade, mercenary->CharInfo.nLevel);
    }
    // The list may be cut to the row limit but never grows, so the slot stays below the enemy
    // count, which must not exceed the vector's size.
    for (int slot = 0; const WidgetScope& entry : AddLineUp(enemySide, g_pNMyInfo->GetEnemyHeroInfoCount())) {
        const stHeroInfo& hero = g_pNMyInfo->m_vecEnemyHeroInfo[slot++];
        ShowHero(entry, hero.nID, hero.nGrade, hero.nLevel);
    }
}
