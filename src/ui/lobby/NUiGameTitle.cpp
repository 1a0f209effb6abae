/*
 * Runs the title's panes, turning taps into settings, web requests and changes of the title
 * scene's state. Init loads the layout, binds the buttons, makes two edit boxes and the language
 * items, and leaves everything hidden. SetOpenPane then hides the panes and calls the opener of
 * the one asked for, which shows it and fills its texts. A choice of language or server lives in a
 * member while the player taps about, and reaches g_pNGameConfig only through the Done button;
 * SetTitleState then carries the title scene onward.
 */
#include "ui/lobby/NUiGameTitle.h"

#include "core/BuildSettings.h"
#include "core/Containers.h"
#include "core/DesignSize.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/scenes/NTitleScene.h"
#include "net/web/NHttpConnector.h"
#include "platform/NWebView.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticleMgr.h"

namespace {

using TitleState = NTitleScene::eTitle_State;

enum Tag {
    kLoginPane = 1,
    kGameCenterButton = 3,
    kGameCenterCaption = 5,
    kGuestButton = 6,
    kGuestCaption = 8,

    kNickPane = 9,
    kNickField = 17,
    kNickText = 19,
    kNickCreateButton = 20,
    kNickCreateCaption = 22,
    kNickTitle = 23,
    kNickRule = 24,
    kNickMessage = 25,

    kLanguagePane = 26,
    kLanguageTitle = 34,
    kLanguageDoneButton = 35,
    kLanguageDoneCaption = 37,
    kLanguageButton = 38,
    kLanguageOffLook = 39,
    kLanguageOnLook = 40,
    kLanguageName = 41,

    kServerPane = 42,
    kServerTitle = 50,
    kServerDoneButton = 51,
    kServerDoneCaption = 53,

    kTermsPane = 70,
    kTermsTitle = 78,
    kServiceToggle = 79,
    kPrivacyToggle = 84,
    kServiceTitle = 89,
    kPrivacyTitle = 90,
    kServiceBackground = 91,
    kServiceText = 93,
    kServicePageButton = 94,
    kServicePageCaption = 96,
    kPrivacyBackground = 97,
    kPrivacyText = 99,
    kPrivacyPageButton = 100,
    kPrivacyPageCaption = 102,
};
// The parts of a server button and of a terms toggle, counted from its tag.
constexpr int kOffMark = 1;
// Service toggle 79 has its marks at 80 and 81, its caption at 82 and its check box at 83; the
// privacy toggle repeats this from 84. A layout change has to keep these distances.
constexpr int kOnMark = 2;
constexpr int kChoiceCaption = 3;
// For terms toggles only: server button 54 plus 4 is 58, the next server's button.
constexpr int kCheckBox = 4;

enum Text {
    kNickLength = 332,
    kChooseNick = 670,
    kNickRules = 671,
    kGuestLogin = 674,
    kGameCenterLogin = 675,
    kCreate = 684,
    kServiceTerms = 736,
    kPrivacyTerms = 737,
    kReadAll = 738,
    kNickNotAllowed = 1137,
    kTerms = 1139,
    kTermsOfService = 1140,
    kPrivacyPolicy = 1141,
    kAgree = 1142,
};
enum TitleString { kOk = 13, kChooseServer = 29, kChooseLanguage = 34 };
enum CheckBoxFrame { kChecked = 207, kUnchecked = 265 };

struct ServerChoice {
    int button;
    int nameTitleString;
    int noteTag;
    int noteTitleString;
};

// By eSERVER_REGION.
constexpr ServerChoice kServers[] = {{54, 30, 66, 32}, {58, 31, 67, 33}, {62, 37, 68, 38}};

constexpr int kMinNickLength = 2;
constexpr int kMaxNickLength = 10;
constexpr engine::Color3 kRefusalColor{255, 80, 80};
constexpr engine::Size kEditBoxSize{10, 10};

constexpr int kLanguageColumns = 3;
constexpr engine::Size kLanguageGap{65, 37};

void SetTitleState(TitleState state) {
    if (NTitleScene* title = NTitleScene::GetRunning()) title->SetTitleState(state);
}

void OpenTermsPage(const stLocalisedSetting& page) {
    g_pNWebView->OpenURL(g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Korean ? page.korean : page.other);
}

}  // namespace

bool NUiGameTitle::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_title.ngui")) return false;
    addChild(g_pNParticleMgr->CreateParticle("PA_MAP05.spar"));

    BindTap(kNickCreateButton, &NUiGameTitle::OnNickCreateUp);
    BindTap(kNickField, &NUiGameTitle::OnNickUp);
    BindTap(kGameCenterButton, &NUiGameTitle::OnGameCenterLoginUp);
    BindTap(kGuestButton, &NUiGameTitle::OnGuestLoginUp);
    BindTap(kLanguageDoneButton, &NUiGameTitle::OnLangDoneUp);
    // The index passed to the handler is the row in kServers, which is also the eSERVER_REGION
    // value saved at the end.
    for (int i = 0; i < SizeOf(kServers); ++i) BindTap(kServers[i].button, &NUiGameTitle::OnSelectServerUp, i);
    BindTap(kServerDoneButton, &NUiGameTitle::OnSelectServerDone);
    BindTap(kServiceToggle, &NUiGameTitle::OnTermAgreeUp);
    BindTap(kPrivacyToggle, &NUiGameTitle::OnTermAgreeUp);

    m_EditID = CreateEditBox();
    m_EditNick = CreateEditBox();
    InitItemLang();
    AllPaneOff();
    SetUiVisible(false, parent);
    return true;
}

void NUiGameTitle::AllPaneOff() {
    Hide({Find(kLoginPane), Find(kNickPane), Find(kLanguagePane), Find(kServerPane), Find(kTermsPane)});
}

void NUiGameTitle::SetOpenPane(eUI_TITLE_OPEN_STATE pane) {
    AllPaneOff();
    switch (pane) {
        case eUI_TITLE_OPEN_STATE::NickName: return OpenNickNamePane();
        case eUI_TITLE_OPEN_STATE::Login: return OpenLoginPane();
        case eUI_TITLE_OPEN_STATE::Language: return OpenLanguagePane();
        case eUI_TITLE_OPEN_STATE::Server: return OpenServerPane();
        case eUI_TITLE_OPEN_STATE::Terms: return OpenTermsPane();
    }
}

// The language pane can change the language under the texts of this screen.
void NUiGameTitle::SetGameCaptions(std::initializer_list<stCaption> captions) const {
    for (const stCaption& caption : captions) SetTextInLanguage(FindText(caption.tag), GameText(caption.stringId));
}

// For the panes that come before the game's own string table is loaded.
void NUiGameTitle::SetTitleCaptions(std::initializer_list<stCaption> captions) const {
    for (const stCaption& caption : captions) SetTextInLanguage(FindText(caption.tag), TitleText(caption.stringId));
}

// ---- Nickname ----

void NUiGameTitle::OpenNickNamePane() {
    Show(Find(kNickPane));
    SetGameCaptions({{kNickTitle, kChooseNick},
                     {kNickCreateCaption, kCreate},
                     {kNickRule, kNickRules},
                     {kNickMessage, kChooseNick}});
}

engine::Retained<engine::EditBox> NUiGameTitle::CreateEditBox() {
    // EditBoxDelegate is a private base, so the conversion has to be made here, inside the class;
    // engine::Make could not do it itself.
    const auto box = engine::Make<engine::EditBox>(static_cast<engine::EditBoxDelegate*>(this));
    box->setContentSize(kEditBoxSize);
    box->setPosition(kDesignSize.center());
    box->setKeyboardRequest({.singleLine = true, .sensitive = true});
    return box;
}

void NUiGameTitle::OnNickUp() {
    m_EditNick->showKeyboard();
}

void NUiGameTitle::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // Both boxes report here, but only the nickname's text is mirrored in a label; text typed for
    // the id is left alone.
    if (box == m_EditNick) SetTextInLanguage(FindText(kNickText), text);
}

void NUiGameTitle::editBoxReturn(engine::EditBox* box) {
    editBoxTextChanged(box, box->getText());
}

// A name that fails the check sends nothing, and CheckNickName has already shown the reason.
// Otherwise the language goes out before the name.
void NUiGameTitle::OnNickCreateUp() {
    if (!CheckNickName(m_EditNick->getText())) return;
    g_Http->SendSetLangReq();
    g_Http->SendSetNickNameReq(m_EditNick->getText());
}

// The first failing test decides the message, so the order matters. A one-character name that
// GetIsNormalWord accepts is counted as 1, falls under kMinNickLength and gets kNickLength, and
// the prohibited words are not looked at.
bool NUiGameTitle::CheckNickName(const std::string& name) {
    const auto refuse = [this](int reason) {
        SetNickResultText(reason);
        return false;
    };
    if (!NHelper::GetIsNormalWord(name)) return refuse(kNickNotAllowed);
    const int length = NHelper::GetUtf8Count(name);
    if (length < kMinNickLength || length > kMaxNickLength) return refuse(kNickLength);
    if (NHelper::GetIsProhibitWordName(name)) return refuse(kNickNotAllowed);
    return true;
}

void NUiGameTitle::SetNickResultText(int stringId) {
    NUiText* message = FindText(kNickMessage);
    SetTextInLanguage(message, GameText(stringId));
    SetFontColor(message, kRefusalColor);
}

// ---- Log-in ----

void NUiGameTitle::OpenLoginPane() {
    SetGameCaptions({{kGameCenterCaption, kGameCenterLogin}, {kGuestCaption, kGuestLogin}});
    Show(Find(kLoginPane));
}

void NUiGameTitle::OnGuestLoginUp() {
    g_Http->SendGuestCreateReq();
}

void NUiGameTitle::OnIDUp() {
    m_EditID->showKeyboard();
}

void NUiGameTitle::OnLoginUp() {
    g_Http->SendLoginReq(m_EditID->getText());
}

void NUiGameTitle::OnCreateUp() {
    g_Http->SendCreateAccountReq();
}

// ---- Language ----

void NUiGameTitle::InitItemLang() {
    // The widget from the layout serves as the pattern: its position and size are read once,
    // before the rows are added, and set the grid for all items.
    NUiPane* first = Find(kLanguageButton);
    const engine::Vec2 origin = GetPosition(first);
    const engine::Size size = GetSize(first);
    for (int language = 0; language < kLanguageCount; ++language) {
        const WidgetScope& item = m_vecLangItem.emplace_back(AddRow(first, language));
        // Language 4, for example, gets column 1 and row 1: one item width plus 65 to the right of
        // the first, and one item height plus 37 lower in y.
        const int column = language % kLanguageColumns;
        const int row = language / kLanguageColumns;
        SetPosition(item.GetRootPane(), {origin.x + static_cast<float>(column) * (size.width + kLanguageGap.width),
                                         origin.y - static_cast<float>(row) * (size.height + kLanguageGap.height)});
        item.BindTap(kLanguageButton, &NUiGameTitle::OnLangSelectUp, language);
        // Reads the item back from m_vecLangItem, so it has to follow emplace_back.
        SetLangItemInfo(language);
    }
}

void NUiGameTitle::OpenLanguagePane() {
    Show(Find(kLanguagePane));
    SetTitleCaptions({{kLanguageTitle, kChooseLanguage}, {kLanguageDoneCaption, kOk}});
    // Starts from the language in force, so a choice tapped earlier but not confirmed is
    // forgotten.
    OnLangSelectUp(static_cast<int>(g_pNGameConfig->GetLanguage()));
}

void NUiGameTitle::SetLangItemInfo(int language) const {
    const WidgetScope& item = m_vecLangItem[language];
    const bool selected = language == m_nSelectLang;
    ShowEither(selected, item.Find(kLanguageOnLook), item.Find(kLanguageOffLook));
    // The dimmed names follow the bright ones in the sheet.
    SetFrame(item.Find(kLanguageName), selected ? language : language + kLanguageCount);
}

void NUiGameTitle::OnLangSelectUp(int language) {
    if (!AtOrNull(m_vecLangItem, language)) return;
    // std::exchange stores the new choice before the call starts, so the old item already sees
    // itself unselected. Going from 0 to 3, item 0 is redrawn dimmed, then item 3 bright. Tapping
    // the selected item again draws it twice with the same result.
    SetLangItemInfo(std::exchange(m_nSelectLang, language));
    SetLangItemInfo(language);
}

// Confirming the current language skips the saving and the reload, yet the title scene still goes
// to Restart. After a change, the language is set before PreLoadTable is called.
void NUiGameTitle::OnLangDoneUp() {
    const auto language = static_cast<eLANGUAGE_TYPE>(m_nSelectLang);
    if (language != g_pNGameConfig->GetLanguage()) {
        g_pNGameConfig->SetLanguage(language, false);
        NTitleScene::PreLoadTable();
    }
    SetTitleState(TitleState::Restart);
}

// ---- Server ----

void NUiGameTitle::OpenServerPane() {
    Show(Find(kServerPane));
    SetTitleCaptions({{kServerTitle, kChooseServer}, {kServerDoneCaption, kOk}});
    for (const ServerChoice& server : kServers) {
        // For the second server, button 58 gives caption tag 61 with title string 31, and its note
        // is tag 67 with string 33.
        SetTitleCaptions(
            {{server.button + kChoiceCaption, server.nameTitleString}, {server.noteTag, server.noteTitleString}});
    }
    // Japanese preselects Japan each time the pane opens; under another language the last tapped
    // server stays, or the first one if none was tapped.
    if (g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Japanese) {
        m_nSelectServer = static_cast<int>(eSERVER_REGION::Japan);
    }
    UpdateServerBtn();
}

// Redraws each server rather than the two that changed, so no old mark can remain and the caller
// need not know the former choice.
void NUiGameTitle::UpdateServerBtn() const {
    for (int i = 0; i < SizeOf(kServers); ++i) {
        ShowEither(i == m_nSelectServer, Find(kServers[i].button + kOnMark), Find(kServers[i].button + kOffMark));
    }
}

void NUiGameTitle::OnSelectServerUp(int server) {
    m_nSelectServer = server;
    UpdateServerBtn();
}

void NUiGameTitle::OnSelectServerDone() {
    g_pNGameConfig->SetSelectServer(static_cast<eSERVER_REGION>(m_nSelectServer));
    g_Http->SetWebInfo();
    SetTitleState(TitleState::LoginInfo);
}

// ---- Terms ----

void NUiGameTitle::OpenTermsPane() {
    Show(Find(kTermsPane));
    // Stays off while the terms are open; OnTermAgreeUp turns it on again once both are agreed.
    g_pNWebView->SetBackKeyCloses(false);
    WrapText(FindText(kServiceText));
    WrapText(FindText(kPrivacyText));
    SetGameCaptions({{kTermsTitle, kTerms},
                     {kServiceTitle, kTermsOfService},
                     {kPrivacyTitle, kPrivacyPolicy},
                     {kServiceToggle + kChoiceCaption, kAgree},
                     {kPrivacyToggle + kChoiceCaption, kAgree},
                     {kServiceText, kServiceTerms},
                     {kPrivacyText, kPrivacyTerms},
                     {kServicePageCaption, kReadAll},
                     {kPrivacyPageCaption, kReadAll}});
    BindTap(kServicePageButton, &NUiGameTitle::OnTermShowService);
    BindTap(kPrivacyPageButton, &NUiGameTitle::OnTermShowPrivacy);
    // Drawn in screen space, so that a terms text longer than its box is cut at the box's edges.
    for (const int tag : {kServiceBackground, kPrivacyBackground}) {
        if (NUiPane* background = Find(tag)) background->SetClip(true);
    }
}

// Serves both toggles and tells them apart by the sender's tag. Tag 84 flips m_bPrivacyAgreed,
// shows mark 86 when agreed or 85 when not, and sets check box 88 to frame 207 or 265.
void NUiGameTitle::OnTermAgreeUp(NUiPane* sender) {
    const int toggle = sender->getTag();
    bool& agreed = toggle == kServiceToggle ? m_bServiceAgreed : m_bPrivacyAgreed;
    agreed = !agreed;
    ShowEither(agreed, Find(toggle + kOnMark), Find(toggle + kOffMark));
    SetFrame(Find(toggle + kCheckBox), agreed ? kChecked : kUnchecked);
    // Either toggle can be taken back while the other is off. The tap that completes the pair goes
    // on to finish the pane.
    if (!m_bServiceAgreed || !m_bPrivacyAgreed) return;

    g_pNGameConfig->SetTerm();
    for (const int tag : {kServiceToggle, kPrivacyToggle, kServicePageButton, kPrivacyPageButton}) {
        // Further taps would flip an agreement that SetTerm has already been told of.
        SetEnabled(Find(tag), false);
    }
    // Hidden before the state changes, so that a pane opened by the new state would not be hidden
    // again.
    AllPaneOff();
    SetTitleState(TitleState::Account);
    g_pNWebView->SetBackKeyCloses(true);
    g_pNWebView->RemoveWebView();
}

void NUiGameTitle::OnTermShowService() {
    OpenTermsPage(GetBuildSettings().serviceTermsPage);
}

void NUiGameTitle::OnTermShowPrivacy() {
    OpenTermsPage(GetBuildSettings().privacyTermsPage);
}
