/*
 * Sets up the world map screen and plays the arrival on it. SetUiVisible(true) refreshes the state
 * and starts PlayLobbyToWorldMap, which fades the overlay in through CoverMap; the end of that
 * fade calls UncoverMap, and OnOffInvadeSearch finishes by letting touches in, resuming a waiting
 * script and perhaps opening a city's panel. m_OverlayHold is raised as each fade starts and
 * lowered at its end. Apart from that, the event button toggles a balloon that fades by itself,
 * and its icon alternates between a rest and a livelier motion.
 */
#include "ui/lobby/NUiGameWorldMap.h"

#include <utility>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/Random.h"
#include "engine/actions/Actions.h"
#include "net/realtime/NChatTCP.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Tag {
    kLayout = 1,
    kMapView = 2,
    kMapLayer = 3,
    kMapDecoration = 5,
    kTaxAllButton = 21,
    kTaxAllCaption = 22,
    kCityCountCaption = 25,
    kCityCount = 26,
    kEventButton = 54,
    kEventIcon = 55,
    kEventCaption = 56,
    kEventBalloon = 57,
    kEventBackground = 59,
    kEventText = 60,
    kOverlay = 175,
    kOverlayAnimation = 177,
    kOverlayCaption = 180,
};

enum Text { kCollectAll = 81, kCities = 82, kSearching = 623, kTravelling = 669, kEvent = 1128 };

enum Tutorial { kFirstTax = 6, kWorldMapTour = 34, kLeaveWorldMap = 56 };
// Under which scripts wait for the map to be uncovered.
constexpr int kMapPauseKeys[] = {2, 41, 44, 14};

// Multiples of the zoom at which the whole map fits.
constexpr float kStartZoom = 2;
constexpr float kMaxZoom = 3;
constexpr float kArrivalDelay = 0.3f;

constexpr engine::Size kBalloonMargin{40, 30};
constexpr float kBalloonFadeSeconds = 0.15f;
constexpr float kBalloonSeconds = 3;

// The motion before it is the icon's rest.
constexpr int kIconAttentionMotion = 5;
constexpr int kMinIconRestCentiseconds = 300;
constexpr int kMaxIconRestCentiseconds = 500;

}  // namespace

NUiGameWorldMap::NUiGameWorldMap() = default;
NUiGameWorldMap::~NUiGameWorldMap() = default;

bool NUiGameWorldMap::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_wolrd_map.ngui")) return false;

    m_UiPaneLayout = Find(kLayout);
    InitMapView();
    SetCaptions({{kTaxAllCaption, kCollectAll}, {kCityCountCaption, kCities}, {kEventCaption, kEvent}});
    m_UiBtnGetTaxAll = BindTap(kTaxAllButton, &NUiGameWorldMap::OnGetTaxAllUp);
    m_UiTextCityCount = FindText(kCityCount);
    UpdateMyCityCount();

    InitCityInfo();
    InitCityFaces();
    InitBottomInfo();
    InitSweep();
    InitOverlay();
    CreateCityItem();
    InitEventInfo();
    // Goes through this class's own SetUiVisible, so SendOutWorld is called during Init as well.
    SetUiVisible(false, parent);
    return true;
}

void NUiGameWorldMap::InitMapView() {
    m_UiScrollMap = Find<NUiScrollView>(kMapView);
    if (const NUiPane* layer = Find(kMapLayer); layer && m_UiScrollMap) {
        // Read before setZoomScale is called, as the base of all three zooms. With 0.4 the zoom
        // may run from 0.4 to 1.2 and starts at 0.8.
        const float fitting = layer->getScale();
        m_UiScrollMap->m_bBounceable = false;
        m_UiScrollMap->m_bPinchZoom = true;
        m_UiScrollMap->m_fMinZoom = fitting;
        m_UiScrollMap->m_fMaxZoom = fitting * kMaxZoom;
        m_UiScrollMap->setZoomScale(fitting * kStartZoom);
        m_UiScrollMap->setLocateContainer({});
    }
    PlayAnimation(Find(kMapDecoration), "map_ani.nani");
}

void NUiGameWorldMap::InitOverlay() {
    m_UiPaneSearchLoad = Find(kOverlay);
    Hide(m_UiPaneSearchLoad);
    m_AniSearchLoad.Play(Find(kOverlayAnimation), "ui_lobby_ico06.nani");
    m_AniSearchLoad.Pause();
    m_UiTextSearchLoad = FindText(kOverlayCaption);
    SetTextTable(m_UiTextSearchLoad, kSearching);
}

void NUiGameWorldMap::SetUiVisible(bool show, engine::Node* parent) {
    if (show) {
        SetSubUiType(kPlainSubUiType);
        g_ChatTcp->SendInWorld();
        UpdateShieldTime();
        g_pNMyInfo->CheckTaxTime();
        UpdateTaxAllBtn();
        PlayLobbyToWorldMap();
        if (GetCityInfoVisible()) SetCityInfoVisible(false, kNoCity);
    } else {
        g_ChatTcp->SendOutWorld();
    }
    NUiGame::SetUiVisible(show, parent);
}

void NUiGameWorldMap::SetSubUiType(int type) {
    if (type == GetSubUiType()) return;
    // Leaving a negative type updates the event icons while the old type is still in force, since
    // the base class is told of the new one only afterwards.
    if (GetSubUiType() < 0) UpdateCityEventIcon(kAllCities);
    NUiGame::SetSubUiType(type);
}

void NUiGameWorldMap::OnCompleteClose() {
    NUiGame::OnCompleteClose();
    const NMyInfo& me = *g_pNMyInfo;
    if (g_pNScript->GetTutorialID() == kLeaveWorldMap && me.GetIsEventID(kWorldMapTour) &&
        !me.GetIsEventID(kFirstTax)) {
        g_pNScript->StopScript();
    }
}

// Off stage the actions stand still, and would never let the touches in again.
void NUiGameWorldMap::onExit() {
    m_OverlayHold.Lower();
    m_PanelHold.Lower();
    NUiGame::onExit();
}

std::string NUiGameWorldMap::GetLevelText(int level) {
    return NHelper::GetLevelText(level);
}

// ---- The arrival ----

void NUiGameWorldMap::PlayLobbyToWorldMap() {
    // An arrival shows the player's own map, so another player's is given up before the city to
    // focus on is chosen.
    if (HasInvadeTarget()) DropInvadeTarget();

    const NMyInfo& me = *g_pNMyInfo;
    if (me.m_bInvenToWorldMap) m_bOpenPanelOnArrival = true;
    const int focusId = me.m_bInvenToWorldMap ? me.m_nInvenToWorldMapCity : g_pNGameConfig->GetLastBattleCity();
    // Cities are counted from 1 and held from index 0, so city 1 is m_vecCity[0]. With a number
    // out of range, such as 0, the arrival ends here without a transition.
    if (focusId < 1 || focusId > SizeOf(m_vecCity)) return;

    if (m_bOpenPanelOnArrival) CenterViewOn(m_vecCity[focusId - 1]);
    m_AniSearchLoad.Resume();
    SetTextTable(m_UiTextSearchLoad, kTravelling);
    // Only the end of the transition brings the layout back.
    if (!CanCoverMap()) return;

    Hide({m_UiPaneLayout, m_UiScrollMap});
    m_UiScrollMap->setScale(kCoveredScale);
    CoverMap(&NUiGameWorldMap::OnPlayLobbyToWorldMap);
}

void NUiGameWorldMap::OnPlayLobbyToWorldMap() {
    // Gives back the hold that CoverMap raised, because UncoverMap raises one for its own fade,
    // which OnOffInvadeSearch lowers.
    m_OverlayHold.Lower();
    Show(m_UiPaneLayout);
    UncoverMap(kArrivalDelay);
}

void NUiGameWorldMap::CenterViewOn(const stUiCity& city) {
    if (!m_UiScrollMap) return;
    // Scales the city's place by the zoom and moves the content so that it falls on the middle of
    // the view. At zoom 2, a city at (300, 200) lies at (600, 400); in a view of 800 by 600 the
    // offset becomes (-200, -100).
    const engine::Vec2 place = GetPosition(city.m_UiPane) * m_UiScrollMap->getZoomScale();
    m_UiScrollMap->setContentOffset(m_UiScrollMap->getContentSize().center() - place);
}

bool NUiGameWorldMap::CanCoverMap() const {
    return m_UiScrollMap && m_UiPaneSearchLoad;
}

// The caller has to have checked CanCoverMap, as the overlay is used here directly. onCovered runs
// once the overlay is opaque, and is expected to lower the hold raised here; touches stay out
// until then.
void NUiGameWorldMap::CoverMap(void (NUiGameWorldMap::*onCovered)()) {
    Show(m_UiPaneSearchLoad);
    m_UiPaneSearchLoad->setOpacity(0);
    // A fade still under way would call its end in the middle of this one.
    m_UiPaneSearchLoad->stopAllActions();
    m_UiPaneSearchLoad->runAction(Sequence(FadeIn(kTransitionSeconds), Call(this, onCovered)));
    m_OverlayHold.Raise();
}

void NUiGameWorldMap::UncoverMap(float delay) {
    m_AniSearchLoad.Resume();
    if (!CanCoverMap()) return;

    Show({m_UiScrollMap, m_UiPaneSearchLoad});
    // Map and overlay wait the same delay and move for the same time, so the scaling and the fade
    // end together. On arrival that is 0.3 seconds and then kTransitionSeconds.
    m_UiScrollMap->runAction(After(delay, EaseExponentialOut(ScaleTo(kTransitionSeconds, 1))));
    m_UiPaneSearchLoad->setOpacity(UINT8_MAX);
    m_UiPaneSearchLoad->runAction(
        Sequence(Delay(delay), FadeOut(kTransitionSeconds), Call(this, &NUiGameWorldMap::OnOffInvadeSearch)));
    m_OverlayHold.Raise();
}

void NUiGameWorldMap::OnOffInvadeSearch() {
    m_AniSearchLoad.Pause();
    Hide(m_UiPaneSearchLoad);
    m_OverlayHold.Lower();

    for (const int key : kMapPauseKeys) {
        if (g_pNScript->SetPause(false, key)) break;
    }
    // The lessons of the world map point at the player's own cities, whose buttons another player's map disables.
    if (!HasInvadeTarget()) g_pNLobby->CheckTutorialWorldMap();

    // A last city that has no record opens no panel, but still spends the flag and parts the clouds. The panel is of
    // one of the player's own cities, so on another player's map it waits for the own map.
    if (!HasInvadeTarget() && !g_pNScript->GetIsPlayScript() && std::exchange(m_bOpenPanelOnArrival, false)) {
        // The exchange stands last in the condition, so a script that is playing, like another
        // player's map, leaves the flag raised. CheckTutorialWorldMap runs first, so a lesson it
        // starts would hold the panel back too.
        OpenArrivalPanel();
    }
    PartClouds();
}

void NUiGameWorldMap::OpenArrivalPanel() {
    // The inventory's city is asked for whatever the last battle was; only the last battle's city needs a world stage.
    if (g_pNMyInfo->m_bInvenToWorldMap) return InvenToWorldMap();
    if (g_pNStage->GetGameMode() != eGAME_MODE::World) return;

    const int lastCity = g_pNGameConfig->GetLastBattleCity();
    if (lastCity >= 1 && lastCity <= SizeOf(m_vecCity)) SetCityInfoVisible(true, lastCity - 1);
}

// The city whose panel the arrival opens, centred as the arrival centres it.
void NUiGameWorldMap::CenterViewOnArrivalCity() {
    const NMyInfo& me = *g_pNMyInfo;
    if (!me.m_bInvenToWorldMap && g_pNStage->GetGameMode() != eGAME_MODE::World) return;
    // An unknown city and a missing last battle both end as a negative index: a last city of 0
    // gives -1, which the range test rejects.
    const int index = me.m_bInvenToWorldMap ? IndexBy(m_vecCity, &stUiCity::m_nMapID, me.m_nInvenToWorldMapCity)
                                            : g_pNGameConfig->GetLastBattleCity() - 1;
    if (index >= 0 && index < SizeOf(m_vecCity)) CenterViewOn(m_vecCity[index]);
}

void NUiGameWorldMap::InvenToWorldMap() {
    NMyInfo& me = *g_pNMyInfo;
    const int index = IndexBy(m_vecCity, &stUiCity::m_nMapID, me.m_nInvenToWorldMapCity);
    if (index < 0 || !me.GetCityInfo(me.m_nInvenToWorldMapCity)) return;
    SetCityInfoVisible(true, index);
    me.m_bInvenToWorldMap = false;
}

// ---- The running events ----

void NUiGameWorldMap::InitEventInfo() {
    m_UiBtnEvent = BindTap(kEventButton, &NUiGameWorldMap::OnEventUp);
    m_UiPaneEventInfo = Find(kEventBalloon);
    Hide(m_UiPaneEventInfo);
    m_UiResizePaneEventBG = Find<NUiResizePane>(kEventBackground);
    m_WorldMapIcon.m_UiPane = Find(kEventIcon);
    m_WorldMapIcon.m_Ani.Play(m_WorldMapIcon.m_UiPane, "lobbyicon_ani02.nani", kIconAttentionMotion,
                              {.onEnd = {this, &NUiGameWorldMap::OnWorldMapIconAniEnd}});
    SetEventInfo();
}

void NUiGameWorldMap::SetEventInfo() {
    Show(m_UiBtnEvent, !g_pNMyInfo->m_vecEventInfo.empty());
    NUiText* text = FindText(kEventText);
    if (!text) return;
    text->SetText(NHelper::GetEventInfoString());
    if (!m_UiResizePaneEventBG) return;

    // The text moves by the shift of the centre, so it keeps its place in the resized background.
    // Words of 200 by 60 need 240 by 90; from 100 by 50 the centre moves from (50, 25) to (120,
    // 45), and the text by (70, 20). Calling again with the same words moves nothing.
    const engine::Size words = text->GetTextBoundingBox().size;
    const engine::Size before = m_UiResizePaneEventBG->getContentSize();
    const engine::Size after{words.width + kBalloonMargin.width, words.height + kBalloonMargin.height};
    m_UiResizePaneEventBG->setContentSize(after);
    text->setPosition(text->getPosition() + after.center() - before.center());
}

void NUiGameWorldMap::OnEventUp() {
    if (!m_UiPaneEventInfo) return;
    // Ends the timer of an earlier opening, which would otherwise hide the balloon in the middle
    // of a new one.
    m_UiPaneEventInfo->stopAllActions();
    const Timed vanish = Sequence(FadeOut(kBalloonFadeSeconds), Call(this, &NUiGameWorldMap::OnEventVisibleEnd));
    if (m_UiPaneEventInfo->isVisible()) {
        m_UiPaneEventInfo->runAction(vanish);
    } else {
        Show(m_UiPaneEventInfo);
        // Left alone, the balloon is gone after 0.15 + 3 + 0.15 = 3.3 seconds.
        m_UiPaneEventInfo->runAction(Sequence(FadeIn(kBalloonFadeSeconds), Delay(kBalloonSeconds), vanish));
    }
}

void NUiGameWorldMap::OnEventVisibleEnd() {
    Hide(m_UiPaneEventInfo);
}

void NUiGameWorldMap::OnWorldMapIconAniEnd() {
    // From motion 5 this goes to 4, and OnWorldMapEventAniPlay adds the 1 back after the rest, so
    // the two have to stay a pair. A draw of 437 rests 4.37 seconds.
    m_WorldMapIcon.m_Ani.Play(m_WorldMapIcon.m_Ani.GetMotion() - 1);
    const float rest = static_cast<float>(RandomBetween(kMinIconRestCentiseconds, kMaxIconRestCentiseconds)) / 100;
    m_WorldMapIcon.m_UiPane->runAction(After(rest, Call(this, &NUiGameWorldMap::OnWorldMapEventAniPlay)));
}

void NUiGameWorldMap::OnWorldMapEventAniPlay() {
    m_WorldMapIcon.m_Ani.Play(m_WorldMapIcon.m_Ani.GetMotion() + 1);
}
