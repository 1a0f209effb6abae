// The mailbox screen.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollMail;

class NUiGameMail : public NUiGame {
public:
    bool Init(engine::Node* parent) override;

    NUiScrollMail* getUiScrollMail() const;
    void UpdateAllInfo();
    void UpdateMailSubNew();
};
