// How scalars are written and read, and how a request's text becomes its body.
#include <fmt/format.h>
#include <json/value.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/BuildSettings.h"
#include "net/web/NHttpConnector.h"

void NHttpConnector::SetJsonInt(NJson::Value& object, std::string_view key, int value) {
    SetJsonString(object, key, std::to_string(value));
}

void NHttpConnector::SetJsonFloat(NJson::Value& object, std::string_view key, float value) {
    SetJsonString(object, key, fmt::format("{:.3f}", value));
}

void NHttpConnector::SetJsonString(NJson::Value& object, std::string_view key, std::string_view text) {
    object[std::string(key)] = std::string(text);
}

int NHttpConnector::GetJsonInt(const NJson::Value& object, std::string_view key, std::string_view defaultText) {
    using Limits = std::numeric_limits<int>;
    // Where atoi would be undefined, a number too large for an int reads as the nearest one.
    const long long number = std::strtoll(GetJsonString(object, key, defaultText).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

double NHttpConnector::GetJsonFloat(const NJson::Value& object, std::string_view key, std::string_view defaultText) {
    return std::strtod(GetJsonString(object, key, defaultText).c_str(), nullptr);
}

std::string NHttpConnector::GetJsonString(const NJson::Value& object, std::string_view key,
                                          std::string_view defaultText) {
    const NJson::Value* member = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return member && member->isConvertibleTo(NJson::stringValue) ? member->asString() : std::string(defaultText);
}

std::string NHttpConnector::Encrypt(std::string_view text) {
    const std::string& key = GetBuildSettings().webScrambleKey;
    std::string scrambled(text.substr(0, text.find('\0')));
    // A build without a key sends the text as it is, rather than dividing by its length of 0.
    if (key.empty()) return scrambled;
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        const char keyByte = key[i % key.size()];
        const auto sum = static_cast<char>(keyByte + scrambled[i]);
        // The server reads the result as text, which a zero byte would cut short.
        scrambled[i] = sum != 0 ? sum : keyByte;
    }
    return scrambled;
}

std::string NHttpConnector::GetBase64Encoding(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::size_t kGroupBytes = 3;
    constexpr std::size_t kGroupDigits = 4;

    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        const std::string_view group = bytes.substr(start, kGroupBytes);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < kGroupBytes; ++i) {
            bits = bits << 8 | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0);
        }
        for (std::size_t i = 0; i < kGroupDigits; ++i) {
            text += i <= group.size() ? kAlphabet[bits >> (kGroupDigits - 1 - i) * 6 & 0x3F] : '=';
        }
    }
    return text;
}
