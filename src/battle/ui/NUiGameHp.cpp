/*
 * Loads a bar layout, picks the pane and bars that suit a team, and then feeds them HP and SP.
 * SetType has to follow Init and come before SetHp, since it finds the widgets that the other
 * methods use. Without a bar, SetHp does nothing and GetBarRect gives an empty rectangle.
 */
#include "battle/ui/NUiGameHp.h"

#include <utility>

#include "battle/stage/ModeTraits.h"
#include "core/SafeRate.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kHeroPane = 1, kHeroBar = 3, kAllyMarker = 4, kSpBar = 5, kMonsterPane = 6, kMonsterBar = 8 };
enum Frame { kAllyBarFrame = 17, kEnemyHeroBarFrame = 23 };

}  // namespace

bool NUiGameHp::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_hp_bar.ngui")) return false;
    SetUiVisible(true, parent);
    return true;
}

void NUiGameHp::SetType(Team team) {
    // The stored team starts empty, so the first call gets past this test for either side;
    // repeating the same team changes nothing.
    if (std::exchange(m_Team, team) == team) return;
    // A raid shows everybody's HP on the battle interface.
    const bool hasBars = ModeHas(ModeTrait::Waves) || ModeHas(ModeTrait::EnemyHeroes);
    const bool isAlly = team == Team::Player;
    // With Waves but without EnemyHeroes, the player's side gets the hero pane and the other side
    // the monster pane.
    const bool isHero = hasBars && (isAlly || ModeHas(ModeTrait::EnemyHeroes));
    Show(Find(kHeroPane), isHero);
    Show(Find(kAllyMarker), hasBars && isAlly);
    Show(Find(kMonsterPane), hasBars && !isHero);

    m_UiPaneHp = Find(isHero ? kHeroPane : kMonsterPane);
    m_UiBar = Find<NUiProgressBar>(isHero ? kHeroBar : kMonsterBar);
    if (isHero) SetFrame(m_UiBar, isAlly ? kAllyBarFrame : kEnemyHeroBarFrame);
    if (isAlly) m_UiBarSp = Find<NUiProgressBar>(kSpBar);
}

void NUiGameHp::SetHp(int hp, int maxHp, HpState state) {
    if (!m_UiBar) return;
    m_UiBar->SetRate(SafeRate(hp, maxHp));
    if (!m_UiPaneHp) return;
    if (state != m_eHpState) NUiHelper::UpdateHpStateAction(std::exchange(m_eHpState, state), state, m_UiPaneHp);
    // Comes after the state update, so that an action just started on the pane is stopped too.
    if (hp < 1) {
        m_UiPaneHp->stopAllActions();
        setVisible(false);
    }
}

void NUiGameHp::SetSp(int sp, int maxSp) {
    SetRate(m_UiBarSp, SafeRate(sp, maxSp));
}

engine::Rect NUiGameHp::GetBarRect() const {
    return m_UiBar ? m_UiBar->getWorldBoundingBox() : engine::Rect();
}
