// The mailbox: presents on one tab and stamina gifts from friends on the other, received one by one or all at once.
#pragma once

#include <optional>

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollMail;
enum class MailKind;

class NUiGameMail : public NUiGame {
public:
    // The tabs, which are also the screen's sub-types.
    enum Menu { kPresentsMenu, kStaminaMenu };
    static std::optional<MailKind> KindOfTab(int tab);

    NUiGameMail();
    ~NUiGameMail() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;

    NUiScrollMail* getUiScrollMail() const;
    void SetSelectMenu(int menu);
    // The count of the tab's mails, and its list.
    void UpdateAllInfo();
    // The tabs' red dots and the receive-all button.
    void UpdateMailSubNew();

private:
    void OnMenuUp(int tab);
    void onAllGetBtn();
    void OnRefreshUp();
    void OnBackBtn();

    TabBar m_Tabs;
    engine::Retained<NUiText> m_UiTextAllReceiveTitle;
    engine::Retained<NUiText> m_UiTextAllReceiveInfo;
    engine::Retained<NUiText> m_UiTextAllReceive;
    engine::Retained<NUiButton> m_UiBtnAllReceive;
    engine::Retained<NUiPane> m_UiPaneAllReceiveOn;
    engine::Retained<NUiPane> m_UiPaneAllReceiveOff;
    engine::Retained<NUiPane> m_UiPaneNewPresents;
    engine::Retained<NUiPane> m_UiPaneNewStamina;
    engine::Retained<NUiScrollMail> m_UiScrollMail;
};
