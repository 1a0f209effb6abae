// A box with a text in it. The text may carry colour markup (see NLabel), wrap, shrink to fit, be typed out letter by
// letter, blink, or count from one number to another.
#pragma once

#include <string_view>

#include "ui/toolkit/widgets/NUiPane.h"
#include "ui/toolkit/widgets/NumberCounter.h"

class NLabel;

// Any other value puts the text at the bottom left without aligning its lines.
enum class eTEXT_ALIGN : std::int8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// How a counting number is written: 1234, 1234%, 1,234, +1234, or not at all.
enum class eTEXT_GOAL_NUMBER_TYPE { Plain = 0, Percent = 1, Comma = 2, Plus = 3, Empty = 4 };

class NUiText : public NUiPane {
public:
    NUiText();

    static engine::Retained<NUiText> createNUi();

    void Load(FileMem& file, int version) override;
    void setContentSize(engine::Size size) override;
    NLabel* getTextLabel() const { return m_TextLabel; }

    void SetText(std::string_view text);
    void SetText(int number, bool withSeparators);
    void SetTextTable(int stringId);
    // As it was set, markup included.
    const std::string& GetText() const;

    // Look.

    void SetFontSize(int size);
    // The size shown, which is below the size set while the text is shrunk to fit.
    int GetFontSize() const;
    // A font file of the widget's own in place of the language's.
    void SetFontName(const std::string& file);
    // The same, but only until the size next changes.
    void SetFont(const std::string& file);
    void SetFontColor(engine::Color3 color);
    engine::Color3 GetFontColor() const;
    void SetTextAlign(eTEXT_ALIGN align);
    eTEXT_ALIGN GetTextAlign() const { return m_eTextAlign; }

    void SetEnableShadow(engine::Size offset, float opacity, float blur);
    void SetDisableShadow();
    bool GetEnableShadow() const { return m_bShadow; }
    engine::Size GetShadowOffset() const { return m_ShadowOffset; }
    float GetShadowOpacity() const { return m_fShadowOpacity; }
    float GetShadowBlur() const { return m_fShadowBlur; }

    void SetEnableStorke(engine::Color3 color, float width);
    void SetDisableStroke();
    bool GetEnableStroke() const { return m_bStroke; }
    engine::Color3 GetStrokeColor() const { return m_StrokeColor; }
    float GetStrokeSize() const { return m_fStrokeSize; }

    // Layout.

    // Wraps the lines at the box's width.
    void SetLineBreak(bool wrap);
    // Shrinks the font until the text fits the box.
    void SetAutoScale(bool shrink);
    // A wrapping box other than the widget's own; a height of 0 follows the text.
    void SetDimensions(engine::Size size);

    engine::Size GetTextSize() const;
    engine::Rect GetTextBoundingBox() const;
    engine::Rect GetTextBoundingBoxWorld() const;
    engine::Vec2 GetTextAnchorPoint() const;

    // Effects.

    void SetTextTyping(std::string_view text, std::function<void()> onEnd, float secondsPerLetter);
    bool GetIsTyping() const;
    // Shows the whole text at once; `onEnd` is not called.
    void SetEndTyping();
    // Swaps the two colours every `interval` seconds from now on.
    void SetFontColorAni(float interval, engine::Color3 a, engine::Color3 b);
    // Sends `TextCountFinished` on arrival.
    void SetGoalNumber(int from, int to, float seconds, eTEXT_GOAL_NUMBER_TYPE format);
    bool IsCounting() const { return m_Counter.IsRunning(); }
    // The number that a running count shows; 0 when none runs.
    int GetCountedNumber() const { return IsCounting() ? m_nCountedNumber : 0; }

protected:
    void CopyUi(const NUiPane& source) override;
    void ForEachPart(const PartVisitor& visit) override;

private:
    void LoadEffects(FileMem& file, int version);

    void FitText();
    void UpdateTextPos();
    void UpdateLineBreak();
    void UpdateAutoScale();
    void SetFontSizeFromScale(int size);
    void SetFontSizeFromScaleWithLienBreak(int size);
    void ApplyFont(int size);

    void ShowCountedNumber(int number);
    void UpdateUiText(float dt);
    void OnFontColorAniTick(float elapsed);

    const engine::Retained<NLabel> m_TextLabel;
    eTEXT_ALIGN m_eTextAlign = eTEXT_ALIGN::TopLeft;
    int m_nFontSize;
    // Empty for the language's font.
    std::string m_strFontName;
    bool m_bLineBreak = false;
    bool m_bAutoScale = false;

    bool m_bShadow = false;
    engine::Size m_ShadowOffset;
    float m_fShadowOpacity = 0;
    float m_fShadowBlur = 0;
    bool m_bStroke = false;
    engine::Color3 m_StrokeColor;
    float m_fStrokeSize = 0;

    NumberCounter m_Counter;
    int m_nCountedNumber = 0;
    eTEXT_GOAL_NUMBER_TYPE m_eCountFormat = eTEXT_GOAL_NUMBER_TYPE::Plain;
    engine::Color3 m_BlinkColorA = engine::kWhite;
    engine::Color3 m_BlinkColorB = engine::kWhite;
};
