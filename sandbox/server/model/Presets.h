// What an account starts with. A feature's part of the account looks at the preset for itself.
#pragma once

#include <optional>
#include <string_view>

#include "sandbox/server/model/Account.h"

namespace server {

void ApplyPreset(Account& account);

// "new" or "veteran".
std::optional<Preset> ParsePreset(std::string_view name);

}  // namespace server
