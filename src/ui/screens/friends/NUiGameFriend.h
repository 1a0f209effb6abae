// The friends screen.
#pragma once

#include "engine/scene/Node.h"

class NUiGameFriend : public engine::Node {
public:
    void SetFBText(bool linked);
};
