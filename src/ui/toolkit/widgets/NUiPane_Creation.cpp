// The three ways in which a widget comes to be: made in code, read from a layout, or copied from another.
#include <cstdint>
#include <utility>

#include "core/FileMem.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/LayoutLoader.h"
#include "ui/toolkit/ResourceName.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiClipPane.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiPane.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"
#include "ui/toolkit/widgets/NUiResizePane.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
#include "ui/toolkit/widgets/NUiText.h"

using engine::Retained;

Retained<NUiPane> NUiPane::createNUi() {
    return engine::Make<NUiPane>();
}

Retained<NUiPane> NUiPane::createNUi(const std::string& sheet, int frame) {
    Retained<NUiPane> pane = createNUi();
    pane->setTouchEnabled(true);
    if (sheet.empty() || frame < 0) return pane;
    // The index has to be stored before the sheet is loaded, since ShowStoredFrame shows the
    // stored one.
    pane->m_nSprIdx = frame;
    // The check uses `frame`, because m_nSprIdx has already been replaced by 0 if the sheet lacks
    // it.
    return pane->SetTefoFile(sheet) && pane->GetSheet()->HasSprite(frame) ? pane : nullptr;
}

Retained<NUiPane> NUiPane::createNUi(const engine::Rect& fillRect) {
    Retained<NUiPane> pane = createNUi();
    pane->setTouchEnabled(true);
    pane->SetFill(true);
    pane->SetFillRect(fillRect);
    return pane;
}

Retained<NUiPane> NUiPane::createNUi(eUI_WIDGET_TYPE type) {
    switch (type) {
        case eUI_WIDGET_TYPE::Pane: return NUiPane::createNUi();
        case eUI_WIDGET_TYPE::Button: return NUiButton::createNUi();
        case eUI_WIDGET_TYPE::ProgressBar: return NUiProgressBar::createNUi();
        case eUI_WIDGET_TYPE::NumberPane: return NUiNumberPane::createNUi();
        case eUI_WIDGET_TYPE::Text: return NUiText::createNUi();
        case eUI_WIDGET_TYPE::ScrollView: return NUiScrollView::createNUi();
        case eUI_WIDGET_TYPE::ResizePane: return NUiResizePane::createNUi();
        case eUI_WIDGET_TYPE::ClipPane: return NUiClipPane::createNUi();
    }
    // Reached when a number that matches no enumerator, such as 9, was cast to the type.
    return nullptr;
}

// Layout records

void NUiPane::Load(FileMem& file, int version) {
    // Clearing both lets the position and the first size read below become the new starting point
    // for fitting.
    m_HomePosition.reset();
    m_HomeSize.reset();

    setTag(file.Get<std::int32_t>());
    setVisible(file.Get(true));
    setTouchEnabled(file.Get(true));
    // For an older version the && skips the read, so no bytes are taken for a field that the
    // record does not have.
    const bool flipped = version >= LayoutVersion::kFlip && file.Get<bool>();
    const bool clip = version >= LayoutVersion::kClip && file.Get<bool>();
    // Values in braces are evaluated from left to right, which keeps x ahead of y in the file.
    // Plain function arguments would give no such order.
    setPosition({file.Get<float>(), file.Get<float>()});
    setAnchorPoint({file.Get<float>(), file.Get<float>()});
    const float scaleX = file.Get<float>();
    // Records older than kScalePerAxis hold one scale, which serves both axes.
    setScaleXY(scaleX, version >= LayoutVersion::kScalePerAxis ? file.Get<float>() : scaleX);
    LoadPicture(file);
    LoadFill(file);
    if (version >= LayoutVersion::kSkew) {
        setRotationSkewX(file.Get<float>());
        setRotationSkewY(file.Get<float>());
    }
    const bool fitted = version >= LayoutVersion::kScreenFit;
    const auto align = fitted ? file.Get<eUI_ALIGN>() : eUI_ALIGN::None;
    const auto resize = fitted ? file.Get<eUI_RESIZE>() : eUI_RESIZE::None;
    if (version >= LayoutVersion::kOpacity) setOpacity(file.Get(engine::kOpaque));
    const bool rePosition = version >= LayoutVersion::kRePosition && file.Get<bool>();

    // These settings wait until the picture is loaded: a flip needs the sprite, and fitting needs
    // the size. Alignment comes last because it depends on the final size and overrides the
    // position set by SetRePosition.
    setFlipX(flipped);
    m_bClip = clip;
    SetUiResize(resize);
    SetRePosition(rePosition);
    SetUiAlign(align);
}

// A frame, which brings its size, or else only a size.
void NUiPane::LoadPicture(FileMem& file) {
    // Without a picture the record holds only a width and a height here.
    if (!file.Get<bool>()) return setContentSize({file.Get<float>(), file.Get<float>()});

    const std::string name = ReadResourceName<std::int16_t>(file);
    m_nSprIdx = file.Get<std::int16_t>(kNoFrame);
    m_nDisableIdx = file.Get<std::int16_t>(kNoFrame);
    const Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(name);
    // The frame is checked first because SetTefoFile would fall back to frame 0. When the sheet or
    // frame is missing, the widget stays without a sprite, though the indices are kept.
    if (sheet && sheet->HasSprite(m_nSprIdx)) SetTefoFile(name);
}

void NUiPane::LoadFill(FileMem& file) {
    m_bFill = file.Get<bool>();
    // A record without a fill has no rectangle or colour to read.
    if (!m_bFill) return;
    m_FillRect = {file.Get<float>(), file.Get<float>(), file.Get<float>(), file.Get<float>()};
    m_FillColor = {file.Get(1.0f), file.Get(1.0f), file.Get(1.0f), file.Get(1.0f)};
}

void NUiPane::LoadChild(FileMem& file, int version) {
    LoadWidgetList(*this, file, version);
}

// Copies

std::optional<int> NUiPane::OffsetTag(int tag, int tagOffset) {
    // The sum is made in 64 bits, as 2147483647 + 1 would overflow an int before it could be
    // checked.
    const std::int64_t offsetTag = std::int64_t{tag} + tagOffset;
    if (!std::in_range<int>(offsetTag)) return std::nullopt;
    return static_cast<int>(offsetTag);
}

Retained<NUiPane> NUiPane::createCopyNUi(const NUiPane* source, int tagOffset) {
    if (!source) return nullptr;
    // A tag of 5 with an offset of 100 gives 105. The offset is passed down unchanged, so each
    // descendant is raised once from its own tag.
    const std::optional<int> tag = OffsetTag(source->getTag(), tagOffset);
    if (!tag) return nullptr;
    Retained<NUiPane> copy = createNUi(source->m_eWidgetType);
    copy->setTag(*tag);
    copy->CopyUi(*source);
    copy->CopyUiChild(*source, tagOffset);
    return copy;
}

void NUiPane::CopyUi(const NUiPane& source) {
    // Home values go in before setPosition and setContentSize, which fill them only when empty.
    // Otherwise the source's already fitted position and size would become the copy's starting
    // point.
    m_HomePosition = source.m_HomePosition.value_or(engine::Vec2());
    m_HomeSize = source.m_HomeSize.value_or(engine::Size());
    setPosition(source.getPosition());
    setScaleXY(source.getScaleX(), source.getScaleY());
    setVisible(source.isVisible());
    setTouchEnabled(source.isTouchEnabled());
    setAnchorPoint(source.getAnchorPoint());

    SetDisableIdx(source.m_nDisableIdx);
    m_bFill = source.m_bFill;
    m_FillRect = source.m_FillRect;
    m_FillColor = source.m_FillColor;
    // A source that shows a photo has no sheet, so its copy takes the size but not the picture.
    if (const NSpriteTexture* sheet = source.GetSheet()) {
        SetTefoFile(sheet->GetTefoName());
        SetSprIdx(source.m_nSprIdx);
    } else {
        setContentSize(source.getContentSize());
    }

    // This follows the sheet because the flip is lost when there is no sprite to hold it.
    setFlipX(source.getFlipX());
    m_bClip = source.m_bClip;
    setRotationSkewX(source.getRotationSkewX());
    setRotationSkewY(source.getRotationSkewY());
    SetUiResize(source.m_eResize);
    SetRePosition(source.m_bRePosition);
    // The copy has no parent yet, so this stores the alignment without moving anything.
    SetUiAlign(source.m_eAlign);
    setOpacity(source.getOpacity());
}

void NUiPane::CopyUiChild(const NUiPane& source, int tagOffset) {
    for (const NUiPane* child : ChildWidgetsOf(source)) addChild(createCopyNUi(child, tagOffset));
}
