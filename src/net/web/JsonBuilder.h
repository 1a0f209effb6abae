// Builds one JSON object of the web protocol, writing every scalar as a string.
//
//     Send(enWEBProtocol::EquipItem, {{"nID", heroId}, {"SID", serial}});
//
//     JsonBuilder request;
//     for (int serial : serials) request.Append("LIST", {{"SID", serial}});
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "net/web/JsonKey.h"

class JsonBuilder {
public:
    // A flag becomes "1" or "0", an enumerator its number, a float has three decimals.
    struct Scalar {
        Scalar(int number) : value(number) {}
        Scalar(float number) : value(number) {}
        Scalar(std::string_view text) : value(text) {}
        Scalar(const std::string& text) : value(std::string_view(text)) {}
        Scalar(const char* text) : value(std::string_view(text)) {}
        template <class E>
        requires std::is_enum_v<E> Scalar(E enumerator) : value(static_cast<int>(enumerator)) {}

        std::variant<int, float, std::string_view> value;
    };
    struct Member {
        std::string_view key;
        Scalar scalar;
    };

    JsonBuilder() = default;
    JsonBuilder(std::initializer_list<Member> members) { Set(members); }

    JsonBuilder& Set(std::string_view key, Scalar scalar);
    JsonBuilder& Set(std::initializer_list<Member> members);
    // Takes over all members of `other`.
    JsonBuilder& Merge(const JsonBuilder& other);

    // Creates the array with its first element.
    JsonBuilder& Append(std::string_view key, JsonBuilder element);
    JsonBuilder& SetEmptyList(std::string_view key);
    // An array of `write(record)` for each record, present even when there is none.
    template <class Records, class Write>
    JsonBuilder& SetList(std::string_view key, const Records& records, Write write) {
        SetEmptyList(key);
        for (const auto& record : records) Append(key, write(record));
        return *this;
    }

    Json::Value& Object() { return m_Object; }
    const Json::Value& Object() const { return m_Object; }

private:
    Json::Value m_Object{Json::objectValue};
};
