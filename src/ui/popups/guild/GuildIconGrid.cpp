/*
 * Copies the layout's one item into a grid and keeps a single item framed, with m_nSelected
 * recording which.
 */
#include "ui/popups/guild/GuildIconGrid.h"

#include "ui/toolkit/WidgetSetters.h"

void GuildIconGrid::BuildItems(const WidgetScope& scope, const stTags& tags) {
    m_Tags = tags;
    m_Items = TemplateRows(scope, tags.pane);
    m_Items.SetCount(kIconCount);
    const engine::Size size = m_Items.GetRowSize();
    m_Items.Arrange({size.width, -size.height}, kColumns);
    for (int icon = 0; icon < m_Items.GetCount(); ++icon) {
        SetFrame(m_Items[icon].Find(tags.icon), icon);
        Show(m_Items[icon].Find(tags.selection), icon == 0);
    }
    m_nSelected = 0;
}

void GuildIconGrid::Select(int icon) {
    // An index outside the grid is ignored, so m_nSelected stays a valid index for the Hide that
    // follows.
    if (icon < 0 || icon >= m_Items.GetCount()) return;
    Hide(m_Items[m_nSelected].Find(m_Tags.selection));
    m_nSelected = icon;
    Show(m_Items[m_nSelected].Find(m_Tags.selection));
}
