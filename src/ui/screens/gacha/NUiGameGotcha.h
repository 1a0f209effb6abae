// The gacha screen, where heroes and items are drawn.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameGotcha : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void SetSelectMenu(int menu);
    void UpdateTime();

    // These three reveal the lobby's gacha results. `slotType` is an ItemKind, as the server sent it.
    void UpdateResult(bool cash, int soulStoneGain);
    void UpdateItemResult(int slotType);
    void UpdateWingResult(bool rare);
    // Whether the last draw for gems also put a gift in the mail.
    void SetGift(bool gift) { m_bGift = gift; }

private:
    bool m_bGift = false;
};
