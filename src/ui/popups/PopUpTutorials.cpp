/*
 * Moves the running tutorial script along as popups open and close. A script waits on a numbered
 * pause key, and the two entry points work out from the popup's class or type which key to
 * release. Some popups start a further tutorial instead, depending on which ones the player
 * already has. The popup's own kind, such as the ready type, must be set before the call, because
 * it selects the key.
 */
#include "ui/toolkit/PopUpTutorials.h"

#include <algorithm>

#include "data/WorldTables.h"
#include "state/NMyInfo.h"
#include "ui/popups/battle/NUiGamePopUpDefender.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"

namespace {

using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

// The keys under which a script pauses until the player has got somewhere.
enum PauseKey {
    kBattleReadyOpened = 4,
    kUpgradeQuestionOpened = 8,
    kUpgradeResultOpened = 27,
    kWorldMapQuestionOpened = 40,
    kTargetDefendersOpened = 45,
    kTeamChosen = 51,
    kEquipQuestionOpened = 55,
    kOwnDefendersOpened = 58,
    kDefenseReadyOpened = 59,
    kSingleModeReadyOpened = 62,
    kTargetDefendersClosed = 64,
};

enum Tutorial {
    kBeforeHeroHunt = 4,
    kExpPotionLesson = 5,
    kAfterEquip = 9,
    kEquipLesson = 10,
    kHeroHunt = 33,
    kAfterExpPotion = 55,
};

void Resume(PauseKey key) {
    g_pNScript->SetPause(false, key);
}

bool IsDone(Tutorial tutorial) {
    return g_pNMyInfo->GetIsEventID(tutorial);
}

bool ShowsTarget(const NUiGamePopUpDefender& defenders) {
    return defenders.GetType() == NUiGamePopUpDefender::eDEFENDER_TYPE::Target;
}

// A city counts when it is Owned or Taken and its map row names the selected hero as boss. One
// without a map row is passed over.
bool HasConqueredCityOfSelectedHero() {
    return std::ranges::any_of(g_pNMyInfo->m_vecCityInfo, [](const stCityInfo& city) {
        const TblMap* map = g_pNTblMap->GetRecord(city.nID);
        return (city.nState == CityState::Owned || city.nState == CityState::Taken) && map &&
               map->bossHeroId == g_pNMyInfo->m_nSelectHeroNID;
    });
}

// Without such a city nothing is released, so a script that waits on this key stays paused. With
// one, the hunt tutorial starts if its predecessor is done and it is not; otherwise the waiting
// script goes on.
void OnWorldMapQuestionOpened() {
    if (!HasConqueredCityOfSelectedHero()) return;
    if (IsDone(kBeforeHeroHunt) && !IsDone(kHeroHunt)) {
        g_pNScript->PlayScriptTutorial(kHeroHunt);
    } else {
        Resume(kWorldMapQuestionOpened);
    }
}

// Types not named here, such as Cave, release nothing on opening.
void OnReadyOpened(ReadyType type) {
    if (type == ReadyType::World || type == ReadyType::Invade) Resume(kBattleReadyOpened);
    if (type == ReadyType::CityDefense) Resume(kDefenseReadyOpened);
    if (type == ReadyType::SingleMode) Resume(kSingleModeReadyOpened);
}

}  // namespace

bool IsScriptPlaying() {
    return g_pNScript->GetIsPlayScript();
}

// The ready and defender popups are tested by class first, since their key depends on a kind that
// the popup type alone does not tell.
void AdvanceTutorialOnOpen(const NUiGamePopUpBase& popUp) {
    if (const auto* ready = dynamic_cast<const NUiGamePopUpReady*>(&popUp)) return OnReadyOpened(ready->GetReadyType());
    if (const auto* defenders = dynamic_cast<const NUiGamePopUpDefender*>(&popUp)) {
        return Resume(ShowsTarget(*defenders) ? kTargetDefendersOpened : kOwnDefendersOpened);
    }
    switch (popUp.GetPopUpType()) {
        case ePOPUP_TYPE::AskEquipItem:
            // Under another tutorial id this popup leaves the script as it is.
            if (g_pNScript->GetTutorialID() == kEquipLesson) Resume(kEquipQuestionOpened);
            return;
        case ePOPUP_TYPE::AskUpgradeHero: return Resume(kUpgradeQuestionOpened);
        case ePOPUP_TYPE::AskGoWorldMap: return OnWorldMapQuestionOpened();
        case ePOPUP_TYPE::UpgradeResult: return Resume(kUpgradeResultOpened);
        default: return;
    }
}

// The checks are independent of each other, and none looks at how the popup was closed.
void AdvanceTutorialOnClose(const NUiGamePopUpBase& popUp) {
    const ePOPUP_TYPE type = popUp.GetPopUpType();
    if (type == ePOPUP_TYPE::AskEquipItem && !IsDone(kAfterEquip)) g_pNScript->PlayScriptTutorial(kAfterEquip);
    if (type == ePOPUP_TYPE::ItemExp && !IsDone(kExpPotionLesson)) g_pNScript->PlayScriptTutorial(kAfterExpPotion);

    if (const auto* ready = dynamic_cast<const NUiGamePopUpReady*>(&popUp)) {
        const ReadyType readyType = ready->GetReadyType();
        if (readyType == ReadyType::Cave || readyType == ReadyType::CityDefense) Resume(kTeamChosen);
    }
    const auto* defenders = dynamic_cast<const NUiGamePopUpDefender*>(&popUp);
    if (defenders && ShowsTarget(*defenders)) Resume(kTargetDefendersClosed);
}
