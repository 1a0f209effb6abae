// The information and other pages of the settings: the account and its Facebook link, the language and the server,
// and the outside pages.
#include "core/BuildFlavour.h"
#include "core/BuildSettings.h"
#include "core/Containers.h"
#include "core/Format.h"
#include "core/NGameConfig.h"
#include "net/web/NHttpConnector.h"
#include "platform/NWebView.h"
#include "platform/social/NFacebook.h"
#include "state/NMyInfo.h"
#include "ui/popups/option/NUiGamePopUpOption.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiResizePane.h"

namespace {

// The account pane has a second layout, for a platform that links another account; it stays hidden.
enum Tag {
    kAccountTitle = 124,
    kOtherAccountPane = 125,
    kNickNameCaption = 127,
    kNickName = 128,
    kNickNameCopyButton = 129,
    kFacebookCaption = 131,
    kFacebookLinkedMark = 132,
    kSaveButton = 133,
    kLinkCaption = 136,
    kLoadButton = 137,
    kLoadCaption = 140,
    kOtherLinkedMark = 141,
    kOtherSaveButton = 142,
    kOtherLoadButton = 146,
    kOtherLoadCaption = 149,
    kGameCenterButton = 150,
    kGameCenterCaption = 151,
    kFacebookPane = 152,
    kOtherNickNameCaption = 154,
    kOtherNickName = 155,
    kOtherNickNameCopyButton = 156,
    kOtherAccountCaption = 158,
    kLogOutButton = 159,
    kLogOutCaption = 161,
    kOtherMark = 162,
    kAccountHeading = 166,
    kServerHeading = 227,
    kServerNote = 228,
    kFirstServerButton = 229,
    kAsiaCaption = 232,
    kAmericaCaption = 236,
    kJapanCaption = 240,
    kAsiaRemark = 241,
    kAmericaRemark = 242,
    kJapanRemark = 243,
    kLanguageHeading = 249,
    kLanguageButton = 250,
    kLanguageOn = 251,
    kLanguageOff = 252,
    kLanguagePicture = 253,
    kLanguageNote = 254,
    kServerPane = 189,
    kHiddenHeading = 193,
};

enum Text {
    kInformation = 391,
    kFacebookAccount = 603,
    kGameCenter = 610,
    kLinkFacebook = 676,
    kLoadAccount = 677,
    kNoFacebook = 1120,
    kAsia = 1133,
    kAmerica = 1134,
    kServer = 1145,
    kAmericaServes = 1146,
    kAsiaServes = 1147,
    kServerRestarts = 1148,
    kLanguageRestarts = 1149,
    kLanguage = 1150,
    kYourAccount = 1151,
    kNickNameText = 1152,
    kAskServer = 1158,
    kAskLanguage = 1159,
    kLogOut = 1173,
    kAskLogOut = 1174,
    kUnlinkFacebook = 1175,
    kJapan = 1997,
    kJapanServes = 1998,
};

constexpr int kServerCount = 3;
// Server 1 has its button at 229 + 4 = 233, its lit plate at 234 and its plain one at 235.
constexpr int kServerTagStride = 4;
// After a server's button: its lit and its plain plate.
enum ServerTag { kServerOn = 1, kServerOff = 2 };
constexpr int kLanguageTagStep = 1000;
// Languages fill rows of three from the top left; InitItemLang then moves the last one out of the
// grid.
constexpr int kLanguageColumns = 3;
constexpr engine::Size kLanguageGap{15, 10};
// The dimmed pictures follow the bright ones.
constexpr int kDimmedLanguageFrame = kLanguageCount;

// One line of a page table: the button's tag, the method its tap calls, then the tag and the text
// number of its caption.
struct stPageButton {
    int button;
    void (NUiGamePopUpOption::*handler)();
    int caption;
    int text;
};

bool IsKorean() {
    return g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Korean;
}

// The English terms page tells where questions go, and that it is opened from outside the game.
std::string TermsPage(const stLocalisedSetting& page) {
    // The Korean page is opened as it stands. Every other language, Japanese included, gets the
    // other page with the support mailbox in its query.
    if (IsKorean()) return page.korean;
    return FormatText("%s?suppEmail=%s&viewType=OUT&claimFlag=N", page.other, GetBuildSettings().supportMailbox.other);
}

}  // namespace

// Fills both account layouts with the same captions, name and handlers, and only then hides the
// second one, so either would work if shown. The link caption and the load button's visibility are
// left to SetFaceBook.
void NUiGamePopUpOption::CustomizeInfoPage() {
    const std::string& nickName = g_pNMyInfo->m_strNickName;
    SetCaptions({{kNickNameCaption, kNickNameText},
                 {kOtherNickNameCaption, kNickNameText},
                 {kFacebookCaption, kFacebookAccount},
                 {kOtherAccountCaption, kFacebookAccount},
                 {kLogOutCaption, kLogOut},
                 {kGameCenterCaption, kGameCenter},
                 {kAccountTitle, kYourAccount},
                 {kAccountHeading, kInformation},
                 {kHiddenHeading, kInformation},
                 {kServerHeading, kServer},
                 {kLanguageHeading, kLanguage},
                 {kServerNote, kServerRestarts},
                 {kLanguageNote, kLanguageRestarts},
                 {kAsiaCaption, kAsia},
                 {kAmericaCaption, kAmerica},
                 {kJapanCaption, kJapan},
                 {kAsiaRemark, kAsiaServes},
                 {kAmericaRemark, kAmericaServes},
                 {kJapanRemark, kJapanServes},
                 {kOtherLoadCaption, kLoadAccount},
                 {kLoadCaption, kLoadAccount}});
    SetText(FindText(kNickName), nickName);
    SetText(FindText(kOtherNickName), nickName);
    Hide(Find(kGameCenterCaption));
    BindTap(kSaveButton, &NUiGamePopUpOption::OnFBSaveAccountUp);
    BindTap(kOtherSaveButton, &NUiGamePopUpOption::OnFBSaveAccountUp);
    BindTap(kLoadButton, &NUiGamePopUpOption::OnFBLoadAccountUp);
    BindTap(kOtherLoadButton, &NUiGamePopUpOption::OnFBLoadAccountUp);
    // BindTap hands back the button, so binding and hiding go in one step. The Game Center and
    // copy handlers are empty, and their buttons stay out of sight.
    Hide(BindTap(kGameCenterButton, &NUiGamePopUpOption::OnGameCenterLoginUp));
    Hide(BindTap(kOtherNickNameCopyButton, &NUiGamePopUpOption::OnNickCopyUp));
    Hide(BindTap(kNickNameCopyButton, &NUiGamePopUpOption::OnNickCopyUp));
    BindTap(kLogOutButton, &NUiGamePopUpOption::OnSocialLogOutUp);
    // The linked marks are hidden whatever the account's state; the link is told by the caption
    // that SetFaceBook sets.
    Hide({Find(kFacebookLinkedMark), Find(kOtherLinkedMark), Find(kOtherAccountPane), Find(kOtherMark)});
    Show({Find(kFacebookPane), Find(kServerPane)});

    // The stored server's number is compared with the button's position: 0 is Asia, 1 America and
    // 2 Japan, as the caption tags show. Any other number would leave all three plain.
    const int region = static_cast<int>(g_pNGameConfig->GetSelectServer());
    for (int server = 0; server < kServerCount; ++server) {
        const int button = kFirstServerButton + kServerTagStride * server;
        BindTap(button, &NUiGamePopUpOption::OnServerSelectUp);
        Show(Find(button + kServerOn), server == region);
        Show(Find(button + kServerOff), server != region);
    }
}

void NUiGamePopUpOption::CustomizeOtherPage(bool japanese) {
    using Self = NUiGamePopUpOption;
    // Japanese players get a page set of their own.
    constexpr stPageButton kJapanesePages[] = {
        {198, &Self::OnJpnNoticeUp, 200, 1999},   {201, &Self::OnJpnHelpUp, 203, 2000},
        {204, &Self::OnJpnQAUp, 206, 607},        {207, &Self::OnGuidUp, 209, 1153},
        {210, &Self::OnTermServiceUp, 212, 1140}, {213, &Self::OnTermPrivateUp, 215, 1141},
        {216, &Self::OnCreditUp, 218, 606},       {219, &Self::OnCouponUp, 221, 605},
    };
    // The common set has neither the notice nor the help page, and its question button goes to
    // OnQAUp instead of the Japanese mail handler.
    constexpr stPageButton kPages[] = {
        {171, &Self::OnQAUp, 173, 607},           {174, &Self::OnGuidUp, 176, 1153},
        {177, &Self::OnTermServiceUp, 179, 1140}, {180, &Self::OnTermPrivateUp, 182, 1141},
        {183, &Self::OnCreditUp, 185, 606},       {186, &Self::OnCouponUp, 188, 605},
    };
    // Shows the buttons as it binds them, so only the set passed in is made visible here; the
    // other set is not touched.
    const auto wire = [&](std::span<const stPageButton> pages) {
        for (const stPageButton& page : pages) {
            Show(BindTap(page.button, page.handler));
            SetTextTable(FindText(page.caption), page.text);
        }
    };
    if (japanese) {
        wire(kJapanesePages);
    } else {
        wire(kPages);
    }
}

// ---- Languages ----

void NUiGamePopUpOption::InitItemLang() {
    NUiPane* first = Find(kLanguageButton);
    if (!first) return;
    // Position and size are read once, before rows are added and moved, so every cell is counted
    // from the same point.
    const engine::Vec2 origin = GetPosition(first);
    const engine::Size size = GetSize(first);
    // Starts from an empty list, so that a second call doesn't add the languages twice.
    m_vecLangInfo.clear();
    for (int language = 0; language < kLanguageCount; ++language) {
        const WidgetScope item = AddRow(first, language, kLanguageTagStep);
        // The reference holds only until the vector grows again, so it is used within this pass
        // and not kept.
        stLangInfo& entry = m_vecLangInfo.emplace_back();
        entry.m_BtnLang = item.FindButton(kLanguageButton);
        entry.m_ResizePaneOn = item.Find<NUiResizePane>(kLanguageOn);
        entry.m_ResizePaneOff = item.Find<NUiResizePane>(kLanguageOff);
        entry.m_PaneLang = item.Find(kLanguagePicture);
        // Language 4 falls in column 1 of row 1: one width plus 15 to the right of the origin and
        // one height plus 10 below it. Rows go down by subtracting, as y grows upwards.
        const int column = language % kLanguageColumns;
        const int row = language / kLanguageColumns;
        SetPosition(item.GetRootPane(), {origin.x + static_cast<float>(column) * (size.width + kLanguageGap.width),
                                         origin.y - static_cast<float>(row) * (size.height + kLanguageGap.height)});
        item.BindTap(kLanguageButton, &NUiGamePopUpOption::OnLangSelectUp, language);
    }
    // The last language stands above the third of the first row.
    if (m_vecLangInfo.size() == static_cast<size_t>(kLanguageCount)) {
        // Has to follow the loop, which has already given the last language an ordinary cell.
        // Reading index 2 relies on there being at least three languages.
        const engine::Vec2 third = GetPosition(m_vecLangInfo[2].m_BtnLang);
        SetPosition(m_vecLangInfo.back().m_BtnLang, {third.x, third.y + size.height + kLanguageGap.height});
    }
    for (int language = 0; language < SizeOf(m_vecLangInfo); ++language) {
        SetLangItemInfo(m_vecLangInfo[language], language);
    }
}

void NUiGamePopUpOption::SetLangItemInfo(stLangInfo& entry, int language) {
    const bool chosen = static_cast<int>(g_pNGameConfig->GetLanguage()) == language;
    ShowEither(chosen, entry.m_ResizePaneOn, entry.m_ResizePaneOff);
    // With N languages, language 2 shows frame 2 when chosen and frame 2 + N when not.
    SetFrame(entry.m_PaneLang, chosen ? language : language + kDimmedLanguageFrame);
}

// Changes nothing by itself: it opens a question and gives it the language as custom data. Tapping
// the language already in use asks as well. If no popup comes back, the tap has no effect.
void NUiGamePopUpOption::OnLangSelectUp(int language) {
    if (NUiGamePopUpBase* ask = g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskChangeLanguage, kAskLanguage)) {
        ask->SetCustomData(language);
    }
}

// The binding carries no index, so the server is worked out from the sender's tag: 233 is 229 + 4
// * 1, hence server 1. A tag that fits none of the three buttons opens nothing.
void NUiGamePopUpOption::OnServerSelectUp(NUiPane* sender) {
    const int tag = sender ? sender->getTag() : engine::kNoTag;
    for (int server = 0; server < kServerCount; ++server) {
        if (tag != kFirstServerButton + kServerTagStride * server) continue;
        if (NUiGamePopUpBase* ask = g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskChangeServer, kAskServer)) {
            ask->SetCustomData(server);
        }
    }
}

// ---- The Facebook account ----

void NUiGamePopUpOption::SetFaceBook() {
    // A linked account turns the button's caption into the unlink text and hides the load button.
    // The state comes from NMyInfo, so this has to be called again after that flag changes.
    const bool linked = g_pNMyInfo->m_bFaceBook;
    SetTextTable(FindText(kLinkCaption), linked ? kUnlinkFacebook : kLinkFacebook);
    Show(Find(kLoadButton), !linked);
}

// One button with three outcomes, tested in this order: a linked account is unlinked even without
// a Facebook token, an unlinked one with a token is linked, and without a token the player is
// asked to log in first.
void NUiGamePopUpOption::OnFBSaveAccountUp() {
    if (g_pNMyInfo->m_bFaceBook) {
        g_Http->SendDelFBLinkReq();
    } else if (g_pNFacebook->GetHasToken()) {
        g_Http->SendFBLinkReq(g_pNFacebook->GetAccount());
    } else {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskFacebookLogin, kNoFacebook);
    }
}

// Needs just the token and doesn't look at the link flag, because SetFaceBook hides this button
// while the account is linked.
void NUiGamePopUpOption::OnFBLoadAccountUp() {
    if (g_pNFacebook->GetHasToken()) {
        g_Http->SendFBLoadReq(g_pNFacebook->GetAccount());
    } else {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskFacebookLogin, kNoFacebook);
    }
}

// Only asks; the log-out itself is not done here.
void NUiGamePopUpOption::OnSocialLogOutUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskSocialLogout, kAskLogOut);
}

// ---- Outside pages ----

void NUiGamePopUpOption::OnGuidUp() {
    const BuildSettings& settings = GetBuildSettings();
    // Korean and Japanese have community pages of their own, and every other language shares the
    // social page.
    switch (g_pNGameConfig->GetLanguage()) {
        case eLANGUAGE_TYPE::Korean: return g_pNWebView->OpenURL(settings.koreanCommunityPage);
        case eLANGUAGE_TYPE::Japanese: return g_pNWebView->OpenURL(settings.japaneseCommunityPage);
        default: return g_pNWebView->OpenURL(settings.socialPage);
    }
}

void NUiGamePopUpOption::OnTermServiceUp() {
    g_pNWebView->OpenURL(TermsPage(GetBuildSettings().serviceTermsPage));
}

void NUiGamePopUpOption::OnTermPrivateUp() {
    g_pNWebView->OpenURL(TermsPage(GetBuildSettings().privacyTermsPage));
}

// Japanese players write a mail, and everyone else gets the help desk page with the player and the
// device described in its query. Korean sends lanType=KR and areaCode=0; any other language sends
// EN and 1. The game version has two decimals here but three on the settings page, so 1.234 is
// sent as 1.23.
void NUiGamePopUpOption::OnQAUp() {
    const BuildSettings& settings = GetBuildSettings();
    if (g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Japanese) {
        return g_pNWebView->SendEmail(settings.japaneseSupportMailbox);
    }
    const bool korean = IsKorean();
    const NGameConfig::stDeviceInfo& device = g_pNGameConfig->GetDeviceInfo();
    const std::string query = FormatText(
        "gameCode=%s&consultCn=%d&consultUserId=%s&lanType=%s&areaCode=%d&device=%s&osType=Android&osVersion=%s"
        "&gameVersion=%0.2f",
        settings.helpDeskGameCode, g_pNMyInfo->m_nUID, g_pNMyInfo->m_strNickName, korean ? "KR" : "EN", korean ? 0 : 1,
        device.strModel, device.strOsVersion, GetGameVer());
    // The whole query is encoded as one Base64 string and joined on directly, so the page setting
    // has to end where that value begins.
    g_pNWebView->OpenURL(settings.helpDeskPage + NHttpConnector::GetBase64Encoding(query));
}

void NUiGamePopUpOption::OnJpnNoticeUp() {
    g_pNWebView->OpenURL(GetBuildSettings().japaneseNoticePage);
}

void NUiGamePopUpOption::OnJpnHelpUp() {
    g_pNWebView->OpenURL(GetBuildSettings().japaneseHelpPage);
}

void NUiGamePopUpOption::OnJpnQAUp() {
    // Goes to the same mailbox that OnQAUp uses for Japanese.
    g_pNWebView->SendEmail(GetBuildSettings().japaneseSupportMailbox);
}

void NUiGamePopUpOption::OnCreditUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Credit);
}

void NUiGamePopUpOption::OnCouponUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Coupon);
}

void NUiGamePopUpOption::OnDoneUp() {
    // There is nothing to confirm: each change was applied when it was made, and SetUiVisible
    // writes the file on hiding.
    Close();
}
