// A hero's three skills and the attribute of each, one row apiece, with their levels, effects, prices and locks.
// The owner binds the rows' buttons; a button shows while its skill or attribute can still rise. The inventory raises
// them, the codex only shows them.
#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "ui/toolkit/WidgetScope.h"
#include "ui/toolkit/animation/UiAnimation.h"

struct stCharInfo;

struct stUiSkillInfo {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiPane> m_UiPaneIcon;
    engine::Retained<NUiText> m_UiTextInfo;
    engine::Retained<NUiText> m_UiTextValue;
    // The attribute's buff, in an attribute row.
    engine::Retained<NUiText> m_UiTextTargetCn;
    engine::Retained<NUiText> m_UiTextCooltime;
    engine::Retained<NUiText> m_UiTextPrice;
    engine::Retained<NUiButton> m_UiBtnEnhance;
    engine::Retained<NUiPane> m_UiPaneEnMax;
    engine::Retained<NUiText> m_UiTextDisable;
    engine::Retained<NUiPane> m_UiPaneLockAni;
    UiAnimation m_AniLock;
    engine::Retained<NUiPane> m_UiPaneSkillUpAni;
};

struct stSkillAttrInfo {
    engine::Retained<NUiPane> m_UiPaneAttrIcon;
    stUiSkillInfo m_Info;
};

class SkillRows {
public:
    static constexpr int kRowCount = 3;

    // The skill rows start at the pane of the first, the attribute rows at the icon of the first; rows are 22 tags
    // apart. The two captions are the fixed words beside the prices.
    void Bind(const WidgetScope& scope, int firstSkillPane, int firstAttrIcon, int skillCaption, int attrCaption);
    template <class Owner>
    void BindLevelUps(const WidgetScope& scope, void (Owner::*onSkill)(int), void (Owner::*onAttr)(int)) const {
        for (int row = 0; row < kRowCount; ++row) {
            scope.BindTap(m_Skills[row].m_UiBtnEnhance, onSkill, row);
            scope.BindTap(m_Attrs[row].m_Info.m_UiBtnEnhance, onAttr, row);
        }
    }
    // A row whose skill or attribute the charts lack keeps what it showed.
    void ShowHero(const stCharInfo& hero);

    // The inventory shows one hero at a time and keeps a skill's last description when the skill has none; the
    // codex pages through heroes, where a kept description would be another hero's.
    enum class MissingDescription { Keep, Clear };
    void SetMissingDescription(MissingDescription missing) { m_eMissingDescription = missing; }

    // Null outside the three rows.
    const stUiSkillInfo* GetSkill(int row) const;
    const stUiSkillInfo* GetAttr(int row) const;
    // The row whose skill button that is, or -1.
    int FindSkillRow(const NUiPane* button) const;

private:
    std::array<stUiSkillInfo, kRowCount> m_Skills;
    std::array<stSkillAttrInfo, kRowCount> m_Attrs;
    MissingDescription m_eMissingDescription = MissingDescription::Keep;
};
