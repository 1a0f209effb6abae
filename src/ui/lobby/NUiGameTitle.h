// The title's five panes, of which at most one shows: nickname, log-in, language, server and terms. Each collects a
// choice and hands it to the settings, the web client or the title scene.
#pragma once

#include <string>
#include <vector>

#include "engine/input/EditBox.h"
#include "ui/toolkit/NUiGame.h"

class NUiGameTitle : public NUiGame, private engine::EditBoxDelegate {
public:
    enum class eUI_TITLE_OPEN_STATE { NickName, Login, Language, Server, Terms };

    bool Init(engine::Node* parent) override;

    void SetOpenPane(eUI_TITLE_OPEN_STATE pane);
    void AllPaneOff();
    // Tells, in red, why the nickname was refused.
    void SetNickResultText(int stringId);

    // Logging in by a typed id. No widget leads here.
    void OnIDUp();
    void OnLoginUp();
    void OnCreateUp();

private:
    void SetGameCaptions(std::initializer_list<stCaption> captions) const;
    void SetTitleCaptions(std::initializer_list<stCaption> captions) const;

    void OpenNickNamePane();
    engine::Retained<engine::EditBox> CreateEditBox();
    void OnNickUp();
    void OnNickCreateUp();
    bool CheckNickName(const std::string& name);
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void OpenLoginPane();
    void OnGuestLoginUp();
    void OnGameCenterLoginUp() {}

    void OpenLanguagePane();
    void InitItemLang();
    void SetLangItemInfo(int language) const;
    void OnLangSelectUp(int language);
    void OnLangDoneUp();

    void OpenServerPane();
    void UpdateServerBtn() const;
    void OnSelectServerUp(int server);
    void OnSelectServerDone();

    void OpenTermsPane();
    void OnTermAgreeUp(NUiPane* sender);
    void OnTermShowService();
    void OnTermShowPrivacy();

    // They only borrow the keyboard, and are never on the screen.
    engine::Retained<engine::EditBox> m_EditID;
    engine::Retained<engine::EditBox> m_EditNick;
    // The widgets of each choice, by language.
    std::vector<WidgetScope> m_vecLangItem;
    int m_nSelectLang = 0;
    int m_nSelectServer = 0;
    bool m_bServiceAgreed = false;
    bool m_bPrivacyAgreed = false;
};
