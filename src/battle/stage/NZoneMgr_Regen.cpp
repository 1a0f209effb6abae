/*
 * Puts enemies on the map: the waves of an event, an opposing team, the other players of the
 * colosseum and the raid boss. They all go through one helper that takes a character from the pool
 * and gives null when it cannot be placed, in which case that one is skipped. A wave release moves
 * the event on and sets the wait for the next wave. Teams and colosseum players come out all at
 * once, and the fight starts after them.
 */
#include "battle/bosses/NObject_Character_Boss.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/Format.h"
#include "core/Random.h"
#include "data/WorldTables.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/popups/script/NScript.h"

using engine::Vec2;

namespace {

constexpr int kScatterX = 150;
constexpr int kScatterY = 40;
constexpr int kLineSpacing = 20;

// The first enemy hero stands this far from the zone's right edge.
constexpr float kEnemyTeamMargin = 400;

constexpr int kStageStoryBaseID = 1000;
constexpr int kSingleModeStoryBaseID = 3000;
constexpr int kSingleModeBossStage = 10;

// Spreads monsters by up to 150 sideways and 40 up or down, so that those sharing an offset do not
// stand on one spot. A boss moves only sideways and keeps its line.
Vec2 Scatter(Vec2 position, int heroId) {
    position.x += static_cast<float>(RandomBetween(-kScatterX, kScatterX));
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row || row->monsterRank != MonsterRank::Boss)
        position.y += static_cast<float>(RandomBetween(-kScatterY, kScatterY));
    return position;
}

// Takes a character from the pool and puts it on the map. Null when it could not be put there.
NObject_Character* Release(int heroId, Vec2 position) {
    NObject_Character* character = g_pNCharMgr->GetPreLoadMonster(heroId, position, position.y);
    if (!character || !g_pNMapMgr->GetCharNode()) return nullptr;
    g_pNMapMgr->AddGameObject(character);
    return character;
}

// The event id is the base plus the number: city 5 is remembered as 1005 and chapter 5 as 3005,
// which keeps the two series apart. City 5 plays stage05.nscr.
void PlayStoryOnce(std::string_view nameFormat, int number, int baseId) {
    if (!g_pNMyInfo->GetIsEventID(baseId + number))
        g_pNScript->PlayScript(FormatText(nameFormat, number), baseId + number);
}

void ShowBossBar(const NObject_Character& boss) {
    if (NUiGameBattle* battle = g_pNStage->GetUiGameBattle()) battle->SetBossBarHp(boss.GetCurHp(), boss.GetMaxHp());
}

// Depends on the mode: a normal city plays its story, the week battle informs the screen and shows
// the bar, and the single mode has a story only at stage 10. Other modes do nothing.
void AnnounceBoss(const NObject_Character& boss) {
    if (ModeIs(eGAME_MODE::World)) {
        const TblMap* city = g_pNStage->GetMapRow();
        if (city && city->cityKind == CityKind::Normal) PlayStoryOnce("stage%02d.nscr", city->mapId, kStageStoryBaseID);
    } else if (ModeIs(eGAME_MODE::WeekBattle)) {
        if (NUiGameBattle* battle = g_pNStage->GetUiGameBattle()) battle->WeekBattleStartProc();
        ShowBossBar(boss);
    } else if (ModeIs(eGAME_MODE::SingleMode) && g_pNMyInfo->m_nSingleModeStage == kSingleModeBossStage) {
        PlayStoryOnce("single%02d.nscr", g_pNMyInfo->m_nSingleModeChapter, kSingleModeStoryBaseID);
    }
}

void ReleaseMonster(const stRegenMobInfo& mob, Vec2 base) {
    NObject_Character* monster = Release(mob.nHeroID, Scatter(base + mob.Offset, mob.nHeroID));
    if (!monster) return;
    // A level of 0 leaves the monster as the pool gave it. Health is filled after the level is
    // set, so that it fits the new level.
    if (mob.nLevel > 0) {
        monster->SetLevel(mob.nLevel);
        monster->FillHpAndSp();
    }
    monster->CheckScreenInSide();
    if (monster->GetMonsterRank() == MonsterRank::Boss) AnnounceBoss(*monster);
}

// One that a server moves.
NObject_Character* ReleaseWithoutAi(int heroId) {
    // The leader's start is only a first place to stand, since the AI is switched off and moves
    // come from the server.
    NObject_Character* character = Release(heroId, NZoneMgr::kStartPos);
    if (!character) return nullptr;
    character->SetAiMode(false);
    character->CheckScreenInSide();
    return character;
}

}  // namespace

float NZoneMgr::GetLineOffset(int position) {
    const int side = position % 2 == 1 ? kLineSpacing : -kLineSpacing;
    // Positions 0 to 4 give -20, 20, -20, 40 and 0. Integer division drops the fraction towards
    // zero, so position 0 gets the same offset as 2.
    return static_cast<float>(side + (position - 1) / 2 * kLineSpacing);
}

int NZoneMgr::FireRegenMob() {
    stZoneData* zone = GetZoneIdx(m_nCurZone);
    stZoneEventData* event = zone ? AtOrNull(zone->vecEvent, m_nCurEvent) : nullptr;
    const NObject_Character* player = g_pNCharMgr->getMainPlayer();
    // HasWaveLeft also guards the index into the waves below.
    if (!event || !event->bFired || !event->HasWaveLeft() || !player) return kNone;

    const stRegenData& wave = event->vecRegen[event->nRegenIdx];
    // Offsets count from where the player stands now, not from the trigger, so later waves follow
    // a player who has walked on.
    const Vec2 base(player->getPositionX(), kGroundY);
    for (const stRegenMobInfo& mob : wave.vecMob) {
        for (int unit = 0; unit < mob.nCount; ++unit) ReleaseMonster(mob, base);
    }
    // Update calls this method again when the delay has passed. A delay of zero or less starts no
    // timer.
    m_fRegenTime = wave.fDelay;
    ++event->nRegenIdx;

    NUiGameBattle* battle = g_pNStage->GetUiGameBattle();
    // The index has already moved on, so the screen counts from 1: the first of three waves is
    // reported as 1 and 3.
    if (battle && ModeHas(ModeTrait::Waves)) battle->UpdateWave(event->nRegenIdx, SizeOf(event->vecRegen));
    return wave.nResult;
}

bool NZoneMgr::IsPlayerInZone() const {
    return AtOrNull(m_vecZone, m_nCurZone) && g_pNCharMgr->getMainPlayer();
}

void NZoneMgr::FirePvPRegenMob() {
    if (!IsPlayerInZone()) return;
    const float firstX = GetCurZoneRect().size.width - kEnemyTeamMargin;
    for (int index = 0; const stHeroInfo& hero : g_pNMyInfo->m_vecEnemyHeroInfo) {
        // With a width of 1600 the first three heroes stand at x 1200, 1300 and 1400 and at y 210,
        // 250 and 210.
        const Vec2 position(firstX + kTeamSpacing * static_cast<float>(index), kGroundY + GetLineOffset(index));
        if (NObject_Character* enemy = Release(hero.nID, position)) enemy->CheckScreenInSide();
        // Counts heroes who could not be placed as well, so the others keep their places in the
        // line.
        ++index;
    }
    g_pNStage->SetGameState(eGAME_STATE::ZoneBattleBegin);
}

void NZoneMgr::FireColosseumRegen() {
    if (!IsPlayerInZone()) return;
    for (const stHeroInfo& hero : g_pNMyInfo->m_vecEnemyHeroInfo) ReleaseWithoutAi(hero.nID);
    g_pNStage->SetGameState(eGAME_STATE::ZoneBattleBegin);
}

void NZoneMgr::FireRaidBossMob() {
    NObject_Character* character = ReleaseWithoutAi(g_pNRaidInfo->m_nRaidBossID);
    if (!character) return;
    if (auto* boss = dynamic_cast<NObject_Character_Boss*>(character)) {
        // A boss of this class begins with its own entrance, and the fight is not started here.
        // Any other character starts it at once.
        boss->ProcShowAction();
    } else {
        g_pNStage->SetGameState(eGAME_STATE::ZoneBattleBegin);
    }
    // Runs after both branches, so the bar shows whichever kind of character was released.
    ShowBossBar(*character);
}
