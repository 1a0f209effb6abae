// Answers at the limits: rewrites a reply's numbers, names and lists to the values at the edges of what the game
// reads, each field taking the next value in turn, so that over a run every field meets every value.
//
// What the protocol needs to go on is kept: the result codes, the ids that tie records together, the version,
// addresses and tokens, and the replies of the gateway that lead to the log-in.
#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <map>
#include <string_view>

#include "core/enums/enWEBProtocol.h"

namespace server {

class Edges {
public:
    // Rows that a long list is grown to; the copies of its rows are told apart by their keys.
    static constexpr int kLongList = 3'000;
    // Bytes of a long name.
    static constexpr int kLongName = 255;

    // The seed picks the value that the first field takes; the n-th reply of a kind starts n values further on, and
    // each field takes the next value, so that over a run every field meets every value. With `oneIn` above 1, only
    // every so many fields and lists are rewritten, and the rest keep what the server holds: a dialog that needs
    // several of them sound opens with the others at their limits. The seed also picks which of every so many comes
    // first, so that another seed rewrites other fields.
    //
    // By place, a field's value follows from the seed and the field's own place in the reply (its list and key, and
    // its row), not from how many fields came before it: a list that is empty at one seed and long at another then
    // shifts no field after it, so that replies rewritten at as many seeds as there are values meet every value in
    // every field.
    enum class Order { InTurn, ByPlace };
    explicit Edges(std::uint32_t seed, int oneIn = 1, Order order = Order::InTurn)
        : m_Seed(seed),
          m_OneIn(oneIn < 1 ? 1 : oneIn),
          m_Passed(static_cast<int>(seed % static_cast<std::uint32_t>(m_OneIn))),
          m_Order(order) {}

    void Rewrite(enWEBProtocol id, Json::Value& result);

    // A member that keeps its value.
    static bool IsKept(std::string_view key);

private:
    // `depth` counts the lists and objects around the value.
    void RewriteMember(std::string_view key, Json::Value& value, int depth);
    void RewriteObject(Json::Value& object, int depth);

    // Whether the next field or list is rewritten.
    bool Rewrites();
    // The turn of the field or list `key` at `depth`, from which its value follows.
    std::uint64_t NextTurn(std::string_view key, int depth);

    std::uint32_t m_Seed;
    std::uint32_t m_Turn = 0;
    // Replies rewritten so far, by kind.
    std::map<enWEBProtocol, std::uint32_t> m_Replies;
    int m_OneIn;
    // The reply being rewritten, and the list at its top that is being walked.
    enWEBProtocol m_Reply{};
    std::string_view m_List;
    int m_Passed;
    Order m_Order;
    // By place: the row of the lists being walked.
    std::uint32_t m_Row = 0;
};

}  // namespace server
