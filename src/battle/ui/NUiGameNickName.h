// The name and the flag under a player's hero in the real-time modes.
#pragma once

#include <string>

#include "ui/toolkit/NUiGame.h"

class NUiGameNickName : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void SetName(const std::string& name);
    void SetNation(int nation);
};
