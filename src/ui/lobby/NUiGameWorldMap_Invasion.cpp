// The world map's bottom bar: the search for a map to invade, the shield, the log and the defence team.
#include "core/NHelper.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpDefender.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Tag {
    kDefenderButton = 27,
    kDefenderCaption = 28,
    kLootPane = 29,
    kLootCaption = 31,
    kLoot = 32,
    kLogButton = 33,
    kLogCaption = 34,
    kLogMark = 35,
    kLogMarkSign = 36,
    kSearchButton = 38,
    kSearchPrice = 41,
    kSearchCaption = 42,
    kShieldButton = 44,
    kShieldTime = 45,
    kTargetPane = 46,
    kTargetLevel = 48,
    kTargetNick = 49,
    kTargetLeader = 53,
    kInvadeButton = 62,
    kInvadeCaption = 63,
};

// Ids in the text table. The two kAsk texts are the questions put by OnInvadeSearch and
// OnCityShieldUp.
enum Text {
    kShield = 320,
    kInvadeLog = 612,
    kSearch = 613,
    kDefenders = 614,
    kSearching = 623,
    kInvade = 624,
    kLootGold = 627,
    kAskDropShield = 629,
    kAskBuyShield = 632,
    kReturning = 636,
};

constexpr float kUncoverDelay = 1;

bool IsShielded() {
    return g_pNMyInfo->m_fCityShieldSec > 0;
}

}  // namespace

// Decides which half of the bottom bar is shown. DropInvadeTarget clears the target before it
// refreshes the bar for this reason.
bool NUiGameWorldMap::HasInvadeTarget() {
    return g_pNMyInfo->m_nInvadeTargetUID > 0;
}

void NUiGameWorldMap::InitBottomInfo() {
    SetCaptions({{kLogCaption, kInvadeLog},
                 {kSearchCaption, kSearch},
                 {kDefenderCaption, kDefenders},
                 {kInvadeCaption, kInvade},
                 {kLootCaption, kLootGold},
                 {kShieldTime, kShield}});
    SetText(FindText(kLogMarkSign), "!");

    BindTap(kSearchButton, &NUiGameWorldMap::OnInvadeSearch);
    m_UiTextInvadeSearchPrice = FindText(kSearchPrice);
    SetCommaNumber(m_UiTextInvadeSearchPrice, g_pNMyInfo->m_nInvadeSearchGold);
    m_UiBtnShield = BindTap(kShieldButton, &NUiGameWorldMap::OnCityShieldUp);
    // The label that has just been captioned with kShield; UpdateShieldTime swaps that text for
    // the time left and back again.
    m_UiTextShieldTitle = FindText(kShieldTime);
    m_UiBtnInvadeLog = BindTap(kLogButton, &NUiGameWorldMap::OnInvadeLogUp);
    m_UiBtnDefender = BindTap(kDefenderButton, &NUiGameWorldMap::OnDefenderUp);

    m_UiBtnGoInvade = BindTap(kInvadeButton, &NUiGameWorldMap::OnGoInvadeUp);
    m_UiPaneInvadeGetMoney = Find(kLootPane);
    m_UiTextInvadeGetMoney = FindText(kLoot);
    m_UiPaneInvadeTarget = Find(kTargetPane);
    m_UiPaneInvadeLeader = Find(kTargetLeader);
    m_UiTextInvadeLevel = FindText(kTargetLevel);
    m_UiTextInvadeNick = FindText(kTargetNick);
    Hide({Find(kLogMark), m_UiPaneInvadeTarget});
}

// The player's own buttons and the target's widgets exclude each other. The search price is
// refreshed in both cases, as the search stays on offer while a target is shown.
void NUiGameWorldMap::UpdateBottomInfo() {
    const NMyInfo& me = *g_pNMyInfo;
    const bool invading = HasInvadeTarget();
    Show({m_UiBtnShield, m_UiBtnInvadeLog, m_UiBtnDefender, m_UiBtnGetTaxAll}, !invading);
    Show({m_UiBtnGoInvade, m_UiPaneInvadeGetMoney, m_UiPaneInvadeTarget}, invading);
    SetCommaNumber(m_UiTextInvadeSearchPrice, me.m_nInvadeSearchGold);
    // The target's widgets are hidden by now, so their old contents do no harm.
    if (!invading) return;

    SetCommaNumber(m_UiTextInvadeGetMoney, me.m_nInvadeTargetLootGold);
    NUiHelper::SetCharImg(m_UiPaneInvadeLeader, me.m_nInvadeTargetCID);
    SetText(m_UiTextInvadeNick, me.m_strInvadeTargetNick);
    SetText(m_UiTextInvadeLevel, GetLevelText(me.m_nInvadeTargetLevel));
}

void NUiGameWorldMap::UpdateShieldTime() {
    const int seconds = static_cast<int>(g_pNMyInfo->m_fCityShieldSec);
    SetText(m_UiTextShieldTitle, IsShielded() ? NHelper::GetConvertSecToTime(seconds, false) : GameText(kShield));
}

NUiPane* NUiGameWorldMap::GetCityInvadeSearchBtn() const {
    return GetFindTagUi(kSearchButton);
}

// ---- The search ----

void NUiGameWorldMap::OnInvadeSearch() {
    // Gold is checked before the shield, so a player who can't pay is not asked to give the shield
    // up first. The city panel also stays open in that case.
    if (g_pNMyInfo->m_nMoney < g_pNMyInfo->m_nInvadeSearchGold) return ShowNotEnoughGold(eLOBBY_UI_TYPE::WorldMap);

    if (IsShielded()) {
        // The search doesn't start here; it waits for the player's answer.
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskInvadeSearch, kNoticeTitle, kAskDropShield);
    } else {
        PlayInvadeSearch(false);
    }
    if (GetCityInfoVisible()) SetCityInfoVisible(false, kNoCity);
}

// Runs both ways: out to a stranger's map, or home when back is true. The map is covered first and
// OnPlayInvadeSerach then swaps what lies beneath.
void NUiGameWorldMap::PlayInvadeSearch(bool back) {
    // The view is saved only when leaving the player's own map. A second search, begun on a
    // stranger's map, would otherwise overwrite the place to return to.
    if (m_bOwnMap && !back && m_UiScrollMap) {
        m_SavedOffset = m_UiScrollMap->getContentOffset();
        m_fSavedZoom = m_UiScrollMap->getZoomScale();
    }
    // Has to be set before the cover starts or is skipped, since OnPlayInvadeSerach picks its
    // direction by this flag alone.
    m_bOwnMap = back;
    m_AniSearchLoad.Resume();
    SetTextTable(m_UiTextSearchLoad, back ? kReturning : kSearching);
    // Without the view or the overlay only the legs are skipped: the search is still sent, the way back still taken.
    if (!CanCoverMap()) return OnPlayInvadeSerach();

    m_UiScrollMap->runAction(EaseExponentialIn(ScaleTo(kTransitionSeconds, kCoveredScale)));
    CoverMap(&NUiGameWorldMap::OnPlayInvadeSerach);
}

void NUiGameWorldMap::OnPlayInvadeSerach() {
    m_OverlayHold.Lower();
    if (m_bOwnMap) {
        screens::Switchboard().UpdateWorldMapInfo(true, nullptr);
        RestoreSavedView();
        // A panel still owed to the arrival opens as this return ends; its city comes into view while the map is
        // covered.
        if (m_bOpenPanelOnArrival) CenterViewOnArrivalCity();
        return;
    }

    g_Http->SendSearchInvadReq();
    if (!m_UiScrollMap) return;
    // A stranger's map starts at the smallest zoom and at offset zero. The saved view is left
    // alone for the way home.
    m_UiScrollMap->setZoomScale(m_UiScrollMap->m_fMinZoom);
    m_UiScrollMap->setContentOffset({});
}

// Lifts the cover after a delay of kUncoverDelay.
void NUiGameWorldMap::OffInvadeSearch() {
    UncoverMap(kUncoverDelay);
}

// Goes home without the covered transition. The target is cleared before UpdateBottomInfo, which
// would otherwise go on showing it, and the view comes last, once the player's own cities are
// back.
void NUiGameWorldMap::DropInvadeTarget() {
    m_bOwnMap = true;
    g_pNMyInfo->ClearInvadeTargetInfo();
    UpdateBottomInfo();
    UpdateCityItem(&g_pNMyInfo->m_vecCityInfo);
    RestoreSavedView();
}

void NUiGameWorldMap::RestoreSavedView() {
    if (!m_UiScrollMap) return;
    m_UiScrollMap->setZoomScale(m_fSavedZoom);
    m_UiScrollMap->setContentOffset(m_SavedOffset);
}

// ---- The other buttons ----

void NUiGameWorldMap::OnGoInvadeUp() {
    g_Http->SendGetInvadeTargetTeamReq();
}

void NUiGameWorldMap::OnDefenderUp() {
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpDefender>()) {
        popup->SetType(NUiGamePopUpDefender::eDEFENDER_TYPE::Own, nullptr);
    }
}

// The panel closes at once, without waiting for the log to arrive.
void NUiGameWorldMap::OnInvadeLogUp() {
    g_Http->SendGetInvadeLogReq();
    if (GetCityInfoVisible()) SetCityInfoVisible(false, kNoCity);
}

// While a shield is running a tap does nothing, so a second one can't be bought on top.
void NUiGameWorldMap::OnCityShieldUp() {
    if (!IsShielded()) g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskBuyShield, kNoticeTitle, kAskBuyShield);
}
