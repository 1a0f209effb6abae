// The table of the web game server's protocols: what each is called, whether it blocks input, and who takes its reply.
#pragma once

#include <string_view>

#include "core/enums/enWEBProtocol.h"

class JsonView;
class NHttpConnector;

// How the server numbers this platform.
inline constexpr int kWebPlatformCode = 2;

struct WebProtocol {
    enum class Wait {
        // The player does not notice the request, nor its loss.
        No,
        // The request raises the busy indicator, and the end of its transfer lowers it. Handlers leave it alone.
        Yes,
        // The caller has raised the indicator, and the handler decides when it falls. It falls by itself only when
        // that handler never gets to run.
        ByCaller,
    };

    // Null for an id that the client does not know.
    static const WebProtocol* Find(enWEBProtocol id);

    enWEBProtocol id;
    std::string_view name;
    Wait wait;
    // Null for a notice whose reply says nothing.
    void (NHttpConnector::*handler)(const JsonView& reply);
};
