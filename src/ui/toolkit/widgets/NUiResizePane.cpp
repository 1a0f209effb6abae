/*
 * Builds a stretchable panel from slice sprites that share one batch. SetTefoFile has to come
 * first, because it creates the batch and the nine hidden slices; SetResizeSprIdx then gives them
 * frames. A change of frame, type or content size ends in UpdateResize, which hides the slices and
 * lets one of three layouts place those it uses. A null m_BatchNode is the sign that no slices
 * exist, and the methods that touch them check it. The colour pulse runs on its own schedule,
 * apart from the layout.
 */
#include "ui/toolkit/widgets/NUiResizePane.h"

#include <algorithm>

#include "core/FileMem.h"
#include "core/SafeRate.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "ui/toolkit/ResourceName.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Color3;
using engine::Retained;
using engine::Size;

namespace {

// The values serve as array indices, as child tags in the batch and as the order of the frames in
// the file, so they must not be rearranged.
enum Slice { kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight };

constexpr int kBatchTag = -1000;

bool IsSlice(int slice) {
    return slice >= 0 && slice < NUiResizePane::kSliceCount;
}

Color3 Mix(Color3 from, Color3 to, float share) {
    // Worked in int so that a falling channel gets a negative difference: from 200 to 100 at a
    // share of 0.25 gives 175. The share must lie in 0 to 1 for the result to fit a byte.
    const auto mix = [share](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * share); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

}  // namespace

NUiResizePane::NUiResizePane() : NUiPane(eUI_WIDGET_TYPE::ResizePane) {
    // The array has no initialiser of its own, so its numbers would be indeterminate without this.
    m_SliceFrames.fill(kNoFrame);
}

Retained<NUiResizePane> NUiResizePane::createNUi() {
    return engine::Make<NUiResizePane>();
}

void NUiResizePane::Load(FileMem& file, int version) {
    NUiPane::Load(file, version);
    // The flag tells whether a sheet and its frames follow in the file.
    if (!file.Get<bool>()) return;
    SetTefoFile(ReadResourceName<std::int16_t>(file));
    SetResizeType(file.Get<eRESIZE_TYPE>());
    // All nine numbers are read even if the sheet did not load, which keeps the reader in step
    // with the file; SetResizeSprIdx then ignores them.
    for (int slice = 0; slice < kSliceCount; ++slice) {
        SetResizeSprIdx(slice, file.Get<std::int32_t>(slice == kTopLeft ? kNoFrame : 0));
    }
}

void NUiResizePane::CopyUi(const NUiPane& source) {
    NUiPane::CopyUi(source);
    const auto& panel = static_cast<const NUiResizePane&>(source);
    const NSpriteTexture* sheet = NSpriteTexture::Of(panel.m_BatchNode.get());
    if (!sheet) return;
    // The copy loads the sheet by name and gets a batch and slices of its own. The frames come
    // after it, because SetTefoFile resets them.
    SetTefoFile(sheet->GetTefoName());
    SetResizeType(panel.m_eResizeType);
    for (int slice = 0; slice < kSliceCount; ++slice) SetResizeSprIdx(slice, panel.m_SliceFrames[slice]);
}

// Slices

void NUiResizePane::Clear() {
    // The batch and the slices go together, as other methods take a batch to mean that the slices
    // can be dereferenced. The resize type stays.
    if (m_BatchNode) m_BatchNode->removeFromParent();
    m_BatchNode.reset();
    m_Slices.fill(nullptr);
    m_SliceFrames.fill(kNoFrame);
}

// An empty name leaves the present sheet alone, while a sheet that cannot be created leaves the
// panel cleared. Both return false.
bool NUiResizePane::SetTefoFile(const std::string& sheetName) {
    if (sheetName.empty()) return false;
    Clear();
    const Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(sheetName);
    if (!sheet) return false;

    m_BatchNode = sheet->GetBatchNode(this, kBatchTag, 0);
    for (int slice = 0; slice < kSliceCount; ++slice) {
        m_Slices[slice] = sheet->CreateSprite(kNoFrame);
        m_Slices[slice]->setVisible(false);
        TintPart(*m_Slices[slice]);
        m_BatchNode->addChild(m_Slices[slice], 0, slice);
    }
    return true;
}

void NUiResizePane::SetResizeType(eRESIZE_TYPE type) {
    if (type == m_eResizeType) return;
    m_eResizeType = type;
    UpdateResize();
}

void NUiResizePane::SetResizeSprIdx(int slice, int frame) {
    NSpriteTexture* sheet = NSpriteTexture::Of(m_BatchNode.get());
    // A frame given before there is a sheet is not remembered.
    if (!sheet || !IsSlice(slice)) return;
    m_SliceFrames[slice] = frame;
    sheet->ShowFrame(*m_Slices[slice], frame);
    // The layout is measured from the frames' sizes, so a new frame can move its neighbours as
    // well.
    UpdateResize();
}

int NUiResizePane::GetResizeSprIdx(int slice) const {
    return IsSlice(slice) ? m_SliceFrames[slice] : kNoFrame;
}

// This is the frame's own size, before the scale that PlaceSlice sets, so repeated layouts do not
// build on each other. Without a batch it is zero, which spares GetBaseWidth a check.
Size NUiResizePane::GetSliceSize(int slice) const {
    return m_BatchNode ? m_Slices[slice]->getContentSize() : Size();
}

void NUiResizePane::ForEachPart(const PartVisitor& visit) {
    NUiPane::ForEachPart(visit);
    if (!m_BatchNode) return;
    for (engine::Sprite* slice : m_Slices) visit(*slice);
}

void NUiResizePane::setFlipX(bool flipped) {
    // The flip is held by the slice sprites alone, so it has to be set after the sheet.
    if (!m_BatchNode) return;
    for (engine::Sprite* slice : m_Slices) slice->setFlippedX(flipped);
}

// Layout

void NUiResizePane::setContentSize(Size size) {
    // The base call comes first because UpdateResize reads the size back through getContentSize.
    NUiPane::setContentSize(size);
    UpdateResize();
}

float NUiResizePane::GetBaseWidth() const {
    return GetSliceSize(kTopLeft).width + GetSliceSize(kTop).width + GetSliceSize(kTopRight).width;
}

void NUiResizePane::SetSizeWidth(float width) {
    // With top frames of 10, 20 and 10, a request for 25 gives 40.
    width = std::max(width, GetBaseWidth());
    if (width != getContentSize().width) setContentSize({width, getContentSize().height});
}

void NUiResizePane::UpdateResize() {
    if (!m_BatchNode) return;
    m_BatchNode->setContentSize(getContentSize());
    // A layout shows just the slices it places, so those left from another type or an earlier
    // frame must be hidden first.
    for (engine::Sprite* slice : m_Slices) slice->setVisible(false);
    switch (m_eResizeType) {
        case eRESIZE_TYPE::Horizontal: return LayOutRow();
        case eRESIZE_TYPE::Vertical: return LayOutColumn();
        default: return LayOutNine();
    }
}

// A slice stays hidden when one of the neighbours that it is measured against has no frame.
void NUiResizePane::PlaceSlice(int slice, const engine::Rect& area, std::initializer_list<int> neighbours) {
    const auto hasFrame = [this](int index) { return GetSliceSize(index) != Size(); };
    // A zero size stands for a slice without a frame.
    if (!hasFrame(slice) || !std::ranges::all_of(neighbours, hasFrame)) return;
    const Size size = GetSliceSize(slice);
    m_Slices[slice]->setPosition(area.origin);
    // The scale is the area divided by the frame: a frame 30 wide over an area of 120 is scaled by
    // 4.
    m_Slices[slice]->setScaleXY(SafeRate(area.size.width, size.width), SafeRate(area.size.height, size.height));
    m_Slices[slice]->setVisible(true);
}

void NUiResizePane::LayOutRow() {
    const auto [width, height] = getContentSize();
    const float left = GetSliceSize(kTopLeft).width;
    // At a width of 200 with ends of 20 and 30, the middle starts at 20 and spans 150. All three
    // stretch to the full height.
    const float right = GetSliceSize(kTopRight).width;
    PlaceSlice(kTopLeft, {0, 0, left, height});
    PlaceSlice(kTop, {left, 0, width - left - right, height}, {kTopLeft, kTopRight});
    PlaceSlice(kTopRight, {width - right, 0, right, height});
}

void NUiResizePane::LayOutColumn() {
    const auto [width, height] = getContentSize();
    const float top = GetSliceSize(kTopLeft).height;
    const float bottom = GetSliceSize(kBottomLeft).height;
    // The panel's y points up, so the top slice sits at the height less its own.
    PlaceSlice(kTopLeft, {0, height - top, width, top});
    PlaceSlice(kLeft, {0, bottom, width, height - top - bottom}, {kTopLeft, kBottomLeft});
    PlaceSlice(kBottomLeft, {0, 0, width, bottom});
}

void NUiResizePane::LayOutNine() {
    const auto [width, height] = getContentSize();
    const auto w = [this](int slice) { return GetSliceSize(slice).width; };
    const auto h = [this](int slice) { return GetSliceSize(slice).height; };
    // Each side has its own span, since corners may differ in size: top corners of 20 and 30 in a
    // width of 300 leave 250, whatever the bottom ones leave.
    const float topSpan = width - w(kTopLeft) - w(kTopRight);
    const float bottomSpan = width - w(kBottomLeft) - w(kBottomRight);
    const float leftSpan = height - h(kTopLeft) - h(kBottomLeft);
    const float rightSpan = height - h(kTopRight) - h(kBottomRight);

    PlaceSlice(kTopLeft, {0, height - h(kTopLeft), w(kTopLeft), h(kTopLeft)});
    PlaceSlice(kTop, {w(kTopLeft), height - h(kTop), topSpan, h(kTop)}, {kTopLeft, kTopRight});
    PlaceSlice(kTopRight, {width - w(kTopRight), height - h(kTopRight), w(kTopRight), h(kTopRight)}, {kTopLeft, kTop});
    PlaceSlice(kLeft, {0, h(kBottomLeft), w(kLeft), leftSpan}, {kTopLeft, kBottomLeft});
    // The centre is fitted to the bottom and left edges, which is why it needs those three corners
    // and not the top right one.
    PlaceSlice(kCenter, {w(kBottomLeft), h(kBottomLeft), bottomSpan, leftSpan}, {kTopLeft, kBottomLeft, kBottomRight});
    PlaceSlice(kRight, {width - w(kRight), h(kBottomRight), w(kRight), rightSpan}, {kTopRight, kBottomRight});
    PlaceSlice(kBottomLeft, {0, 0, w(kBottomLeft), h(kBottomLeft)});
    PlaceSlice(kBottom, {w(kBottomLeft), 0, bottomSpan, h(kBottom)}, {kBottomLeft, kBottomRight});
    PlaceSlice(kBottomRight, {width - w(kBottomRight), 0, w(kBottomRight), h(kBottomRight)}, {kBottomLeft, kBottom});
}

// The pulse

void NUiResizePane::SetColorAni(float period, Color3 a, Color3 b) {
    m_fPulseTime = 0;
    m_fPulsePeriod = period;
    m_PulseFrom = a;
    m_PulseTo = b;
    setColor(a);
    schedule(&NUiResizePane::OnColorAniTick);
}

void NUiResizePane::OnColorAniTick(float dt) {
    if (!isVisible() && !hasVisibleParents()) return;
    m_fPulseTime += dt;
    // Swapping the ends turns the pulse round without a jump, because the colour just reached
    // becomes the new start. Time beyond the period is dropped.
    if (m_fPulseTime >= m_fPulsePeriod) {
        m_fPulseTime = 0;
        std::swap(m_PulseFrom, m_PulseTo);
    }
    setColor(Mix(m_PulseFrom, m_PulseTo, SafeRate(m_fPulseTime, m_fPulsePeriod)));
}
