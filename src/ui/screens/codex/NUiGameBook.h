// The codex: every hero and item of the game, with a preview.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NObject_Character;
struct stCharInfo;

class NUiGameBook : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void Update(float dt);

    // The figure of the hero on show, or null.
    NObject_Character* getMainChar() const;

    int GetCharCountWithClass(int heroClass) const;
    const stCharInfo* GetCharInfoIdxWithClass(int index, int heroClass) const;
    int GetSelectHeroNID() const;
    void SetSelectHeroNID(int heroId);
    void UpdateHero();
};
