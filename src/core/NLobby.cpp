/*
 * Runs the lobby: it resets selections and entry grants, opens the screen that the show type asks
 * for, and passes updates and the back key on to the screens. Init opens the screens that can
 * appear at once, and ProcLobbyShowTypeEnterFinish handles what must wait until entering is over.
 * ProcLobbyStart deals with the tutorial, the analytics region and the notice. Clear drops the
 * grants and the lobby's data again.
 */
#include "core/NLobby.h"

#include "core/Containers.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "engine/scene/Director.h"
#include "net/web/NHttpConnector.h"
#include "platform/NIgaWorks.h"
#include "platform/NWebView.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/script/NScript.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

NLobby* const g_pNLobby = NLobby::GetInstance();

namespace {

using Screen = eLOBBY_UI_TYPE;
using ShowType = eLOBBY_SHOW_TYPE;

enum Text { kQuitTitle = 243, kAskQuit = 244 };

constexpr const char* kSingleModeEndingScript = "single_end.nscr";
constexpr int kSingleModeEndingID = 4008;

// As the analytics service names them, by eSERVER_REGION.
constexpr const char* kRegionNames[] = {"Asia", "NorthAmerica", "Japan"};

struct FirstScreen {
    ShowType showType;
    Screen screen;
};

// The inventory waits for the fade to end, and the raid screen for the raid lobby's answer.
constexpr FirstScreen kFirstScreens[] = {
    {ShowType::WorldMap, Screen::WorldMap},       {ShowType::Arena, Screen::Arena},
    {ShowType::HellGate, Screen::HellGate},       {ShowType::Colloseum, Screen::Colloseum},
    {ShowType::GuildBattle, Screen::GuildBattle}, {ShowType::SingleMode, Screen::SingleMode},
    {ShowType::WeekBattle, Screen::WeekBattle},   {ShowType::DayPvP, Screen::DayPvP},
};

std::string NoticeLanguage() {
    return NHelper::GetNoticePopupLanguage(g_pNGameConfig->GetLanguage());
}

// An open world map counts only up to its plain sub-type; beyond that it does not take the key.
bool TakesBackKey(const NUiGameLobbyMgr& switchboard, Screen type) {
    const NUiGame* screen = switchboard.GetUiGame(type);
    if (!screen || !screen->GetIsOpened()) return false;
    return type != Screen::WorldMap || screen->GetSubUiType() <= NUiGameWorldMap::kPlainSubUiType;
}

// The scan starts at WorldMap, so lobby types with lower values are never asked.
bool AnyScreenTakesBackKey(const NUiGameLobbyMgr& switchboard) {
    for (int type = static_cast<int>(Screen::WorldMap); type < kLobbyUiTypeCount; ++type) {
        if (TakesBackKey(switchboard, static_cast<Screen>(type))) return true;
    }
    return false;
}

}  // namespace

NLobby::NLobby() : m_RootNode(engine::Make<engine::Node>()), m_pLobbyMgr(std::make_unique<NUiGameLobbyMgr>(*this)) {
    addChild(m_RootNode);
}

// Defined here because destroying the owned manager needs its complete type, which this file
// includes.
NLobby::~NLobby() = default;

bool NLobby::Init() {
    m_nSelectItemSID = kNoSelection;
    m_nSelectEquipItemSlot = kNoSelection;
    // Grants from an earlier visit must be gone before any screen opens below.
    RevokeEntries();
    g_pNMyInfo->ClearInvadeTargetInfo();
    m_RootNode->setContentSize(engine::Director::instance().getVisibleSize());
    // The manager has to be ready before it can show a screen; if it fails, Init fails and opens
    // none.
    if (!m_pLobbyMgr->Init()) return false;

    // A show type that is neither in the table nor Raid, such as Hub or Inven, opens nothing at
    // this point.
    if (const FirstScreen* first = FindBy(kFirstScreens, &FirstScreen::showType, m_eShowType)) {
        m_pLobbyMgr->SetLobbyUiVisible(first->screen);
    } else if (m_eShowType == ShowType::Raid) {
        NUiGameLobbyMgr::EnterRaidLobby();
    }
    return true;
}

void NLobby::Update(float dt) {
    m_pLobbyMgr->Update(dt);
    m_pLobbyMgr->UpdateSec(dt);
}

void NLobby::Clear() {
    RevokeEntries();
    g_pNMyInfo->ClearOnlyLobbyInfo();
    ClearGotchaResult();
    m_pLobbyMgr->Clear();
    ClearWorldCloudID();
}

void NLobby::RevokeEntries() {
    m_bWorldEntryGranted = false;
    m_bColloseumEntryGranted = false;
}

void NLobby::ProcLobbyStart() {
    CheckTutorialLobby();
    // A server number outside the list yields null, and the analytics service is then told neither
    // region nor language.
    if (const auto* region = AtOrNull(kRegionNames, g_pNGameConfig->GetSelectServer())) {
        g_pNIgaWorks->SetCustomServerAndLang(*region, NoticeLanguage());
    }
    if (m_eShowType == ShowType::Hub && g_pNGameConfig->GetSeeOpening()) ShowPendingNotice();
}

void NLobby::ShowPendingNotice() {
    // While a script plays, the flag stays set, so a later call can still show the notice. Once
    // shown, it is cleared and the notice does not repeat.
    if (!g_pNMyInfo->m_bShowNotice || g_pNScript->GetIsPlayScript()) return;
    g_pNMyInfo->m_bShowNotice = false;
    g_pNIgaWorks->ShowNotice(NIgaWorks::GetNoticeKey(NoticeLanguage()));
}

void NLobby::ProcLobbyShowTypeEnterFinish() {
    if (m_eShowType == ShowType::Inven) {
        // Set before the inventory opens, so that it has the hub as the screen to return to.
        m_pLobbyMgr->m_eInvenReturnType = Screen::Hub;
        m_pLobbyMgr->SetLobbyUiVisible(Screen::Inven);
    } else if (m_eShowType == ShowType::SingleMode && m_bSingleModeEnding) {
        g_pNScript->PlayScript(kSingleModeEndingScript, kSingleModeEndingID);
        // Cleared so that the ending plays once and not on the next entry to single mode.
        m_bSingleModeEnding = false;
    }
    if (m_eShowType == ShowType::Hub && m_ePrevScene != eSCENE_TYPE::Title) NUiGameLobbyMgr::OfferDayPackage();
}

// One press does one thing: it removes the web view, or else closes the front pop-up, and only if
// neither was there does it reach the screens. With no screen to take it, the player is asked
// whether to quit.
void NLobby::keyBackClicked() {
    if (g_pNWebView->RemoveWebView() || g_pNPopUpMgr->CloseFrontPopUp()) return;

    NUiGameLobby* hub = m_pLobbyMgr->getUiGameLobby();
    NUiGameInven* inventory = m_pLobbyMgr->getUiGameInven();
    if (!hub || !AnyScreenTakesBackKey(*m_pLobbyMgr)) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskQuit, kQuitTitle, kAskQuit);
    } else if (inventory && inventory->GetIsOpened() && inventory->IsAtWorkbench()) {
        inventory->OnSellOrCancellUp();
    } else {
        hub->OnBackUp();
    }
}
