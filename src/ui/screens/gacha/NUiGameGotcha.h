// The gacha screen, where heroes and items are drawn.
#pragma once

#include <utility>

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

    // For the board of many results, which tells of these two when it has shown the last.
    bool TakeGift() { return std::exchange(m_bGift, false); }
    int GetSoulStoneGain() const { return m_nSoulStoneGain; }
    // That board is closing.
    void UpdateResultClose();

private:
    bool m_bGift = false;
    int m_nSoulStoneGain = 0;
};
