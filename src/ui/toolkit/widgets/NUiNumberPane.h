// A number, or a short text of digits and signs, drawn with the frames of a digit sheet in place of a font.
#pragma once

#include <string_view>

#include "ui/toolkit/widgets/NUiPane.h"
#include "ui/toolkit/widgets/NumberCounter.h"

namespace engine {
class SpriteBatch;
}

enum class eNUMBER_ALIGN { Left = 0, Center = 1, Right = 2 };

class NUiNumberPane : public NUiPane {
public:
    // What the functions that give the row's left edge return when they have not rebuilt it.
    static constexpr float kNotRebuilt = -1;

    NUiNumberPane() : NUiPane(eUI_WIDGET_TYPE::NumberPane) {}

    static engine::Retained<NUiNumberPane> createNUi();

    void Load(FileMem& file, int version) override;
    void setOpacity(std::uint8_t opacity) override;

    // The digit sheet.
    bool SetTefoFile(const std::string& sheet) override;
    // Empty without one.
    std::string GetImgTefoName() const;

    // These three return the left edge of the digits in the parent's space. A negative number shows no digits.
    float SetNumber(int number);
    // Digits, blanks and "/,+-", or the word "miss".
    float SetNumber(std::string_view text);
    float UpdateNumber();
    int GetNumber() const { return m_nNumber; }

    void SetAlignType(eNUMBER_ALIGN align);
    // A times sign in front.
    void SetIsX(bool timesSign);
    // Added after every symbol.
    void SetSpacing(float spacing);
    void SetDigitColor(engine::Color3 color);
    engine::Size GetNumverContentSize() const;

    // Keeps `linked`, an icon, just left of the digits meanwhile, and sends `NumberCountFinished` on arrival.
    void SetAutoNumber(int from, int to, float seconds, NUiPane* linked = nullptr);

protected:
    void CopyUi(const NUiPane& source) override;

private:
    std::vector<int> ListSymbols() const;
    engine::Sprite& GetDigitSprite(std::size_t index, NSpriteTexture& sheet);
    void AlignDigits();
    void ShowCountedNumber(int number);
    void UpdateUiNumber(float dt);

    engine::Retained<engine::SpriteBatch> m_Digits;
    eNUMBER_ALIGN m_eAlignType = eNUMBER_ALIGN::Left;
    int m_nNumber = 0;
    // Shown in place of the number unless it is empty.
    std::string m_strText;
    bool m_bTimesSign = false;
    float m_fSpacing = 0;
    engine::Color3 m_DigitColor = engine::kWhite;

    NumberCounter m_Counter;
    NUiPane* m_pLinked = nullptr;
    engine::Lifetime m_LinkedLifetime;
};
