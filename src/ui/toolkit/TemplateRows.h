// A short list without recycling: one row of the layout and as many copies of it as are needed.
//
//     m_Rewards = TemplateRows(*this, kRewardRow);
//     m_Rewards.SetCount(rewards.size());
//     m_Rewards.Arrange({0, -kRowHeight});
//     SetText(m_Rewards[i].FindText(kRewardName), name);
#pragma once

#include <vector>

#include "ui/toolkit/WidgetScope.h"

class TemplateRows {
public:
    TemplateRows() = default;
    // The tags of row n are those of the template plus n x `tagStep`.
    TemplateRows(const WidgetScope& scope, int templateTag, int tagStep = WidgetScope::kRowTagStep);

    // Shows that many rows, copying the template for those not built yet, and hides the rest. A new row is a copy of
    // row 0 as it is then, without its handlers.
    void SetCount(std::size_t count);
    int GetCount() const { return m_nCount; }
    // Puts row n at the template's place in the layout plus n x `step`.
    void Arrange(engine::Vec2 step);
    // The same in a grid that is filled row by row; `step` is the distance across and the distance between rows.
    void Arrange(engine::Vec2 step, int columns);

    // Nothing is found in a row that is not shown.
    WidgetScope operator[](int index) const;
    // The template's size.
    engine::Size GetRowSize() const;

private:
    WidgetScope m_Scope;
    engine::Retained<NUiPane> m_Template;
    engine::Vec2 m_Origin;
    int m_nTagStep = 0;
    std::vector<WidgetScope> m_Rows;
    int m_nCount = 0;
};
