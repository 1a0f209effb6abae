// The mailbox screen.
#pragma once

#include "engine/scene/Node.h"

class NUiScrollMail;

class NUiGameMail : public engine::Node {
public:
    NUiScrollMail* getUiScrollMail() const;
};
