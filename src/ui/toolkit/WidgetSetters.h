// What screens do to widgets, in a form that accepts a missing widget. It also brings in every widget class.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/GameText.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiClipPane.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"
#include "ui/toolkit/widgets/NUiResizePane.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
#include "ui/toolkit/widgets/NUiText.h"

void Show(engine::Node* node, bool shown = true);
void Show(std::initializer_list<engine::Node*> nodes, bool shown = true);
void Hide(engine::Node* node);
void Hide(std::initializer_list<engine::Node*> nodes);
// Shows `ifTrue` or `ifFalse`, and hides the other.
void ShowEither(bool condition, engine::Node* ifTrue, engine::Node* ifFalse);
// The node's own flag; false for a missing one.
bool IsVisible(const engine::Node* node);

// A disabled widget shows its disabled frame and declines touches.
void SetEnabled(NUiPane* widget, bool enabled);
// A widget that is not touchable keeps its look and hears no touches at all.
void SetTouchEnabled(NUiPane* widget, bool touchable);

void SetText(NUiText* widget, std::string_view text);
// In the font of the language chosen now. A text otherwise keeps the font of the language it was made in.
void SetTextInLanguage(NUiText* widget, std::string_view text);
// A text of the string table, with its conversions filled when values are given.
template <class... Values>
void SetTextTable(NUiText* widget, int stringId, const Values&... values) {
    if (widget) widget->SetText(GameText(stringId, values...));
}
// 1234, and 1,234.
void SetNumber(NUiText* widget, int number);
void SetCommaNumber(NUiText* widget, int number);
void SetNumber(NUiNumberPane* widget, int number);
void SetNumber(NUiNumberPane* widget, std::string_view symbols);
void SetFontColor(NUiText* widget, engine::Color3 color);
void SetFontSize(NUiText* widget, int size);
void SetFontName(NUiText* widget, const std::string& file);
// Wraps the text at the widget's present width, and lets it grow as tall as it needs.
void WrapText(NUiText* widget);
// Empty for a missing widget.
engine::Size GetTextSize(const NUiText* widget);

void SetFrame(NUiPane* widget, int frame);
void SetFrame(NUiPane* widget, const std::string& sheet, int frame);
// Slices 0, 1, 2 and so on, in that order.
void SetSlices(NUiResizePane* widget, std::initializer_list<int> frames);
void SetRate(NUiProgressBar* widget, float rate);

void SetColor(engine::Node* node, engine::Color3 color);
// A colour that also outlasts a press, on the widget and its direct children.
void SetRestingColor(NUiPane* widget, engine::Color3 color);
void SetOpacity(engine::Node* node, std::uint8_t opacity);
void SetScale(engine::Node* node, float scale);
void SetPosition(engine::Node* node, engine::Vec2 position);
void SetPositionX(engine::Node* node, float x);
void SetPositionY(engine::Node* node, float y);
void SetSize(engine::Node* node, engine::Size size);
void SetWidth(engine::Node* node, float width);
void SetHeight(engine::Node* node, float height);
// Zero for a missing node.
engine::Vec2 GetPosition(const engine::Node* node);
engine::Size GetSize(const engine::Node* node);
