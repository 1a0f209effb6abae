/*
 * Reads members through a pointer to a JSON object that the caller keeps alive. Scalars go through
 * the NHttpConnector getters, lists and raw members through Member, and ParseJsonObject yields the
 * value that a view can be laid on.
 */
#include "net/web/JsonView.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "net/web/NHttpConnector.h"

bool JsonView::Has(std::string_view key) const {
    return !Member(key).isNull();
}

int JsonView::Int(std::string_view key, int fallback) const {
    // The getter takes its default as text, like the scalars on the wire.
    return NHttpConnector::GetJsonInt(*m_pObject, key, std::to_string(fallback));
}

float JsonView::Float(std::string_view key) const {
    return static_cast<float>(NHttpConnector::GetJsonFloat(*m_pObject, key, "0"));
}

CountdownSeconds JsonView::WholeSeconds(std::string_view key) const {
    const double seconds = NHttpConnector::GetJsonFloat(*m_pObject, key, "0");
    // Clamping would let a NaN through, and converting that to a whole number is undefined.
    if (std::isnan(seconds)) return 0;
    // Bounded while a double, before it becomes a whole number.
    constexpr double kLongest = kLongestCountdownSec;
    // The cast cuts toward zero, so 12.9 becomes 12.
    return CountdownSec(static_cast<std::int64_t>(std::clamp(seconds, -kLongest, kLongest)));
}

std::string JsonView::Text(std::string_view key, std::string_view fallback) const {
    return NHttpConnector::GetJsonString(*m_pObject, key, fallback);
}

std::vector<JsonView> JsonView::List(std::string_view key) const {
    std::vector<JsonView> elements;
    if (const Json::Value& list = Member(key); list.isArray()) {
        // The new views point into the same document, so they must not outlive it either.
        for (const Json::Value& element : list) elements.emplace_back(element);
    }
    return elements;
}

const Json::Value& JsonView::Member(std::string_view key) const {
    // The const lookup gives a null value for an absent key without inserting it, but it would
    // throw on a value such as a string or array, hence the check.
    return m_pObject->isObject() ? (*m_pObject)[std::string(key)] : Json::Value::nullSingleton();
}

std::optional<Json::Value> ParseJsonObject(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject()) return value;
    } catch (const Json::Exception&) {
        // The reader throws at a text that is nested too deeply.
    }
    return std::nullopt;
}

Json::Value getByIdx(const Json::Value& object, int index, const Json::Value& defaultValue) {
    // Index 3 looks up the member "3"; this is no array access.
    return object.isObject() ? object.get(std::to_string(index), defaultValue) : defaultValue;
}
