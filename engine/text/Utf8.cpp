/*
 * Converts between UTF-8 and code points, strictly on the way in. Both directions share one table
 * of limits: the encoder takes a sequence's length from it, and the decoder uses the same length
 * to refuse a sequence that is longer than its value needs. Decoding is all or nothing, so one bad
 * byte discards what was decoded before it. Encoding has no failure result and expects code points
 * that exist.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr int kMaxLength = 4;
// The first code point that needs 2, 3 and 4 bytes, and the first that does not exist.
constexpr std::array<char32_t, kMaxLength> kLimitOfLength = {0x80, 0x800, 0x10000, 0x110000};
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr int kContinuationBits = 6;
constexpr unsigned kContinuationMask = 0x3F;
constexpr unsigned kContinuationMark = 0x80;

// Gives 5 from 0x110000 upwards. No sequence that the decoder accepts has that length, so its
// comparison of lengths covers the upper end of the range too.
int EncodedLength(char32_t character) {
    int length = 1;
    while (length <= kMaxLength && character >= kLimitOfLength[length - 1]) ++length;
    return length;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const int marks = std::countl_one(lead);
        const int length = marks == 0 ? 1 : marks;
        // A single leading one belongs to a continuation byte, which cannot begin a character. The
        // last test catches a sequence that the end of the text cuts off.
        if (marks == 1 || length > kMaxLength || length > std::ssize(text)) return std::nullopt;

        // For E2 82 AC there are three marks, so the mask is 0x1F and leaves 2; the next bytes
        // make that 0x82 and then 0x20AC.
        char32_t character = lead & (0xFFu >> marks);
        for (const unsigned char byte : text.substr(1, length - 1)) {
            if ((byte & ~kContinuationMask) != kContinuationMark) return std::nullopt;
            character = character << kContinuationBits | (byte & kContinuationMask);
        }
        const bool surrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
        // C0 80 decodes to 0, which needs one byte and not two, so it is refused.
        if (surrogate || EncodedLength(character) != length) return std::nullopt;
        decoded += character;
        text.remove_prefix(length);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int length = EncodedLength(character);
        // The cast below keeps the low byte alone: for length 3, 0xFF00 >> 3 is 0x1FE0, which
        // leaves the mark 0xE0.
        const unsigned marks = length == 1 ? 0 : 0xFF00u >> length;
        int shift = (length - 1) * kContinuationBits;
        encoded += static_cast<char>(marks | character >> shift);
        while ((shift -= kContinuationBits) >= 0) {
            encoded += static_cast<char>(kContinuationMark | (character >> shift & kContinuationMask));
        }
    }
    return encoded;
}

}  // namespace engine
