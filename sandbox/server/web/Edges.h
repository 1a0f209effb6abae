// Answers at the limits: rewrites a reply's numbers, names and lists to the values at the edges of what the game
// reads, each field taking the next value in turn, so that over a run every field meets every value.
//
// What the protocol needs to go on is kept: the result codes, the ids that tie records together, the version,
// addresses and tokens, and the replies of the gateway that lead to the log-in.
#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <string_view>

#include "core/enums/enWEBProtocol.h"

namespace server {

class Edges {
public:
    // Rows that a long list is grown to.
    static constexpr int kLongList = 3'000;
    // Bytes of a long name.
    static constexpr int kLongName = 255;

    // The seed picks the value that the first field takes.
    explicit Edges(std::uint32_t seed) : m_Turn(seed) {}

    void Rewrite(enWEBProtocol id, Json::Value& result);

    // A member that keeps its value.
    static bool IsKept(std::string_view key);

private:
    // `depth` counts the lists and objects around the value.
    void RewriteMember(std::string_view key, Json::Value& value, int depth);
    void RewriteObject(Json::Value& object, int depth);

    std::uint32_t m_Turn;
};

}  // namespace server
