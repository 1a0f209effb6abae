// The members with which replies describe a guild.
#pragma once

#include <functional>

#include "net/web/JsonBuilder.h"
#include "sandbox/server/model/Guilds.h"

namespace server {

JsonBuilder WriteGuild(Realm& realm, const Guild& guild);
// A "LIST" of the guilds that pass the test, or of all, best first.
JsonBuilder WriteGuilds(Realm& realm, int (Guilds::*rankOf)(const Guild&) const,
                        const std::function<bool(const Guild&)>& test = {});

}  // namespace server
