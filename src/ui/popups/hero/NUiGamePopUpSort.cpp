/*
 * Lays out a drop-down list of sort keys and applies the one tapped. SetOpenType stores the kind,
 * sizes the panel and makes the rows by copying the layout's first key and divider. UpdateInfo
 * places the panel by the button that opened it. SetUiVisible unfolds the panel, and on closing
 * folds it before the popup itself is hidden. OnSortUp chooses what to sort by the stored kind, so
 * SetOpenType has to come before any tap.
 */
#include "ui/popups/hero/NUiGamePopUpSort.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Containers.h"
#include "engine/actions/Actions.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/guild/NUiGameGuildBattle.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Tag { kDoneButton = 1, kPanel = 2, kFrame = 3, kDivider = 4, kKeyButton = 5, kKeyCaption = 6, kKeyMarker = 7 };

// A caption's index is the value that OnSortUp casts to HeroSort; the items' captions and ItemSort
// are tied in the same way. Reordering an array without its enum would make a row sort by another
// key than it names.
constexpr std::array kHeroKeyCaptions{1933, 41, 657, 43, 697};
constexpr std::array kItemKeyCaptions{402, 401, 403, 1162};
constexpr int kMostKeys = static_cast<int>(kHeroKeyCaptions.size());

// Copies are told apart by tag: row 2 has its button at 2005, its caption at 2006 and its marker
// at 2007, while divider 2 is at 204. The steps differ so that keys and dividers do not meet.
constexpr int kKeyTagStep = 1000;
constexpr int kDividerTagStep = 100;
constexpr float kBelowAnchor = 9;

constexpr engine::Color3 kCurrentKeyColor{250, 225, 128};
constexpr engine::Color3 kOtherKeyColor{255, 255, 255};

constexpr float kDropSeconds = 0.25f;
constexpr float kFoldedScale = 0.1f;

}  // namespace

void NUiGamePopUpSort::CustomizeByType() {
    BindTap(kDoneButton, &NUiGamePopUpSort::OnDoneUp);
}

bool NUiGamePopUpSort::IsGuildBattleShown() {
    return screens::IfVisible(screens::Switchboard().getUiGameGuildBattle()) != nullptr;
}

void NUiGamePopUpSort::SetOpenType(Kind kind) {
    m_eKind = kind;
    std::span<const int> captions;
    // No row has the index -1, so a kind without a current order marks none.
    int current = -1;
    switch (kind) {
        case Kind::Heroes:
        case Kind::Preparation:
            captions = kHeroKeyCaptions;
            current = static_cast<int>(IsGuildBattleShown() ? g_pNGuildInfo->m_nMercenarySortType
                                                            : g_pNMyInfo->m_nCharSortType);
            break;
        case Kind::Items:
            captions = kItemKeyCaptions;
            current = static_cast<int>(g_pNMyInfo->m_nItemSortType);
            break;
        case Kind::None: break;
    }
    // Every kind but the items' has five keys, also one that has no captions.
    const int count = kind == Kind::Items ? static_cast<int>(kItemKeyCaptions.size()) : kMostKeys;

    NUiPane* panel = FindIfPresent(kPanel);
    NUiPane* frame = FindIfPresent(kFrame);
    NUiPane* divider = FindIfPresent(kDivider);
    auto* key = FindIfPresent<NUiButton>(kKeyButton);
    if (!panel || !frame || !divider || !key) return;

    const float rowHeight = key->getContentSize().height;
    const float height = static_cast<float>(count) * rowHeight;
    SetHeight(panel, height);
    SetHeight(frame, height);
    // Gives the lower edge of row i, measured up from the bottom of the panel. Four rows of 50
    // make a height of 200: row 0 lies at 150 and row 3 at 0.
    const auto rowTop = [&](int i) { return height - static_cast<float>(i + 1) * rowHeight; };

    // Copies made for an earlier kind are used again, and those that this kind lacks are hidden.
    for (int i = 0; i + 1 < kMostKeys; ++i) {
        // There is one divider fewer than there are keys: the four item keys use three, and a
        // fourth left by another kind is hidden.
        NUiPane* line = i == 0 ? divider : FindIfPresent(kDivider + i * kDividerTagStep);
        if (!line && i + 1 < count) line = AddRow(divider, i, kDividerTagStep).GetRootPane();
        Show(line, i + 1 < count);
        SetPositionY(line, rowTop(i));
    }
    for (int i = 0; i < kMostKeys; ++i) {
        const WidgetScope row = Shifted(i * kKeyTagStep);
        auto* button = i == 0 ? key : FindIfPresent<NUiButton>(kKeyButton + i * kKeyTagStep);
        if (!button && i < count) button = dynamic_cast<NUiButton*>(AddRow(key, i, kKeyTagStep).GetRootPane());
        Show(button, i < count);
        if (!button || i >= count) continue;
        BindTap(button, &NUiGamePopUpSort::OnSortUp, i);
        // A divider goes straight to the row's lower edge, but a button is placed by its anchor.
        // With an anchor of 0.5 and rows of 50, row 0 of four goes to 150 + 25 = 175.
        SetPositionY(button, rowTop(i) + rowHeight * button->getAnchorPoint().y);

        NUiText* caption = row.FindText(kKeyCaption);
        if (i < SizeOf(captions)) {
            SetTextTable(caption, captions[i]);
        } else {
            SetText(caption, "");
        }
        // Colour and marker are set for chosen and other rows alike, since a reused row may still
        // carry the mark of an earlier opening.
        SetFontColor(caption, i == current ? kCurrentKeyColor : kOtherKeyColor);
        Show(row.Find(kKeyMarker), i == current);
    }
}

void NUiGamePopUpSort::UpdateInfo(const NUiPane* anchor) {
    NUiPane* panel = FindIfPresent(kPanel);
    if (!panel || !anchor || !panel->getParent()) return;
    const engine::Rect box = anchor->getWorldBoundingBox();
    engine::Vec2 place = panel->getParent()->convertToNodeSpace({box.maxX(), box.minY() + kBelowAnchor});
    // A button at the right edge would push the list off the screen; it then hangs to the button's left.
    const float room = panel->getParent()->getContentSize().width - panel->getContentSize().width;
    // In a parent 960 wide, a panel of 200 leaves room up to 760, so a place at 800 becomes 760. A
    // panel wider than its parent makes the room negative, and 0 is used.
    if (place.x > room) place.x = std::max(room, 0.0f);
    panel->setPosition(place);
}

void NUiGamePopUpSort::SetUiVisible(bool show, engine::Node* parent) {
    NUiPane* panel = FindIfPresent(kPanel);
    if (!panel) return NUiGamePopUpBase::SetUiVisible(show, parent);
    // Ends a fold that is still running; its final call would otherwise hide a popup that has just
    // been shown again.
    panel->stopAllActions();
    if (show) {
        NUiGamePopUpBase::SetUiVisible(true, parent);
        panel->setScaleXY(1, kFoldedScale);
        panel->runAction(EaseBackOut(ScaleTo(kDropSeconds, 1.0f, 1.0f)));
        return;
    }
    // The list folds up before the popup goes.
    panel->runAction(Sequence(EaseBackIn(ScaleTo(kDropSeconds, 1.0f, 0.0f)),
                              Call([this] { NUiGamePopUpBase::SetUiVisible(false); }, this)));
}

void NUiGamePopUpSort::OnSortUp(int key) {
    switch (m_eKind) {
        case Kind::Heroes: g_pNMyInfo->SortCharInfo(static_cast<HeroSort>(key)); break;
        case Kind::Preparation:
            if (IsGuildBattleShown()) {
                g_pNGuildInfo->SortGuildMercenary(static_cast<HeroSort>(key));
            } else {
                g_pNMyInfo->SortCharInfo(static_cast<HeroSort>(key));
            }
            break;
        case Kind::Items: g_pNMyInfo->SortItem(static_cast<ItemSort>(key)); break;
        case Kind::None: break;
    }
    Close();
}

void NUiGamePopUpSort::OnDoneUp() {
    Close();
}
