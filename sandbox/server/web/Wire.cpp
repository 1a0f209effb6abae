/*
 * Translates between JSON and the bytes on the wire. A request is base64 behind a form prefix,
 * over JSON text shifted by a repeating key. A reply is a JSON object whose result is itself JSON
 * text in a string, packed with LZF behind two lengths.
 */
#include "sandbox/server/web/Wire.h"

#include <json/writer.h>
#include <lzf.h>

#include <cstdint>

#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"

namespace server {
namespace {

std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : text.substr(0, text.find('='))) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        // Each digit adds six bits, and a byte is taken once eight are there. "QUI=" gives "A"
        // after 12 bits and "B" after 10, and the last two bits are dropped.
        bits = (bits & 0xFFFF) << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

void Unscramble(std::string& text, std::string_view key) {
    for (std::size_t i = 0; i < text.size() && !key.empty(); ++i) {
        // With a key byte of 5, 70 becomes 65, while 5 becomes -5.
        const char keyByte = key[i % key.size()];
        // The key byte itself stands for a sum of 0.
        text[i] = static_cast<char>((text[i] == keyByte ? 0 : text[i]) - keyByte);
    }
}

// Four bytes, lowest first: 300 becomes 2C 01 00 00.
void AppendLength(std::string& body, std::size_t length) {
    for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>(length >> shift);
}

}  // namespace

std::optional<Json::Value> DecodeRequest(std::string_view body, std::string_view scrambleKey) {
    constexpr std::string_view kPrefix = "param=";
    std::optional<std::string> text =
        body.starts_with(kPrefix) ? DecodeBase64(body.substr(kPrefix.size())) : std::nullopt;
    if (!text) return std::nullopt;
    Unscramble(*text, scrambleKey);
    return ParseJsonObject(*text);
}

std::string PackText(std::string_view text) {
    // A text that does not compress grows by one byte in 32.
    std::string packed(text.size() + text.size() / 16 + 16, '\0');
    // lzf_compress returns the bytes written, or 0 when the output does not fit, hence the spare
    // room.
    packed.resize(lzf_compress(text.data(), text.size(), packed.data(), packed.size()));

    std::string body;
    AppendLength(body, text.size());
    AppendLength(body, packed.size());
    return body + packed;
}

std::string EncodeReply(enWEBProtocol id, const std::string& resultText) {
    return PackText(ToText(JsonBuilder{{"protocol", id}, {"result", resultText}}.Object()));
}

std::string ToText(const Json::Value& value) {
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    compact["emitUTF8"] = true;
    return Json::writeString(compact, value);
}

}  // namespace server
