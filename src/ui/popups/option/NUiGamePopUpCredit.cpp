/*
 * Fills a scroll view with one tall column: logo, heading, seventeen role-and-name rows split by
 * two separators, and at times a gift panel at the foot. The constructor gathers the strings, so
 * they are ready when CustomizeByType finds the widgets and hands over to InitCredit. That single
 * pass sets the texts, grows the rows whose names need more room, sizes the container from the
 * measured heights and stacks the column from the top down. Tapping the gift sends a web request,
 * and OnRecvGift takes the panel away.
 */
#include "ui/popups/option/NUiGamePopUpCredit.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/BuildSettings.h"
#include "core/NGameConfig.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiPane.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

enum Tag {
    kScroll = 4,
    kItemPane = 5,
    kGiftPanel = 6,
    kGiftButton = 7,
    kGiftCaption = 9,
    kGiftIcon = 10,
    kGiftAmount = 11,
    kLogo = 12,
    kHeading = 13,
    kFirstSeparator = 14,
    kSecondSeparator = 15,
    kEntry = 16,
    kEntryRole = 17,
    kEntryNames = 18,
    kCloseButton = 19,
};
enum Text { kClaim = 341 };

constexpr const char* kRoles[NUiGamePopUpCredit::kCreditCount] = {"Producer & CEO",
                                                                  "Executive Advisor",
                                                                  "CTO",
                                                                  "Lead Programmer",
                                                                  "Programmer",
                                                                  "Art Director",
                                                                  "Graphic Designer",
                                                                  "Game Design Support",
                                                                  "CEO",
                                                                  "Head of Business div",
                                                                  "Project Manager",
                                                                  "PR Manager",
                                                                  "QA/OP",
                                                                  "Technical Director",
                                                                  "Service Design",
                                                                  "Special Thanks",
                                                                  "Big Thanks"};

constexpr int kEntryTagStep = 1000;
constexpr int kKoreanLogo = 39;
constexpr int kOtherLogo = 53;
constexpr float kGap = 15;
constexpr float kWideGap = 30;
constexpr float kRoleGap = 5;
// Credits 0 to 7 stand above the first separator, 8 to 15 between the two, and 16 alone below the
// second.
constexpr int kEntriesBeforeSeparator = 8;
constexpr int kLastEntry = NUiGamePopUpCredit::kCreditCount - 1;

float HeightOf(const engine::Node* node) {
    return GetSize(node).height;
}

}  // namespace

NUiGamePopUpCredit::NUiGamePopUpCredit() {
    const auto& names = GetBuildSettings().creditNames;
    for (int i = 0; i < kCreditCount; ++i) {
        m_strClass[i] = kRoles[i];
        // A shorter list in the build settings leaves the remaining names empty; surplus names are
        // ignored.
        if (i < static_cast<int>(names.size())) m_strName[i] = names[i];
    }
    // The last thanks go to the reader.
    m_strName[kLastEntry] = g_pNMyInfo->m_strNickName;
}

void NUiGamePopUpCredit::CustomizeByType() {
    m_UiScroll = Find<NUiScrollView>(kScroll);
    m_UiPaneItem = Find(kItemPane);
    BindTap(kCloseButton, &NUiGamePopUpCredit::OnCloseBtn);
    SetFrame(Find(kLogo), g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Korean ? kKoreanLogo : kOtherLogo);
    InitCredit();
}

// Keeps the pane and the two texts of each added row, looked up by the template's own tags within
// that row's scope. Without a template the entries stay null.
void NUiGamePopUpCredit::AddCredit() {
    NUiPane* first = Find(kEntry);
    if (!first) return;
    for (int i = 0; i < kCreditCount; ++i) {
        const WidgetScope entry = AddRow(first, i, kEntryTagStep);
        m_UiCredit[i].m_UiPane = entry.GetRootPane();
        m_UiCredit[i].m_UiTextClass = entry.FindText(kEntryRole);
        m_UiCredit[i].m_UiTextName = entry.FindText(kEntryNames);
    }
}

void NUiGamePopUpCredit::InitCredit() {
    AddCredit();
    float height = 0;
    for (int i = 0; i < kCreditCount; ++i) {
        const stUiCredit& entry = m_UiCredit[i];
        SetText(entry.m_UiTextClass, m_strClass[i]);
        SetText(entry.m_UiTextName, m_strName[i]);
        // A block of names taller than its text grows the entry, and both texts keep to its top.
        const float drawn = GetTextSize(entry.m_UiTextName).height;
        const float shown = HeightOf(entry.m_UiTextName);
        // Example with shown 20, drawn 60, a pane of 50 and a role of 20: the pane grows by 40 to
        // 90, and the dividing line lies at 90 - 25 = 65. With centred anchors the role goes to
        // 75, spanning 65 to 85, and the names to 35, spanning 5 to 65.
        if (entry.m_UiPane && drawn > shown) {
            SetHeight(entry.m_UiTextName, drawn);
            SetHeight(entry.m_UiPane, HeightOf(entry.m_UiPane) + drawn - shown);
            // The role stands on that line and the names hang from it, whatever the anchors of the two texts.
            const float line = HeightOf(entry.m_UiPane) - (HeightOf(entry.m_UiTextClass) + kRoleGap);
            if (entry.m_UiTextClass) {
                SetPositionY(entry.m_UiTextClass,
                             line + HeightOf(entry.m_UiTextClass) * entry.m_UiTextClass->getAnchorPoint().y);
            }
            SetPositionY(entry.m_UiTextName, line - drawn * (1 - entry.m_UiTextName->getAnchorPoint().y));
        }
        // Read after the growth above, or the container would be too short for long blocks of
        // names.
        height += HeightOf(entry.m_UiPane) + kGap;
    }

    NUiPane* gift = Find(kGiftPanel);
    NUiPane* logo = Find(kLogo);
    NUiPane* heading = Find(kHeading);
    NUiPane* firstSeparator = Find(kFirstSeparator);
    NUiPane* secondSeparator = Find(kSecondSeparator);
    // The texts are already set here; a missing widget gives up only the container size and the
    // stacking. The gift panel is required even when no gift is due.
    if (!m_UiScroll || !m_UiPaneItem || !gift || !logo || !heading || !firstSeparator || !secondSeparator) return;
    // The gaps counted here add up to 345 and those used in the stacking below to 330, so the last
    // row ends 15 above the space kept at the bottom.
    const float total = height + (HeightOf(logo) + kWideGap) + (HeightOf(heading) + kGap) +
                        (HeightOf(firstSeparator) + kWideGap) + (HeightOf(secondSeparator) + kGap);

    const bool withGift = g_pNMyInfo->m_bCreditReward && !GetIsIOSReviewServer();
    Show(gift, withGift);
    float bottom = kWideGap;
    if (withGift) {
        // Its top edge stands the panel's height and a gap above the bottom of the roll.
        SetPositionY(gift, HeightOf(gift) + kGap - HeightOf(gift) * (1 - gift->getAnchorPoint().y));
        BindTap(kGiftButton, &NUiGamePopUpCredit::OnGiftBtn);
        NUiText* caption = FindText(kGiftCaption);
        NUiPane* icon = Find(kGiftIcon);
        SetTextTable(caption, kClaim);
        SetText(FindText(kGiftAmount), "30");
        const float button = GetSize(Find(kGiftButton)).width;
        const float iconWidth = GetSize(icon).width;
        const float textWidth = GetTextSize(caption).width;
        // Icon and caption sit side by side with 2 between them. For a button of 200, an icon of
        // 40 and a caption of 80, the caption goes to 122 and the icon to 60; with centred anchors
        // they span 82 to 162 and 40 to 80.
        const float textX = button / 2 + iconWidth / 2 + 2;
        SetPositionX(caption, textX);
        SetPositionX(icon, textX - textWidth / 2 - iconWidth / 2 - 2);
        bottom = HeightOf(gift) + kGap;
    }

    engine::Size container = m_UiScroll->getContainerSize();
    container.height = total + bottom;
    m_UiScroll->setContainerSize(container, false);
    // Lines up the top of the container with the top of the view, so the roll starts at the logo:
    // a view of 400 over a container of 1000 gives -600.
    m_UiScroll->setLocateContainer({0, m_UiScroll->getContentSize().height - container.height});

    // From the top down, so that the gift at the bottom stays clear of the roll.
    float y = container.height - kGap;
    // Moves the running top edge y down past the gap and the pane, whatever the pane's anchor.
    // From y = 500 with no gap, a pane of 40 anchored at its middle goes to 480 and leaves y at
    // 460. A null pane uses up no space.
    const auto place = [&](NUiPane* pane, float gapAbove) {
        if (!pane) return;
        y -= gapAbove;
        const float height = HeightOf(pane);
        SetPositionY(pane, y - height * (1 - pane->getAnchorPoint().y));
        y -= height;
    };
    place(logo, 0);
    place(heading, kGap);
    for (int i = 0; i < kEntriesBeforeSeparator; ++i) place(m_UiCredit[i].m_UiPane, kGap);
    place(firstSeparator, kWideGap);
    for (int i = kEntriesBeforeSeparator; i < kLastEntry; ++i) place(m_UiCredit[i].m_UiPane, kGap);
    place(secondSeparator, kGap);
    place(m_UiCredit[kLastEntry].m_UiPane, kGap);
}

void NUiGamePopUpCredit::SetUiVisible(bool show, engine::Node* parent) {
    g_pNStage->PlayBackGroundMusic(show ? "Credit_BGM.mp3" : "Lobby_BGM.mp3", true);
    NUiGamePopUpBase::SetUiVisible(show, parent);
}

void NUiGamePopUpCredit::OnGiftBtn() {
    g_Http->SendCreditRewardReq();
}

// Only hides the panel; the container keeps its height, so the rows above don't jump.
void NUiGamePopUpCredit::OnRecvGift() {
    Hide(Find(kGiftPanel));
}

void NUiGamePopUpCredit::OnCloseBtn() {
    Close();
}
