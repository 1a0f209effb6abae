// The arena and the day PvP. Each account climbs two ladders of its own, among the residents.
#include <algorithm>

#include "core/Containers.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

// StartFight tests the wait first, then the entries, then the team. When several refusals apply,
// the reply names the first in that order.
enum StartRefusal { kNoEntries = -1, kNoDefenders = -2, kTooSoon = -5 };
enum ResetRefusal { kNoCash = -1, kEntriesLeft = -2 };

constexpr int kResetPrice = 30;
constexpr int kWaitAfterLossSeconds = 30;
constexpr int kVeteranRank = 7;

// The ladder is a part of the account, and the kind is a template argument, so arena and day PvP
// are distinct types with separate ranks, defenders and waits. A swap in one account's ladder is
// not seen in another's.
template <PvPKind kind>
struct Ladder {
    explicit Ladder(Account& account) : tickets(kind == PvPKind::Arena ? account.arenaTickets : account.dayPvPTickets) {
        for (const Player& resident : Residents()) uids.push_back(resident.uid);
        // A veteran is inserted at index 7 - 1 = 6, which is rank 7 and needs at least six
        // residents ahead. A new account goes to the end, the lowest rank.
        uids.insert(account.IsVeteran() ? uids.begin() + kVeteranRank - 1 : uids.end(), account.uid);
        if (!account.IsVeteran()) return;
        // Veterans start with their first heroes as defenders, so the account must hold at least
        // kPartySize of them. Other accounts keep the zeros and have to set a team before they can
        // fight.
        for (int i = 0; i < kPartySize; ++i) defenders[i] = account.heroes.at(i).nID;
    }

    // Ranks count from 1 and indexes from 0: index 6 is rank 7. FinishFight relies on an absent
    // uid giving a rank that is not above 0.
    int RankOf(int uid) const { return IndexBy(uids, std::identity(), uid) + 1; }

    // Best first.
    std::vector<int> uids;
    // A zero marks an empty place, and StartFight refuses while one is left.
    DefenceTeam defenders{};
    // This refers to the account's own counter, so entries spent or bought through the ladder
    // change the account directly.
    Tickets& tickets;
    std::int64_t waitsUntil = 0;
    // Counts the opponent lists handed out; GetOpponents uses only whether it is odd or even.
    int offers = 0;
    // Set by StartFight and read by FinishFight, which takes the opponent from here and not from
    // the result request.
    int opponentUid = 0;
};

// The player's own team is read from the ladder of this kind, anyone else's from TeamOf. Defender
// ids that match no hero are left out, so the list can be shorter than the party.
template <PvPKind kind>
std::vector<stCharInfo> DefendersOf(Account& account, const Player& player) {
    if (player.uid != account.uid) return TeamOf(account.realm, player);
    std::vector<stCharInfo> heroes;
    for (const int heroId : account.Part<Ladder<kind>>().defenders) {
        if (const stCharInfo* hero = account.FindHero(heroId)) heroes.push_back(*hero);
    }
    return heroes;
}

template <PvPKind kind>
JsonBuilder WriteRow(Account& account, int uid) {
    // A uid without a player still yields a row, filled from a default Player.
    const Player player = FindPlayer(account.realm, uid).value_or(Player{});
    JsonBuilder row = WritePlayer(player).Set("nRank", account.Part<Ladder<kind>>().RankOf(uid));
    int number = 0;
    for (const stCharInfo& hero : DefendersOf<kind>(account, player)) {
        ++number;
        row.Set({{Key("HID", number), hero.nID},
                 {Key("HLevel", number), hero.nLevel},
                 {Key("HGrade", number), hero.nGrade}});
    }
    return row;
}

template <PvPKind kind>
JsonBuilder GetTeam(Account& account, const JsonView&) {
    return WriteTeam(account.Part<Ladder<kind>>().defenders);
}

template <PvPKind kind>
JsonBuilder SetTeam(Account& account, const JsonView& request) {
    // The team is stored first, and the reply is written from the stored value, so it shows what
    // ReadOwnedTeam accepted.
    return Ok(WriteTeam(account.Part<Ladder<kind>>().defenders = ReadOwnedTeam(account, request)));
}

template <PvPKind kind>
JsonBuilder GetRanking(Account& account, const JsonView&) {
    const auto& ladder = account.Part<Ladder<kind>>();
    return WriteRow<kind>(account, account.uid)
        .Set("WaitSec", SecondsUntil(ladder.waitsUntil))
        .SetList("LIST", ladder.uids, [&](int uid) { return WriteRow<kind>(account, uid); });
}

// The three just above the player; every other offer reaches one place higher.
template <PvPKind kind>
JsonBuilder GetOpponents(Account& account, const JsonView&) {
    auto& ladder = account.Part<Ladder<kind>>();
    std::vector<int> others = ladder.uids;
    std::erase(others, account.uid);
    // With the player taken out, the entries above rank r are indexes 0 to r - 2. At rank 7 an
    // even offer starts at 7 - 1 - 3 = 3 and shows ranks 4, 5 and 6; an odd one starts at 2 and
    // shows 3, 4 and 5. Near the top the start stops at 0, so rank 2 is offered ranks 1, 3 and 4.
    const int first = std::max(ladder.RankOf(account.uid) - 1 - kPvPEnemyCount - ladder.offers++ % 2, 0);
    return WriteTickets(ladder.tickets).SetList("LIST", std::span(others).subspan(first, kPvPEnemyCount), [&](int uid) {
        return WriteRow<kind>(account, uid);
    });
}

template <PvPKind kind>
JsonBuilder StartFight(Account& account, const JsonView& request) {
    auto& ladder = account.Part<Ladder<kind>>();
    const std::optional<Player> opponent = FindPlayer(account.realm, request.Int("TID"));
    if (SecondsUntil(ladder.waitsUntil) > 0) return Result(kTooSoon);
    if (ladder.tickets.left <= 0) return Result(kNoEntries);
    if (!opponent || Contains(ladder.defenders, 0)) return Result(kNoDefenders);

    // The entry is spent only after every refusal has been ruled out, and it stays spent whatever
    // the result.
    --ladder.tickets.left;
    ladder.opponentUid = opponent->uid;
    return BeginBattle(account)
        .Merge(WriteTickets(ladder.tickets))
        .Set("TID", opponent->uid)
        .SetList("LIST", TeamOf(account.realm, *opponent), WriteHero);
}

template <PvPKind kind>
JsonBuilder FinishFight(Account& account, const JsonView& request) {
    auto& ladder = account.Part<Ladder<kind>>();
    JsonBuilder reply = EndBattle(account, request, "bWin", [&](bool won) {
        const int mine = ladder.RankOf(account.uid);
        const int theirs = ladder.RankOf(ladder.opponentUid);
        // Only a win over someone ranked higher moves anybody. If rank 7 beats rank 4, the two
        // trade places and ranks 5 and 6 stay as they are. Beating a lower rank changes nothing.
        if (won && theirs > 0 && theirs < mine) std::swap(ladder.uids[mine - 1], ladder.uids[theirs - 1]);
        if (!won) ladder.waitsUntil = Now() + kWaitAfterLossSeconds;
        return JsonBuilder();
    });
    // Read after EndBattle has run, so a loss just recorded already shows its wait.
    return reply.Set("WaitSec", SecondsUntil(ladder.waitsUntil));
}

template <PvPKind kind>
JsonBuilder ResetEntries(Account& account, const JsonView&) {
    Tickets& tickets = account.Part<Ladder<kind>>().tickets;
    // Tested before the charge, so a player who still has entries pays nothing.
    if (tickets.left > 0) return Result(kEntriesLeft, WriteTickets(tickets));
    if (!account.Charge(eREWARD_TYPE::Cash, kResetPrice)) return Result(kNoCash);
    tickets.left = tickets.perDay;
    return Ok(WriteTickets(tickets).Set("Cash", account.cash));
}

}  // namespace

void AddPvPRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetPvPTeam, GetTeam<PvPKind::Arena>);
    routes.On(enWEBProtocol::SetPvPTeam, SetTeam<PvPKind::Arena>);
    routes.On(enWEBProtocol::GetPvPRank, GetRanking<PvPKind::Arena>);
    routes.On(enWEBProtocol::GetPvPTarget, GetOpponents<PvPKind::Arena>);
    routes.On(enWEBProtocol::PvPStart, StartFight<PvPKind::Arena>);
    routes.On(enWEBProtocol::PvPResult, FinishFight<PvPKind::Arena>);
    routes.On(enWEBProtocol::ResetPvPCount, ResetEntries<PvPKind::Arena>);
    routes.On(enWEBProtocol::GetDayPvPTeam, GetTeam<PvPKind::DayPvP>);
    routes.On(enWEBProtocol::SetDayPvPTeam, SetTeam<PvPKind::DayPvP>);
    routes.On(enWEBProtocol::GetDayPvPRank, GetRanking<PvPKind::DayPvP>);
    routes.On(enWEBProtocol::GetDayPvPTarget, GetOpponents<PvPKind::DayPvP>);
    routes.On(enWEBProtocol::DayPvPStart, StartFight<PvPKind::DayPvP>);
    routes.On(enWEBProtocol::DayPvPResult, FinishFight<PvPKind::DayPvP>);
    routes.On(enWEBProtocol::ResetDayPvPCount, ResetEntries<PvPKind::DayPvP>);
}

}  // namespace server
