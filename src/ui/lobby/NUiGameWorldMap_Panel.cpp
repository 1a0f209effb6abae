// The panel beside a city: where it opens, and the battle, the sweep and the growth that it offers.
#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/NHelper.h"
#include "data/WorldTables.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Tag {
    kCloseArea = 4,
    kPanel = 64,
    kCastle = 72,
    kCloseButton = 73,
    kPopularityIcon = 90,
    kEnemyBattleButton = 143,
    kMyBattleButton = 146,
    kMyBattleCaption = 148,
    kSweepButton = 149,
    kSweepIcon = 151,
    kSweepCaption = 152,
    kSweepPane = 156,
    kTicketCount = 165,
    kTicketCaption = 166,
    kSweepOnceButton = 167,
    kSweepOnceCaption = 169,
    kSweepManyButton = 170,
    kSweepManyCaption = 172,
    kSweepTitle = 173,
    kSweepCloseButton = 174,
};

enum Text {
    kBattle = 80,
    kCityClosed = 633,
    kCityAtMaxLevel = 726,
    kSweepStage = 1901,
    kTickets = 1902,
    kSweepTimes = 1903,
    kSweep = 1904,
};

// Opening and closing carry different tags so that each can find and stop the other when the
// player changes direction halfway.
enum ActionTag { kOpening = 346, kClosing = 347 };

constexpr float kPanelSeconds = 0.25f;
constexpr float kPanelClosedScale = 0.2f;
// Kept free for the hub's bar.
constexpr float kTopMargin = 30;
// Names both the tutorial script and the event that marks it as already seen.
constexpr int kCityGrowthTutorial = 32;

constexpr float kSweepSeconds = 0.1f;
constexpr float kSweepClosedScale = 0.1f;
constexpr float kSweepBelowPanelTop = 20;
constexpr float kSweepIconGap = 4;

// On one axis: the panel's lower end, and the pivot that makes it grow out of the city.
struct Placement {
    // The left or bottom edge, as the panel is placed by its corner.
    float start;
    // An anchor from 0 to 1 that affects scaling only, not where the panel stands.
    float pivot;
};

// To the right of the city if the panel fits there, otherwise to its left. With a width of 400 and
// room for 960, a city spanning 100 to 180 gives start 180 and pivot 0; one spanning 700 to 780
// would reach 1180, so the panel starts at 300 and grows from its right edge at 700.
Placement PlaceAcross(const engine::Rect& city, float width, float room) {
    if (city.maxX() + width <= room) return {city.maxX(), 0};
    return {city.minX() - width, 1};
}

// A city scrolled up under the hub's bar would hang the panel, and its close button, under the bar too.
Placement PlaceUpright(const engine::Rect& city, float height, float room) {
    // Take height 500, room 610 and a city 80 high. With its top at 100 the panel starts level
    // with the city's bottom, at 20. With its top at 560 the panel hangs down from there and
    // starts at 60. With its top at 300 neither fits, so the start is 220 - 190 = 30 and the
    // panel's top lies at 530, which is the room less the city's height.
    const float overflow = city.maxY() + height - room;
    if (overflow <= 0) return {city.minY(), 0};
    if (city.maxY() >= height && city.maxY() <= room) return {city.maxY() - height, 1};
    return {city.minY() - overflow, 0.5f};
}

engine::Size GetVisibleSize() {
    return engine::Director::instance().getVisibleSize();
}

// The caption's length differs from language to language.
void CenterIconAndCaption(NUiPane* icon, NUiText* caption) {
    if (!icon || !caption) return;
    const float halfIcon = GetSize(icon).width / 2 + kSweepIconGap;
    const float captionX = GetSize(caption->getParent()).width / 2 + halfIcon;
    SetPositionX(caption, captionX);
    SetPositionX(icon, captionX - GetTextSize(caption).width / 2 - halfIcon);
}

// The city the panel is about, found through the map id on the stage. It is null when the player's
// records hold no such city, so callers check it.
const stCityInfo* CurrentCity() {
    return g_pNMyInfo->GetCityInfo(g_pNStage->GetMapID());
}

}  // namespace

void NUiGameWorldMap::InitCityInfo() {
    m_UiPaneCityInfo = Find(kPanel);
    // It is placed by its corner; the anchor is only the pivot of its opening.
    if (m_UiPaneCityInfo) m_UiPaneCityInfo->setIgnoreAnchorForPosition(true);
    m_AniCityInfoIcon.Load(Find(kCastle), "castle_icon.nani");
    m_AniCityInfoIcon.Pause();
    m_UiBtnCityInfoCloseBig = BindTap(kCloseArea, &NUiGameWorldMap::OnCityInfoCloseUp);
    BindTap(kCloseButton, &NUiGameWorldMap::OnCityInfoCloseUp);
    m_UiBtnMyBattle = BindTap(kMyBattleButton, &NUiGameWorldMap::OnGoBattleReadyUp);
    m_UiBtnEnemyBattle = BindTap(kEnemyBattleButton, &NUiGameWorldMap::OnGoBattleReadyUp);
    SetCaptions({{kMyBattleCaption, kBattle}});
    Hide({m_UiPaneCityInfo, m_UiBtnCityInfoCloseBig});
}

bool NUiGameWorldMap::GetCityInfoVisible() const {
    return IsVisible(m_UiPaneCityInfo);
}

// cityIndex is a position in m_vecCity, not a map id; kNoCity goes with closing. The guard on the
// first line is what lets the opening, closing and placing methods use the panel unchecked.
void NUiGameWorldMap::SetCityInfoVisible(bool show, int cityIndex) {
    if (!m_UiPaneCityInfo) return;
    // Hidden on opening too, or a sweep pane left from one city would stand beside the next.
    Hide(m_UiPaneSweep);
    if (GetIsIOSReviewServer()) SetFrame(Find(kPopularityIcon), kHonorFrame);
    Show(m_UiBtnCityInfoCloseBig, show);

    if (!show) return CloseCityInfo();
    if (const stUiCity* city = AtOrNull(m_vecCity, cityIndex)) OpenCityInfo(*city);
}

void NUiGameWorldMap::OpenCityInfo(const stUiCity& city) {
    // Comes first, because CurrentCity and SetCityBackAni below, and later the battle and sweep
    // buttons, take the city from the stage.
    g_pNStage->SetMapID(city.m_nMapID);
    if (city.m_UiBtn) PlaceCityInfo(*city.m_UiBtn);
    if (city.m_AniIcon) {
        m_AniCityInfoIcon.Play(city.m_AniIcon.GetMotion());
        m_AniCityInfoIcon.Resume();
    }
    const stCityInfo* info = CurrentCity();
    if (!info) return;

    ShowCityFace(*info);
    SetCityBackAni(true);
    // A tap on a city during the closing motion turns it round. An opening already under way is
    // left to finish, and a panel that is visible without one goes straight to full size instead
    // of growing again.
    StopCityInfoAction(kClosing);
    if (m_UiPaneCityInfo->getActionByTag(kOpening)) return;
    if (GetCityInfoVisible()) return m_UiPaneCityInfo->setScale(1);

    Show(m_UiPaneCityInfo);
    m_UiPaneCityInfo->setScale(kPanelClosedScale);
    RunCityInfoAction(
        Sequence(EaseBackOut(ScaleTo(kPanelSeconds, 1)), Call(this, &NUiGameWorldMap::OnCityInfoVisibleOnEnd)),
        kOpening);
}

// Safe to call repeatedly: a panel that is hidden or already shrinking isn't started again. It
// stays visible until OnCityInfoVisibleOffEnd.
void NUiGameWorldMap::CloseCityInfo() {
    SetCityBackAni(false);
    StopCityInfoAction(kOpening);
    if (!GetCityInfoVisible() || m_UiPaneCityInfo->getActionByTag(kClosing)) return;
    RunCityInfoAction(Sequence(EaseBackIn(ScaleTo(kPanelSeconds, kPanelClosedScale)),
                               Call(this, &NUiGameWorldMap::OnCityInfoVisibleOffEnd)),
                      kClosing);
}

void NUiGameWorldMap::PlaceCityInfo(const NUiPane& cityButton) {
    const engine::Rect city = cityButton.getWorldBoundingBox();
    const engine::Size panel = m_UiPaneCityInfo->getContentSize();
    const Placement x = PlaceAcross(city, panel.width, GetVisibleSize().width);
    const Placement y = PlaceUpright(city, panel.height, GetVisibleSize().height - kTopMargin);
    m_UiPaneCityInfo->setPosition({x.start, y.start});
    m_UiPaneCityInfo->setAnchorPoint({x.pivot, y.pivot});
}

// The hold is raised only while a script is playing, yet the end callbacks and StopCityInfoAction
// lower it in every case.
void NUiGameWorldMap::RunCityInfoAction(const Timed& action, int tag) {
    m_UiPaneCityInfo->runAction(action, tag);
    if (g_pNScript->GetIsPlayScript()) m_PanelHold.Raise();
}

// A stopped action never reaches its end callback, so the hold that the callback would have
// lowered is lowered here.
void NUiGameWorldMap::StopCityInfoAction(int tag) {
    if (!m_UiPaneCityInfo->getActionByTag(tag)) return;
    m_UiPaneCityInfo->stopActionByTag(tag);
    m_PanelHold.Lower();
}

// The growth tutorial waits until the panel stands at full size. It plays only for a city of the
// player's own, if not yet seen and if there is popularity to spend.
void NUiGameWorldMap::OnCityInfoVisibleOnEnd() {
    m_PanelHold.Lower();
    const NMyInfo& me = *g_pNMyInfo;
    if (me.IsMyCityID(g_pNStage->GetMapID()) && !me.GetIsEventID(kCityGrowthTutorial) && me.m_nPopular > 0) {
        g_pNScript->PlayScriptTutorial(kCityGrowthTutorial);
    }
}

void NUiGameWorldMap::OnCityInfoVisibleOffEnd() {
    m_PanelHold.Lower();
    Hide(m_UiPaneCityInfo);
    m_UiPaneCityInfo->setScale(1);
}

void NUiGameWorldMap::SetCityBackAni(bool selected) {
    stUiCity* city = FindBy(m_vecCity, &stUiCity::m_nMapID, g_pNStage->GetMapID());
    const stCityInfo* info = CurrentCity();
    if (city && info) city->m_AniBack.Play(NHelper::GetCityBackMotFromState(info->nState, selected));
}

// Null when neither battle button is visible. ShowCityFace never shows both, so the order of the
// tests doesn't matter for a city it has drawn.
NUiPane* NUiGameWorldMap::GetReadyBatteBtn() const {
    if (IsVisible(m_UiBtnEnemyBattle)) return m_UiBtnEnemyBattle;
    return IsVisible(m_UiBtnMyBattle) ? m_UiBtnMyBattle.get() : nullptr;
}

void NUiGameWorldMap::OnCityInfoCloseUp() {
    SetCityInfoVisible(false, kNoCity);
}

void NUiGameWorldMap::OnGoBattleReadyUp() {
    const stCityInfo* info = CurrentCity();
    if (!info) return;
    if (info->nState == CityState::Special && info->fEventTimeSec > 0) return ShowMessage(kCityClosed);

    // The mode is set before the pop-up is created, so the pop-up already finds it in place.
    g_pNStage->SetGameMode(eGAME_MODE::World);
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
        popup->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::World);
    }
}

// Looks the city up again at the tap, since its state or level may have changed since the panel
// was drawn. Popularity is compared in UpdateMyCityInfo, which disables the button when it falls
// short.
void NUiGameWorldMap::OnApplyPopularUp() {
    const stCityInfo* info = CurrentCity();
    if (!info || info->nState != CityState::Owned) return;
    const TblMap* row = g_pNTblMap->GetRecord(info->nID);
    const TblCityLevel* level = g_pNTblCityLevel->GetRecord(info->nLevel);
    if (!row || !level) return;

    if (info->nLevel >= row->maxCityLevel) return ShowMessage(kCityAtMaxLevel);
    g_Http->SendAddCityExpReq(info->nID, level->needPoint);
}

// ---- The sweep ----

void NUiGameWorldMap::InitSweep() {
    SetCaptions({{kSweepTitle, kSweepStage}, {kTicketCaption, kTickets}, {kSweepCaption, kSweep}});
    SetTextTable(FindText(kSweepOnceCaption), kSweepTimes, 1);
    SetTextTable(FindText(kSweepManyCaption), kSweepTimes, kManySweeps);
    // Has to follow the captions above, because it measures the finished text.
    CenterIconAndCaption(Find(kSweepIcon), FindText(kSweepCaption));

    m_UiBtnSweep = BindTap(kSweepButton, &NUiGameWorldMap::OnSweepUp);
    m_UiPaneSweep = Find(kSweepPane);
    BindTap(kSweepOnceButton, &NUiGameWorldMap::OnGoSweepUp, 1);
    BindTap(kSweepManyButton, &NUiGameWorldMap::OnGoSweepUp, kManySweeps);
    BindTap(kSweepCloseButton, &NUiGameWorldMap::OnSweepCloseUp);
    Hide({m_UiBtnSweep, m_UiPaneSweep});
}

void NUiGameWorldMap::OnSweepUp() {
    // A second tap leaves an open pane where it is rather than replaying its opening.
    if (!m_UiPaneSweep || m_UiPaneSweep->isVisible()) return;

    // On the side of the panel that has more room.
    if (m_UiPaneCityInfo) {
        const engine::Vec2 corner = m_UiPaneCityInfo->getPosition();
        const engine::Size panel = m_UiPaneCityInfo->getContentSize();
        // Compares the panel's middle with the screen's. On a 960 wide screen, a 400 wide panel at
        // x 180 has its middle at 380, so the pane opens on the right, from 580. At x 300 the
        // middle is 500, and the pane ends at the panel's left edge.
        const bool toTheLeft = corner.x + panel.width / 2 > GetVisibleSize().width / 2;
        m_UiPaneSweep->setAnchorPoint({toTheLeft ? 1.0f : 0.0f, 1});
        m_UiPaneSweep->setPosition(corner +
                                   engine::Vec2(toTheLeft ? 0 : panel.width, panel.height - kSweepBelowPanelTop));
    }
    m_UiPaneSweep->setScale(kSweepClosedScale);
    Show(m_UiPaneSweep);
    m_UiPaneSweep->runAction(ScaleTo(kSweepSeconds, 1));
    UpdateSweepCount();
}

void NUiGameWorldMap::UpdateSweepCount() {
    const stItemInfo* tickets = g_pNMyInfo->GetItemInfoNID(kSweepTicketItem);
    // A missing ticket item and a negative count both read as 0.
    SetCommaNumber(FindText(kTicketCount), tickets ? std::max(tickets->nCount, 0) : 0);
}

// The server counts the tickets, and its refusal offers the shop.
void NUiGameWorldMap::OnGoSweepUp(int count) {
    g_Http->SendSweepStartReq(g_pNStage->GetMapID(), count);
}

// Hiding waits for the end of the shrinking, or the motion would not be seen.
void NUiGameWorldMap::OnSweepCloseUp() {
    if (!m_UiPaneSweep) return;
    m_UiPaneSweep->runAction(
        Sequence(ScaleTo(kSweepSeconds, kSweepClosedScale), Call(this, &NUiGameWorldMap::OnSweepCloseEnd)));
}

void NUiGameWorldMap::OnSweepCloseEnd() {
    Hide(m_UiPaneSweep);
}
