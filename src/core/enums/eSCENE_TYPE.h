// The kind of scene. Each scene announces itself when it is created, so during a fade this names the next one.
#pragma once

enum class eSCENE_TYPE {
    None = -1,
    Title = 0,
    Lobby = 1,
    Loading = 2,
    Battle = 3,
};
