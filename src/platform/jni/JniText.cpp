/*
 * Converts text between UTF-8 and the UTF-16 units of Java, with whole characters in UTF-32 as the
 * step between. Characters from U+10000 on are split into a pair of surrogates on the way to Java
 * and joined again on the way back. Input that is malformed in either direction yields U+FFFD in
 * place of the bad parts, so neither function fails because of it.
 */
#include "platform/jni/JniText.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Clears the low ten bits and compares the rest: 0xD83D becomes 0xD800, a high surrogate.
bool IsSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~kSurrogateMask) == kind;
}

// Of a text that is not UTF-8, the ASCII characters are kept and every other byte becomes U+FFFD.
std::u32string Decode(std::string_view text) {
    if (std::optional<std::u32string> characters = engine::DecodeUtf8(text)) return std::move(*characters);
    std::u32string characters;
    for (const unsigned char byte : text) characters += byte < 0x80 ? byte : kReplacementCharacter;
    return characters;
}

}  // namespace

jstring ToJavaString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    // Keeps data() from being null for an empty text.
    units.reserve(text.size() + 1);
    for (const char32_t character : Decode(text)) {
        if (character < kFirstPairedCharacter) {
            units.push_back(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, give 0xD83D, and its low ten,
            // 0x200, give 0xDE00.
            units.push_back(kHighSurrogate + ((character - kFirstPairedCharacter) >> kSurrogateBits));
            units.push_back(kLowSurrogate + (character & kSurrogateMask));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    std::vector<jchar> units(text ? env->GetStringLength(text) : 0);
    if (units.empty()) return {};
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (IsSurrogate(unit, kHighSurrogate) && i + 1 < units.size() && IsSurrogate(units[i + 1], kLowSurrogate)) {
            // The increment skips the low half, which is used up here.
            characters +=
                kFirstPairedCharacter + ((unit & kSurrogateMask) << kSurrogateBits) + (units[++i] & kSurrogateMask);
        } else {
            const bool unpaired = IsSurrogate(unit, kHighSurrogate) || IsSurrogate(unit, kLowSurrogate);
            characters += unpaired ? kReplacementCharacter : unit;
        }
    }
    return engine::EncodeUtf8(characters);
}
