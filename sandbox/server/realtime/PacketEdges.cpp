#include "sandbox/server/realtime/PacketEdges.h"

#include <json/json.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "net/realtime/wire/stUDPHeader.h"

namespace server {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::array<std::int32_t, 6> kWholeEdges = {
    kMax, kMin, -1, 0, std::bit_cast<std::int32_t>(2147483648.0f), std::bit_cast<std::int32_t>(1e30f)};
constexpr std::array<float, 6> kFloatEdges = {2147483648.0f,
                                              -2147483648.0f,
                                              0.0f,
                                              1e30f,
                                              std::numeric_limits<float>::infinity(),
                                              std::numeric_limits<float>::quiet_NaN()};
// As int16 and as uint16: 32767, -32768 or 32768, -1 or 65535, and 0.
constexpr std::array<std::int16_t, 4> kShortEdges = {32767, -32768, -1, 0};
// As uint8 and as int8: 255 or -1, 0, 127, and 128 or -128.
constexpr std::array<std::uint8_t, 4> kByteEdges = {0xFF, 0x00, 0x7F, 0x80};
// A hit's kinds: a plain hit (1) and a critical one (2), which land, and a byte's limits, which apply none. They take
// their own turn, one further each message of the type and one more each six, while the damage goes with the seed as
// every field does: over six runs whose seeds follow each other, or over thirty-six hits of a run, each damage value
// meets each kind.
constexpr std::array<std::uint8_t, kWholeEdges.size()> kHitKinds = {1, 2, 0xFF, 0x00, 0x7F, 0x80};
static_assert(kFloatEdges.size() <= kWholeEdges.size() && kShortEdges.size() <= kWholeEdges.size());

// Where a sender's datagrams start counting: near the largest int, so that the count wraps in a fight, and the other
// limits.
constexpr std::array<std::int32_t, 4> kSequenceStarts = {kMax - 2, -1, 0, kMin};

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
    // The locked flag; the three bytes behind it are not used.
    row.bytes.push_back(at + 136);
}

// A name that the game looks for among its files keeps the one that the sender gave.
void KeepName(EdgeRow& row, int at, int size) {
    for (int word = at; word < at + size; word += 4) row.kept.push_back(word);
}

// Buffs go by their caster, owner and id; only the value or the seconds vary.
std::vector<EdgeRow> BuffRows() {
    return {{.type = 24, .kept = {16, 20, 24}},
            {.type = 25, .kept = {16, 20}, .bytes = {24}},
            {.type = 26, .kept = {16, 20, 24}, .floats = {28}}};
}

// A hit: the target and the skill at `kept`, the kind and three flags, and the push. Its damage is a whole number.
EdgeRow HitRow(int type, std::vector<int> kept, int kind, int push) {
    return {.type = type,
            .kept = std::move(kept),
            .floats = {push, push + 4},
            .bytes = {kind + 1, kind + 2, kind + 3},
            .hitKinds = {kind}};
}

// A sync: the place, then HP, SP, motion and direction, 16 bits each.
EdgeRow SyncRow(int type) {
    return {.type = type, .floats = {28, 32, 36}, .shorts = {40, 42, 44, 46}};
}

// A jump: the direction and the place, then the speed and the count, 16 bits each.
EdgeRow JumpRow(int type) {
    return {.type = type, .floats = {32, 36}, .shorts = {40, 42}};
}

}  // namespace

const EdgeTable& ChatEdges() {
    static const EdgeTable table = {
        .headerSize = 16,
        .packets = {{.type = 1},
                    // The sender routes the line, and the avatar is a hero's id. A news line keeps its kind, and the
                    // numbers of its JSON vary.
                    {.type = 3,
                     .kept = {20},
                     .texts = {{32, 1024}, {1056, 64}},
                     .shorts = {26, 28, 30},
                     .news = EdgeRow::News{16, {32, 1024}}},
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
            HitRow(13, {20, 36, 44}, 24, 28),
            {.type = 15},
            {.type = 17, .kept = {16}, .floats = {20, 24}},
            {.type = 18},
        };
        for (EdgeRow& buff : BuffRows()) field.packets.push_back(std::move(buff));
        EdgeRow effect{.type = 6, .kept = {28}, .floats = {32, 36}, .shorts = {40, 42}};
        KeepName(effect, 44, 32);
        field.datagrams = {
            {.type = 2},
            SyncRow(3),
            {.type = 4},
            {.type = 5},
            std::move(effect),
            HitRow(7, {32, 36}, 40, 44),
            {.type = 8, .floats = {32, 36}},
            HitRow(9, {32, 36}, 44, 48),
            {.type = 10, .kept = {28}, .floats = {36, 40}},
            JumpRow(11),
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
            // The server's address and ports and the room id lead to the battle server; the second room value is
            // passed on to it.
            {.type = 7, .kept = {16, 20, 24}, .shorts = {30}},
            {.type = 9, .kept = {16, 20, 24, 28}, .shorts = {34}},
            // A quick join's answer is its result and the room that it leads to, and goes out as it is.
            {.type = 11, .kept = {16, 20}},
            HeroListRow(14, 6, 24, {}),
            std::move(made),
            {.type = 21, .kept = {16, 20, 24}, .texts = {{28, 64}}},
            {.type = 25, .texts = {{16, 64}}},
            // The room number leads to the room; its locked flag varies.
            {.type = 26, .texts = {{20, 64}}, .shorts = {18}},
        };
        return lobby;
    }();
    return table;
}

const EdgeTable& RaidBattleEdges() {
    static const EdgeTable table = [] {
        EdgeTable battle{.headerSize = 16};
        // The members' ready and host flags stand behind the six heroes, a byte each. They decide whether the host
        // may start the room, as the phase of a boss decides its end, so they stay.
        EdgeRow room = HeroListRow(6, 6, 24, {16, 1656, 1660, 1664});
        EdgeRow list = room;
        list.type = 10;
        battle.packets = {
            std::move(room),
            HeroRow(8, 16),
            std::move(list),
            {.type = 12, .kept = {16}},
            {.type = 19, .kept = {16}, .floats = {20, 24, 32, 36}},
            // The phase goes on to the death of the boss, which ends the raid; the direction beside it varies.
            {.type = 20, .kept = {16}, .floats = {20, 24}, .shorts = {28}},
            // A monster's death names the monster, and goes out as it is.
            {.type = 22, .kept = {16}},
            {.type = 27, .kept = {16, 20, 24, 28, 32, 36}, .floats = {40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84}},
            {.type = 29, .kept = {16, 24, 32, 40, 48, 56}, .shorts = {64, 66}},
            {.type = 35, .kept = {16}, .floats = {20, 24}},
            {.type = 36, .kept = {16, 20}},
            {.type = 37, .kept = {16}, .bytes = {24}},
            {.type = 38, .kept = {16}, .floats = {20, 24}},
            {.type = 39, .kept = {16}},
            // A kick's result and the member kicked go out as they are.
            {.type = 34, .kept = {16, 20}},
        };
        for (EdgeRow& buff : BuffRows()) battle.packets.push_back(std::move(buff));
        battle.datagrams = {
            {.type = 3},
            SyncRow(4),
            {.type = 5},
            {.type = 6},
            {.type = 7, .kept = {28}, .floats = {36, 40}},
            JumpRow(8),
            {.type = 9, .kept = {28}, .floats = {36, 40}},
            {.type = 10, .kept = {28}, .floats = {36, 40}},
            HitRow(13, {32, 36}, 40, 44),
            HitRow(14, {32, 36}, 40, 44),
            {.type = 15, .kept = {32}},
            {.type = 16, .kept = {32}},
            {.type = 17, .floats = {40, 44}},
            {.type = 18, .kept = {28}, .floats = {32, 36, 40, 44}, .bytes = {48}},
        };
        return battle;
    }();
    return table;
}

namespace {

// What a byte of a record starts.
enum class Field : std::uint8_t { None, Whole, Float, Short, Byte };

constexpr int kFirstNewsKind = 5;
constexpr int kLastNewsKind = 14;
// A news line's ids tie it to the charts.
constexpr std::string_view kNewsIds[] = {"nHeroID", "nItemID", "nBossID"};

template <class Value>
void Put(std::vector<std::uint8_t>& bytes, int offset, Value value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
}

std::string TextAt(const std::vector<std::uint8_t>& bytes, EdgeRow::Text text) {
    const auto begin = bytes.begin() + text.offset;
    return {begin, std::find(begin, begin + text.size, 0)};
}

// `steps` counts after `start` as a sender does: past the largest int it goes on at 1.
std::int32_t CountedOn(std::int32_t start, std::int64_t steps) {
    const std::int64_t count = std::int64_t{start} + steps;
    return static_cast<std::int32_t>(count <= kMax ? count : (count - kMax - 1) % kMax + 1);
}

template <class Value>
Value Get(const std::vector<std::uint8_t>& bytes, int offset) {
    Value value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

}  // namespace

// Each sender's datagrams go on counting one by one from where its own start lies, so that the order of what it sent
// stays: a repeated datagram keeps its repeated number, and one that counts from the start again starts again.
void PacketEdges::Renumber(std::vector<std::uint8_t>& datagram) {
    constexpr int kSequence = offsetof(stUDPHeader, nSequence);
    constexpr int kCheck = offsetof(stUDPHeader, nCheck);
    const auto sequence = Get<std::int32_t>(datagram, kSequence);
    const auto sender = Get<std::int32_t>(datagram, offsetof(stUDPHeader, nSenderUID));
    const std::int32_t start = kSequenceStarts[(m_Seed + static_cast<std::uint32_t>(sender)) % kSequenceStarts.size()];
    const auto known = m_Sequences.try_emplace(sender, Renumbering{sequence, start}).first;
    if (sequence < known->second.from) known->second.from = sequence;
    const std::int32_t renumbered = CountedOn(known->second.to, std::int64_t{sequence} - known->second.from);
    // The check is the sum of the header's first words, wrapping: it moves as the sequence does, so that a datagram
    // sent with a bad one keeps it.
    const auto check = static_cast<std::uint32_t>(Get<std::int32_t>(datagram, kCheck)) -
                       static_cast<std::uint32_t>(sequence) + static_cast<std::uint32_t>(renumbered);
    Put(datagram, kSequence, renumbered);
    Put(datagram, kCheck, static_cast<std::int32_t>(check));
}

std::vector<std::uint8_t> PacketEdges::Rewrite(PacketBytes record, bool datagram) {
    std::vector<std::uint8_t> bytes(record.begin(), record.end());
    const int header = datagram ? static_cast<int>(sizeof(stUDPHeader)) : m_Table->headerSize;
    const int size = static_cast<int>(bytes.size());
    if (size < header) return bytes;
    if (datagram) Renumber(bytes);
    std::int32_t type = 0;
    std::memcpy(&type, &bytes[4], sizeof type);
    const std::vector<EdgeRow>& rows = datagram ? m_Table->datagrams : m_Table->packets;
    const auto row = std::ranges::find(rows, type, &EdgeRow::type);
    if (row == rows.end()) return bytes;

    const auto fits = [size](int offset, int width) { return offset >= 0 && offset + width <= size; };
    std::int32_t kind = 0;
    if (row->news && fits(row->news->kind, 4)) std::memcpy(&kind, &bytes[row->news->kind], sizeof kind);
    const bool news = row->news && kind >= kFirstNewsKind && kind <= kLastNewsKind &&
                      fits(row->news->text.offset, row->news->text.size);

    // What each byte starts, marked once from the row: a list of a hundred heroes has some seven thousand words.
    std::vector<Field> fields(bytes.size(), Field::None);
    for (int offset = header; offset + 4 <= size; offset += 4) fields[offset] = Field::Whole;
    const auto mark = [&](int offset, Field field) {
        if (offset >= 0 && offset < size) fields[offset] = field;
    };
    // A narrow field takes its word's place in the rotation; the rest of the word keeps its value.
    const auto markPart = [&](int offset, Field field) {
        const int word = offset / 4 * 4;
        if (word >= 0 && word < size && fields[word] != Field::Short && fields[word] != Field::Byte)
            fields[word] = Field::None;
        mark(offset, field);
    };
    const auto keepText = [&](EdgeRow::Text text) {
        for (int word = text.offset / 4; word * 4 < text.offset + text.size; ++word) mark(word * 4, Field::None);
    };
    for (const int offset : row->floats) mark(offset, Field::Float);
    for (const int offset : row->shorts) markPart(offset, Field::Short);
    for (const int offset : row->bytes) markPart(offset, Field::Byte);
    for (const int kind : row->hitKinds) markPart(kind, Field::None);
    for (const int offset : row->kept) mark(offset, Field::None);
    for (const EdgeRow::Text& text : row->texts) keepText(text);
    if (news) {
        mark(row->news->kind, Field::None);
        keepText(row->news->text);
    }

    const std::uint32_t sent = m_Sent[{datagram, type}]++;
    std::uint32_t turn = m_Seed % kWholeEdges.size() + sent;
    for (int offset = header; offset < size; ++offset) {
        const std::uint32_t step = turn;
        switch (fields[offset]) {
            case Field::None: continue;
            case Field::Whole:
                if (!fits(offset, 4)) continue;
                Put(bytes, offset, kWholeEdges[step % kWholeEdges.size()]);
                break;
            case Field::Float:
                if (!fits(offset, 4)) continue;
                Put(bytes, offset, kFloatEdges[step % kFloatEdges.size()]);
                break;
            case Field::Short:
                if (!fits(offset, 2)) continue;
                Put(bytes, offset, kShortEdges[step % kShortEdges.size()]);
                break;
            case Field::Byte: bytes[offset] = kByteEdges[step % kByteEdges.size()]; break;
        }
        ++turn;
    }
    for (const int kind : row->hitKinds) {
        if (fits(kind, 1)) bytes[kind] = kHitKinds[(sent + sent / kHitKinds.size()) % kHitKinds.size()];
    }
    for (const EdgeRow::Text& text : row->texts) {
        if (!fits(text.offset, text.size) || (news && text.offset == row->news->text.offset)) continue;
        // Empty, 255 bytes where that fits, or as long as the field holds.
        const int lengths[] = {0, std::min(kLongName, text.size - 1), text.size - 1};
        const int length = lengths[turn++ % std::size(lengths)];
        std::fill_n(&bytes[text.offset], text.size, 0);
        std::fill_n(&bytes[text.offset], length, 'W');
    }
    if (news) {
        const EdgeRow::Text text = row->news->text;
        Json::Value payload;
        std::string errors;
        const std::string original = TextAt(bytes, text);
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        if (reader->parse(original.data(), original.data() + original.size(), &payload, &errors) &&
            payload.isObject()) {
            for (const std::string& key : payload.getMemberNames()) {
                if (std::ranges::find(kNewsIds, key) != std::end(kNewsIds)) continue;
                payload[key] = kWholeEdges[turn++ % kWholeEdges.size()];
            }
            Json::StreamWriterBuilder writer;
            writer["indentation"] = "";
            const std::string written = Json::writeString(writer, payload);
            std::fill_n(&bytes[text.offset], text.size, 0);
            std::copy_n(written.begin(), std::min<int>(std::ssize(written), text.size - 1), &bytes[text.offset]);
        }
    }
    return bytes;
}

}  // namespace server
