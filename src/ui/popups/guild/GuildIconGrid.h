// The twelve guild emblems to choose from, four to a row, one of them framed as chosen. The creation and the emblem
// popups each lay it out on their own tags.
#pragma once

#include "ui/toolkit/TemplateRows.h"

class GuildIconGrid {
public:
    static constexpr int kIconCount = 12;
    static constexpr int kColumns = 4;

    // Of the first item; item i has them i x 1000 higher.
    struct stTags {
        int pane;
        int button;
        int icon;
        int selection;
    };

    // Builds the items from the first, which the layout has. The handler gets the emblem of the item pressed.
    template <class Handler>
    void Build(const WidgetScope& scope, const stTags& tags, const Handler& onSelect) {
        BuildItems(scope, tags);
        for (int icon = 0; icon < m_Items.GetCount(); ++icon) m_Items[icon].BindTap(tags.button, onSelect, icon);
    }
    // Moves the frame to that emblem.
    void Select(int icon);
    int GetSelected() const { return m_nSelected; }

private:
    void BuildItems(const WidgetScope& scope, const stTags& tags);

    TemplateRows m_Items;
    stTags m_Tags{};
    // Every opening starts at the first emblem, whatever the guild has.
    int m_nSelected = 0;
};
