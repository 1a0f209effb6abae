/*
 * Shows the settings and applies each change to NGameConfig as it is made; the file is written
 * when the popup is hidden. CustomizeByType finds the widgets of every row and bar by tag
 * arithmetic, then pushes the stored values through the same setters that taps use. Options are
 * plain switches, whereas the auto-potion bars have two setters: the one taking a percentage only
 * shows it, and the one taking a touch position also stores it. The information and other pages
 * are set up by separate methods of the class.
 */
#include "ui/popups/option/NUiGamePopUpOption.h"

#include <algorithm>

#include "core/BuildFlavour.h"
#include "core/Format.h"
#include "core/NGameConfig.h"
#include "data/GameText.h"
#include "net/web/NHttpConnector.h"
#include "platform/NIgaWorks.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"

namespace {

enum Tag {
    kFirstTab = 3,
    kCloseCaption = 20,
    kTitle = 21,
    kCloseButton = 18,
    kOptionsPage = 22,
    kInfoPage = 119,
    kOtherPage = 222,
    kNotice = 169,
    kVersion = 170,
    kJapaneseNotice = 196,
    kJapaneseVersion = 197,
};

enum Text {
    kClose = 13,
    kOptionsTab = 390,
    kInfoTab = 391,
    kSettings = 392,
    kOn = 397,
    kOff = 398,
    kNoticeText = 399,
    kOtherTab = 1156,
    kPotionTitle = 1816,
    kNotUse = 1821,
};

// The pages in the order of their tabs.
enum Page { kOptions, kInfo, kOther, kPageCount };
enum PotionBar { kHpBar, kSpBar };
constexpr int kTabStride = 3;
constexpr int kTabCaptions[kPageCount] = {kOptionsTab, kInfoTab, kOtherTab};

// Option row i has its widgets from 26 + 17i on; its label is the tag before.
constexpr int kFirstOptionTag = 26;
// Row 3, push, has its on button at 26 + 17 * 3 = 77, its label at 76 and its off button at 84.
constexpr int kOptionTagStride = 17;
// From a row's on button. Each button has a lit and a dimmed plate, and each plate its caption.
enum OptionTag {
    kOptionLabel = -1,
    kOnButton = 0,
    kOnLit = 1,
    kOnLitCaption = 3,
    kOnDimmed = 4,
    kOnDimmedCaption = 6,
    kOffButton = 7,
    kOffLit = 8,
    kOffLitCaption = 10,
    kOffDimmed = 11,
    kOffDimmedCaption = 13,
};
enum OptionRow { kMusic = 0, kEffects = 1, kVibration = 2, kPush = 3 };
// Indexed by OptionRow, so the order has to follow that enum and not the text numbers.
constexpr int kOptionLabels[NUiGamePopUpOption::kOptionCount] = {394, 395, 396, 393};

// Auto-potion bar k has its widgets from 93 + 14k on.
constexpr int kFirstPotionTag = 93;
// The second bar starts at 107, so its button is 108 and its rate text 114.
constexpr int kPotionTagStride = 14;
// From a bar's title.
enum PotionTag {
    kPotionTitleText = 0,
    kBarButton = 1,
    kBar = 2,
    kRatePane = 6,
    kRateText = 7,
    kNotUseButton = 8,
    kNotUseCheck = 10,
    kNotUseCaption = 11,
};

constexpr engine::Color3 kTestServerColor{255, 0, 0};

void StoreAutoPotionRate(int bar, int percent) {
    if (bar == kHpBar) {
        g_pNGameConfig->SetAutoPotionHp(percent);
    } else {
        g_pNGameConfig->SetAutoPotionSp(percent);
    }
}

}  // namespace

void NUiGamePopUpOption::CustomizeByType() {
    const bool japanese = g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Japanese;
    SetCaptions({{kTitle, kSettings}, {kCloseCaption, kClose}});
    BindTap(kCloseButton, &NUiGamePopUpOption::OnDoneUp);

    NUiText* notice = FindText(japanese ? kJapaneseNotice : kNotice);
    SetTextTable(notice, kNoticeText);
    if (g_Http->IsOnTestServer()) SetFontColor(notice, kTestServerColor);
    SetText(FindText(japanese ? kJapaneseVersion : kVersion),
            FormatText(GetIsTestServer() ? "T_%0.3f" : "%0.3f", GetGameVer()));

    // Tabs are added in Page order, because the index a tab reports is used as the page number.
    for (int page = 0; page < kPageCount; ++page) m_Tabs.Add(*this, kFirstTab + kTabStride * page, kTabCaptions[page]);
    m_Tabs.BindTaps(*this, &NUiGamePopUpOption::OnMenuUp);
    m_UiPaneOption = Find(kOptionsPage);
    m_UiPaneInfo = Find(kInfoPage);
    m_UiPaneEct = Find(kOtherPage);

    for (int row = 0; row < kOptionCount; ++row) {
        const int base = kFirstOptionTag + kOptionTagStride * row;
        stUiOption& option = m_UiOption[row];
        // The row travels with the binding, so one pair of handlers serves all four options.
        option.m_UiBtnOn = BindTap(base + kOnButton, &NUiGamePopUpOption::OnOptionOnUp, row);
        option.m_UiBtnOff = BindTap(base + kOffButton, &NUiGamePopUpOption::OnOptionOffUp, row);
        option.m_UiPaneOnEnable = Find(base + kOnLit);
        option.m_UiPaneOnDisable = Find(base + kOnDimmed);
        option.m_UiPaneOffEnable = Find(base + kOffLit);
        option.m_UiPaneOffDisable = Find(base + kOffDimmed);
        SetCaptions({{base + kOnLitCaption, kOn},
                     {base + kOnDimmedCaption, kOn},
                     {base + kOffLitCaption, kOff},
                     {base + kOffDimmedCaption, kOff},
                     {base + kOptionLabel, kOptionLabels[row]}});
    }

    for (int bar = 0; bar < kPotionBarCount; ++bar) {
        const int base = kFirstPotionTag + kPotionTagStride * bar;
        stUiAutoPotion& potion = m_UiAutoPotion[bar];
        potion.m_UiTextTitle = FindText(base + kPotionTitleText);
        potion.m_UiBarImg = Find<NUiProgressBar>(base + kBar);
        potion.m_UiPaneRate = Find(base + kRatePane);
        potion.m_UiTextRate = FindText(base + kRateText);
        potion.m_UiBtnNotUse = BindTap(base + kNotUseButton, &NUiGamePopUpOption::OnAutoPotionNotUseBtnUp, bar);
        potion.m_UiPaneNotUseCheck = Find(base + kNotUseCheck);
        SetTextTable(FindText(base + kNotUseCaption), kNotUse);
        potion.m_UiBtnBar = FindButton(base + kBarButton);
        // Press, re-entry and drag go to handlers that receive the sender and the touch position,
        // since the bar needs to know where the finger is and not just that it was tapped.
        Bind(potion.m_UiBtnBar, eCONTROL_EVENT::Down | eCONTROL_EVENT::DragEnter,
             &NUiGamePopUpOption::OnAutoPotionBtnDown);
        Bind(potion.m_UiBtnBar, eCONTROL_EVENT::DragInside, &NUiGamePopUpOption::OnAutoPotionBtnMove);
        if (potion.m_UiBtnBar) potion.m_UiBtnBar->m_bPressLook = false;
    }

    const NGameConfig& config = *g_pNGameConfig;
    // SetOption also writes the value back to the config and, for push, passes it on to NIgaWorks,
    // so opening the popup applies the stored push setting again.
    SetOption(kPush, config.GetPushOnOff());
    SetOption(kMusic, config.GetBGMOnOff());
    SetOption(kEffects, config.GetFXOnOff());
    SetOption(kVibration, config.GetVibrate());
    // This overload only shows the threshold; a number outside 0 to 99 is clamped on the bar but
    // stays as it is in the config.
    SetAutoPotionRate(kHpBar, config.GetAutoPotionHp());
    SetAutoPotionRate(kSpBar, config.GetAutoPotionSp());

    CustomizeInfoPage();
    CustomizeOtherPage(japanese);
    InitItemLang();
    SetFaceBook();
}

void NUiGamePopUpOption::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    if (show) {
        SetSelectMenu(kOptions);
    } else {
        // Switches and drags change only the config object, so this is where they reach the file
        // in one write.
        g_pNGameConfig->SaveConfig();
    }
}

// ---- Pages ----

void NUiGamePopUpOption::OnMenuUp(int page) {
    SetSelectMenu(page);
}

void NUiGamePopUpOption::SetSelectMenu(int page) {
    // The range test comes before Select, so an unknown page changes neither the tab nor the
    // panes. When Select returns false the panes also stay as they are.
    if (page < 0 || page >= kPageCount || !m_Tabs.Select(page)) return;
    Show(m_UiPaneOption, page == kOptions);
    Show(m_UiPaneInfo, page == kInfo);
    Show(m_UiPaneEct, page == kOther);
}

// ---- Options ----

void NUiGamePopUpOption::SetOption(int row, bool on) {
    if (row < 0 || row >= kOptionCount) return;
    const stUiOption& option = m_UiOption[row];
    // One button is lit and the other dimmed at any time: on shows the lit plate of "on" and the
    // dimmed plate of "off", and off shows the opposite pair.
    Show({option.m_UiPaneOnEnable.get(), option.m_UiPaneOffDisable.get()}, on);
    Show({option.m_UiPaneOnDisable.get(), option.m_UiPaneOffEnable.get()}, !on);
    switch (row) {
        case kMusic: g_pNGameConfig->SetBGMOnOff(on); break;
        case kEffects: g_pNGameConfig->SetFXOnOff(on); break;
        case kVibration: g_pNGameConfig->SetVibrate(on); break;
        case kPush:
            g_pNGameConfig->SetPushOnOff(on);
            g_pNIgaWorks->SetIgaPush(on);
            break;
    }
}

void NUiGamePopUpOption::OnOptionOnUp(int row) {
    SetOption(row, true);
}

void NUiGamePopUpOption::OnOptionOffUp(int row) {
    SetOption(row, false);
}

// ---- Auto-potion thresholds ----

void NUiGamePopUpOption::ShowPotionTexts(int bar, int percent) {
    const stUiAutoPotion& potion = m_UiAutoPotion[bar];
    SetText(potion.m_UiTextRate, FormatText("%d%%", percent));
    SetTextTable(potion.m_UiTextTitle, kPotionTitle + bar, percent);
    // Zero means that the potion is not used, so the check mark follows the percentage and needs
    // no flag of its own.
    Show(potion.m_UiPaneNotUseCheck, percent < 1);
}

void NUiGamePopUpOption::SetAutoPotionRate(int bar, int percent) {
    if (bar < 0 || bar >= kPotionBarCount) return;
    const stUiAutoPotion& potion = m_UiAutoPotion[bar];
    // The settings file may hold any number; the bar shows what it can.
    percent = std::clamp(percent, 0, kFullPotionRate);
    // Whole hundredths of the bar: 50 gives 5000 / 99 = 50, so 0.50, and 99 gives exactly 1. The
    // division is on integers and drops the remainder.
    const float rate = static_cast<float>(percent * 100 / kFullPotionRate) / 100.0f;
    SetRate(potion.m_UiBarImg, rate);
    if (potion.m_UiBarImg) {
        const engine::Rect box = potion.m_UiBarImg->getBoundingBox();
        // The knob is placed in the coordinates of the bar's parent, which is why the box's left
        // edge is added.
        SetPositionX(potion.m_UiPaneRate, box.minX() + rate * box.size.width);
    }
    ShowPotionTexts(bar, percent);
}

void NUiGamePopUpOption::SetAutoPotionRate(int bar, engine::Vec2 worldPosition) {
    if (bar < 0 || bar >= kPotionBarCount) return;
    const stUiAutoPotion& potion = m_UiAutoPotion[bar];
    NUiProgressBar* image = potion.m_UiBarImg;
    if (!image || !image->getParent()) return;
    // The bounding box is in the parent's space, so the touch has to be brought there before the
    // two are compared.
    const engine::Vec2 local = image->getParent()->convertToNodeSpace(worldPosition);
    const engine::Rect box = image->getBoundingBox();
    const float left = box.minX();
    const float width = box.size.width;
    // std::clamp needs its upper bound to be no less than the lower one; the max keeps that true
    // for a box of negative width.
    const float x = std::clamp(local.x, left, std::max(left, box.maxX()));
    SetPositionX(potion.m_UiPaneRate, x);
    // At the right end the rate is exactly 1, whatever the rounding of the box.
    const float rate = x >= box.maxX() ? 1.0f : width > 0 ? std::clamp((x - left) / width, 0.0f, 1.0f) : 0.0f;
    SetRate(image, rate);
    // The full bar is 99, not 100.
    const int percent = static_cast<int>(rate * kFullPotionRate);
    // A box from 100 to 300 touched at 150 gives a rate of 0.25, and 0.25 * 99 = 24.75 is cut to
    // 24. The knob stays under the finger while the text and the stored value use the whole
    // number.
    ShowPotionTexts(bar, percent);
    StoreAutoPotionRate(bar, percent);
}

// A press, or a finger that comes back onto the bar, takes the knob where it is.
void NUiGamePopUpOption::OnAutoPotionBtnDown(NUiPane* sender, eCONTROL_EVENT event, engine::Vec2 worldPosition) {
    OnAutoPotionBtnMove(sender, event, worldPosition);
}

void NUiGamePopUpOption::OnAutoPotionBtnMove(NUiPane* sender, eCONTROL_EVENT, engine::Vec2 worldPosition) {
    for (int bar = 0; bar < kPotionBarCount; ++bar) {
        // Finds the bar by comparing its button with the sender; the null test keeps a missing
        // sender from matching a missing button.
        if (sender && sender == m_UiAutoPotion[bar].m_UiBtnBar.get()) return SetAutoPotionRate(bar, worldPosition);
    }
}

void NUiGamePopUpOption::OnAutoPotionNotUseBtnUp(int bar) {
    // The percentage overload doesn't store anything, so the zero is stored separately.
    SetAutoPotionRate(bar, 0);
    StoreAutoPotionRate(bar, 0);
}
