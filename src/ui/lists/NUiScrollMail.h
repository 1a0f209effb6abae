// The list of presents or stamina gifts.
#pragma once

#include "engine/scene/Node.h"

class NUiScrollMail : public engine::Node {
public:
    void UpdateList();
};
