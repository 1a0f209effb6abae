// The town: its buildings, the background that lags behind them, and the birds.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/stage/NStage.h"
#include "core/Random.h"
#include "core/SafeRate.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using engine::Vec2;
using namespace engine::act;

namespace {

using Screen = eLOBBY_UI_TYPE;

// Widget tags, which have to agree with the hub's layout. The buildings' tags follow separately.
enum Tag {
    kSky = 2,
    kMiddleBackground = 3,
    kFarBackground = 4,
    kBirdSky = 7,
    kFirstBird = 8,
    kTownView = 10,
    kTown = 11,
    kTownCenter = 87,
    kForeground = 178,
};

// A building is known by the tag of its name.
enum Building {
    // The tags lie 14 apart and a building uses those from 4 below to 8 above its own, so no two
    // buildings share a widget.
    kGuild = 22,
    kEventShop = 36,
    kHellGate = 50,
    kCave = 64,
    kArena = 78,
    kWorldMap = 92,
    kGuildBattle = 106,
    kColloseum = 120,
    kSingleMode = 134,
    kRaid = 148,
    kWeekBattle = 162,
};

// Its other widgets, counted from that tag.
enum BuildingPart {
    // For the cave, with tag 64, the picture is 60, the button 65, the lock 67 and the dot 71.
    kPicture = -4,
    kPlateMiddle = -3,
    kPlateLeft = -2,
    kPlateRight = -1,
    kName = 0,
    kButton = 1,
    kParticles = 2,
    kLock = 3,
    kLockAnimation = 4,
    kLockedMark = 5,
    kNotice = 6,
    kDot = 7,
    kDotMark = 8,
};

// InitBuilding leaves a building alone unless it has all of these. The particles, the notice, the
// locked mark and the dot are not tested.
constexpr BuildingPart kRequiredParts[] = {kPicture, kPlateMiddle, kPlateLeft, kPlateRight,
                                           kName,    kButton,      kLock,      kLockAnimation};

enum Text {
    kEventShopName = 20,
    kCaveName = 21,
    kRaidName = 23,
    kGuildName = 26,
    kWorldMapName = 65,
    kHellGateName = 67,
    kArenaName = 68,
    kWeekBattleName = 69,
    kColloseumName = 305,
    kOpensAtLevel = 692,
    kComingSoon = 727,
    kSingleModeName = 767,
    kNotOpenYet = 768,
    kGuildBattleName = 1701,
    kJoinAGuild = 1722,
};

// The table of buildings uses these for the lock, and the tap handlers for their test, so that the
// two agree.
constexpr int kHellGateLevel = 2;
constexpr int kCaveLevel = 3;
constexpr int kArenaLevel = 4;
constexpr int kColloseumLevel = 5;

// For both sides of the name together.
constexpr float kPlatePadding = 50;

struct Ornament {
    int tag;
    int animation;
};

// Tags and animation numbers of the decorations. The numbers 10 to 13 are the ones that the
// buildings leave free between 9 and 14.
constexpr Ornament kOrnaments[] = {{174, 12}, {175, 13}, {176, 10}, {177, 11}};

// How long a bird's flight and the pause after it may last. The length is drawn anew for each
// trip.
struct BirdHabits {
    int minFlightMs;
    int maxFlightMs;
    int minPauseSeconds;
    int maxPauseSeconds;
};

constexpr BirdHabits kFirstBirdHabits{3000, 4000, 5, 10};
constexpr BirdHabits kOtherBirdHabits{4000, 5000, 8, 15};

// Shares of the sky's height.
struct Altitude {
    float low;
    float high;

    float Pick(float skyHeight) const {
        // Limits are cut to whole units before the draw: in a sky 400 high, shares of 0.3 and 0.5
        // give a height between 120 and 200.
        return static_cast<float>(RandomBetween(static_cast<int>(low * skyHeight), static_cast<int>(high * skyHeight)));
    }
};

// Birds start in the middle of the sky and leave near its top, so each flight climbs.
constexpr Altitude kTakeOff{0.3f, 0.5f};
constexpr Altitude kFarEnd{0.8f, 1};
constexpr float kSecondsPerMs = 0.001f;

std::string TownAnimation(int number) {
    // Two digits with a leading zero: 3 gives ui_lobby_ico03.nani.
    return fmt::format("ui_lobby_ico{:02}.nani", number);
}

void Enter(Screen screen, std::string_view sound) {
    // This only asks for the screen. The sound follows at once, even if the screen still has to
    // wait for the server.
    screens::Switchboard().SetLobbyUiVisible(screen);
    g_pNStage->PlayEffectSound(sound);
}

// Tells the player the level when it is still to be reached.
bool CheckLevel(int level, int nameId) {
    // Reads the level at the moment of the tap, so a building opens to a player who has just
    // reached it even if its lock has not been hidden yet.
    if (g_pNMyInfo->m_nUserLevel >= level) return true;
    // Shown whole: a cut at a fixed length could split a character of the translated text.
    ShowMessage(GameText(kOpensAtLevel, GameText(nameId), std::to_string(level)));
    return false;
}

void OnGuildUp() {
    Enter(Screen::Guild, "FX_Guild");
}

void OnEventShopUp() {
    // The shop is told to lead back to the hub, since it can be entered from other screens as
    // well.
    screens::Switchboard().ShowEventShop(ShopKind::Event, Screen::Hub);
    g_pNStage->PlayEffectSound("FX_Eventshop");
}

void OnHellGateUp() {
    if (CheckLevel(kHellGateLevel, kHellGateName)) Enter(Screen::HellGate, "FX_Hellgate");
}

void OnCaveSearchUp() {
    if (CheckLevel(kCaveLevel, kCaveName)) Enter(Screen::Cave, "FX_Dungeon2");
}

// The popup tests the level for each of its modes.
void OnPvPAreanaUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::SelectPvP, nullptr, nullptr);
}

void OnWolrdmapUp() {
    Enter(Screen::WorldMap, "FX_world");
}

void OnGuildBattleUp() {
    // The closed mode is reported first; a player without a guild learns of that only when there
    // is a battle to join. An empty member list stands for having no guild.
    if (!g_pNMyInfo->m_bGuildBattleOpen) return ShowMessage(kNotOpenYet);
    if (g_pNGuildInfo->m_vecMyGuildMemberInfo.empty()) return ShowMessage(kJoinAGuild);
    g_pNStage->PlayEffectSound("FX_Guildwar");
    screens::Switchboard().SetLobbyUiVisible(Screen::GuildBattle);
}

void OnCololseeumUp() {
    if (CheckLevel(kColloseumLevel, kColloseumName)) Enter(Screen::Colloseum, "FX_Colosseum");
}

void OnSingleBattleUp() {
    // The same flag that decides the lock in the table of buildings.
    if (!g_pNMyInfo->m_bSingleModeOpen) return ShowMessage(kNotOpenYet);
    g_pNStage->PlayEffectSound("FX_Single");
    screens::Switchboard().SetLobbyUiVisible(Screen::SingleMode);
}

void OnRaidUp() {
    g_pNStage->PlayEffectSound("FX_Raid");
    // Does not go through SetLobbyUiVisible: the rooms have to be fetched first, and the screen
    // shows when they arrive.
    NUiGameLobbyMgr::EnterRaidLobby();
}

void OnWeekBattleUp() {
    g_pNStage->PlayEffectSound("FX_WeekBattle");
    screens::Switchboard().SetLobbyUiVisible(Screen::WeekBattle);
}

void FitNamePlate(const WidgetScope& parts, int nameId) {
    NUiText* name = parts.FindText(kName);
    if (!name) return;
    // The translated name has to be in place before its width is measured.
    name->SetTextTable(nameId);
    // In whole pixels on either side of the middle: a plate that ends between two pixels shows a seam there.
    const float width = 2 * std::ceil((name->GetTextBoundingBox().size.width + kPlatePadding) / 2);
    // A name 133 wide needs 183; half of that, 91.5, is rounded up to 92, so the plate is 184 wide
    // and its ends stand 92 to either side of the middle.
    const float middle = name->getPosition().x;
    SetPositionX(parts.Find(kPlateLeft), middle - width / 2);
    SetPositionX(parts.Find(kPlateRight), middle + width / 2);
    SetWidth(parts.Find(kPlateMiddle), width);
}

void ShowLocked(const WidgetScope& parts, bool comingSoon) {
    PlayAnimation(parts.Find(kLockAnimation), "unlock.nani");
    NUiText* notice = parts.FindText(kNotice);
    // A building that the server has yet to open shows the notice, one that waits for a level
    // shows the mark.
    ShowEither(comingSoon, notice, parts.Find(kLockedMark));
    if (comingSoon) SetTextTable(notice, kComingSoon);
}

NUiPane* PlaceRedDot(const WidgetScope& parts) {
    SetText(parts.FindIfPresent<NUiText>(kDotMark), "!");
    NUiPane* dot = parts.FindIfPresent(kDot);
    // Taken from the plate's right end, so FitNamePlate has to have placed that first. It is a
    // required part, which is why it is used without a test.
    const engine::Rect plateEnd = parts.Find(kPlateRight)->getBoundingBox();
    SetPosition(dot, {plateEnd.maxX(), plateEnd.maxY()});
    return dot;
}

}  // namespace

// One row of the table that InitBuilding and UpdateLockImg work through. Flag and dot are pointers
// to members, so a constant table can refer to the current player state and to the hub that is
// being set up.
struct NUiGameLobby::stBuilding {
    // A flag decides alone if there is one. Otherwise level 0 means open from the start, and level
    // 3 is locked at 2 and open at 3.
    bool IsUnlocked() const { return openFlag ? g_pNMyInfo->*openFlag : !level || g_pNMyInfo->m_nUserLevel >= level; }

    Building tag;
    int nameId;
    void (*onTap)();
    // The number in the names of its files.
    int animation;
    bool hasParticles = false;
    // It looks locked below a level, or until the server opens it. Its button stays in use either way.
    int level = 0;
    bool NMyInfo::*openFlag = nullptr;
    // The member in which InitBuilding keeps the dot, for the hub's update methods to show or
    // hide.
    engine::Retained<NUiPane> NUiGameLobby::*redDot = nullptr;
};

// The table is static, so the span stays valid after the return.
std::span<const NUiGameLobby::stBuilding> NUiGameLobby::GetBuildings() {
    // clang-format off
    static constexpr stBuilding kBuildings[] = {
        {.tag = kGuild, .nameId = kGuildName, .onTap = OnGuildUp, .animation = 1},
        {.tag = kEventShop, .nameId = kEventShopName, .onTap = OnEventShopUp, .animation = 2, .hasParticles = true},
        {.tag = kHellGate, .nameId = kHellGateName, .onTap = OnHellGateUp, .animation = 3, .level = kHellGateLevel},
        {.tag = kCave, .nameId = kCaveName, .onTap = OnCaveSearchUp, .animation = 4, .hasParticles = true,
         .level = kCaveLevel, .redDot = &NUiGameLobby::m_UiPaneCaveNew},
        {.tag = kArena, .nameId = kArenaName, .onTap = OnPvPAreanaUp, .animation = 5, .hasParticles = true,
         .level = kArenaLevel},
        {.tag = kWorldMap, .nameId = kWorldMapName, .onTap = OnWolrdmapUp, .animation = 6, .hasParticles = true,
         .redDot = &NUiGameLobby::m_UiPaneWorldNew},
        {.tag = kGuildBattle, .nameId = kGuildBattleName, .onTap = OnGuildBattleUp, .animation = 7,
         .hasParticles = true, .openFlag = &NMyInfo::m_bGuildBattleOpen},
        {.tag = kColloseum, .nameId = kColloseumName, .onTap = OnCololseeumUp, .animation = 8,
         .level = kColloseumLevel},
        {.tag = kSingleMode, .nameId = kSingleModeName, .onTap = OnSingleBattleUp, .animation = 9,
         .hasParticles = true, .openFlag = &NMyInfo::m_bSingleModeOpen},
        {.tag = kRaid, .nameId = kRaidName, .onTap = OnRaidUp, .animation = 14},
        {.tag = kWeekBattle, .nameId = kWeekBattleName, .onTap = OnWeekBattleUp, .animation = 15},
    };
    // clang-format on
    return kBuildings;
}

void NUiGameLobby::InitTown() {
    auto* view = Find<NUiScrollView>(kTownView);
    if (view) {
        view->m_bBounceable = false;
        // Each movement of the town is passed on to the background.
        view->setScrollCallback(this, [this](Vec2 delta) { OnScrollMove(delta); });
        view->setContentOffset({});
    }
    m_UiPaneMiddleBg = Find(kMiddleBackground);
    m_UiPaneScrollItem = Find(kTown);

    // Stays empty if one of the three widgets is missing; the parallax factor then keeps the value
    // it has.
    engine::Size farSize;
    if (const NUiPane* far = Find(kFarBackground); far && view && m_UiPaneScrollItem) {
        farSize = far->getWorldBoundingBox().size;
        const float viewWidth = view->getContentSize().width;
        const float townWidth = m_UiPaneScrollItem->getWorldBoundingBox().size.width;
        // The way that the background can go, divided by the way that the town can go, so both
        // reach their ends together. With a view of 1000, a far background of 1500 and a town of
        // 3000 it is 500 / 2000 = 0.25: the town moves 100 and the background 25.
        m_fParallaxFactor = SafeRate(farSize.width - viewWidth, townWidth - viewWidth);
    }
    PlayAnimation(Find(kSky), "ui_lobby_bg.nani");
    // Sized before InitBirds, since the flights are measured by the size of the birds' parent.
    SetSize(Find(kBirdSky), farSize);
    InitBirds();

    // Has to come after the parallax factor and the background pane are set: the world map's row
    // centres the town, which moves the background too.
    for (const stBuilding& building : GetBuildings()) InitBuilding(building);
    for (const auto& [tag, animation] : kOrnaments) PlayAnimation(Find(tag), TownAnimation(animation));
    // So that it does not take the touches meant for the town.
    SetTouchEnabled(Find(kForeground), false);
}

void NUiGameLobby::InitBuilding(const stBuilding& building) {
    const WidgetScope parts = Shifted(building.tag);
    // All or nothing: a building with a part missing gets no picture, name or tap handler.
    if (!std::ranges::all_of(kRequiredParts, [&](int part) { return parts.Find(part) != nullptr; })) return;

    PlayAnimation(parts.Find(kPicture), TownAnimation(building.animation));
    // Each building has a sound of its own.
    if (NUiButton* button = parts.BindTap(kButton, building.onTap)) button->m_eSound = eBUTTON_SOUND::None;
    // Done once, with the building that the hub opens on.
    if (building.tag == kWorldMap) CenterTown();
    FitNamePlate(parts, building.nameId);
    // Only the first nine buildings have particles, and their particle number is their animation number.
    if (building.hasParticles) {
        PlayParticles(parts.Find(kParticles), fmt::format("PA_ui_lobby_ico{:02}.spar", building.animation));
    }

    Show(parts.Find(kLock), !building.IsUnlocked());
    if (!building.IsUnlocked()) ShowLocked(parts, building.openFlag != nullptr);

    // The dot is placed and remembered, not shown or hidden; that is up to UpdateCaveNew and
    // UpdateWorldNew. A building without a dot member has its dot hidden for good.
    if (building.redDot) {
        this->*building.redDot = PlaceRedDot(parts);
    } else {
        Hide(parts.FindIfPresent(kDot));
    }
}

void NUiGameLobby::UpdateLockImg() {
    for (const stBuilding& building : GetBuildings()) {
        // Only locks that depend on a level are lifted here. Those that wait for a server flag
        // stay as InitBuilding set them, and no lock is put back.
        if (building.level > 0 && building.IsUnlocked()) Hide(Shifted(building.tag).FindIfPresent(kLock));
    }
}

// Scrolling

void NUiGameLobby::CenterTown() {
    const NUiPane* center = Find(kTownCenter);
    if (!center || !m_UiPaneScrollItem) return;
    // The shift that brings the marker to the middle of the screen: on a screen 1280 wide, a
    // marker at 1500 gives 640 - 1500 = -860. It is set as the position, not added to it, so it
    // fits only a town that still stands at 0.
    const float x = engine::Director::instance().getVisibleSize().width / 2 - center->getWorldPosition().x;
    SetPositionX(m_UiPaneScrollItem, x);
    // The town was moved directly and not by scrolling, so the background is moved along by hand.
    OnScrollMove({x, 0});
}

void NUiGameLobby::OnScrollMove(Vec2 delta) {
    if (!m_UiPaneMiddleBg || !m_UiPaneScrollItem) return;
    // Sideways the background covers only a share of the way, which makes it look farther off; up
    // and down it keeps pace.
    m_UiPaneMiddleBg->setPosition(m_UiPaneMiddleBg->getPosition() + Vec2(delta.x * m_fParallaxFactor, delta.y));
}

void NUiGameLobby::ScrollIntoView(const NUiPane* button) {
    auto* view = FindIfPresent<NUiScrollView>(kTownView);
    if (!button || !view) return;
    // How far the button sticks out past the right edge of the screen. Zero or less means that
    // nothing has to move.
    const float overhang = button->getWorldBoundingBox().maxX() - engine::Director::instance().getVisibleRect().maxX();
    // From where the town stands: the overhang alone would be the offset only for a town scrolled to its start.
    if (overhang > 0) view->setContentOffset({view->getContentOffset().x - overhang, 0});
}

void NUiGameLobby::CheckWorldMapBtnPos() {
    ScrollIntoView(GetWorldMapBtn());
}

void NUiGameLobby::CheckSingleModeBtnPos() {
    ScrollIntoView(GetSingleModeBtn());
}

NUiPane* NUiGameLobby::GetWorldMapBtn() const {
    // Like the getters below, null when the layout lacks the button. ScrollIntoView accepts that.
    return Shifted(kWorldMap).FindIfPresent(kButton);
}

NUiPane* NUiGameLobby::GetColloseumBtn() const {
    return Shifted(kColloseum).FindIfPresent(kButton);
}

NUiPane* NUiGameLobby::GetHellGateBtn() const {
    return Shifted(kHellGate).FindIfPresent(kButton);
}

NUiPane* NUiGameLobby::GetCaveBtn() const {
    return Shifted(kCave).FindIfPresent(kButton);
}

NUiPane* NUiGameLobby::GetArenaBtn() const {
    return Shifted(kArena).FindIfPresent(kButton);
}

NUiPane* NUiGameLobby::GetSingleModeBtn() const {
    return Shifted(kSingleMode).FindIfPresent(kButton);
}

// The birds

void NUiGameLobby::InitBirds() {
    for (int i = 0; i < kBirdCount; ++i) {
        m_UiPaneBirds[i] = Find(kFirstBird + i);
        PlayAnimation(m_UiPaneBirds[i], "bird.nani", i);
        // The pause comes first here, so that the birds do not all set off the moment the hub
        // appears.
        PlayBird(m_UiPaneBirds[i], true);
    }
}

void NUiGameLobby::PlayBird(NUiPane* bird, bool pauseFirst) {
    // The parent is the sky whose size sets the start and end of the flight, so a bird without one
    // stays where it is.
    if (!bird || !bird->getParent()) return;
    const engine::Size sky = bird->getParent()->getContentSize();
    const float width = bird->getContentSize().width;
    // Starts one bird's width left of the sky and ends as far beyond its right side, so that it
    // does not appear or vanish in view.
    bird->setPosition({-width, kTakeOff.Pick(sky.height)});
    const Vec2 end{sky.width + width, kFarEnd.Pick(sky.height)};

    const BirdHabits& habits = bird == m_UiPaneBirds.front().get() ? kFirstBirdHabits : kOtherBirdHabits;
    // Drawn in milliseconds because the draw gives whole numbers: 3500 becomes 3.5 seconds.
    const float flight = static_cast<float>(RandomBetween(habits.minFlightMs, habits.maxFlightMs)) * kSecondsPerMs;
    const auto pause = static_cast<float>(RandomBetween(habits.minPauseSeconds, habits.maxPauseSeconds));
    // The trip ends with the pause and then calls OnBirdEnd, which starts the next one with new
    // heights and times. This goes on for as long as the actions run.
    const Timed trip = Sequence(MoveTo(flight, end), Delay(pause), Call([this, bird] { OnBirdEnd(bird); }, this));
    bird->runAction(pauseFirst ? After(pause, trip) : trip);
}

void NUiGameLobby::OnBirdEnd(NUiPane* bird) {
    // No pause in front, as the trip that has just ended included one.
    PlayBird(bird, false);
}
