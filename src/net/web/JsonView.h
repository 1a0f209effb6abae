// Reads one JSON object of the web protocol, where every scalar is a string. No read throws, whatever was sent.
//
//     if (reply.Result() != kResultOk) return;
//     for (const JsonView& row : reply.List("LIST")) Add(row.Int("nID"), row.Flag("bNew"), row.Int(Key("HID", 1)));
#pragma once

#include <json/forwards.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Countdown.h"
#include "net/web/JsonKey.h"

// The "Result" of a request that succeeded.
inline constexpr int kResultOk = 1;
// The least count, amount, level or experience that a reply can give: no reply gives one below 0.
inline constexpr int kLeastCount = 0;

class JsonView {
public:
    // The value must outlive the view.
    explicit JsonView(const Json::Value& object) : m_pObject(&object) {}

    // Present and not null.
    bool Has(std::string_view key) const;

    // The fallback is for an absent member; one that does not begin with a number reads as 0.
    int Int(std::string_view key, int fallback = 0) const;
    float Float(std::string_view key) const;
    // A count, amount, level or experience; one below 0 reads as none.
    int Count(std::string_view key) const { return std::max(Int(key), kLeastCount); }
    // True for 1 only.
    bool Flag(std::string_view key, bool fallback = false) const { return Int(key, fallback) == 1; }
    std::string Text(std::string_view key, std::string_view fallback = "0") const;
    // Read as a float, so that "1e30" is no 1 second, bounded as every countdown is, and cut to whole seconds, as
    // the countdowns run on from those; not a number reads as none.
    CountdownSeconds WholeSeconds(std::string_view key) const;
    // A countdown that only runs to its end: one sent below 0 has ended.
    CountdownSeconds RemainingSeconds(std::string_view key) const {
        return std::max(WholeSeconds(key), CountdownSeconds{kEndedCountdownSec});
    }
    // A position that the server counts from 1, counted from 0; -1 for none. There is no upper bound.
    int Index(std::string_view key) const { return Int(key) > 0 ? Int(key) - 1 : -1; }
    // Not checked against the enumerators.
    template <class E>
    E Enum(std::string_view key) const {
        return static_cast<E>(Int(key));
    }
    int Result(int fallback = 0) const { return Int("Result", fallback); }

    // The elements of an array; none for anything else.
    std::vector<JsonView> List(std::string_view key) const;
    // Null when absent.
    const Json::Value& Member(std::string_view key) const;

private:
    const Json::Value* m_pObject;
};

// Nothing for a text that is not a JSON object.
std::optional<Json::Value> ParseJsonObject(std::string_view text);

// The member whose key is `index` in decimal.
Json::Value getByIdx(const Json::Value& object, int index, const Json::Value& defaultValue);
