#include "sandbox/server/realtime/PacketEdges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace server {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::array<std::int32_t, 6> kWholeEdges = {
    kMax, kMin, -1, 0, std::bit_cast<std::int32_t>(2147483648.0f), std::bit_cast<std::int32_t>(1e30f)};
constexpr std::array<float, 6> kFloatEdges = {2147483647.0f, -2147483648.0f, -1.0f, 0.0f, 2147483648.0f, 1e30f};
// Bytes of a long name, where the field holds so many.
constexpr int kLongName = 255;

constexpr int kHeroSize = 272;
constexpr int kRoomSize = 140;

// A hero record at `at`: its owner, hero, skills and items tie it to other records and charts; the rest varies.
void AddHero(EdgeRow& row, int at) {
    for (const int id : {0, 4, 24, 28, 32, 36, 40, 44}) row.kept.push_back(at + id);
    for (int item = 0; item < 5; ++item) {
        const int slot = at + 48 + item * 32;
        for (const int id : {0, 8, 12, 16}) row.kept.push_back(slot + id);
    }
    row.texts.push_back({at + 208, 64});
}

EdgeRow HeroRow(int type, int at) {
    EdgeRow row{.type = type};
    AddHero(row, at);
    return row;
}

// A list of `count` heroes from `at`, behind a result and a count at 16 and 20.
EdgeRow HeroListRow(int type, int count, int at, std::vector<int> kept = {16}) {
    EdgeRow row{.type = type, .kept = std::move(kept)};
    for (int hero = 0; hero < count; ++hero) AddHero(row, at + hero * kHeroSize);
    return row;
}

void AddRoom(EdgeRow& row, int at) {
    row.kept.push_back(at);
    row.texts.push_back({at + 8, 64});
    row.texts.push_back({at + 72, 64});
}

// Buffs go by their caster, owner and id; only the value or the seconds vary.
std::vector<EdgeRow> BuffRows() {
    return {{.type = 24, .kept = {16, 20, 24}},
            {.type = 25, .kept = {16, 20}},
            {.type = 26, .kept = {16, 20, 24}, .floats = {28}}};
}

}  // namespace

const EdgeTable& ChatEdges() {
    static const EdgeTable table = {
        .headerSize = 16,
        .packets = {{.type = 1},
                    // The line's kind and its sender route it.
                    {.type = 3, .kept = {16, 20}, .texts = {{32, 1024}, {1056, 64}}},
                    {.type = 6}},
    };
    return table;
}

const EdgeTable& FieldEdges() {
    static const EdgeTable table = [] {
        EdgeTable field{.headerSize = 16};
        field.packets = {
            HeroListRow(4, 100, 24),
            HeroRow(6, 16),
            HeroListRow(21, 100, 24),
            // Monsters go by their hero id and buff.
            {.type = 10, .kept = {16, 28}, .floats = {32, 36}},
            {.type = 11, .kept = {16, 28}, .floats = {32, 36}},
            {.type = 13, .kept = {20, 36, 44}, .floats = {28, 32}},
            {.type = 15},
            {.type = 17, .kept = {16}, .floats = {20, 24}},
            {.type = 18},
        };
        for (EdgeRow& buff : BuffRows()) field.packets.push_back(std::move(buff));
        field.datagrams = {
            {.type = 2},
            {.type = 3, .floats = {28, 32, 36}},
            {.type = 6, .kept = {28}, .floats = {32, 36}, .texts = {{44, 32}}},
            {.type = 7, .kept = {32, 36}, .floats = {44, 48}},
            {.type = 8, .floats = {32, 36}},
            {.type = 9, .kept = {32, 36}, .floats = {48, 52}},
            {.type = 10, .kept = {28}, .floats = {36, 40}},
            {.type = 11, .floats = {32, 36}},
            {.type = 12, .kept = {28}, .floats = {36, 40}},
            {.type = 13, .kept = {28}, .floats = {36, 40}},
            {.type = 19, .floats = {40, 44}},
        };
        return field;
    }();
    return table;
}

const EdgeTable& RaidLobbyEdges() {
    static const EdgeTable table = [] {
        EdgeTable lobby{.headerSize = 16};
        EdgeRow page{.type = 5, .kept = {16}};
        for (int room = 0; room < 320; ++room) AddRoom(page, 24 + room * kRoomSize);
        EdgeRow made{.type = 15, .kept = {16}};
        AddRoom(made, 20);
        lobby.packets = {
            std::move(page),
            HeroListRow(14, 6, 24, {}),
            std::move(made),
            {.type = 21, .kept = {16, 20, 24}, .texts = {{28, 64}}},
            {.type = 25, .texts = {{16, 64}}},
            {.type = 26, .kept = {16}, .texts = {{20, 64}}},
        };
        return lobby;
    }();
    return table;
}

const EdgeTable& RaidBattleEdges() {
    static const EdgeTable table = [] {
        EdgeTable battle{.headerSize = 16};
        // The members' ready and host flags stand behind the six heroes.
        EdgeRow room = HeroListRow(6, 6, 24, {16, 1656, 1660, 1664});
        EdgeRow list = room;
        list.type = 10;
        battle.packets = {
            std::move(room),
            HeroRow(8, 16),
            std::move(list),
            {.type = 19, .kept = {16}, .floats = {20, 24, 32, 36}},
            // The phase goes on to the death of the boss, which ends the raid.
            {.type = 20, .kept = {16, 28}, .floats = {20, 24}},
            {.type = 27, .kept = {16, 20, 24, 28, 32, 36}, .floats = {40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84}},
            {.type = 29, .kept = {16, 24, 32, 40, 48, 56}},
            {.type = 35, .kept = {16}, .floats = {20, 24}},
            {.type = 36, .kept = {16, 20}},
            {.type = 37, .kept = {16}},
            {.type = 38, .kept = {16}, .floats = {20, 24}},
            {.type = 39, .kept = {16}},
        };
        for (EdgeRow& buff : BuffRows()) battle.packets.push_back(std::move(buff));
        battle.datagrams = {
            {.type = 3},
            {.type = 4, .floats = {28, 32, 36}},
            {.type = 7, .kept = {28}, .floats = {36, 40}},
            {.type = 8, .floats = {32, 36}},
            {.type = 9, .kept = {28}, .floats = {36, 40}},
            {.type = 10, .kept = {28}, .floats = {36, 40}},
            {.type = 13, .kept = {32, 36}, .floats = {44, 48}},
            {.type = 14, .kept = {32, 36}, .floats = {44, 48}},
            {.type = 15, .kept = {32}},
            {.type = 16, .kept = {32}},
            {.type = 17, .floats = {40, 44}},
            {.type = 18, .kept = {28}, .floats = {32, 36, 40, 44}},
        };
        return battle;
    }();
    return table;
}

std::vector<std::uint8_t> PacketEdges::Rewrite(PacketBytes record, bool datagram) {
    std::vector<std::uint8_t> bytes(record.begin(), record.end());
    const int header = datagram ? 28 : m_Table.headerSize;
    if (std::ssize(bytes) < header) return bytes;
    std::int32_t type = 0;
    std::memcpy(&type, &bytes[4], sizeof type);
    const std::vector<EdgeRow>& rows = datagram ? m_Table.datagrams : m_Table.packets;
    const auto row = std::ranges::find(rows, type, &EdgeRow::type);
    if (row == rows.end()) return bytes;

    // What each 32-bit word is, marked once from the row: a list of a hundred heroes has some seven thousand words.
    enum class Word : std::uint8_t { Whole, Kept, Float };
    std::vector<Word> words(bytes.size() / 4, Word::Whole);
    const auto mark = [&](int offset, Word word) {
        if (offset >= 0 && offset / 4 < std::ssize(words)) words[offset / 4] = word;
    };
    for (const int offset : row->floats) mark(offset, Word::Float);
    for (const int offset : row->kept) mark(offset, Word::Kept);
    for (const EdgeRow::Text& text : row->texts) {
        for (int word = text.offset / 4; word * 4 < text.offset + text.size; ++word) mark(word * 4, Word::Kept);
    }

    std::uint32_t turn = m_Seed % kWholeEdges.size() + m_Sent[{datagram, type}]++;
    for (int offset = header; offset + 4 <= std::ssize(bytes); offset += 4) {
        const Word word = words[offset / 4];
        if (word == Word::Kept) continue;
        const std::size_t edge = turn++ % kWholeEdges.size();
        if (word == Word::Float) {
            std::memcpy(&bytes[offset], &kFloatEdges[edge], 4);
        } else {
            std::memcpy(&bytes[offset], &kWholeEdges[edge], 4);
        }
    }
    for (const EdgeRow::Text& text : row->texts) {
        if (text.offset + text.size > std::ssize(bytes)) continue;
        // Empty, 255 bytes where that fits, or as long as the field holds.
        const int lengths[] = {0, std::min(kLongName, text.size - 1), text.size - 1};
        const int length = lengths[turn++ % std::size(lengths)];
        std::fill_n(&bytes[text.offset], text.size, 0);
        std::fill_n(&bytes[text.offset], length, 'W');
    }
    return bytes;
}

}  // namespace server
