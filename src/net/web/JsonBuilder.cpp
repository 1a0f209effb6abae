/*
 * Writes members into one Json::Value, leaving the text form of scalars to the NHttpConnector
 * setters. The methods return the builder itself, so calls can be chained.
 */
#include "net/web/JsonBuilder.h"

#include <utility>

#include "net/web/NHttpConnector.h"

JsonBuilder& JsonBuilder::Set(std::string_view key, Scalar scalar) {
    if (const int* number = std::get_if<int>(&scalar.value)) {
        NHttpConnector::SetJsonInt(m_Object, key, *number);
    } else if (const float* fraction = std::get_if<float>(&scalar.value)) {
        NHttpConnector::SetJsonFloat(m_Object, key, *fraction);
    } else {
        NHttpConnector::SetJsonString(m_Object, key, std::get<std::string_view>(scalar.value));
    }
    return *this;
}

JsonBuilder& JsonBuilder::Set(std::initializer_list<Member> members) {
    for (const Member& member : members) Set(member.key, member.scalar);
    return *this;
}

JsonBuilder& JsonBuilder::Merge(const JsonBuilder& other) {
    // A member of the same name is overwritten, and nested lists are copied whole rather than
    // joined.
    for (const std::string& key : other.m_Object.getMemberNames()) m_Object[key] = other.m_Object[key];
    return *this;
}

JsonBuilder& JsonBuilder::Append(std::string_view key, JsonBuilder element) {
    // Indexing an absent key creates a null member, which append turns into an array.
    m_Object[std::string(key)].append(std::move(element.m_Object));
    return *this;
}

JsonBuilder& JsonBuilder::SetEmptyList(std::string_view key) {
    // Replaces whatever the key held, including elements appended earlier.
    m_Object[std::string(key)] = Json::arrayValue;
    return *this;
}
