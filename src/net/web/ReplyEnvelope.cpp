/*
 * Turns a raw reply body into its protocol number and inner JSON text. Unpack checks the two
 * lengths and decompresses; DecodeReply parses the text and fills the envelope. A damaged body
 * gives nothing, whereas a readable envelope that lacks a member still gives a value, with
 * ParsingError or "-1" in its place.
 */
#include "net/web/ReplyEnvelope.h"

#include <json/value.h>
#include <lzf.h>

#include <cstdint>
#include <span>

#include "core/AsBytes.h"
#include "core/FileMem.h"
#include "core/ToInt.h"
#include "core/enums/enWEBProtocol.h"
#include "net/web/JsonView.h"

namespace {

// At best three bytes of an LZF stream stand for 264.
constexpr std::uint64_t kMaxExpansion = 88;

std::optional<std::string> Unpack(std::string_view body) {
    FileMem reader(AsBytes(body));
    const auto plainLength = reader.Get<std::uint32_t>();
    const auto packedLength = reader.Get<std::uint32_t>();
    const std::span<const std::uint8_t> packed = reader.ReadBytes(reader.BoundCount(packedLength));
    // Checked before the allocation below, so a false length cannot ask for a huge string: 10
    // packed bytes allow at most 880 plain ones. The product is 64 bits wide and cannot wrap. A
    // body shorter than its packed length fails the size comparison.
    if (packed.empty() || packed.size() != packedLength || plainLength > packedLength * kMaxExpansion) {
        return std::nullopt;
    }

    std::string text(plainLength, '\0');
    // lzf_decompress returns the number of bytes written, or 0 on failure, so a broken stream
    // leaves an empty text, which is no JSON object.
    text.resize(lzf_decompress(packed.data(), packedLength, text.data(), plainLength));
    return text;
}

}  // namespace

std::optional<ReplyEnvelope> DecodeReply(std::string_view body) {
    const std::optional<std::string> text = Unpack(body);
    const std::optional<Json::Value> object = text ? ParseJsonObject(*text) : std::nullopt;
    if (!object) return std::nullopt;

    // Here, unlike inside a reply, a bare number counts as missing.
    const JsonView envelope(*object);
    return ReplyEnvelope{
        .protocol =
            envelope.Member("protocol").isString() ? envelope.Int("protocol") : ToInt(enWEBProtocol::ParsingError),
        .result = envelope.Member("result").isString() ? envelope.Text("result") : "-1",
    };
}
