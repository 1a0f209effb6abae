// A hero's standing figure on a screen or popup, with its weapon and wings.
#pragma once

#include "battle/objects/ObjectKinds.h"
#include "engine/base/Ref.h"

class NObject_Character;
class NUiPane;
struct stCharInfo;

class HeroModel {
public:
    HeroModel();
    ~HeroModel();

    // Puts a new figure on the pane's anchor point, facing right, in place of the one it had. An unknown hero leaves
    // it without one, and then the other calls do nothing.
    void Create(NUiPane* pane, int heroId, Team team = Team::Player);
    // Also ends the figure's effects, which the effect manager would keep until the scene ends.
    void Clear();

    // A hero with empty hands holds the chart's weapon.
    void WearWeapon(const stCharInfo& hero);
    void WearWings(const stCharInfo& hero, const NUiPane* wingPane);
    // An enhanced weapon's glow is no child of the figure, so it does not hide with it.
    void ShowWeaponGlow(bool shown);

    NObject_Character* GetCharacter() const { return m_MainChar; }

private:
    engine::Retained<NObject_Character> m_MainChar;
};
