// The chat window: the history, the channel tabs and the line being typed.
#pragma once

#include "engine/input/EditBox.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiScrollChat;

namespace engine {
class ColorLayer;
}

// The delegate base is private: outside code cannot use the popup as an edit box delegate, and
// only its own methods register it.
class NUiGamePopUpChat : public NUiGamePopUpBase, private engine::EditBoxDelegate {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Chat;

    ~NUiGamePopUpChat() override;

    // Both show a new line; the first also scrolls to it.
    void UpdateChat();
    void RefreshChat();
    void UpdateChannel();
    void UpdateChannelBtn();

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // Borrowed pointers: the popup keeps its own references, and both are null until
    // CustomizeByType has created the boxes.
    engine::EditBox* getEditChat() const { return m_EditChat; }
    engine::EditBox* getEditChannel() const { return m_EditChannel; }

private:
    void CustomizeByType() override;
    engine::Retained<engine::EditBox> CreateEditBox(const std::string& placeholder);

    void OnChatUp();
    void OnSendUp();
    void OnNormalChannelUp();
    void OnGuildChannelUp();
    void OnRaidChannelUp();
    void OnCloseUp();

    // Called for either box. The message is mirrored while it is typed, whereas the channel number
    // is read only on return.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::Retained<NUiText> m_UiTextTitle;
    // More than display: this label holds the pending line that OnSendUp checks, sends and clears.
    engine::Retained<NUiText> m_UiTextChat;
    engine::Retained<NUiScrollChat> m_ScrollChat;
    engine::Retained<NUiButton> m_UiBtnChannelNormal;
    engine::Retained<NUiButton> m_UiBtnChannelGuild;
    engine::Retained<NUiButton> m_UiBtnChannelRaid;
    engine::Retained<engine::EditBox> m_EditChat;
    engine::Retained<engine::EditBox> m_EditChannel;
    engine::Retained<engine::ColorLayer> m_LayerBack;
};
