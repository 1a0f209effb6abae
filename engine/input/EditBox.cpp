/*
 * Turns typed bytes into edits of UTF-8 text and hands the keyboard from box to box. The
 * dispatcher's edit box pointer is the one record of who is editing, so showing and hiding both go
 * through it. Typing and deleting build a new text and pass it to `changeText`, which reports it
 * only if it differs.
 */
#include "engine/input/EditBox.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// A UTF-8 byte of the form 10xxxxxx continues a character: of C3 A9, only C3 starts one.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

EditBox::~EditBox() {
    // The delegate may be half destroyed by now.
    m_delegate = nullptr;
    hideKeyboard();
}

bool EditBox::isEditing() const {
    return Director::instance().getInput().getEditBox() == this;
}

void EditBox::showKeyboard() {
    if (isEditing()) return;
    Director& director = Director::instance();
    if (EditBox* other = director.getInput().getEditBox()) other->hideKeyboard();
    director.getInput().m_editBox = this;
    if (View* view = director.getView()) view->showKeyboard(m_request);
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::hideKeyboard() {
    if (!isEditing()) return;
    Director& director = Director::instance();
    // Cleared before the calls below, so that the delegate finds the box no longer editing.
    director.getInput().m_editBox = nullptr;
    if (View* view = director.getView()) view->hideKeyboard();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(std::string_view utf8) {
    std::string text = m_text;
    auto length = std::count_if(text.begin(), text.end(), StartsCharacter);
    for (const char byte : utf8) {
        if (m_request.singleLine && (byte == '\n' || byte == '\r')) continue;
        // With a limit of 3, typing "cd" after "ab" adds "c" and stops at "d".
        if (StartsCharacter(byte) && m_maxLength > 0 && ++length > m_maxLength) break;
        text += byte;
    }
    changeText(text);
}

void EditBox::deleteBackward() {
    const auto last = std::find_if(m_text.rbegin(), m_text.rend(), StartsCharacter);
    // `last.base()` lies one past the starting byte, hence the step back: 61 C3 A9 becomes 61.
    changeText(last == m_text.rend() ? std::string() : std::string(m_text.begin(), std::prev(last.base())));
}

void EditBox::pressReturn() {
    hideKeyboard();
    if (m_delegate) m_delegate->editBoxReturn(this);
}

void EditBox::changeText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    if (m_delegate) m_delegate->editBoxTextChanged(this, text);
}

}  // namespace engine
