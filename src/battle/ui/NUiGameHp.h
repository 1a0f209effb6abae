// The small bars that float over a character.
#pragma once

#include "battle/objects/ObjectKinds.h"
#include "ui/toolkit/NUiGame.h"

enum class HpState;

class NUiGameHp : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void SetType(Team team);
    void SetHp(int hp, int maxHp, HpState state);
    void SetSp(int sp, int maxSp);
    // In the world; empty without a bar.
    engine::Rect GetBarRect() const;
};
