#include <optional>

#include "core/Containers.h"
#include "core/NLobby.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

// A finished tutorial is remembered as the event of the same number.
enum Tutorial {
    kFirstBattle = 1,
    kFirstVictory = 2,
    kSummonHero = 3,
    kRetryFirstCity = 26,
    kWorldMapTour = 34,
};

constexpr int kFirstCity = 1;
// The hero whose pieces the first battles pay.
constexpr int kSummonedHero = 4;

// A tutorial that follows the event `after` and ends with the event `until`.
struct Lesson {
    int after;
    int until;
    int tutorial;
};

constexpr Lesson kLessons[] = {
    {kSummonHero, 10, 47},  {10, 9, 50},           {9, 51, 54}, {51, 52, 53}, {52, 5, 5},
    {5, kWorldMapTour, 58}, {kWorldMapTour, 6, 6}, {6, 8, 8},
};

bool IsDone(int event) {
    return g_pNMyInfo->GetIsEventID(event);
}

bool IsDue(const Lesson& lesson) {
    return IsDone(lesson.after) && !IsDone(lesson.until);
}

std::optional<int> TakeDueTutorial() {
    const bool ownsFirstCity = g_pNMyInfo->IsMyCityID(kFirstCity);
    if (!IsDone(kFirstBattle)) return kFirstBattle;
    if (!IsDone(kFirstVictory)) return ownsFirstCity ? kFirstVictory : kFirstBattle;

    if (!IsDone(kSummonHero)) {
        const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(kSummonedHero);
        if (hero && hero->nGrade < 0) return kSummonHero;
        // There is nobody left to summon, so the lesson counts as learnt.
        g_Http->SendSetTutorialReq(kSummonHero);
        g_pNMyInfo->AddEventID(kSummonHero);
    }
    const Lesson* lesson = FindIf(kLessons, IsDue);
    return lesson ? std::optional(lesson->tutorial) : std::nullopt;
}

}  // namespace

void NLobby::CheckTutorialLobby() {
    if (m_eShowType != eLOBBY_SHOW_TYPE::Hub) return;
    const NUiGamePopUpBase* opening = g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Opening);
    if (opening && opening->IsOpen()) return;

    if (const std::optional<int> tutorial = TakeDueTutorial()) {
        g_pNScript->PlayScriptTutorial(*tutorial);
    } else if (g_pNMyInfo->m_bFirstLogin && !g_pNScript->GetIsPlayScript()) {
        m_pLobbyMgr->SetLobbyUiVisible(eLOBBY_UI_TYPE::Attendance);
    }
}

void NLobby::CheckTutorialWorldMap() {
    if (!IsDone(kFirstBattle)) return;
    const stCityInfo* city = g_pNMyInfo->GetCityInfo(kFirstCity);
    // The first city still open and held by nobody: the first battle there was not won, so the way back is shown.
    if (city && city->nState == CityState::Open && city->nTUID <= 0) {
        g_pNScript->PlayScriptTutorial(kRetryFirstCity);
    } else if (!IsDone(kWorldMapTour)) {
        g_pNScript->PlayScriptTutorial(kWorldMapTour);
    }
}
