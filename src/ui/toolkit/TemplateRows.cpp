/*
 * Grows a list out of one layout row and places the rows in use. Built rows are kept: a smaller
 * count hides the surplus and a larger one shows it again. Arrange and the index operator cover
 * only the current count, so SetCount comes first.
 */
#include "ui/toolkit/TemplateRows.h"

#include <algorithm>

#include "ui/toolkit/WidgetSetters.h"

// The origin is stored now because the template serves as row 0 and may be moved later.
TemplateRows::TemplateRows(const WidgetScope& scope, int templateTag, int tagStep)
    : m_Scope(scope), m_Template(scope.Find(templateTag)), m_Origin(GetPosition(m_Template)), m_nTagStep(tagStep) {}

void TemplateRows::SetCount(std::size_t count) {
    m_nCount = static_cast<int>(std::min(count, std::size_t{WidgetScope::kMaxRows}));
    // One row is built even for a count of zero, since row 0 is the template itself and would
    // otherwise stay visible.
    while (std::ssize(m_Rows) < std::max(m_nCount, 1)) {
        m_Rows.push_back(m_Scope.AddRow(m_Template, static_cast<int>(m_Rows.size()), m_nTagStep));
    }
    for (int i = 0; i < std::ssize(m_Rows); ++i) Show(m_Rows[i].GetRootPane(), i < m_nCount);
}

void TemplateRows::Arrange(engine::Vec2 step) {
    for (int i = 0; i < m_nCount; ++i) SetPosition(m_Rows[i].GetRootPane(), m_Origin + step * static_cast<float>(i));
}

void TemplateRows::Arrange(engine::Vec2 step, int columns) {
    columns = std::max(columns, 1);
    for (int i = 0; i < m_nCount; ++i) {
        const engine::Vec2 cell{i % columns, i / columns};
        SetPosition(m_Rows[i].GetRootPane(), m_Origin + engine::Vec2(cell.x * step.x, cell.y * step.y));
    }
}

WidgetScope TemplateRows::operator[](int index) const {
    return index >= 0 && index < m_nCount ? m_Rows[index] : m_Scope.Within(nullptr);
}

engine::Size TemplateRows::GetRowSize() const {
    return GetSize(m_Template);
}
