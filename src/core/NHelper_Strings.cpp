#include <cstdlib>

#include "core/NHelper.h"

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many continuation bytes a lead byte announces; 0 for any other byte.
int AnnouncedBytes(unsigned char byte) {
    if (byte < 0xC0 || byte >= 0xF8) return 0;
    return byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
}

}  // namespace

int NHelper::GetUtf8Count(std::string_view text) {
    int characters = 0;
    int pending = 0;
    for (const unsigned char byte : text) {
        if (byte < 0x80 || (IsContinuation(byte) && --pending == 0)) {
            ++characters;
        } else if (const int announced = AnnouncedBytes(byte)) {
            pending = announced;
        }
    }
    return characters;
}

// A character is as long as its lead byte announces, four bytes included, so that no cut splits one; a stray byte
// counts as one character.
std::string NHelper::GetCutString(std::string_view text, int characters) {
    std::size_t end = 0;
    for (int left = std::max(characters, 1); left > 0 && end < text.size(); --left) {
        int announced = AnnouncedBytes(text[end++]);
        while (announced-- > 0 && end < text.size() && IsContinuation(text[end])) ++end;
    }
    return end < text.size() ? std::string(text.substr(0, end)) + "..." : std::string(text);
}

int NHelper::GetCountChar16t(std::u16string_view text, std::u16string_view needle) {
    if (needle.empty()) return 0;
    int count = 0;
    for (std::size_t at = text.find(needle); at != text.npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

void NHelper::TokenRoad(std::string_view text, std::vector<int>& out, std::string_view delimiters) {
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != text.npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        out.push_back(std::atoi(std::string(text.substr(start, end - start)).c_str()));
        start = text.find_first_not_of(delimiters, end);
    }
}
