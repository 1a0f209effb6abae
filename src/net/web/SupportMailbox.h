// Where a player whose account is blocked can write to.
#pragma once

#include <string>

#include "core/BuildSettings.h"
#include "core/NGameConfig.h"

inline const std::string& GetSupportMailbox() {
    const stLocalisedSetting& mailbox = GetBuildSettings().supportMailbox;
    return g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Korean ? mailbox.korean : mailbox.other;
}
