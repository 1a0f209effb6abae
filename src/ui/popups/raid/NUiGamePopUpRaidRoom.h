// Collects the texts of a boss raid room: the name and optional four-digit password of a new room, the number of a
// room to find, or the password of a locked room. Its edit boxes stay invisible and only bring up the keyboard; the
// typed text shows in ordinary text widgets.
#pragma once

#include <string>

#include "engine/input/EditBox.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiText;

class NUiGamePopUpRaidRoom : public NUiGamePopUpBase, public engine::EditBoxDelegate {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::RaidRoom;
    enum Variant { kMakeRoom = 0, kFindRoom = 1, kEnterPassword = 2 };
    static constexpr int kMaxTitleLength = 30;
    static constexpr int kMaxPasswordLength = 4;
    static constexpr int kMaxRoomNumberLength = 30;

    bool Init(ePOPUP_TYPE type, engine::Node* parent) override;
    // Nothing changes when the variant is the present one.
    void SetType(int variant);
    int GetType() const { return m_nType; }
    bool IsPasswordSet() const { return m_bPassword; }

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // The checks of each text; an empty text passes them all.
    static bool IsValidTitle(const std::string& text);
    static bool IsValidNumber(const std::string& text, int maxLength);

private:
    void CustomizeByType() override;
    void PrepareMakeRoom();
    void PrepareEnter();
    engine::Retained<engine::EditBox> CreateEditBox(int maxLength);
    // Shows the text when it passes, else clears it and says so. Tells whether it passed.
    bool TakeText(engine::EditBox* box, const std::string& text);
    NUiText* TextOf(const engine::EditBox* box) const;

    void OnMakeTitleUp();
    void OnMakePwUp();
    void OnEnterTextUp();
    void OnMakeCheckPw();
    void OnDoneUp();
    void OnCloseUp();

    engine::Retained<engine::EditBox> m_UiEditMakeTitle;
    engine::Retained<NUiText> m_UiTextMakeTitle;
    engine::Retained<engine::EditBox> m_UiEditMakePw;
    engine::Retained<NUiText> m_UiTextMakePw;
    engine::Retained<engine::EditBox> m_UiEditEnter;
    engine::Retained<NUiText> m_UiTextEnter;
    engine::Retained<NUiPane> m_UiPanePwCheck;
    int m_nType = -1;
    bool m_bPassword = false;
    // What the player typed; the text widgets may show a placeholder.
    std::string m_strTitle;
    std::string m_strPassword;
    std::string m_strEnter;
};
