// A hero's three skills and their three attributes, each a row with its level, icon, effect texts and the price of the
// next level. The inventory lets the player raise them; the codex only shows them.
#pragma once

#include <array>

#include "state/records/HeroRecords.h"
#include "ui/toolkit/WidgetScope.h"
#include "ui/toolkit/animation/UiAnimation.h"

struct stUiSkillInfo {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiPane> m_UiPaneIcon;
    engine::Retained<NUiText> m_UiTextInfo;
    engine::Retained<NUiText> m_UiTextValue;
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
    static constexpr int kRowCount = kHeroSkillCount;

    struct Layout {
        // Of the first rows; the others follow 22 tags apart.
        int firstSkill;
        int firstAttribute;
        // The fixed captions beside the prices.
        int skillCaption;
        int attributeCaption;
    };

    void Bind(const WidgetScope& scope, const Layout& layout);
    template <class Handler>
    void BindLevelUps(const WidgetScope& scope, const Handler& onSkill, const Handler& onAttribute) const {
        for (int row = 0; row < kRowCount; ++row) {
            scope.BindTap(m_Skills[row].m_UiBtnEnhance, onSkill, row);
            scope.BindTap(m_Attributes[row].m_Info.m_UiBtnEnhance, onAttribute, row);
        }
    }

    // A slot whose skill the chart lacks is left as it was, and so is an attribute.
    void ShowHero(const stCharInfo& hero);

    const stUiSkillInfo* GetSkill(int row) const;
    const stUiSkillInfo* GetAttribute(int row) const;

private:
    std::array<stUiSkillInfo, kRowCount> m_Skills;
    std::array<stSkillAttrInfo, kRowCount> m_Attributes;
};
