/*
 * Holds one table that describes the lobby's screens: how to create each, its title, where its
 * back button leads and which requests belong to it. GetLobbyScreenTraits looks a row up by type,
 * and GetLobbyScreenTitle adds the one title that changes at run time. The typed getters of
 * NUiGameLobbyMgr fetch a screen by the same type and cast it to its class. Table and getters
 * therefore have to agree on which class stands behind each type.
 */
#include "ui/lobby/LobbyScreens.h"

#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/screens/arena/NUiGameArena.h"
#include "ui/screens/arena/NUiGameDayPvP.h"
#include "ui/screens/attendance/NUiGameAttendance.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/screens/colosseum/NUiGameColloseum.h"
#include "ui/screens/friends/NUiGameFriend.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/screens/guild/NUiGameGuild.h"
#include "ui/screens/guild/NUiGameGuildBattle.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/mail/NUiGameMail.h"
#include "ui/screens/mission/NUiGameMission.h"
#include "ui/screens/raid/NUiGameRaid.h"
#include "ui/screens/shop/NUiGameEventShop.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/screens/single/NUiGameSingleMode.h"
#include "ui/screens/treasure/NUiGameTreasureHunt.h"
#include "ui/screens/vip/NUiGameVipLevel.h"
#include "ui/screens/week/NUiGameWeekBattle.h"

namespace {

using Type = eLOBBY_UI_TYPE;
using Back = LobbyScreenTraits::Back;
using Http = NHttpConnector;

constexpr int kNoTitle = LobbyScreenTraits::kNoTitle;

// Gives every screen class a creating function of one and the same signature, so that the table
// can hold plain function pointers. The result is already turned into the base class, which is why
// the getters below have to cast back.
template <class Screen>
engine::Retained<NUiGame> Create() {
    return engine::Make<Screen>();
}

// Each row reads: type, creating function, title text id, way back, requests. A row that ends
// after the way back has no requests. Rows are found by type, so their order is free.
constexpr LobbyScreenTraits kScreens[] = {
    {Type::Hub, Create<NUiGameLobby>, kNoTitle, Back::Nowhere},
    {Type::WorldMap, Create<NUiGameWorldMap>, 65, Back::WorldMap, {&Http::SendGetMapInfoReq}},
    {Type::Inven, Create<NUiGameInven>, 29, Back::Inven, {&Http::SendGetHeroListReq}},
    {Type::Arena, Create<NUiGameArena>, 68, Back::MissionOrHub, {&Http::SendGetPvPTargetReq, &Http::SendGetPvPRankReq}},
    {Type::HellGate,
     Create<NUiGameHellGate>,
     67,
     Back::MissionOrHub,
     {&Http::SendHellInfoReq, &Http::SendGetHellTableReq, &Http::SendHellGateHellInfoReq,
      &Http::SendGetHellGateHellTableReq}},
    {Type::EventShop, Create<NUiGameEventShop>, kNoTitle, Back::EventShop, {&Http::SendEvShopPacket}},
    {Type::Mission, Create<NUiGameMission>, 17, Back::Hub, {&Http::SendGetMissionInfoReq}},
    {Type::Cave, Create<NUiGameCave>, 21, Back::MissionOrHub, {&Http::SendGetCaveListReq}},
    {Type::Shop, Create<NUiGameShop>, 27, Back::Shop, {&Http::SendGetShopListReq}},
    {Type::Mail, Create<NUiGameMail>, 16, Back::Hub, {&Http::SendMailList}},
    {Type::Colloseum,
     Create<NUiGameColloseum>,
     305,
     Back::MissionOrHub,
     {&Http::SendGetColloseumRankReq, &Http::SendGetBattleZoneReq}},
    {Type::Attendance, Create<NUiGameAttendance>, 718, Back::Hub, {&Http::SendAttendanceReq}},
    {Type::Gotcha, Create<NUiGameGotcha>, 28, Back::MissionOrHub, {&Http::SendGetGotChaInfoReq}},
    {Type::Friend, Create<NUiGameFriend>, 24, Back::MissionOrHub, {&Http::SendFriendList}},
    {Type::Guild, Create<NUiGameGuild>, 26, Back::Hub},
    {Type::GuildBattle, Create<NUiGameGuildBattle>, 1701, Back::Hub},
    {Type::SingleMode, Create<NUiGameSingleMode>, 767, Back::Hub},
    {Type::VipLevel, Create<NUiGameVipLevel>, 318, Back::Hub},
    {Type::Book, Create<NUiGameBook>, 18, Back::Hub},
    {Type::Raid, Create<NUiGameRaid>, 23, Back::Hub},
    {Type::WeekBattle, Create<NUiGameWeekBattle>, 69, Back::Hub, {&Http::SendGetWeekBattleInfoReq}},
    {Type::TreasureHunt, Create<NUiGameTreasureHunt>, 2003, Back::Hub},
    {Type::DayPvP,
     Create<NUiGameDayPvP>,
     2011,
     Back::Hub,
     {&Http::SendGetDayPvPTargetReq, &Http::SendGetDayPvPRankReq}},
};
// Stops the build when a lobby type is added without a row. It only compares counts: a type
// entered twice in place of another would pass, and the other would then have no traits.
static_assert(SizeOf(kScreens) == kLobbyUiTypeCount);

// The event shop is named after the shop on show, by ShopKind.
constexpr int kEventShopTitles[kShopKindCount] = {20, 93, 1022, 348, 760, 1873};

}  // namespace

// The caller must be ready for null, which stands for a type without a row.
const LobbyScreenTraits* GetLobbyScreenTraits(eLOBBY_UI_TYPE type) {
    return FindBy(kScreens, &LobbyScreenTraits::type, type);
}

int GetLobbyScreenTitle(eLOBBY_UI_TYPE type) {
    // Has to come before the table lookup, since the event shop's own row says kNoTitle. Shop type
    // 2 gives title 1022, and a type outside the array gives kNoTitle.
    if (type == Type::EventShop) return AtOr(kEventShopTitles, g_pNMyInfo->m_nEventShopType, kNoTitle);
    const LobbyScreenTraits* screen = GetLobbyScreenTraits(type);
    return screen ? screen->titleId : kNoTitle;
}

// The cast is not checked at run time. It is right only because the Hub row creates an
// NUiGameLobby; if a row gets another class, its getter must change with it. A null screen stays
// null through the cast. The same holds for the getters that follow.
NUiGameLobby* NUiGameLobbyMgr::getUiGameLobby() const {
    return static_cast<NUiGameLobby*>(GetUiGame(Type::Hub));
}

NUiGameWorldMap* NUiGameLobbyMgr::getUiGameWorldMap() const {
    return static_cast<NUiGameWorldMap*>(GetUiGame(Type::WorldMap));
}

NUiGameInven* NUiGameLobbyMgr::getUiGameInven() const {
    return static_cast<NUiGameInven*>(GetUiGame(Type::Inven));
}

// Arena and DayPvP are separate types with their own classes, so this getter never stands in for
// getUiGameDayPvP.
NUiGameArena* NUiGameLobbyMgr::getUiGameArena() const {
    return static_cast<NUiGameArena*>(GetUiGame(Type::Arena));
}

NUiGameHellGate* NUiGameLobbyMgr::getUiGameHellGate() const {
    return static_cast<NUiGameHellGate*>(GetUiGame(Type::HellGate));
}

// One screen serves all the event shops. Which shop is on show is not part of the type but is read
// from m_nEventShopType.
NUiGameEventShop* NUiGameLobbyMgr::getUiGameEventShop() const {
    return static_cast<NUiGameEventShop*>(GetUiGame(Type::EventShop));
}

NUiGameMission* NUiGameLobbyMgr::getUiGameMission() const {
    return static_cast<NUiGameMission*>(GetUiGame(Type::Mission));
}

NUiGameCave* NUiGameLobbyMgr::getUiGameCave() const {
    return static_cast<NUiGameCave*>(GetUiGame(Type::Cave));
}

NUiGameShop* NUiGameLobbyMgr::getUiGameShop() const {
    return static_cast<NUiGameShop*>(GetUiGame(Type::Shop));
}

NUiGameMail* NUiGameLobbyMgr::getUiGameMail() const {
    return static_cast<NUiGameMail*>(GetUiGame(Type::Mail));
}

NUiGameColloseum* NUiGameLobbyMgr::getUiGameColloseum() const {
    return static_cast<NUiGameColloseum*>(GetUiGame(Type::Colloseum));
}

NUiGameAttendance* NUiGameLobbyMgr::getUiGameAttendance() const {
    return static_cast<NUiGameAttendance*>(GetUiGame(Type::Attendance));
}

NUiGameGotcha* NUiGameLobbyMgr::getUiGameGotcha() const {
    return static_cast<NUiGameGotcha*>(GetUiGame(Type::Gotcha));
}

NUiGameFriend* NUiGameLobbyMgr::getUiGameFriend() const {
    return static_cast<NUiGameFriend*>(GetUiGame(Type::Friend));
}

NUiGameGuild* NUiGameLobbyMgr::getUiGameGuild() const {
    return static_cast<NUiGameGuild*>(GetUiGame(Type::Guild));
}

// The guild battle has its own row and class beside the guild screen; casting one to the other
// would be undefined behaviour.
NUiGameGuildBattle* NUiGameLobbyMgr::getUiGameGuildBattle() const {
    return static_cast<NUiGameGuildBattle*>(GetUiGame(Type::GuildBattle));
}

NUiGameSingleMode* NUiGameLobbyMgr::getUiGameSingleMode() const {
    return static_cast<NUiGameSingleMode*>(GetUiGame(Type::SingleMode));
}

NUiGameVipLevel* NUiGameLobbyMgr::getUiGameVipLevel() const {
    return static_cast<NUiGameVipLevel*>(GetUiGame(Type::VipLevel));
}

NUiGameBook* NUiGameLobbyMgr::getUiGameBook() const {
    return static_cast<NUiGameBook*>(GetUiGame(Type::Book));
}

NUiGameRaid* NUiGameLobbyMgr::getUiGameRaid() const {
    return static_cast<NUiGameRaid*>(GetUiGame(Type::Raid));
}

NUiGameWeekBattle* NUiGameLobbyMgr::getUiGameWeekBattle() const {
    return static_cast<NUiGameWeekBattle*>(GetUiGame(Type::WeekBattle));
}

NUiGameTreasureHunt* NUiGameLobbyMgr::getUiGameTreasureHunt() const {
    return static_cast<NUiGameTreasureHunt*>(GetUiGame(Type::TreasureHunt));
}

// A new screen needs its type, its row in kScreens and a getter like this one. The build checks
// only the number of rows, not that the getter names the right class.
NUiGameDayPvP* NUiGameLobbyMgr::getUiGameDayPvP() const {
    return static_cast<NUiGameDayPvP*>(GetUiGame(Type::DayPvP));
}
