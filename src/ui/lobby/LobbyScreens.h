// What sets the lobby's screens apart, one row a screen.
#pragma once

#include <array>

#include "core/enums/eLOBBY_UI_TYPE.h"
#include "engine/base/Ref.h"

class NHttpConnector;
class NUiGame;

struct LobbyScreenTraits {
    // Where the back button leads. The last four screens have a rule of their own.
    enum class Back { Nowhere, Hub, MissionOrHub, WorldMap, Inven, EventShop, Shop };
    using Request = void (NHttpConnector::*)();

    static constexpr int kNoTitle = -1;
    static constexpr int kMaxFirstRequests = 4;

    bool NeedsServerData() const { return firstRequests.front() != nullptr; }

    eLOBBY_UI_TYPE type;
    engine::Retained<NUiGame> (*create)();
    int titleId;
    Back back;
    // Sent before the screen is first shown; the reply to the last one builds it. Without any it is built at once.
    std::array<Request, kMaxFirstRequests> firstRequests{};
};

// Null for a number that is no screen.
const LobbyScreenTraits* GetLobbyScreenTraits(eLOBBY_UI_TYPE type);

// The string id for the hub's back bar, or `kNoTitle`.
int GetLobbyScreenTitle(eLOBBY_UI_TYPE type);
