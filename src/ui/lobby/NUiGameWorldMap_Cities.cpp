// The cities on the world map: their look in each state, taps on them, and their tax.
#include <optional>

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/Random.h"
#include "data/WorldTables.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

// Of the first city; the others are copies of it.
enum Tag {
    // These tags are looked up inside one row's WidgetScope, so every copy of the first city can
    // carry the same numbers without a clash.
    kCityPane = 7,
    kCityButton = 8,
    kGround = 9,
    kCastle = 10,
    kEventButton = 11,
    kTaxBalloon = 12,
    kTaxIcon = 13,
    kTaxText = 14,
    kOwnerBackground = 15,
    kOwnerName = 16,
    kOwnerFlag = 17,
    kPieceEventIcon = 18,
    kCloud = 19,
};

enum Frame { kTaxAllEnabled = 216, kTaxAllDisabled = 217 };

constexpr int kSpecialCastleMotion = 10;
constexpr int kTaxMotion = 2;
constexpr int kBattleMotion = 8;
// AddCity draws a standing cloud from motions 0 to 3. The parting motion is 4, just past that
// range, so a new cloud never starts by parting.
constexpr int kCloudShapeCount = 4;
constexpr int kCloudPartingMotion = 4;

// These would hide a neighbour.
constexpr int kCitiesBehind[] = {22, 34, 39, 50};
constexpr int kBehindZ = -1;

// OnPlayTaxGetActionEnd subtracts this same offset to put the balloon back, so the rise and the
// reset have to share it.
constexpr engine::Vec2 kTaxRise{0, 15};
constexpr float kTaxRiseSeconds = 1;

// A null info counts as being in no state, so callers can pass the result of a lookup unchecked.
bool IsIn(const stCityInfo* info, CityState state) {
    return info && info->nState == state;
}

bool HasTaxWaiting(const stCityInfo& info) {
    return info.nState == CityState::Owned && info.nTax > 0;
}

// The level picks the castle only for a Normal city with an info. A missing info or any other kind
// of city gets the fixed motion 10, whatever the level.
int CastleMotion(const TblMap& row, const stCityInfo* info, bool levelUp = false) {
    if (!info || row.cityKind != CityKind::Normal) return kSpecialCastleMotion;
    return NHelper::GetCityIconMotFromLevel(info->nLevel, levelUp);
}

int GroundMotion(const stCityInfo* info) {
    return info ? NHelper::GetCityBackMotFromState(info->nState, false) : 0;
}

// No value means no bubble. Tax comes first, so an Owned city shows motion 2 while nTax is above 0
// and nothing once it is 0. Open and Taken cities show the battle motion 8. A Special city with 30
// seconds left in fEventTimeSec shows nothing, and at 0 it shows 8.
std::optional<int> EventMotion(const stCityInfo& info) {
    if (HasTaxWaiting(info)) return kTaxMotion;
    const bool canFight = info.nState == CityState::Open || info.nState == CityState::Taken ||
                          (info.nState == CityState::Special && info.fEventTimeSec <= 0);
    return canFight ? std::optional(kBattleMotion) : std::nullopt;
}

// An undiscovered city stands still.
void PlayOnCity(UiAnimation& animation, int motion, const stCityInfo* info) {
    animation.Play(motion);
    // The pause has to follow Play, so that the new motion is set before it is frozen. The Resume
    // branch frees a city that was paused while still Undiscovered.
    IsIn(info, CityState::Undiscovered) ? animation.Pause() : animation.Resume();
}

void ShowPieceEvent(NUiPane* icon, int mapId, const stCityInfo* info) {
    const bool running = g_pNMyInfo->GetIsEventWorldMap(mapId);
    Show(icon, running);
    // The icon is visible on every city with a running event, but it moves only on those that are
    // Taken or Owned.
    if (running && (IsIn(info, CityState::Taken) || IsIn(info, CityState::Owned))) {
        PlayAnimation(icon, "castle_event.nani");
    }
}

// A city that the last victory opened keeps its cloud until the player can see it part.
bool IsUnderCloud(const stCityInfo* info) {
    return IsIn(info, CityState::Undiscovered) ||
           (IsIn(info, CityState::Open) && g_pNLobby->GetIsWorldCloudID(info->nID));
}

}  // namespace

// Null hides the name, its background and the flag together. If one of the three is missing from
// the layout, the others are left as they are.
void NUiGameWorldMap::stUiCity::ShowOwner(const stCityInfo* takenCity) const {
    if (!m_UiTextInvadeName || !m_UiResizeInvadeNameBg || !m_UiPaneNation) return;
    Show({m_UiTextInvadeName, m_UiResizeInvadeNameBg, m_UiPaneNation}, takenCity != nullptr);
    if (!takenCity) return;

    m_UiTextInvadeName->SetText(takenCity->strTNick);
    // Measured after SetText, because the background has to fit the new name.
    const engine::Size name = m_UiTextInvadeName->GetTextBoundingBox().size;
    m_UiResizeInvadeNameBg->setContentSize(name);
    SetFrame(m_UiPaneNation, takenCity->nTNation);
    // Puts the flag at the background's left edge. With the background at x 100, a name 80 wide
    // and an anchor of 0.5, that is 100 - 80 * 0.5 = 60.
    SetPositionX(m_UiPaneNation,
                 m_UiResizeInvadeNameBg->getPosition().x - name.width * m_UiResizeInvadeNameBg->getAnchorPoint().x);
}

void NUiGameWorldMap::CreateCityItem() {
    NUiPane* first = Find(kCityPane);
    if (!first || !first->getParent()) return;

    // Every copy is made before the first city is dressed.
    std::vector<WidgetScope> widgets;
    // The loop ends at the first index without a row. Cities are made in this order, so a place in
    // m_vecCity is also a place in the chart, which the tap handlers and the list overload of
    // UpdateCityItem rely on.
    for (int i = 0; g_pNTblMap->GetRecordOrder(i); ++i) widgets.push_back(AddRow(first, i));
    // Room for all cities at once keeps emplace_back in AddCity from moving those already set up.
    m_vecCity.reserve(widgets.size());
    for (int i = 0; i < SizeOf(widgets); ++i) {
        AddCity(widgets[i], *g_pNTblMap->GetRecordOrder(i), GetSize(first->getParent()).height);
    }
}

void NUiGameWorldMap::AddCity(const WidgetScope& widgets, const TblMap& row, float mapHeight) {
    // Taken before emplace_back, so it equals the new city's own place. Both tap handlers below
    // carry it.
    const int index = SizeOf(m_vecCity);
    const stCityInfo* info = g_pNMyInfo->GetCityInfo(row.mapId);
    stUiCity& city = m_vecCity.emplace_back();
    city.m_nMapID = row.mapId;

    city.m_UiPane = widgets.GetRootPane();
    // The chart measures y down from the top and the pane up from the bottom. On a map 1000 high,
    // posY 300 becomes 700.
    city.m_UiPane->setPosition({static_cast<float>(row.posX), mapHeight - static_cast<float>(row.posY)});
    if (Contains(kCitiesBehind, row.mapId)) city.m_UiPane->setLocalZOrder(kBehindZ);
    city.m_UiBtn = widgets.BindTap(kCityButton, &NUiGameWorldMap::OnCityUp, index);
    // A finger that lands on a city holds the map still.
    if (city.m_UiBtn) city.m_UiBtn->m_bShareWithScrollView = false;
    if (IsIn(info, CityState::Undiscovered)) SetEnabled(city.m_UiBtn, false);

    city.m_AniIcon.Load(widgets.Find(kCastle), "castle_icon.nani");
    PlayOnCity(city.m_AniIcon, CastleMotion(row, info), info);
    city.m_AniBack.Load(widgets.Find(kGround), "icon_back.nani");
    PlayOnCity(city.m_AniBack, GroundMotion(info), info);

    city.m_UiEventBtn = widgets.BindTap(kEventButton, &NUiGameWorldMap::OnCityEventUp, index);
    city.m_AniEvent.Load(city.m_UiEventBtn, "event_icon.nani");
    city.m_AniEvent.Pause();
    city.m_UiPaneEventRet = widgets.Find(kTaxBalloon);
    city.m_UiPaneEventRetIcon = widgets.Find(kTaxIcon);
    city.m_UiTextEventRet = widgets.FindText(kTaxText);
    // The bubble starts hidden and its animation paused, whatever the city's state. It appears
    // when UpdateCityEventIcon runs for this city.
    Hide({city.m_UiEventBtn, city.m_UiPaneEventRet});

    city.m_UiResizeInvadeNameBg = widgets.Find<NUiResizePane>(kOwnerBackground);
    city.m_UiTextInvadeName = widgets.FindText(kOwnerName);
    city.m_UiPaneNation = widgets.Find(kOwnerFlag);
    city.ShowOwner(IsIn(info, CityState::Taken) ? info : nullptr);

    ShowPieceEvent(widgets.Find(kPieceEventIcon), row.mapId, info);
    NUiPane* cloud = widgets.Find(kCloud);
    Show(cloud, IsUnderCloud(info));
    // The cloud animation is loaded only for a city that starts under a cloud.
    if (IsVisible(cloud)) city.m_AniCloud.Play(cloud, "ui_map_cloud01.nani", RandomBelow(kCloudShapeCount));
}

// With `ownMap` false the city is for viewing only: its button is disabled, its bubble is hidden,
// and a Taken city shows its owner. A null city or info, or an id without a chart row, changes
// nothing.
void NUiGameWorldMap::UpdateCityItem(stUiCity* city, const stCityInfo* info, bool ownMap) {
    const TblMap* row = info ? g_pNTblMap->GetRecord(info->nID) : nullptr;
    if (!city || !row) return;

    if (NUiButton* button = city->m_UiBtn) {
        button->setEnabled(ownMap && info->nState != CityState::Undiscovered);
        button->setColor(engine::kWhite);
        button->SetColorBase(engine::kWhite, false);
    }
    PlayOnCity(city->m_AniIcon, CastleMotion(*row, info), info);
    PlayOnCity(city->m_AniBack, GroundMotion(info), info);
    // The hiding has to happen here, because UpdateCityEventIcon returns early while there is an
    // invasion target and would leave old bubbles standing.
    ownMap ? UpdateCityEventIcon(info->nID) : Hide(city->m_UiEventBtn);
    Hide(city->m_UiPaneEventRet);
    city->ShowOwner(!ownMap && info->nState == CityState::Taken ? info : nullptr);
}

void NUiGameWorldMap::UpdateCityItem(int mapId) {
    UpdateCityItem(FindBy(m_vecCity, &stUiCity::m_nMapID, mapId), g_pNMyInfo->GetCityInfo(mapId), true);
}

void NUiGameWorldMap::UpdateCityItem(const std::vector<stCityInfo>* cities) {
    if (!cities) return;
    const bool ownMap = !HasInvadeTarget();
    int owned = 0;
    // Cities and infos are paired by position, not by id, which is why the list must be complete
    // and in chart order. The shorter of the two ends the loop.
    for (int i = 0; i < SizeOf(m_vecCity) && i < SizeOf(*cities); ++i) {
        const stCityInfo& info = (*cities)[i];
        UpdateCityItem(&m_vecCity[i], &info, ownMap);
        if (info.nState == CityState::Owned) ++owned;
    }
    // An invasion target's total is counted from the list just shown, while the player's own comes
    // from g_pNMyInfo.
    ownMap ? UpdateMyCityCount() : SetCityCount(owned);
}

void NUiGameWorldMap::UpdateCityIcon(int mapId, bool levelUp) {
    stUiCity* city = FindBy(m_vecCity, &stUiCity::m_nMapID, mapId);
    const stCityInfo* info = g_pNMyInfo->GetCityInfo(mapId);
    const TblMap* row = g_pNTblMap->GetRecord(mapId);
    if (!city || !info || !row) return;

    const int motion = CastleMotion(*row, info, levelUp);
    PlayOnCity(city->m_AniIcon, motion, info);
    m_AniCityInfoIcon.Play(motion);
    m_AniCityInfoIcon.Resume();
}

void NUiGameWorldMap::UpdateCityEventIcon(int mapId) {
    // Another player's cities show none: the player's own tax would be offered on them. They return with the own map.
    if (HasInvadeTarget()) return;
    for (stUiCity& city : m_vecCity) {
        if (mapId != kAllCities && mapId != city.m_nMapID) continue;
        const stCityInfo* info = g_pNMyInfo->GetCityInfo(city.m_nMapID);
        if (!info || !city.m_AniEvent) continue;

        const std::optional<int> motion = EventMotion(*info);
        Show(city.m_UiEventBtn, motion.has_value());
        if (motion) city.m_AniEvent.Play(*motion);
        // Resume is needed as well as Play, since AddCity and the branch without a motion leave
        // the animation paused.
        motion ? city.m_AniEvent.Resume() : city.m_AniEvent.Pause();
    }
}

void NUiGameWorldMap::UpdateMyCityCount() {
    SetCityCount(g_pNMyInfo->GetMyCityCount());
}

void NUiGameWorldMap::SetCityCount(int owned) {
    SetText(m_UiTextCityCount, FormatText("%d/%d", owned, g_pNTblMap->GetNormalCityCount()));
}

// Clearing comes after the loop because the loop still reads the ids. A second call then finds
// none and parts nothing until new ids are set.
void NUiGameWorldMap::PartClouds() {
    for (stUiCity& city : m_vecCity) {
        if (g_pNLobby->GetIsWorldCloudID(city.m_nMapID)) city.m_AniCloud.Play(kCloudPartingMotion);
    }
    g_pNLobby->ClearWorldCloudID();
}

NUiPane* NUiGameWorldMap::GetCityUiBtn(int mapId) const {
    const stUiCity* city = FindBy(m_vecCity, &stUiCity::m_nMapID, mapId);
    return city ? city->m_UiBtn.get() : nullptr;
}

void NUiGameWorldMap::CheckCityBtnPos(int mapId) {
    const stUiCity* city = FindBy(m_vecCity, &stUiCity::m_nMapID, mapId);
    if (!city || !city->m_UiBtn) return;
    const engine::Vec2 middle = city->m_UiBtn->getWorldBoundingBox().center();
    // Only the button's middle counts, so a city that is partly cut off but has its middle in view
    // does not move the map.
    if (!engine::Director::instance().getVisibleRect().contains(middle)) CenterViewOn(*city);
}

// A tutorial that points at a city expects its panel to open.
void NUiGameWorldMap::OnCityUp(int cityIndex) {
    CollectOrOpen(cityIndex, !g_pNScript->GetIsPlayScript());
}

void NUiGameWorldMap::OnCityEventUp(int cityIndex) {
    // The bubble collects waiting tax even while a script plays, unlike a tap on the city itself.
    CollectOrOpen(cityIndex, true);
}

// `cityIndex` must be a valid place in m_vecCity, as it is not checked. Waiting tax is requested
// instead of opening the panel, so with `mayCollect` true the panel opens only for a city that has
// none.
void NUiGameWorldMap::CollectOrOpen(int cityIndex, bool mayCollect) {
    const stCityInfo* info = g_pNMyInfo->GetCityInfo(m_vecCity[cityIndex].m_nMapID);
    if (!info) return;
    if (mayCollect && HasTaxWaiting(*info)) return g_Http->SendRecvTaxReq(info->nID);

    if (GetCityInfoVisible()) SetCityInfoVisible(false, kNoCity);
    SetCityInfoVisible(true, cityIndex);
}

void NUiGameWorldMap::OnGetTaxAllUp() {
    g_Http->SendRecvTaxAllReq();
}

void NUiGameWorldMap::UpdateTaxAllBtn() {
    const bool taxWaiting = g_pNMyInfo->IsTaxAble();
    SetEnabled(m_UiBtnGetTaxAll, taxWaiting);
    SetFrame(m_UiBtnGetTaxAll, taxWaiting ? kTaxAllEnabled : kTaxAllDisabled);
}

void NUiGameWorldMap::PlayTaxGet(int mapId, int amount) {
    const stUiCity* city = FindBy(m_vecCity, &stUiCity::m_nMapID, mapId);
    if (!city || !city->m_UiPaneEventRet || !city->m_UiPaneEventRetIcon || !city->m_UiTextEventRet || !city->m_UiBtn) {
        return;
    }

    NUiPane* balloon = city->m_UiPaneEventRet;
    Show(balloon);
    city->m_UiTextEventRet->SetText("+" + NHelper::GetCommaString(amount));
    // The text has to be set first, since its width is part of the sum.
    const float width = city->m_UiPaneEventRetIcon->getBoundingBox().size.width +
                        city->m_UiTextEventRet->GetTextBoundingBox().size.width;
    SetWidth(balloon, width);
    // Centres the balloon's width on the city button. An icon of 20 and a text of 60 make 80,
    // which on a button 100 wide gives x = 10.
    SetPositionX(balloon, (GetSize(city->m_UiBtn).width - width) / 2);
    // The previous run's FadeOut left the balloon transparent, so without this a second collection
    // would not be seen.
    balloon->setOpacity(UINT8_MAX);
    // The rise and the fade run side by side for one second, and only then does the callback
    // receive the balloon.
    balloon->runAction(Sequence(Spawn(MoveBy(kTaxRiseSeconds, kTaxRise), FadeOut(kTaxRiseSeconds)),
                                Call(this, &NUiGameWorldMap::OnPlayTaxGetActionEnd)));
}

void NUiGameWorldMap::OnPlayTaxGetActionEnd(engine::Node* balloon) {
    // MoveBy has left the balloon 15 higher, and PlayTaxGet sets only its x. Without this step
    // each collection would start 15 above the last.
    balloon->setPosition(balloon->getPosition() - kTaxRise);
    Hide(balloon);
}
