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
    explicit Edges(std::uint32_t seed, int oneIn = 1)
        : m_Seed(seed),
          m_OneIn(oneIn < 1 ? 1 : oneIn),
          m_Passed(static_cast<int>(seed % static_cast<std::uint32_t>(m_OneIn))) {}

    void Rewrite(enWEBProtocol id, Json::Value& result);

    // A member that keeps its value.
    static bool IsKept(std::string_view key);

private:
    // `depth` counts the lists and objects around the value.
    void RewriteMember(std::string_view key, Json::Value& value, int depth);
    void RewriteObject(Json::Value& object, int depth);

    // Whether the next field or list is rewritten.
    bool Rewrites();

    std::uint32_t m_Seed;
    std::uint32_t m_Turn = 0;
    // Replies rewritten so far, by kind.
    std::map<enWEBProtocol, std::uint32_t> m_Replies;
    int m_OneIn;
    // The reply being rewritten, and the list at its top that is being walked.
    enWEBProtocol m_Reply{};
    std::string_view m_List;
    int m_Passed;
};

}  // namespace server
