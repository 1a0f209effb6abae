/*
 * Builds the damage ranking at the end of a team fight and shows the outcome over it. The damage
 * tables in NMyInfo give one row for each entry, in the table's order, up to a fixed number of
 * rows. Rows are first created from the layout's single row and then filled, each side in its own
 * way, on a scale that both share. The outcome is added by PlayTitleAni, and closing leads to the
 * lobby screen of the mode that was played.
 */
#include "ui/popups/battle/NUiGamePopUpDamage.h"

#include <algorithm>
#include <cmath>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "ui/popups/battle/LeaveBattle.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"

namespace {

// A part of a row is found at the row's tag plus its RowOffset: the portrait of the first own row
// is 6 + 5 = 11, the damage of the first enemy row 24 + 14 = 38.
enum Tag {
    kParticles = 1,
    kMyPlate = 5,
    kFirstMyRow = 6,
    kEnemyPlate = 23,
    kFirstEnemyRow = 24,
    kMyCaption = 41,
    kEnemyCaption = 42,
    kBanner = 43,
    kTitle = 44,
    kResultIcon = 45,
    kResultLine = 46,
    kCloseButton = 48,
    kModeCaption = 50,
    kEventMark = 52,
};
// Of a row, from its pane.
enum RowOffset { kPortraitBackground = 2, kPortrait = 5, kGrade = 7, kBar = 10, kDamage = 14 };
enum Text {
    kLossAdvice = 10,
    kHonour = 712,
    kGuildBattle = 1720,
    kPoints = 1723,
    kArena = 258,
    kMyTeam = 1897,
    kEnemyTeam = 1898,
    kDayPvP = 2015,
};

// Far larger than the tags above, so that tags moved by it cannot meet those of the layout.
constexpr int kDamageRowTagStep = 10000;
constexpr float kCountSeconds = 1.5f;
// An empty bar still shows its start, without an animation.
constexpr float kMyEmptyRate = 0.0001f;
constexpr float kEnemyEmptyRate = 0.00001f;
constexpr float kEventMarkGap = 15;
constexpr int kVibrateMilliseconds = 500;

bool IsGuildBattle() {
    return g_pNStage->GetGameMode() == eGAME_MODE::GuildBattle;
}

// An empty table gives 0, which FillDamage takes to mean that there is no scale.
int HighestDamage(const DamageTable& table) {
    int highest = 0;
    for (int index = 0; index < table.GetCount(); ++index)
        highest = std::max(highest, table.GetDamage(table.GetID(index)));
    return highest;
}

// With a highest damage of 2000, a hero with 500 gets a bar that runs to 0.25 while the number
// counts up over the same 1.5 seconds. A highest damage of 0 must not reach the division, so the
// bar is set to `emptyRate` at once. Either widget may be missing.
void FillDamage(const NUiGamePopUpDamage::stDamageInfo& row, int damage, int highest, float emptyRate) {
    if (row.m_UiTextDamage) row.m_UiTextDamage->SetGoalNumber(0, damage, kCountSeconds, eTEXT_GOAL_NUMBER_TYPE::Comma);
    if (!row.m_UiBar) return;
    if (highest > 0) {
        row.m_UiBar->SetAutoRate(0, static_cast<float>(damage) / static_cast<float>(highest), kCountSeconds);
    } else {
        row.m_UiBar->SetAutoRate(0, emptyRate, 0);
    }
}

// Three rows of height 50.5 make a plate of 151, as the product is rounded down. Without a first
// row there is no height to measure, and the plate keeps its size.
void FitPlate(NUiPane* plate, int rows, const std::vector<NUiGamePopUpDamage::stDamageInfo>& records) {
    if (!plate || records.empty() || !records.front().m_UiPane) return;
    SetHeight(plate, std::floor(static_cast<float>(rows) * GetSize(records.front().m_UiPane).height));
}

}  // namespace

void NUiGamePopUpDamage::CustomizeByType() {
    // Taken over both sides, so that bars can be compared across them. It has to be known before
    // the rows are filled.
    m_nHighestDamage =
        std::max(HighestDamage(g_pNMyInfo->m_mapMyPartyDamage), HighestDamage(g_pNMyInfo->m_mapEnemyPartyDamage));
    m_Title.Bind(*this, kBanner, kTitle, {this, &NUiGamePopUpDamage::OnTitleTrigger});

    int modeCaption = kArena;
    if (IsGuildBattle()) modeCaption = kGuildBattle;
    if (g_pNStage->GetGameMode() == eGAME_MODE::DayPvP) modeCaption = kDayPvP;
    SetCaptions({{kMyCaption, kMyTeam}, {kEnemyCaption, kEnemyTeam}, {kModeCaption, modeCaption}});
    BindTap(kCloseButton, &NUiGamePopUpDamage::OnCloseUp);

    // The two calls after this one go through the rows that it creates.
    AddItem();
    SetMyPartyItem();
    SetEnemyPartyItem();
    g_pNStage->PlayVibrate(kVibrateMilliseconds);
}

void NUiGamePopUpDamage::AddItem() {
    const auto addSide = [this](std::vector<stDamageInfo>& side, int count, int firstTag) {
        NUiPane* first = Find(firstTag);
        // Each row is a copy of the first, and a side has a row for every hero that entered the battle, which for the
        // enemy is every hero of the server's list.
        count = std::min(count, kMaxRows);
        // Index 0 is the layout's own row and is used in place; later ones are copies. A row whose
        // widgets are not found is still added, so code that uses the rows has to allow for null
        // widgets.
        for (int index = 0; index < count; ++index) {
            // Copies go beside the first row; without a parent there is nowhere to put them.
            if (index > 0 && (!first || !first->getParent())) break;
            const WidgetScope widgets =
                index == 0 ? Shifted(firstTag) : AddRow(first, index, kDamageRowTagStep).Shifted(firstTag);
            stDamageInfo row;
            row.m_UiPane = widgets.Find(0);
            row.m_UiPaneCharImg = widgets.Find(kPortrait);
            row.m_UiPaneCharImgBg = widgets.Find(kPortraitBackground);
            row.m_UiTextDamage = widgets.FindText(kDamage);
            row.m_UiBar = widgets.Find<NUiProgressBar>(kBar);
            row.m_Grade.m_UiPaneImg = widgets.Find(kGrade);
            // Copies are spaced from the first row by whole row heights: index 2 lies two heights
            // from it.
            if (index > 0 && first && row.m_UiPane) {
                const engine::Vec2 origin = first->getPosition();
                row.m_UiPane->setPosition({origin.x, origin.y + static_cast<float>(index) * GetSize(first).height});
            }
            side.push_back(std::move(row));
        }
    };
    addSide(m_MyParty, g_pNMyInfo->m_mapMyPartyDamage.GetCount(), kFirstMyRow);
    addSide(m_EnemyParty, g_pNMyInfo->m_mapEnemyPartyDamage.GetCount(), kFirstEnemyRow);
}

// A table key is a hero id, except in a guild battle, where it first has to be turned into the
// hero that the owner lent.
void NUiGamePopUpDamage::SetMyPartyItem() {
    const NMyInfo& me = *g_pNMyInfo;
    const DamageTable& damage = me.m_mapMyPartyDamage;
    FitPlate(Find(kMyPlate), damage.GetCount(), m_MyParty);
    for (int index = 0; index < SizeOf(m_MyParty); ++index) {
        const stDamageInfo& row = m_MyParty[index];
        const int key = damage.GetID(index);
        int heroId = key;
        // Stays empty when the hero or mercenary is not found. The row then has no grade icon, and
        // in a guild battle no portrait either; in other modes the portrait is still set, with
        // grade 0. The damage is shown in each case.
        std::optional<int> grade;
        if (IsGuildBattle()) {
            // The own side's keys are the owners of the guild's mercenaries.
            const stGuildMercenaryList* mercenary = g_pNGuildInfo->GetMercenaryListUID(key);
            heroId = mercenary ? mercenary->CharInfo.nID : 0;
            if (mercenary) grade = mercenary->CharInfo.nGrade;
        } else if (const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(key)) {
            grade = hero->nGrade;
        }
        if (!IsGuildBattle() || grade) {
            NUiHelper::SetCharImg(row.m_UiPaneCharImg, heroId, row.m_UiPaneCharImgBg, grade.value_or(0));
        }
        FillDamage(row, damage.GetDamage(key), m_nHighestDamage, kMyEmptyRate);
        if (grade) NUiHelper::SetGradeIcon(row.m_Grade, *grade, 0);
    }
}

// Keys are hero ids here in every mode. The grade comes from the list of enemy heroes, and an id
// that is not in it keeps grade 0.
void NUiGamePopUpDamage::SetEnemyPartyItem() {
    NMyInfo& me = *g_pNMyInfo;
    const DamageTable& damage = me.m_mapEnemyPartyDamage;
    NUiPane* plate = Find(kEnemyPlate);
    FitPlate(plate, damage.GetCount(), m_EnemyParty);
    // Without a hero list the plate is hidden, though rows that the damage table gave are still
    // filled.
    if (me.GetEnemyHeroInfoCount() == 0) Hide(plate);
    for (int index = 0; index < SizeOf(m_EnemyParty); ++index) {
        const stDamageInfo& row = m_EnemyParty[index];
        const int key = damage.GetID(index);
        int grade = 0;
        for (int hero = 0; hero < me.GetEnemyHeroInfoCount(); ++hero) {
            const stHeroInfo* info = me.GetEnemyHeroInfoIdx(hero);
            if (info && info->nID == key) {
                grade = info->nGrade;
                break;
            }
        }
        NUiHelper::SetCharImg(row.m_UiPaneCharImg, key, row.m_UiPaneCharImgBg, grade);
        FillDamage(row, damage.GetDamage(key), m_nHighestDamage, kEnemyEmptyRate);
        NUiHelper::SetGradeIcon(row.m_Grade, grade, 0);
    }
}

// A guild battle shows the honour line whether won or lost, with 12 written as "+12" and -5 as
// "-5". Other modes show the line only after a defeat, with advice in it, and hide it after a
// victory.
void NUiGamePopUpDamage::PlayTitleAni(bool win, int value) {
    const bool guild = IsGuildBattle();
    NUiText* line = FindText(kResultLine);
    // Honour that the battle cost is told with its own sign, not as a gain of a negative amount.
    const std::string honour =
        FormatText(value < 0 ? "%s %d%s" : "%s +%d%s", GameText(kHonour), value, GameText(kPoints));
    if (guild) {
        SetText(line, honour);
    } else if (!win) {
        SetTextTable(line, kLossAdvice);
    }
    Show(line, guild || !win);
    Show(Find(kResultIcon), guild || !win);
    // Unlike the other results, a lost fight against a team is not told in another colour.
    m_Title.SetOutcome(win, false);
    if (win) PlayResultFireworks(Find(kParticles));
    PlayResultSound(win);
    m_Title.Play(win);

    // Hidden first, so that it appears only when the bonus event runs in a guild battle.
    NUiPane* mark = Find(kEventMark);
    Hide(mark);
    if (guild && line && mark && g_pNMyInfo->GetEventInfoNID(GameEvent::GuildBattleBonus)) {
        Show(mark);
        // The mark goes 15 past the right end of the text, counted from the middle of the line: a
        // line at 300 with text 120 wide puts it at 300 + 60 + 15 = 375. The text must be set by
        // now, because its width is measured.
        const engine::Vec2 at = line->getPosition();
        mark->setPosition({at.x + line->GetTextBoundingBox().size.width / 2 + kEventMarkGap, at.y});
    }
    // Nothing may go on moving or striking behind the popup.
    if (NObject_Character* player = g_pNCharMgr->getMainPlayer()) player->ClearControl();
}

// Bound in CustomizeByType, so the text fades in when the title's trigger fires and not directly
// from PlayTitleAni.
void NUiGamePopUpDamage::OnTitleTrigger() {
    m_Title.FadeInText();
}

// OnCloseUp has already begun the way out, so the key leaves nothing more to close.
bool NUiGamePopUpDamage::IsBackKeyClose() {
    OnCloseUp();
    return false;
}

// A mode not listed here leaves the lobby's show type as it was set before.
void NUiGamePopUpDamage::OnCloseUp() {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::GuildBattle: LeaveBattleFor(eLOBBY_SHOW_TYPE::GuildBattle); break;
        case eGAME_MODE::Arena: LeaveBattleFor(eLOBBY_SHOW_TYPE::Arena); break;
        case eGAME_MODE::DayPvP: LeaveBattleFor(eLOBBY_SHOW_TYPE::DayPvP); break;
        default: LeaveBattle(); break;
    }
}
