/*
 * Shows a text through one child label and keeps it fitted to the widget's box. Two font sizes are
 * in play: the design size in `m_nFontSize`, and the size the label has now, which shrinking may
 * have lowered. Changes of text, font, alignment or box end in `FitText`, which places the label,
 * then wraps it, then shrinks it. Loading and copying go through the public setters, so they take
 * the same path. Blinking and counting run on scheduled ticks that call `SetFontColor` and
 * `SetText`.
 */
#include "ui/toolkit/widgets/NUiText.h"

#include <algorithm>

#include "core/FileMem.h"
#include "core/Format.h"
#include "core/NHelper.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "ui/toolkit/LayoutLoader.h"
#include "ui/toolkit/NLabel.h"
#include "ui/toolkit/ResourceName.h"

using engine::Color3;
using engine::Retained;
using engine::Size;

namespace {

constexpr int kDefaultFontSize = 12;
constexpr int kAlignGridSide = 3;
constexpr float kMaxEffectRadius = 64;

// Without its font a widget still keeps its text; it only draws none.
Retained<NLabel> CreateLabel() {
    const Retained<NLabel> label = NLabel::createWithTTF("", NHelper::GetFontName(), kDefaultFontSize);
    return label ? label : engine::Make<NLabel>();
}

// The first nine values number a grid of three by three, row by row from the top left.
bool IsOnGrid(eTEXT_ALIGN align) {
    return align >= eTEXT_ALIGN::TopLeft && align <= eTEXT_ALIGN::BottomRight;
}

// The remainder by 3 is the column and the quotient is the row, counted from the top while y grows
// upwards. `Right` is 5: column 2, row 1, so the anchor is (1, 0.5). A value off the grid gives
// (0, 0), the bottom left.
engine::Vec2 GetAnchor(eTEXT_ALIGN align) {
    if (!IsOnGrid(align)) return {};
    return {ToInt(align) % kAlignGridSide * 0.5f, 1 - ToInt(align) / kAlignGridSide * 0.5f};
}

// The whole part of a number from a layout, within 0 and `limit`.
int Truncate(float value, float limit) {
    // The limit is applied before the cast, because converting a float too large for an int is
    // undefined. NaN fails the comparison and gives 0.
    return value > 0 ? static_cast<int>(std::min(value, limit)) : 0;
}

// A factor of at most 1, so fitting never enlarges: 250 needed in 200 gives 0.8.
float GetShrinkToFit(float needed, float available) {
    return needed > available ? available / needed : 1;
}

// Braces evaluate their items from left to right, so the bytes are taken in file order; plain
// function arguments would not promise that.
Color3 ReadColor(FileMem& file) {
    return {file.Get<std::uint8_t>(), file.Get<std::uint8_t>(), file.Get<std::uint8_t>()};
}

}  // namespace

// The design size starts at the label's own size, so a text set before any size is not shrunk to nothing.
NUiText::NUiText() : NUiPane(eUI_WIDGET_TYPE::Text), m_TextLabel(CreateLabel()), m_nFontSize(kDefaultFontSize) {
    addChild(m_TextLabel);
}

Retained<NUiText> NUiText::createNUi() {
    return engine::Make<NUiText>();
}

// The reads must keep the order of the file, since each one starts where the last one stopped.
// Blocks tied to a version are read only from layouts that have them.
void NUiText::Load(FileMem& file, int version) {
    NUiPane::Load(file, version);
    SetFontSize(file.Get<std::uint8_t>());
    // Only the low byte counts.
    SetTextAlign(static_cast<eTEXT_ALIGN>(file.Get<std::int32_t>(ToInt(eTEXT_ALIGN::Center))));
    SetFontColor(ReadColor(file));
    LoadEffects(file, version);
    if (version >= LayoutVersion::kTextFit) {
        SetLineBreak(file.Get<bool>());
        SetAutoScale(file.Get<bool>());
    }
    if (version >= LayoutVersion::kFontName) SetFontName(ReadResourceName<std::int32_t>(file));
}

void NUiText::LoadEffects(FileMem& file, int version) {
    if (file.Get<bool>()) {
        const Size offset{file.Get<float>(), file.Get<float>()};
        // Taken in a statement of its own: two reads among the arguments of one call could happen
        // in either order.
        const float opacity = file.Get<float>();
        SetEnableShadow(offset, opacity, file.Get<float>());
    }
    if (version >= LayoutVersion::kTextOutline && file.Get<bool>()) {
        const Color3 color = ReadColor(file);
        SetEnableStorke(color, file.Get<float>());
    }
}

// `source` must be a `NUiText`, as the cast is unchecked. The design font size is copied rather
// than the shrunk one, and this box then does its own fitting. The text, a running count and the
// blinking are not copied here.
void NUiText::CopyUi(const NUiPane& source) {
    NUiPane::CopyUi(source);
    const auto& text = static_cast<const NUiText&>(source);
    SetFontSize(text.m_nFontSize);
    SetFontColor(text.GetFontColor());
    SetTextAlign(text.m_eTextAlign);
    if (text.m_bShadow) SetEnableShadow(text.m_ShadowOffset, text.m_fShadowOpacity, text.m_fShadowBlur);
    if (text.m_bStroke) SetEnableStorke(text.m_StrokeColor, text.m_fStrokeSize);
    SetLineBreak(text.m_bLineBreak);
    SetAutoScale(text.m_bAutoScale);
    SetFontName(text.m_strFontName);
}

void NUiText::ForEachPart(const PartVisitor& visit) {
    NUiPane::ForEachPart(visit);
    visit(*m_TextLabel);
}

// Text

void NUiText::SetText(std::string_view text) {
    m_TextLabel->setString(text);
    // An earlier text may have been shrunk; this one starts from the full size.
    if (GetFontSize() != m_nFontSize) ApplyFont(m_nFontSize);
    FitText();
}

void NUiText::SetText(int number, bool withSeparators) {
    SetText(withSeparators ? NHelper::GetCommaString(number) : std::to_string(number));
}

void NUiText::SetTextTable(int stringId) {
    SetText(GameText(stringId));
}

const std::string& NUiText::GetText() const {
    return m_TextLabel->GetMarkedUpString();
}

// Look

void NUiText::ApplyFont(int size) {
    // Neither records the design size nor fits the text, so the fitting steps can call it without
    // starting themselves again. It goes back to the widget's own font or the language's, which
    // ends a font set by `SetFont`.
    m_TextLabel->setFont(m_strFontName.empty() ? NHelper::GetFontName() : m_strFontName, static_cast<float>(size));
}

void NUiText::SetFontSize(int size) {
    // Both sizes must match before the work can be skipped. With a design size of 20 shrunk to 14,
    // setting 20 again still restores the full size and fits afresh.
    if (size == m_nFontSize && size == GetFontSize()) return;
    m_nFontSize = size;
    ApplyFont(size);
    FitText();
}

int NUiText::GetFontSize() const {
    return static_cast<int>(m_TextLabel->getFontSize());
}

void NUiText::SetFontName(const std::string& file) {
    // An empty name, as a layout may hold, leaves the present font in place.
    if (file.empty()) return;
    m_strFontName = file;
    SetFont(file);
}

void NUiText::SetFont(const std::string& file) {
    if (file == m_TextLabel->getFontFile()) return;
    m_TextLabel->setFont(file, m_TextLabel->getFontSize());
    FitText();
}

void NUiText::SetFontColor(Color3 color) {
    m_TextLabel->setTextColor(color);
}

Color3 NUiText::GetFontColor() const {
    return m_TextLabel->getTextColor().rgb();
}

void NUiText::SetTextAlign(eTEXT_ALIGN align) {
    if (align == m_eTextAlign) return;
    m_eTextAlign = align;
    // The column and row are cast straight to the engine's enums, so those must count from 0 in
    // the same order as the grid. `BottomLeft` is 6: column 0, row 2.
    if (IsOnGrid(align)) {
        m_TextLabel->setAlignment(static_cast<engine::HorizontalAlignment>(ToInt(align) % kAlignGridSide),
                                  static_cast<engine::VerticalAlignment>(ToInt(align) / kAlignGridSide));
    }
    FitText();
}

// The values are kept as given, for the getters and `CopyUi`; only the label receives the limited
// ones. An opacity above 1 counts as 1, a negative one as 0.
void NUiText::SetEnableShadow(Size offset, float opacity, float blur) {
    m_bShadow = true;
    m_ShadowOffset = offset;
    m_fShadowOpacity = opacity;
    m_fShadowBlur = blur;
    const auto alpha = static_cast<std::uint8_t>(Truncate(opacity * engine::kOpaque, engine::kOpaque));
    m_TextLabel->setShadow(NLabel::Shadow{{engine::kWhite, alpha}, offset.toVec2(), Truncate(blur, kMaxEffectRadius)});
}

void NUiText::SetDisableShadow() {
    m_bShadow = false;
    m_TextLabel->setShadow(std::nullopt);
}

void NUiText::SetEnableStorke(Color3 color, float width) {
    m_bStroke = true;
    m_StrokeColor = color;
    m_fStrokeSize = width;
    // Fractions are dropped, so a width of 1.9 draws as 1 and 0.5 as 0.
    m_TextLabel->setOutline(NLabel::Outline{color, Truncate(width, kMaxEffectRadius)});
}

void NUiText::SetDisableStroke() {
    m_bStroke = false;
    m_TextLabel->setOutline(std::nullopt);
}

// Layout

void NUiText::setContentSize(Size size) {
    // The base goes first, because the fitting reads the new size back from it.
    NUiPane::setContentSize(size);
    FitText();
}

void NUiText::SetLineBreak(bool wrap) {
    if (wrap == m_bLineBreak) return;
    m_bLineBreak = wrap;
    // Needed for switching off too: `FitText` skips this step while the flag is off and would
    // leave the old wrapping width on the label.
    UpdateLineBreak();
}

void NUiText::SetAutoScale(bool shrink) {
    if (shrink == m_bAutoScale) return;
    m_bAutoScale = shrink;
    // Switching shrinking off must not shrink once more; the next text starts from the design size.
    if (shrink) UpdateAutoScale();
}

void NUiText::SetDimensions(Size size) {
    m_TextLabel->setDimensions(size);
}

// Wrapping comes before shrinking, because the height to be shrunk depends on the number of lines.
// Shrinking starts from the size now shown and can only lower it; to regain the design size a
// caller applies it first, as `SetText` and `SetFontSize` do.
void NUiText::FitText() {
    UpdateTextPos();
    if (m_bLineBreak) UpdateLineBreak();
    if (m_bAutoScale) UpdateAutoScale();
}

// One anchor serves both the label and the box, so that matching points meet. In a box of 200 by
// 40, `Right` puts the middle of the label's right edge at (200, 20).
void NUiText::UpdateTextPos() {
    const engine::Vec2 anchor = GetAnchor(m_eTextAlign);
    m_TextLabel->setAnchorPoint(anchor);
    m_TextLabel->setPosition({getContentSize().width * anchor.x, getContentSize().height * anchor.y});
}

void NUiText::UpdateLineBreak() {
    if (!GetText().empty()) SetDimensions({m_bLineBreak ? getContentSize().width : 0, 0});
}

// One measurement and one correction, without repeating. At size 20, an unwrapped text of 250 by
// 20 in a box of 200 by 40 gets min(0.8, 1) and so size 16. A wrapped text of 200 by 80 in that
// box has a height factor of 0.5, softened to 0.75, and gets size 15.
void NUiText::UpdateAutoScale() {
    if (GetText().empty()) return;
    const Size needed = GetTextBoundingBox().size;
    const float shrinkX = GetShrinkToFit(needed.width, getContentSize().width);
    const float shrinkY = GetShrinkToFit(needed.height, getContentSize().height);
    const auto size = static_cast<float>(GetFontSize());
    if (m_bLineBreak && shrinkY < shrinkX) {
        // Smaller letters also need fewer lines, so half the shrinking is enough.
        SetFontSizeFromScaleWithLienBreak(Truncate(size * (shrinkY + (1 - shrinkY) * 0.5f), size));
    } else {
        SetFontSizeFromScale(Truncate(size * std::min(shrinkX, shrinkY), size));
    }
}

void NUiText::SetFontSizeFromScale(int size) {
    if (size != GetFontSize()) ApplyFont(size);
}

// The label wraps afresh on every change of font, so its text need not be blanked, which would stop its typing.
void NUiText::SetFontSizeFromScaleWithLienBreak(int size) {
    SetFontSizeFromScale(size);
    UpdateLineBreak();
}

Size NUiText::GetTextSize() const {
    return m_TextLabel->getContentSize();
}

engine::Rect NUiText::GetTextBoundingBox() const {
    return m_TextLabel->getBoundingBox();
}

engine::Rect NUiText::GetTextBoundingBoxWorld() const {
    return m_TextLabel->getWorldBoundingBox();
}

engine::Vec2 NUiText::GetTextAnchorPoint() const {
    return m_TextLabel->getAnchorPoint();
}

// Effects

void NUiText::SetTextTyping(std::string_view text, std::function<void()> onEnd, float secondsPerLetter) {
    // The whole text is set and fitted before typing starts, so the font size is chosen for all of
    // it.
    SetText(text);
    m_TextLabel->StartTypingAction(std::move(onEnd), secondsPerLetter);
}

bool NUiText::GetIsTyping() const {
    return m_TextLabel->GetIsTypingAction();
}

void NUiText::SetEndTyping() {
    m_TextLabel->EndTypeingAction();
}

void NUiText::SetFontColorAni(float interval, Color3 a, Color3 b) {
    m_BlinkColorA = a;
    m_BlinkColorB = b;
    SetFontColor(a);
    schedule(&NUiText::OnFontColorAniTick, interval);
}

void NUiText::OnFontColorAniTick(float) {
    if (!isVisible() && !hasVisibleParents()) return;
    // Any colour other than the first turns into the first, so a colour set from outside lasts
    // until the next effective tick.
    SetFontColor(GetFontColor() == m_BlinkColorA ? m_BlinkColorB : m_BlinkColorA);
}

void NUiText::SetGoalNumber(int from, int to, float seconds, eTEXT_GOAL_NUMBER_TYPE format) {
    m_Counter.Start(from, to, seconds);
    // Must be set before the first number is shown below, which already uses it.
    m_eCountFormat = format;
    schedule(&NUiText::UpdateUiText);
    ShowCountedNumber(from);
}

void NUiText::UpdateUiText(float dt) {
    ShowCountedNumber(m_Counter.Step(dt));
    if (m_Counter.IsRunning()) return;
    // Stopped before the event goes out, so that a handler may start a new count without having it
    // unscheduled here.
    unschedule(&NUiText::UpdateUiText);
    SendEvent(eCONTROL_EVENT::TextCountFinished);
}

void NUiText::ShowCountedNumber(int number) {
    // Kept for every format, so `GetCountedNumber` follows the count even when `Empty` draws
    // nothing.
    m_nCountedNumber = number;
    switch (m_eCountFormat) {
        case eTEXT_GOAL_NUMBER_TYPE::Plain: return SetText(number, false);
        case eTEXT_GOAL_NUMBER_TYPE::Percent: return SetText(FormatText("%d%%", number));
        case eTEXT_GOAL_NUMBER_TYPE::Comma: return SetText(number, true);
        case eTEXT_GOAL_NUMBER_TYPE::Plus: return SetText(FormatText("+%d", number));
        case eTEXT_GOAL_NUMBER_TYPE::Empty: return SetText("");
    }
}
