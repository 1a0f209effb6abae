#include "sandbox/server/web/Edges.h"

#include <json/value.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>
#include <utility>

namespace server {
namespace {

constexpr std::array<std::string_view, 4> kWholeEdges = {"2147483647", "-2147483648", "-1", "0"};
// A name of as many bytes as a long name has.
const std::string kLongNameText(Edges::kLongName, 'W');
// Seconds and other fractions meet the whole numbers too, and what no int holds.
constexpr std::array<std::string_view, 6> kFractionEdges = {"2147483647", "-2147483648", "-1",
                                                            "0",          "2147483648",  "1e30"};

// The log-in needs these as they are: the version check, the patch list and the servers' addresses. The raid lobby's
// address is kept by its keys, so its counts vary.
constexpr enWEBProtocol kGateway[] = {
    enWEBProtocol::LoginInfo,         enWEBProtocol::PatchInfo,         enWEBProtocol::GetPatchList,
    enWEBProtocol::GetGameServerInfo, enWEBProtocol::GetChatServerInfo,
};

constexpr std::string_view kKeptKeys[] = {
    "Result",
    "Protocol",
    "protocol",
    "result",
    "OTP",
    "Account",
    "Pass",
    "ip",
    "port",
    "URL",
    "filename",
    "ver",
    "res",
    "GameKey",
    "bConnect",
    "ZEPO_AND_REAL",
    "szProductIDAND",
    // The place of a present in the mailbox, by which a receipt names it.
    "index",
    // The raid key's echo of the kind asked for, by which the client makes a room or joins one.
    "nType",
    // The event shop's offer key, which its slots and purchases name.
    "i",
};

// Ids by which one record names another: nID, SID1, HID, GuildID, TUID, a package's goods nID_0, a mail's text
// "msgID" and the like: a name that ends in ID or Id, before any digits and the underscore before them. Every member
// of every reply passes here, thousands of times for a long list, so it is matched by hand. An avatar's "CID" is a
// hero to show, which the replies bound themselves, so it varies, and so do the stamina's seconds "S". A product's
// picture "nResID" names no record but a motion of the shop's animation, and varies too, as do a sanction's two texts
// "TitleID" and "MsgID", which the sanction chart answers for any number.
bool IsId(std::string_view key) {
    if (key == "CID" || key == "nResID" || key == "TitleID" || key == "MsgID") return false;
    const std::size_t digits = key.find_last_not_of("0123456789");
    std::string_view stem = key.substr(0, digits == key.npos ? 0 : digits + 1);
    if (stem.size() < key.size() && stem.ends_with('_')) stem.remove_suffix(1);
    return stem.ends_with("ID") || stem.ends_with("Id");
}

// A member of one reply, in the list of that name at its top ("" for the reply's own members).
struct Member {
    enWEBProtocol reply;
    std::string_view list;
    std::string_view key;
};

// Members named like ids that only place a row among its own, which the game checks itself, and so meet their
// limits: a stage of the single mode (chapter times 100 plus stage), a mission's slot in its chapter and a tile of the
// treasure board. The tile won is kept: it names the tile whose reward the draw paid, and a draw whose tile is past
// the board reveals nothing, so the reveal would never be met.
constexpr Member kPlaces[] = {
    {enWEBProtocol::GetSingleModeInfo, "LIST", "nID"},
    {enWEBProtocol::GetSingleModeInfo, "MISSIONLIST", "MissionID"},
    {enWEBProtocol::GetTreasureHuntInfo, "LIST", "nID"},
    {enWEBProtocol::RefreshTreasureHunt, "LIST", "nID"},
};

// Lists whose rows name a kind rather than a record, as the running events do, and may name it twice: a copy keeps
// the kind, which picks its words.
constexpr Member kKinds[] = {
    {enWEBProtocol::GetEventInfo, "LIST", "nID"},
};

bool Holds(std::span<const Member> members, enWEBProtocol reply, std::string_view list, std::string_view key) {
    return std::ranges::any_of(members, [&](const Member& member) {
        return member.reply == reply && member.list == list && member.key == key;
    });
}

// The keys by which a list tells its rows apart, and drops a row whose key it already holds.
constexpr std::string_view kRowKeys[] = {"nID", "i", "SID", "UID", "FID", "GID", "GuildID"};

// A string member's text, read in place: a long list holds millions of them.
std::string_view TextOf(const Json::Value& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    return value.getString(&begin, &end) ? std::string_view(begin, static_cast<std::size_t>(end - begin))
                                         : std::string_view();
}

// The member of that key, or null; the look adds nothing.
Json::Value* MemberOf(Json::Value& row, std::string_view key) {
    return const_cast<Json::Value*>(std::as_const(row).find(key.data(), key.data() + key.size()));
}

bool IsWhole(const Json::Value& value) {
    if (!value.isString()) return false;
    const std::string_view text = TextOf(value);
    return !text.empty() && text.find_first_not_of("-0123456789") == text.npos && text.find('-', 1) == text.npos;
}

// A long list's copies of its rows take keys that no row holds, so that a list that drops a key it already holds
// grows too.
void TellCopiesApart(Json::Value& list, Json::ArrayIndex rows, enWEBProtocol reply, std::string_view listName) {
    for (const std::string_view key : kRowKeys) {
        if (Holds(kKinds, reply, listName, key)) continue;
        long long highest = 0;
        // The rows are walked in order, and each is looked up by its key once.
        Json::ArrayIndex row = 0;
        for (Json::Value& each : list) {
            Json::Value* member = MemberOf(each, key);
            if (member && IsWhole(*member)) {
                if (row < rows) {
                    highest = std::max(highest, std::stoll(member->asString()));
                } else {
                    *member = std::to_string(highest + 1 + (row - rows));
                }
            }
            ++row;
        }
    }
}

// Names, and the other texts that a screen shows as they come: an event's first and last day.
bool IsName(std::string_view key) {
    return key.find("Nick") != key.npos || key.find("Name") != key.npos || key.find("name") != key.npos ||
           key == "msg" || key == "noti" || key == "Noti" || key == "StartTime" || key == "EndTime" ||
           key == "StartDay" || key == "EndDay";
}

bool IsNumber(std::string_view text) {
    if (text.empty()) return false;
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    return digits < text.size() &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

// Seconds, which the game reads as floats: "WaitSec", "UpdateDate", "nTimeGold" and the like.
bool IsFraction(std::string_view key, std::string_view text) {
    return text.find('.') != text.npos || key.ends_with("Sec") || key.ends_with("Time") || key.ends_with("Date") ||
           key.starts_with("nTime");
}

}  // namespace

bool Edges::IsKept(std::string_view key) {
    return std::ranges::find(kKeptKeys, key) != std::end(kKeptKeys) || IsId(key);
}

void Edges::Rewrite(enWEBProtocol id, Json::Value& result) {
    if (std::ranges::find(kGateway, id) != std::end(kGateway)) return;
    // The n-th reply of a kind starts n steps after the seed: a reply that comes again and again, such as the
    // account's at each log-in, would otherwise move each field on by the number of fields before it, and with an
    // even number a name would always be empty and a number would meet only half of the values.
    m_Turn = m_Seed + m_Replies[id]++;
    m_Reply = id;
    m_List = {};
    m_Row = 0;
    RewriteObject(result, 0);
}

std::uint64_t Edges::NextTurn(std::string_view key, int depth) {
    if (m_Order == Order::InTurn) return m_Turn++;
    // The place is hashed, so that it does not hang on which other fields a reply holds at this seed.
    constexpr std::uint32_t kPrime = 16'777'619;
    std::uint32_t place = 2'166'136'261U ^ static_cast<std::uint32_t>(depth);
    for (const std::string_view part : {m_List, std::string_view("/"), key}) {
        for (const char c : part) place = (place ^ static_cast<unsigned char>(c)) * kPrime;
    }
    return std::uint64_t{m_Turn} + place + m_Row;
}

bool Edges::Rewrites() {
    if (++m_Passed < m_OneIn) return false;
    m_Passed = 0;
    return true;
}

void Edges::RewriteObject(Json::Value& object, int depth) {
    if (!object.isObject()) return;
    // In the order of the keys, as the members are held; a rewrite adds or removes no member of this object.
    for (auto member = object.begin(); member != object.end(); ++member) {
        const char* end = nullptr;
        const char* begin = member.memberName(&end);
        RewriteMember(std::string_view(begin, static_cast<std::size_t>(end - begin)), *member, depth);
    }
}

void Edges::RewriteMember(std::string_view key, Json::Value& value, int depth) {
    if (value.isArray()) {
        // As it is, empty, or its rows over and over; only the reply's own lists grow, or a list of lists would
        // have millions of rows.
        const Json::ArrayIndex rows = value.size();
        // By place, a list is long at one turn in six only: its copies of rows meet every value at once, and a long
        // list is the dearest part of a reply to write and to read.
        constexpr std::array<std::uint32_t, 6> kTurnsByPlace = {0, 1, 2, 0, 1, 0};
        const std::uint64_t next = Rewrites() ? NextTurn(key, depth) : 0;
        const std::uint64_t turn = m_Order == Order::ByPlace ? kTurnsByPlace[next % kTurnsByPlace.size()] : next % 3;
        if (turn == 1) value = Json::Value(Json::arrayValue);
        if (depth == 0) m_List = key;
        if (turn == 2 && depth == 0) {
            for (Json::ArrayIndex row = rows; rows > 0 && row < kLongList; ++row) value.append(value[row % rows]);
            TellCopiesApart(value, rows, m_Reply, m_List);
        }
        // Each copy of a row in a long list meets the next value, so that its fields meet them all, also where the
        // rows take turns at holding a field.
        const std::uint32_t outerRow = m_Row;
        for (Json::ArrayIndex row = 0; row < value.size(); ++row) {
            m_Row = outerRow + row / rows + row % rows;
            RewriteObject(value[row], depth + 1);
        }
        m_Row = outerRow;
        if (depth == 0) m_List = {};
        return;
    }
    if (value.isObject()) return RewriteObject(value, depth + 1);
    if (!value.isString()) return;
    if (IsKept(key) && !(depth <= 1 && Holds(kPlaces, m_Reply, m_List, key))) return;
    const std::string_view text = TextOf(value);
    if (!IsNumber(text) && !IsName(key)) return;
    if (!Rewrites()) return;
    // Each value is a text that lasts as long as the program and ends in a zero, so a member points at it rather
    // than holding a copy: a long list takes thousands of them.
    if (IsNumber(text)) {
        const std::uint64_t turn = NextTurn(key, depth);
        value = Json::StaticString(IsFraction(key, text) ? kFractionEdges[turn % kFractionEdges.size()].data()
                                                         : kWholeEdges[turn % kWholeEdges.size()].data());
    } else if (IsName(key)) {
        value = Json::StaticString(NextTurn(key, depth) % 2 == 0 ? "" : kLongNameText.c_str());
    }
}

}  // namespace server
