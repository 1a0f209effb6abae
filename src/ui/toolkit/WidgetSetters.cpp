/*
 * Passes each call on to its widget or node, and does nothing when that pointer is null, so a
 * screen can hand over the result of a failed lookup unchecked. The getters answer null with a
 * default value instead. Functions built on others, such as SetWidth on GetSize and SetSize, get
 * the null check from them. Nothing is kept here between calls.
 */
#include "ui/toolkit/WidgetSetters.h"

#include "core/NHelper.h"

using engine::Node;

void Show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void Show(std::initializer_list<Node*> nodes, bool shown) {
    // Each entry is checked by itself, so a null in the list does not stop the nodes after it.
    for (Node* node : nodes) Show(node, shown);
}

void Hide(Node* node) {
    Show(node, false);
}

void Hide(std::initializer_list<Node*> nodes) {
    Show(nodes, false);
}

void ShowEither(bool condition, Node* ifTrue, Node* ifFalse) {
    Show(ifTrue, condition);
    // Independent of the call above: when one of the two is null, the other still gets its state.
    Show(ifFalse, !condition);
}

bool IsVisible(const Node* node) {
    return node && node->isVisible();
}

void SetEnabled(NUiPane* widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}

void SetTouchEnabled(NUiPane* widget, bool touchable) {
    if (widget) widget->setTouchEnabled(touchable);
}

void SetText(NUiText* widget, std::string_view text) {
    if (widget) widget->SetText(text);
}

void SetTextInLanguage(NUiText* widget, std::string_view text) {
    if (!widget) return;
    // Asked for at each call, so a widget made before a change of language takes the new font the
    // next time its text is set through here.
    widget->SetFontName(NHelper::GetFontName());
    widget->SetText(text);
}

void SetNumber(NUiText* widget, int number) {
    // The flag asks for thousands separators.
    if (widget) widget->SetText(number, false);
}

void SetCommaNumber(NUiText* widget, int number) {
    if (widget) widget->SetText(number, true);
}

void SetNumber(NUiNumberPane* widget, int number) {
    if (widget) widget->SetNumber(number);
}

void SetNumber(NUiNumberPane* widget, std::string_view symbols) {
    if (widget) widget->SetNumber(symbols);
}

void SetFontColor(NUiText* widget, engine::Color3 color) {
    if (widget) widget->SetFontColor(color);
}

void SetFontSize(NUiText* widget, int size) {
    if (widget) widget->SetFontSize(size);
}

void SetFontName(NUiText* widget, const std::string& file) {
    if (widget) widget->SetFontName(file);
}

void WrapText(NUiText* widget) {
    // The width is the one the widget has at the time of the call, so its size must be set before
    // this. The 0 leaves the height open.
    if (widget) widget->SetDimensions({widget->getContentSize().width, 0});
}

engine::Size GetTextSize(const NUiText* widget) {
    return widget ? widget->GetTextSize() : engine::Size();
}

void SetFrame(NUiPane* widget, int frame) {
    if (widget) widget->SetSprIdx(frame);
}

void SetFrame(NUiPane* widget, const std::string& sheet, int frame) {
    if (!widget) return;
    // The sheet goes first, since the frame is a number within it.
    widget->SetTefoFile(sheet);
    widget->SetSprIdx(frame);
}

void SetSlices(NUiResizePane* widget, std::initializer_list<int> frames) {
    if (!widget) return;
    int slice = 0;
    // {12, 13, 14} puts frame 12 on slice 0, 13 on slice 1 and 14 on slice 2. Slices beyond the
    // end of the list are not touched.
    for (const int frame : frames) widget->SetResizeSprIdx(slice++, frame);
}

void SetRate(NUiProgressBar* widget, float rate) {
    if (widget) widget->SetRate(rate);
}

void SetColor(Node* node, engine::Color3 color) {
    if (node) node->setColor(color);
}

void SetRestingColor(NUiPane* widget, engine::Color3 color) {
    if (!widget) return;
    widget->setColor(color);
    // setColor changes only what shows now; the base colour is the one kept for after a press.
    widget->SetColorBase(color, true);
}

void SetOpacity(Node* node, std::uint8_t opacity) {
    if (node) node->setOpacity(opacity);
}

void SetScale(Node* node, float scale) {
    if (node) node->setScale(scale);
}

void SetPosition(Node* node, engine::Vec2 position) {
    if (node) node->setPosition(position);
}

void SetPositionX(Node* node, float x) {
    if (node) node->setPositionX(x);
}

void SetPositionY(Node* node, float y) {
    if (node) node->setPositionY(y);
}

void SetSize(Node* node, engine::Size size) {
    if (node) node->setContentSize(size);
}

void SetWidth(Node* node, float width) {
    // A size is set as a whole, so the present height is read and put back: 80 x 20 with a width
    // of 120 becomes 120 x 20.
    SetSize(node, {width, GetSize(node).height});
}

void SetHeight(Node* node, float height) {
    SetSize(node, {GetSize(node).width, height});
}

engine::Vec2 GetPosition(const Node* node) {
    // A missing node looks the same as one at the origin; a caller that must tell them apart has
    // to check the pointer.
    return node ? node->getPosition() : engine::Vec2();
}

engine::Size GetSize(const Node* node) {
    return node ? node->getContentSize() : engine::Size();
}
