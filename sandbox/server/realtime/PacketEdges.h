// Packets at their limits: rewrites what a real-time stand-in sends so that each field of a record is in turn at its
// width's limits: a whole number 2147483647, -2147483648, -1 or 0 (and the bits of 2^31 and 1e30 as floats), a float
// 2^31, -2^31, 0, 1e30, infinity or not a number, a 16-bit field 32767, -32768, -1 or 0, a byte 255, 0, 127 or 128,
// and each text empty or as long as its field holds. A hit's kind takes a rotation of its own beside its damage, so
// that each damage value, the limits included, lands as a plain and as a critical hit and meets the kind byte's
// limits. The numbers of a news line's text are rewritten inside its JSON.
//
// Each link of a server rewrites with one of its own. The n-th message of a type on a link starts the rotation n steps
// after the seed and each field takes the next value, so that over a run every field meets every value, and a field
// gets the same value in every run: how many messages of other types went before, which depends on the timing of the
// threads (a start request is repeated every frame until it is answered), and what the server sent the other players'
// links change nothing. Runs whose seeds differ by 1 to 5 put the other values into a message sent once a run.
//
// A datagram's sequence is counted on by sender from an edge of its own (2147483645, -1, 0 or -2147483648), by the
// protocol's rule, so that a peer's count wraps past the largest int during a fight; its check is made to match.
//
// What the protocol needs to go on is kept: the rest of the headers, the result codes, the connect answers with their
// keys and ports, the ids that tie records together (user, hero, monster, skill, item, buff, raid and room) and the
// names of the files that a message asks for.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "net/realtime/wire/Record.h"

namespace server {

// How one message of a server is rewritten. A message of a type that has no row goes out as it is.
struct EdgeRow {
    struct Text {
        int offset;
        int size;
    };
    // A line whose kind is news has a JSON text, whose numbers are rewritten and whose ids are kept.
    struct News {
        int kind;
        Text text;
    };
    int type;
    // Offsets of the 32-bit words that keep their value; every other word after the header is a whole number.
    std::vector<int> kept;
    std::vector<int> floats;
    std::vector<Text> texts;
    // Fields narrower than a word. The rest of their word keeps its value.
    std::vector<int> shorts;
    std::vector<int> bytes;
    // Hit kind bytes, which take the kinds' own rotation.
    std::vector<int> hitKinds;
    std::optional<News> news;
};

struct EdgeTable {
    int headerSize;
    std::vector<EdgeRow> packets;
    std::vector<EdgeRow> datagrams;
};

// The tables of the four stand-ins.
const EdgeTable& ChatEdges();
const EdgeTable& FieldEdges();
const EdgeTable& RaidLobbyEdges();
const EdgeTable& RaidBattleEdges();

// The rewriting of one link's messages.
class PacketEdges {
public:
    // The seed picks the value that the first field of the first message of each type takes.
    PacketEdges(const EdgeTable& table, std::uint32_t seed) : m_Table(&table), m_Seed(seed) {}

    // The record rewritten; it keeps its size.
    std::vector<std::uint8_t> Rewrite(PacketBytes record, bool datagram);

private:
    // Where a sender's sequence stood in its first datagram, and where the rewritten one starts.
    struct Renumbering {
        std::int32_t from;
        std::int32_t to;
    };

    void Renumber(std::vector<std::uint8_t>& datagram);

    const EdgeTable* m_Table;
    std::uint32_t m_Seed;
    // Messages rewritten so far, by whether they are datagrams and by type.
    std::map<std::pair<bool, int>, std::uint32_t> m_Sent;
    // By sender.
    std::map<std::int32_t, Renumbering> m_Sequences;
};

}  // namespace server
