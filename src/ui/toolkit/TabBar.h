// A row of tabs, of which one looks selected. What a tap means is up to the screen:
//
//     m_Tabs.Add(*this, kPresentsTab, kPresents);
//     m_Tabs.Add(*this, kStaminaTab, kStaminaGifts);
//     m_Tabs.BindTaps(*this, &NUiGameMail::SetSelectMenu);
//     ...
//     void NUiGameMail::SetSelectMenu(int tab) {
//         if (!m_Tabs.Select(tab)) return;
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ui/toolkit/WidgetScope.h"
#include "ui/toolkit/stMenuUi.h"

enum class eTAB_STYLE {
    Status,
    Inven,
    // The inventory's look, with the heights left as the layout has them.
    InvenFixedHeight,
};

void StyleTabs(std::span<const stMenuUi> tabs, int selected, eTAB_STYLE style);

class TabBar {
public:
    static constexpr int kNone = -1;

    explicit TabBar(eTAB_STYLE style = eTAB_STYLE::Status) : m_eStyle(style) {}

    // A tab whose button, plate and caption have three tags in a row.
    void Add(const WidgetScope& scope, int buttonTag, std::optional<int> captionStringId = std::nullopt);
    void Add(stMenuUi tab) { m_Tabs.push_back(std::move(tab)); }
    // The handler gets the index of the tab, also when it is the selected one.
    template <class Handler>
    void BindTaps(const WidgetScope& scope, const Handler& handler) const {
        for (int index = 0; index < GetCount(); ++index) scope.BindTap(m_Tabs[index].m_UiBtn, handler, index);
    }

    // Restyles the row. False, and nothing changes, when the tab is selected already or is none.
    bool Select(int index);
    // Makes the next `Select` count as a change, whichever tab it names.
    void ForgetSelection() { m_nSelected = kNone; }
    int GetSelected() const { return m_nSelected; }

    int GetCount() const { return static_cast<int>(m_Tabs.size()); }
    // A tab without widgets for an index that is none.
    const stMenuUi& operator[](int index) const;

private:
    eTAB_STYLE m_eStyle;
    std::vector<stMenuUi> m_Tabs;
    int m_nSelected = kNone;
};
