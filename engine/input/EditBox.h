// Borrows the platform's keyboard and collects what is typed. It draws nothing and need not be in a scene.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    // After every change made by the player, not after `setText`.
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    // The player confirmed the text. The keyboard is already closed.
    virtual void editBoxReturn(EditBox* box) {}

protected:
    ~EditBoxDelegate() = default;
};

class EditBox : public Node {
public:
    // The delegate is not held; it normally owns the box.
    explicit EditBox(EditBoxDelegate* delegate = nullptr) : m_delegate(delegate) {}
    ~EditBox() override;

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    void setKeyboardRequest(const KeyboardRequest& request) { m_request = request; }
    // In characters, not bytes; 0 is no limit. It limits typing only.
    void setMaxLength(int characters) { m_maxLength = characters; }

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text) { m_text = text; }
    void setPlaceholder(std::string_view text) { m_placeholder = text; }

    // One box has the keyboard at a time; showing it takes it from any other.
    void showKeyboard();
    void hideKeyboard();
    bool isEditing() const;

private:
    friend class InputDispatcher;

    void insertText(std::string_view utf8);
    void deleteBackward();
    void pressReturn();
    void changeText(const std::string& text);

    EditBoxDelegate* m_delegate;
    KeyboardRequest m_request;
    int m_maxLength = 0;
    std::string m_text;
    std::string m_placeholder;
};

}  // namespace engine
