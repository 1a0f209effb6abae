// The ways on from a result. Which buttons there are, and where they lead, depends on the game mode.
#include <optional>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/ModeTables.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/LeaveBattle.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/battle/NUiGamePopUpResult.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

// Each game mode maps to a set of looks for three fixed buttons, and `UpdateButtons` binds them,
// captions them and lines up those that are shown. The handlers switch on the stage's mode again,
// so a button's look and its handler's branch for the same mode must be changed together. Single
// mode works from the chapter and stage kept by the popup and writes them back to the player state
// when leaving, replaying or going on, because going on moves the player state's own values.
enum Tag { kButtonBar = 124, kWorldButton = 125, kLobbyButton = 129, kRetryButton = 133 };
// Added to a button's tag: the world button's icon is 125 + 2 = 127 and its caption 128, just
// below the lobby button's own 129.
enum ButtonTagOffset { kIcon = 2, kCaption = 3 };
enum Text { kRetry = 6, kWorldMap = 7, kLobby = 8, kStages = 767, kNext = 771, kChapterOpensAtLevel = 1869 };
enum Frame { kRetryFrame = 5, kStagesFrame = 279, kNextFrame = 303 };

constexpr float kButtonStep = 220;
constexpr int kSingleModeEndingEvent = 4008;

struct stButtonLook {
    int caption;
    // Otherwise the layout's.
    std::optional<int> frame{};
    bool shown = true;

    // Copies the look with only its visibility replaced, so the shared constants below stay as
    // they are.
    constexpr stButtonLook If(bool condition) const { return {caption, frame, condition}; }
};

constexpr stButtonLook kToWorldMap{kWorldMap};
constexpr stButtonLook kToLobby{kLobby};
constexpr stButtonLook kAgain{kRetry};
constexpr stButtonLook kOnward{kNext, kNextFrame};

// A mode names only what differs from these defaults; one that names nothing gets the lobby button
// alone.
struct stButtonLooks {
    stButtonLook world = kToWorldMap.If(false);
    stButtonLook lobby = kToLobby;
    stButtonLook retry = kAgain.If(false);
};

bool CanRetryCity() {
    const stCityInfo* city = g_pNMyInfo->GetCityInfo(g_pNStage->GetMapID());
    return city && city->nState != CityState::Special;
}

int GetNextFloor() {
    return g_pNMyInfo->GetHellGateBattleFloorID(g_pNMyInfo->m_nHellGateLevel);
}

// The table's last record counts as the top floor, so the records must be in floor order. A next
// floor equal to the top still counts: with a top of 50, 50 is offered and 51 is not.
bool HasNextFloor(const NTblChart<TblHellGate>& tower) {
    const TblHellGate* top = tower.GetRecordOrder(tower.GetCount() - 1);
    return top && GetNextFloor() <= top->floorId;
}

stButtonLooks ChooseButtons(bool win, bool lastSingleStage) {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::World: return {.world = kToWorldMap, .retry = kAgain.If(CanRetryCity())};
        case eGAME_MODE::HellGate:
            // Either tower having a floor left is enough here, while the mode below looks at its
            // own tower only.
            return {.retry = kOnward.If(win && (HasNextFloor(*g_pNTblHellGate) || HasNextFloor(*g_pNTblHellGateHell)))};
        case eGAME_MODE::HellGateHell: return {.retry = kOnward.If(win && HasNextFloor(*g_pNTblHellGateHell))};
        case eGAME_MODE::Invade: return {.world = kToWorldMap};
        // The lobby button carries the retry look in this mode, matching `OnGetLobbyBtnUp`, which
        // replays the stage; the retry button leads to the next one.
        case eGAME_MODE::SingleMode:
            return {.world = {kStages, kStagesFrame},
                    .lobby = {kRetry, kRetryFrame},
                    .retry = kOnward.If(win && !lastSingleStage)};
        default: return {};
    }
}

void OpenPreparation(ReadyType type) {
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) ready->SetReadyType(type);
}

}  // namespace

void NUiGamePopUpResult::UpdateButtons() {
    struct stButton {
        int tag;
        stButtonLook look;
        void (NUiGamePopUpResult::*handler)();
    };
    const stButtonLooks looks = ChooseButtons(m_bWin, IsLastSingleStage());
    const stButton buttons[] = {{kWorldButton, looks.world, &NUiGamePopUpResult::OnGetWorldBtnUp},
                                {kLobbyButton, looks.lobby, &NUiGamePopUpResult::OnGetLobbyBtnUp},
                                {kRetryButton, looks.retry, &NUiGamePopUpResult::OnGetRetryBtnUp}};

    const NUiPane* first = Find(kWorldButton);
    // The row starts from the world button even when that one is hidden. A hidden button does not
    // advance `x`, so without the world button the lobby button takes its place and retry follows
    // 220 further on.
    float x = first ? first->getAnchorPointInPoints().x : 0;
    for (const auto& [tag, look, handler] : buttons) {
        NUiButton* button = BindTap(tag, handler);
        Show(button, look.shown);
        if (!button || !look.shown) continue;

        SetCaptions({{tag + kCaption, look.caption}});
        if (look.frame) SetFrame(Find(tag + kIcon), *look.frame);
        button->setPositionX(x);
        // Measured after the button has moved; the last button shown sets the final width, so the
        // bar ends at its right edge.
        SetWidth(Find(kButtonBar), button->getBoundingBox().maxX());
        x += kButtonStep;
    }
}

// The end of the reveal also calls this during auto play, in World and SingleMode, so those
// branches can run without a tap.
void NUiGamePopUpResult::OnGetRetryBtnUp() {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::World:
            g_pNMyInfo->UpdatePartyFromBackUp();
            g_Http->SendGameStartReq(g_pNStage->GetMapID());
            break;
        case eGAME_MODE::HellGate:
        case eGAME_MODE::HellGateHell:
            // The floor is selected before the preparation popup opens on it.
            g_pNMyInfo->SetSelectHellGateID(GetNextFloor());
            OpenPreparation(ReadyType::HellGate);
            break;
        case eGAME_MODE::SingleMode: PrepareNextSingleStage(); break;
        default: break;
    }
}

bool NUiGamePopUpResult::IsBackKeyClose() {
    if (!IsRevealFinished() || g_pNScript->GetIsPlayScript()) return false;
    const eGAME_MODE mode = g_pNStage->GetGameMode();
    if (mode == eGAME_MODE::World || mode == eGAME_MODE::Invade) {
        OnGetWorldBtnUp();
    } else {
        OnGetLobbyBtnUp();
    }
    // False even after a handler has run, since the handler has already done the leaving itself.
    return false;
}

void NUiGamePopUpResult::OnGetLobbyBtnUp() {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::World: LeaveBattleFor(eLOBBY_SHOW_TYPE::Hub); break;
        case eGAME_MODE::Colloseum:
            g_Tcp->DisConnect();
            g_GameUdp->Disconnect();
            LeaveBattleFor(eLOBBY_SHOW_TYPE::Colloseum);
            break;
        case eGAME_MODE::HellGate:
        case eGAME_MODE::HellGateHell: LeaveBattleFor(eLOBBY_SHOW_TYPE::HellGate); break;
        case eGAME_MODE::WeekBattle: LeaveBattleFor(eLOBBY_SHOW_TYPE::WeekBattle); break;
        case eGAME_MODE::Invade:
            if (screens::InLobby()) {
                // The lobby is there already: the hub shows without the return chain, as on the world button.
                CloseInvasion();
                screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::Hub);
            } else {
                LeaveBattleFor(eLOBBY_SHOW_TYPE::Hub);
            }
            break;
        case eGAME_MODE::SingleMode: ReplaySingleStage(); break;
        default: LeaveBattle(); break;
    }
}

void NUiGamePopUpResult::OnGetWorldBtnUp() {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::Invade:
            if (screens::InLobby()) {
                CloseInvasion();
                screens::Switchboard().OnBackUpWorldMap();
            } else {
                LeaveBattleFor(eLOBBY_SHOW_TYPE::WorldMap);
            }
            break;
        case eGAME_MODE::SingleMode:
            LeaveBattleFor(eLOBBY_SHOW_TYPE::SingleMode);
            RestoreSingleStage();
            // The ending is requested only after a win on the very last stage, and no longer once
            // its event is recorded.
            if (IsLastSingleStage() && m_bWin && !g_pNMyInfo->GetIsEventID(kSingleModeEndingEvent)) {
                g_pNLobby->SetSingleModeEnding(true);
            }
            break;
        default:
            g_pNLobby->SetBackToWorldFromResult(true);
            LeaveBattleFor(eLOBBY_SHOW_TYPE::WorldMap);
            break;
    }
}

// An undefended city falls without a battle, so its result lies over the lobby's own popups.
void NUiGamePopUpResult::CloseInvasion() {
    Close();
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Ready);
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Defender);
}

// Chapters and stages count from 1, so the last ones equal the counts. The popup's own copies are
// compared, so the answer holds after the player state has moved on.
bool NUiGamePopUpResult::IsLastSingleStage() const {
    return m_nSingleChapter == kSingleChapterCount && m_nSingleStage == kSingleStageCount;
}

void NUiGamePopUpResult::RestoreSingleStage() const {
    g_pNMyInfo->m_nSingleModeChapter = m_nSingleChapter;
    g_pNMyInfo->m_nSingleModeStage = m_nSingleStage;
}

// Puts back the party as well as the stage before the request, as a look at the next stage may
// have changed them.
void NUiGamePopUpResult::ReplaySingleStage() const {
    RestoreSingleStage();
    for (int slot = 0; slot < kHeroSlotCount; ++slot) g_pNMyInfo->SetPartyNID(slot, m_nPartyID[slot]);
    g_Http->SendSingleModeStartReq(SingleStageKey(m_nSingleChapter, m_nSingleStage));
}

// Starting from the kept stage makes repeated taps advance by one stage at most, not one per tap.
void NUiGamePopUpResult::PrepareNextSingleStage() const {
    RestoreSingleStage();
    if (IsLastSingleStage()) return;

    NMyInfo& me = *g_pNMyInfo;
    const stSingleModeInfo* chapter = me.GetSingleModeInfoNID(m_nSingleChapter);
    // Stars are stored from index 0, so stage 1 reads entry 0. Without a star, or without a record
    // of the chapter, the same stage is prepared again.
    const bool cleared = chapter && AtOr(chapter->nStar, m_nSingleStage - 1, 0) > 0;
    // Past a chapter's last stage the count wraps: from chapter 2's last stage to chapter 3, stage
    // 1.
    if (cleared && ++me.m_nSingleModeStage > kSingleStageCount) {
        ++me.m_nSingleModeChapter;
        me.m_nSingleModeStage = 1;
    }

    const int needLevel = NHelper::GetAbleSingleModeLevel(me.m_nSingleModeChapter);
    // On this return the player state already points at the locked chapter. The popup stays open,
    // and its single mode handlers restore the kept stage.
    if (me.m_nUserLevel < needLevel) {
        ShowMessage(GameText(kChapterOpensAtLevel, needLevel));
        return;
    }
    g_pNStage->SetGameMode(eGAME_MODE::SingleMode);
    OpenPreparation(ReadyType::SingleMode);
}
