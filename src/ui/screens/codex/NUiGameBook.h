// The codex: every hero and item of the game, with a preview.
#pragma once

#include "data/ItemKind.h"
#include "ui/toolkit/NUiGame.h"

class NObject_Character;
struct stCharInfo;
struct stItemInfo;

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

    // The catalogue of items, of one kind or of all.
    int GetItemCountWithType(ItemKind kind) const;
    const stItemInfo* GetItemInfoIdxWithType(int index, ItemKind kind) const;
    int GetSelectItemNID() const;
    void SetSelectItemNID(int itemId);
    void UpdateItem();
};
