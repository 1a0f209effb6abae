/*
 * Checks what players type against word charts and character ranges, and builds the coloured parts
 * of a chat line. The name and chat variants of the word checks share one search and one
 * replacement, and differ only in the chart they pass. For a chat line, sender, label and message
 * are made separately, each deciding by the line's type; the sender's uid also picks between the
 * colours for the player's own lines and those of others.
 */
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/TextTables.h"
#include "engine/text/Utf8.h"
#include "state/ChatNews.h"
#include "state/NMyInfo.h"

namespace {

enum Text { kRaidLabel = 23, kSystemLabel = 370, kChannelLabel = 371, kGuildLabel = 372 };

// FormatText puts the text in place of %s; the numbers before it are red, green and blue.
constexpr const char* kOwnColour = "{color;233;209;120;%s}";
constexpr const char* kOtherPlayerColour = "{color;250;175;136;%s}";
constexpr const char* kGuildColour = "{color;113;220;104;%s}";
constexpr const char* kRaidLabelColour = "{color;140;165;201;[%s]}";
constexpr const char* kSystemColour = "{color;255;80;80;%s}";

// Three asterisks replace a word of any length, so a text can grow or shrink.
constexpr std::string_view kBlank = "***";

using WordTable = NTblChart<TextRow>;

struct CharacterRange {
    char32_t first;
    char32_t last;
};

constexpr CharacterRange kDigits[] = {{U'0', U'9'}};
constexpr CharacterRange kNameCharacters[] = {
    {U'0', U'9'},     {U'A', U'Z'}, {U'a', U'z'}, {0xAC00, 0xD7A3},  // Hangul syllables
    {0x3040, 0x309F},                                                // hiragana
    {0x30A0, 0x30FF},                                                // katakana
    {0x31F0, 0x31FF},                                                // katakana phonetic extensions
    {0x2E80, 0x2EFF},                                                // CJK radicals supplement
    {0x3400, 0x4DBF},                                                // CJK ideographs extension A
    {0x4E00, 0x9FBF},                                                // CJK unified ideographs
    {0xF900, 0xFAFF},                                                // CJK compatibility ideographs
};

// Text that is not valid UTF-8 fails, so that no broken name or number is let through.
bool ConsistsOf(std::string_view text, std::span<const CharacterRange> ranges) {
    const std::optional<std::u32string> characters = engine::DecodeUtf8(text);
    // With no characters at all the test holds, so a caller that needs a name or number must ask
    // for an empty text itself.
    return characters && std::ranges::all_of(*characters, [&](char32_t c) {
               return std::ranges::any_of(ranges,
                                          [c](CharacterRange range) { return c >= range.first && c <= range.last; });
           });
}

// Only A to Z, so that the bytes of other characters stay where they are.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lowered;
}

// The whole text is searched, however long it is.
bool HoldsWordOf(const WordTable& words, std::string_view text) {
    const std::string lowered = Lowered(text);
    for (const TextRow& word : words) {
        // Only the text is lowered, so a chart word must be in lower case to match. It also counts
        // inside a longer word.
        if (lowered.find(word.text) != std::string::npos) return true;
    }
    return false;
}

void BlankWordsOf(const WordTable& words, std::string& text) {
    for (const TextRow& word : words) {
        // A word of nothing but asterisks would be found again in its own replacement.
        if (word.text.find_first_not_of(kBlank) == std::string::npos) continue;
        // The text is lowered anew each time because a replacement moves what follows it. Lowering
        // keeps every byte in its place, so a position found in the copy holds in the original:
        // with the word "bad", "xBADbad" becomes "x***bad" and then "x******". The test above also
        // leaves out an empty word, which would be found without end.
        for (std::size_t at = 0; (at = Lowered(text).find(word.text, at)) != std::string::npos;) {
            text.replace(at, word.text.size(), kBlank);
        }
    }
}

const char* SenderColour(const stChatInfo& line) {
    return line.nUID == g_pNMyInfo->m_nUID ? kOwnColour : kOtherPlayerColour;
}

}  // namespace

bool NHelper::GetIsProhibitWordName(std::string_view text) {
    return HoldsWordOf(*g_pNTblProhibitName, text);
}

bool NHelper::GetIsProhibitWordChat(std::string_view text) {
    return HoldsWordOf(*g_pNTblProhibit, text);
}

void NHelper::ConvertProhibitWordName(std::string& text) {
    BlankWordsOf(*g_pNTblProhibitName, text);
}

void NHelper::ConvertProhibitWordChat(std::string& text) {
    BlankWordsOf(*g_pNTblProhibit, text);
}

bool NHelper::GetIsNormalWord(std::string_view text) {
    return ConsistsOf(text, kNameCharacters);
}

bool NHelper::GetIsOnlyNumWord(std::string_view text) {
    return ConsistsOf(text, kDigits);
}

std::string NHelper::GetChatName(const stChatInfo& line) {
    // Without a player's uid the type does not matter, and the name stays uncoloured.
    if (line.nUID <= 0) return "SYSTEM";
    if (line.eType == ChatType::Guild) return FormatText(kGuildColour, line.strName);
    const bool fromPlayer = line.eType == ChatType::Normal || line.eType == ChatType::Raid || IsChatNews(line.eType);
    return fromPlayer ? FormatText(SenderColour(line), line.strName) : line.strName;
}

std::string NHelper::GetChatType(const stChatInfo& line) {
    if (line.eType == ChatType::Normal) return FormatText(SenderColour(line), GameText(kChannelLabel));
    if (line.eType == ChatType::Guild) return FormatText(kGuildColour, GameText(kGuildLabel));
    if (line.eType == ChatType::Raid) return FormatText(kRaidLabelColour, GameText(kRaidLabel));
    // News carries a player's name in GetChatName, yet is labelled here as coming from the game.
    const bool fromGame = line.eType == ChatType::System || IsChatNews(line.eType);
    return fromGame ? FormatText(kSystemColour, GameText(kSystemLabel)) : std::string();
}

std::string NHelper::GetChatMsg(const stChatInfo& line, std::pair<int, int>* raidRoomAndBoss) {
    // This relies on the enum's order: the types from Normal to System carry their text as it is,
    // and for them the raid pair is left untouched. Every type outside that range is read as news.
    if (line.eType >= ChatType::Normal && line.eType <= ChatType::System) return line.strMsg;
    return ReadChatNews(line.eType, line.strMsg, raidRoomAndBoss);
}
