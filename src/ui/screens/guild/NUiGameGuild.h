// The guild screen.
#pragma once

#include "engine/scene/Node.h"

class NUiGameGuild : public engine::Node {
public:
    // Whether the management page lists the members rather than the join requests.
    bool IsManagingMembers() const;
};
