/*
 * Keeps a row of tabs and restyles all of it when the selection changes. Add only finds widgets
 * and sets captions, so the tabs keep the layout's look until the first Select. StyleTabs holds no
 * state and takes its tabs from the caller, so it also serves rows kept outside a TabBar.
 */
#include "ui/toolkit/TabBar.h"

#include "ui/toolkit/WidgetSetters.h"

namespace {

enum TagOffset { kPlateOffset = 1, kCaptionOffset = 2 };

struct TabLook {
    engine::Color3 color;
    int fontSize;
    float height;
    // The plate's three slices are this frame and the next two.
    int firstFrame;
};

constexpr engine::Color3 kRestingColor{236, 208, 149};
constexpr TabLook kStatusSelected{engine::kWhite, 24, 56, 11};
constexpr TabLook kStatusResting{kRestingColor, 22, 46, 84};
constexpr TabLook kInvenSelected{engine::kWhite, 22, 52, 95};
constexpr TabLook kInvenResting{kRestingColor, 20, 42, 98};

const TabLook& GetLook(eTAB_STYLE style, bool selected) {
    if (style == eTAB_STYLE::Status) return selected ? kStatusSelected : kStatusResting;
    // InvenFixedHeight shares these looks; StyleTabs skips their heights for it.
    return selected ? kInvenSelected : kInvenResting;
}

}  // namespace

void StyleTabs(std::span<const stMenuUi> tabs, int selected, eTAB_STYLE style) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const auto& [button, plate, caption] = tabs[i];
        const TabLook& look = GetLook(style, i == selected);
        if (style != eTAB_STYLE::InvenFixedHeight) {
            SetHeight(caption, look.height);
            SetHeight(plate, look.height);
            SetHeight(button, look.height);
        }
        SetFontSize(caption, look.fontSize);
        SetFontColor(caption, look.color);
        // A selected Status tab gets frames 11, 12 and 13, a resting one 84, 85 and 86.
        SetSlices(plate, {look.firstFrame, look.firstFrame + 1, look.firstFrame + 2});
    }
}

void TabBar::Add(const WidgetScope& scope, int buttonTag, std::optional<int> captionStringId) {
    Add({scope.FindButton(buttonTag), scope.Find<NUiResizePane>(buttonTag + kPlateOffset),
         scope.FindText(buttonTag + kCaptionOffset)});
    if (captionStringId) SetTextTable(m_Tabs.back().m_UiText, *captionStringId);
}

bool TabBar::Select(int index) {
    // After ForgetSelection the stored index is -1, which no valid index equals, so even the tab
    // selected before passes and is styled again.
    if (index == m_nSelected || index < 0 || index >= GetCount()) return false;
    m_nSelected = index;
    StyleTabs(m_Tabs, index, m_eStyle);
    return true;
}

const stMenuUi& TabBar::operator[](int index) const {
    // The result is a reference, so the empty tab must outlive the call.
    static const stMenuUi kNoTab;
    return index >= 0 && index < GetCount() ? m_Tabs[index] : kNoTab;
}
