/*
 * Shows a number or a short text as a row of sprites cut from a digit sheet. The setters store
 * their value and call UpdateNumber, which lists the frames, reuses or adds sprites, lays them out
 * and aligns the row. Before a sheet is set they only store. UpdateNumber returns the row's left
 * edge in the parent's space, which ShowCountedNumber uses to keep a linked pane beside a running
 * count.
 */
#include "ui/toolkit/widgets/NUiNumberPane.h"

#include <algorithm>

#include "core/FileMem.h"
#include "core/ToInt.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "ui/toolkit/LayoutLoader.h"
#include "ui/toolkit/ResourceName.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Retained;
using engine::Size;

namespace {

// Frames 0 to 9 of a digit sheet are the digits.
enum Frame { kBlank = kNoFrame, kTimes = 10, kSlash = 11, kComma = 12, kPlus = 13, kMinus = 14, kMiss = 20 };

// Differs from the tag of a button's batch, as GetBatchNode finds batches by tag alone.
constexpr int kDigitsTag = -101;
constexpr std::size_t kMaxSymbols = 20;

int GetSymbolFrame(char symbol) {
    switch (symbol) {
        case '/': return kSlash;
        case ',': return kComma;
        case '+': return kPlus;
        case '-': return kMinus;
        case ' ': return kBlank;
        // A character without a frame of its own is shown as the digit 0.
        default: return symbol >= '0' && symbol <= '9' ? symbol - '0' : 0;
    }
}

}  // namespace

Retained<NUiNumberPane> NUiNumberPane::createNUi() {
    return engine::Make<NUiNumberPane>();
}

void NUiNumberPane::Load(FileMem& file, int version) {
    NUiPane::Load(file, version);
    // The times sign and the spacing are in the file only from their versions on. Reading one from
    // an older file would shift all that follows.
    if (version >= LayoutVersion::kTimesSign) SetIsX(file.Get<bool>());
    SetAlignType(file.Get<eNUMBER_ALIGN>());
    if (version >= LayoutVersion::kDigitSpacing) SetSpacing(file.Get<float>());
    if (file.Get<bool>()) SetTefoFile(ReadResourceName<std::int16_t>(file));
}

void NUiNumberPane::CopyUi(const NUiPane& source) {
    NUiPane::CopyUi(source);
    const auto& numbers = static_cast<const NUiNumberPane&>(source);
    // Set directly, without a rebuild for each; SetTefoFile below builds the row once a sheet is
    // set.
    m_eAlignType = numbers.m_eAlignType;
    m_bTimesSign = numbers.m_bTimesSign;
    m_fSpacing = numbers.m_fSpacing;
    SetTefoFile(numbers.GetImgTefoName());
}

bool NUiNumberPane::SetTefoFile(const std::string& sheetName) {
    const Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(sheetName);
    if (!sheet) return false;
    if (NSpriteTexture::Of(m_Digits.get()) == sheet.get()) return true;

    if (!m_Digits) {
        m_Digits = sheet->GetBatchNode(this, kDigitsTag, 0);
        // UpdateNumber measures the left edge from the pane's position, which fits only while the
        // pane is anchored at its left.
        setAnchorPoint({0, 0});
    }
    // The old sprites belong to the former sheet. UpdateNumber makes new ones after the texture
    // has changed.
    m_Digits->removeAllChildren();
    m_Digits->setTexture(sheet);
    UpdateNumber();
    return true;
}

std::string NUiNumberPane::GetImgTefoName() const {
    const NSpriteTexture* sheet = NSpriteTexture::Of(m_Digits.get());
    return sheet ? sheet->GetTefoName() : std::string();
}

float NUiNumberPane::SetNumber(int number) {
    // A text hides the number, so the same number still needs a rebuild while a text is shown.
    if (number == m_nNumber && m_strText.empty()) return kNotRebuilt;
    m_nNumber = number;
    m_strText.clear();
    return UpdateNumber();
}

float NUiNumberPane::SetNumber(std::string_view text) {
    // An empty text is ignored. Only SetNumber with an int takes a text away.
    if (text.empty() || text == m_strText) return kNotRebuilt;
    m_strText = text;
    return UpdateNumber();
}

void NUiNumberPane::SetAlignType(eNUMBER_ALIGN align) {
    if (align == m_eAlignType) return;
    m_eAlignType = align;
    UpdateNumber();
}

void NUiNumberPane::SetIsX(bool timesSign) {
    if (timesSign == m_bTimesSign) return;
    m_bTimesSign = timesSign;
    UpdateNumber();
}

void NUiNumberPane::SetSpacing(float spacing) {
    m_fSpacing = spacing;
    UpdateNumber();
}

void NUiNumberPane::SetDigitColor(engine::Color3 color) {
    m_DigitColor = color;
    UpdateNumber();
}

void NUiNumberPane::setOpacity(std::uint8_t opacity) {
    NUiPane::setOpacity(opacity);
    if (!m_Digits) return;
    for (engine::Node* digit : m_Digits->getChildren()) digit->setOpacity(opacity);
}

Size NUiNumberPane::GetNumverContentSize() const {
    return (m_Digits ? m_Digits->getContentSize() : getContentSize()) * getScale();
}

// The frames to show, the rightmost first. What is too long loses its left end.
std::vector<int> NUiNumberPane::ListSymbols() const {
    std::vector<int> frames;
    if (m_strText == "miss") {
        frames.push_back(kMiss);
    } else if (!m_strText.empty() || m_nNumber >= 0) {
        const std::string text = m_strText.empty() ? std::to_string(m_nNumber) : m_strText;
        // The times sign uses one of the 20 places: a text of 25 characters keeps its last 19 with
        // the sign, and its last 20 without.
        const auto count = static_cast<std::ptrdiff_t>(std::min(text.size(), kMaxSymbols - (m_bTimesSign ? 1 : 0)));
        // Reading backwards puts the rightmost symbol first: 120 becomes 0, 2, 1.
        std::transform(text.rbegin(), text.rbegin() + count, std::back_inserter(frames), GetSymbolFrame);
    }
    // Last in the list is leftmost in the row.
    if (m_bTimesSign) frames.push_back(kTimes);
    return frames;
}

// Sprite n has z order n, and so is the batch's n-th child. A blank keeps its sprite, showing nothing, to stay so.
engine::Sprite& NUiNumberPane::GetDigitSprite(std::size_t index, NSpriteTexture& sheet) {
    while (m_Digits->getChildren().size() <= index) {
        m_Digits->addChild(sheet.CreateSprite(kNoFrame), m_Digits->getChildrenCount());
    }
    return static_cast<engine::Sprite&>(*m_Digits->getChildren()[index]);
}

float NUiNumberPane::UpdateNumber() {
    NSpriteTexture* sheet = NSpriteTexture::Of(m_Digits.get());
    if (!sheet) return kNotRebuilt;

    const std::vector<int> frames = ListSymbols();
    Size row;
    // The list runs from right to left, so counting down lays the row out from the left. For 42
    // the list is 2, 4: the 4 goes to x = 0 and the 2 after it. The first call also creates every
    // sprite that is lacking.
    for (std::size_t i = frames.size(); i-- > 0;) {
        engine::Sprite& sprite = GetDigitSprite(i, *sheet);
        sheet->ShowFrame(sprite, frames[i]);
        sprite.setColor(m_DigitColor);
        sprite.setOpacity(getOpacity());
        sprite.setPosition({row.width, 0});

        const Size size = sprite.getContentSize();
        // A blank has no width of its own and takes half that of digit 0. Spacing also follows the
        // last symbol: two digits of width 10 with spacing 2 make a row of 24.
        row.width += (frames[i] == kBlank ? sheet->GetSpriteRect(0).size.width / 2 : size.width) + m_fSpacing;
        row.height = std::max(row.height, size.height);
    }
    while (m_Digits->getChildren().size() > frames.size()) m_Digits->removeChild(m_Digits->getChildren().back());

    // The size must be set before the left edge is worked out, since the anchor in points depends
    // on it.
    m_Digits->setContentSize(row);
    AlignDigits();
    // With the pane at x = 100 and scale 2, the row at 20 and its anchor 15 points in, the edge is
    // 100 + (20 - 15) * 2 = 110.
    return getPositionX() + (m_Digits->getPositionX() - m_Digits->getAnchorPointInPoints().x) * getScale();
}

void NUiNumberPane::AlignDigits() {
    // The type may come straight from a layout file. An unknown value puts the row's corner on the
    // pane's corner.
    const bool known = m_eAlignType >= eNUMBER_ALIGN::Left && m_eAlignType <= eNUMBER_ALIGN::Right;
    const engine::Vec2 anchor = known ? engine::Vec2(ToInt(m_eAlignType) * 0.5f, 0.5f) : engine::Vec2();
    m_Digits->setAnchorPoint(anchor);
    m_Digits->setPosition({getContentSize().width * anchor.x, getContentSize().height * anchor.y});
}

void NUiNumberPane::SetAutoNumber(int from, int to, float seconds, NUiPane* linked) {
    m_Counter.Start(from, to, seconds);
    m_pLinked = linked;
    // Tells later steps whether the linked pane still exists, as the plain pointer does not keep
    // it alive.
    m_LinkedLifetime = engine::Lifetime(linked);
    ShowCountedNumber(from);
    schedule(&NUiNumberPane::UpdateUiNumber);
}

void NUiNumberPane::UpdateUiNumber(float dt) {
    ShowCountedNumber(m_Counter.Step(dt));
    if (m_Counter.IsRunning()) return;
    // Unscheduled before the event, so that a handler can start the next count without having it
    // stopped here.
    unschedule(&NUiNumberPane::UpdateUiNumber);
    SendEvent(eCONTROL_EVENT::NumberCountFinished);
}

void NUiNumberPane::ShowCountedNumber(int number) {
    const float leftEdge = SetNumber(number);
    if (!m_pLinked || m_LinkedLifetime.isOver() || leftEdge < 0) return;
    // Puts the right side of a left-anchored pane against the row: edge 110 and width 30 give x =
    // 80.
    m_pLinked->setPositionX(leftEdge - m_pLinked->getBoundingBox().size.width);
}
