// The treasure hunt's board of sixteen rewards.
#include <array>

#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

using Type = eREWARD_TYPE;

// Both requests number their refusals from -1, so a code has a meaning only together with the
// request it answers.
enum DrawRefusal { kBoardEmpty = -1, kDrawUnpaid = -2 };
enum ResetRefusal { kResetUnpaid = -1 };

constexpr int kDrawPrice = 50;
constexpr int kResetPrice = 100;

// A tile is its index here and goes out as index + 1, so the first row is nID 1. Board::taken uses
// the same indexes; moving a row changes which reward a taken tile stands for.
constexpr std::array<Goods, 16> kTreasures = {{
    {Type::Gold, 5'000},
    {Type::Item, 5, item::kExpPotion},
    {Type::Cash, 30},
    {Type::HeroPieces, 5, 6},
    {Type::Stamina, 30},
    {Type::PvPPoints, 100},
    {Type::Item, 1, 3004},
    {Type::Honor, 100},
    {Type::AnyHeroTicket, 5},
    {Type::GolemStones, 100},
    {Type::Item, 5, item::kSweepTicket},
    {Type::Popularity, 20},
    {Type::Cubes, 100},
    {Type::Grade5ItemTicket1, 1},
    {Type::Gold, 20'000},
    {Type::Cash, 100},
}};

// One free draw comes with a new board. Reset clears the tiles but leaves freeDraws as it is.
struct Board {
    std::array<bool, kTreasures.size()> taken{};
    int freeDraws = 1;
};

JsonBuilder WriteTreasure(const Goods& goods) {
    return {{"nItemType", goods.type}, {"nItemID", goods.id}, {"nItemCount", goods.count}};
}

JsonBuilder WriteBoard(const Board& board) {
    JsonBuilder reply{{"nCount", board.freeDraws}};
    for (int tile = 0; tile < SizeOf(kTreasures); ++tile) {
        reply.Append("LIST", WriteTreasure(kTreasures[tile]).Set({{"nID", tile + 1}, {"bHave", board.taken[tile]}}));
    }
    return reply;
}

JsonBuilder GetBoard(Account& account, const JsonView&) {
    return WriteBoard(account.Part<Board>());
}

JsonBuilder Draw(Account& account, const JsonView&) {
    Board& board = account.Part<Board>();
    // The count bounds the roll below: with 3 of the 16 tiles taken, it is 13.
    const int left = CountIf(board.taken, std::logical_not());
    // An empty board is refused before anything is paid, so neither a free draw nor cash is lost.
    if (left == 0) return Result(kBoardEmpty);
    if (board.freeDraws > 0) {
        --board.freeDraws;
    } else if (!account.Charge(Type::Cash, kDrawPrice)) {
        return Result(kDrawUnpaid);
    }

    // The roll counts untaken tiles only. With tiles 0 and 3 taken, a roll of 2 passes over 1 and
    // 2 and lands on tile 4, which the client sees as ID 5. Since left is above 0 here, there is a
    // tile to find.
    bool* won = NthIf(board.taken, account.realm.Roll(left), std::logical_not());
    *won = true;
    const int tile = static_cast<int>(won - board.taken.data());
    // The grant comes before NewCash is written, so a cash reward is already in the balance shown.
    JsonBuilder reply = Grant(account, kTreasures[tile]);
    // A ticket is revealed as what it drew.
    Goods shown = kTreasures[tile];
    shown.id = JsonView(reply.Object()).Int("nID");
    reply.Set({{"ID", tile + 1}, {"FreeCount", board.freeDraws}, {"NewCash", account.cash}});
    return Ok(reply.Merge(WriteTreasure(shown)));
}

JsonBuilder Reset(Account& account, const JsonView&) {
    // The price is due whatever the state of the board, and a failed charge leaves the tiles
    // untouched.
    if (!account.Charge(Type::Cash, kResetPrice)) return Result(kResetUnpaid);
    Board& board = account.Part<Board>();
    board.taken = {};
    return Ok(WriteBoard(board).Set("Cash", account.cash));
}

}  // namespace

void AddTreasureHuntRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetTreasureHuntInfo, GetBoard);
    routes.On(enWEBProtocol::GetTreasureHuntReward, Draw);
    routes.On(enWEBProtocol::RefreshTreasureHunt, Reset);
}

}  // namespace server
