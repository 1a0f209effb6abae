/*
 * Converts between the snapshot's fixed name buffer and strings.
 */
#include "state/records/HeroRecords.h"

#include <algorithm>

std::string stHeroInfo::GetNickName() const {
    return {szNickName.begin(), std::ranges::find(szNickName, '\0')};
}

void stHeroInfo::SetNickName(std::string_view name) {
    szNickName.fill('\0');
    // Copies at most 63 bytes, so a terminator remains.
    name.copy(szNickName.data(), szNickName.size() - 1);
}
