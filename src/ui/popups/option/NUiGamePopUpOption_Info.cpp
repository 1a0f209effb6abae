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

enum Tag {
    kLinkCaption = 136,
    kLoadButton = 137,
    kLanguageButton = 250,
    kLanguageOn = 251,
    kLanguageOff = 252,
    kLanguagePicture = 253,
    kFirstServerButton = 229,
};

enum Text {
    kLinkFacebook = 676,
    kNoFacebook = 1120,
    kAskServer = 1158,
    kAskLanguage = 1159,
    kAskLogOut = 1174,
    kUnlinkFacebook = 1175,
};

constexpr int kServerCount = 3;
constexpr int kServerTagStride = 4;
constexpr int kLanguageTagStep = 1000;
constexpr int kLanguageColumns = 3;
constexpr engine::Size kLanguageGap{15, 10};
// The dimmed pictures follow the bright ones.
constexpr int kDimmedLanguageFrame = kLanguageCount;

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
    if (IsKorean()) return page.korean;
    return FormatText("%s?suppEmail=%s&viewType=OUT&claimFlag=N", page.other, GetBuildSettings().supportMailbox.other);
}

}  // namespace

void NUiGamePopUpOption::CustomizeInfoPage() {
    const std::string& nickName = g_pNMyInfo->m_strNickName;
    SetCaptions({{127, 1152}, {154, 1152}, {131, 603},  {158, 603},  {161, 1173}, {151, 610},  {124, 1151},
                 {166, 391},  {193, 391},  {227, 1145}, {249, 1150}, {228, 1148}, {254, 1149}, {232, 1133},
                 {236, 1134}, {240, 1997}, {241, 1147}, {242, 1146}, {243, 1998}, {149, 677},  {140, 677}});
    SetText(FindText(128), nickName);
    SetText(FindText(155), nickName);
    Hide(Find(151));
    BindTap(133, &NUiGamePopUpOption::OnFBSaveAccountUp);
    BindTap(142, &NUiGamePopUpOption::OnFBSaveAccountUp);
    BindTap(137, &NUiGamePopUpOption::OnFBLoadAccountUp);
    BindTap(146, &NUiGamePopUpOption::OnFBLoadAccountUp);
    Hide(BindTap(150, &NUiGamePopUpOption::OnGameCenterLoginUp));
    Hide(BindTap(156, &NUiGamePopUpOption::OnNickCopyUp));
    Hide(BindTap(129, &NUiGamePopUpOption::OnNickCopyUp));
    BindTap(159, &NUiGamePopUpOption::OnSocialLogOutUp);
    Hide({Find(132), Find(141), Find(125), Find(162)});
    Show({Find(152), Find(189)});

    const int region = static_cast<int>(g_pNGameConfig->GetSelectServer());
    for (int server = 0; server < kServerCount; ++server) {
        const int button = kFirstServerButton + kServerTagStride * server;
        BindTap(button, &NUiGamePopUpOption::OnServerSelectUp);
        Show(Find(button + 1), server == region);
        Show(Find(button + 2), server != region);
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
    constexpr stPageButton kPages[] = {
        {171, &Self::OnQAUp, 173, 607},           {174, &Self::OnGuidUp, 176, 1153},
        {177, &Self::OnTermServiceUp, 179, 1140}, {180, &Self::OnTermPrivateUp, 182, 1141},
        {183, &Self::OnCreditUp, 185, 606},       {186, &Self::OnCouponUp, 188, 605},
    };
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
    const engine::Vec2 origin = GetPosition(first);
    const engine::Size size = GetSize(first);
    m_vecLangInfo.clear();
    for (int language = 0; language < kLanguageCount; ++language) {
        const WidgetScope item = AddRow(first, language, kLanguageTagStep);
        stLangInfo& entry = m_vecLangInfo.emplace_back();
        entry.m_BtnLang = item.FindButton(kLanguageButton);
        entry.m_ResizePaneOn = item.Find<NUiResizePane>(kLanguageOn);
        entry.m_ResizePaneOff = item.Find<NUiResizePane>(kLanguageOff);
        entry.m_PaneLang = item.Find(kLanguagePicture);
        const int column = language % kLanguageColumns;
        const int row = language / kLanguageColumns;
        SetPosition(item.GetRootPane(), {origin.x + static_cast<float>(column) * (size.width + kLanguageGap.width),
                                         origin.y - static_cast<float>(row) * (size.height + kLanguageGap.height)});
        item.BindTap(kLanguageButton, &NUiGamePopUpOption::OnLangSelectUp, language);
    }
    // The last language stands above the third of the first row.
    if (m_vecLangInfo.size() == static_cast<size_t>(kLanguageCount)) {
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
    SetFrame(entry.m_PaneLang, chosen ? language : language + kDimmedLanguageFrame);
}

void NUiGamePopUpOption::OnLangSelectUp(int language) {
    if (NUiGamePopUpBase* ask = g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskChangeLanguage, kAskLanguage)) {
        ask->SetCustomData(language);
    }
}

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
    const bool linked = g_pNMyInfo->m_bFaceBook;
    SetTextTable(FindText(kLinkCaption), linked ? kUnlinkFacebook : kLinkFacebook);
    Show(Find(kLoadButton), !linked);
}

void NUiGamePopUpOption::OnFBSaveAccountUp() {
    if (g_pNMyInfo->m_bFaceBook) {
        g_Http->SendDelFBLinkReq();
    } else if (g_pNFacebook->GetHasToken()) {
        g_Http->SendFBLinkReq(g_pNFacebook->GetAccount());
    } else {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskFacebookLogin, kNoFacebook);
    }
}

void NUiGamePopUpOption::OnFBLoadAccountUp() {
    if (g_pNFacebook->GetHasToken()) {
        g_Http->SendFBLoadReq(g_pNFacebook->GetAccount());
    } else {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskFacebookLogin, kNoFacebook);
    }
}

void NUiGamePopUpOption::OnSocialLogOutUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskSocialLogout, kAskLogOut);
}

// ---- Outside pages ----

void NUiGamePopUpOption::OnGuidUp() {
    const BuildSettings& settings = GetBuildSettings();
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
    g_pNWebView->OpenURL(settings.helpDeskPage + NHttpConnector::GetBase64Encoding(query));
}

void NUiGamePopUpOption::OnJpnNoticeUp() {
    g_pNWebView->OpenURL(GetBuildSettings().japaneseNoticePage);
}

void NUiGamePopUpOption::OnJpnHelpUp() {
    g_pNWebView->OpenURL(GetBuildSettings().japaneseHelpPage);
}

void NUiGamePopUpOption::OnJpnQAUp() {
    g_pNWebView->SendEmail(GetBuildSettings().japaneseSupportMailbox);
}

void NUiGamePopUpOption::OnCreditUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Credit);
}

void NUiGamePopUpOption::OnCouponUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Coupon);
}

void NUiGamePopUpOption::OnDoneUp() {
    Close();
}
