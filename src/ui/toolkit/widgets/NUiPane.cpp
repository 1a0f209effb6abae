/*
 * Runs a widget's life on screen: its picture, colour, touches, ancestor look-ups and drawing.
 * Frame changes go through ShowFrame, which repaints the one sprite in m_PaneSprite and resizes
 * the widget to match; without a sheet, an index is only stored until one arrives. Colour and
 * opacity are set on the widget and its parts, then handed down through ChildWidgetsOf. Attaching
 * a child refreshes two cached ancestor flags in its subtree, and visit uses the scroll flag to
 * skip what has left the view.
 */
#include "ui/toolkit/widgets/NUiPane.h"

#include <cmath>

#include "core/SafeRate.h"
#include "core/ToInt.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/sprites/NFrameAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Color3;
using engine::Node;
using engine::Retained;

namespace {

constexpr int kBehindChildren = -1;
// Marks the flip-book on the sprite, so that SetAniPlay can tell whether one is still running.
constexpr int kFlipBookActionTag = -100;
constexpr float kFlipBookFrameSeconds = 0.08f;

// Fractions are cut off: at a rate of 0.25 a channel of 200 becomes 150, and at 0.5 a channel of
// 255 becomes 127. The rate has to lie between 0 and 1 to keep the result within a byte.
Color3 Darkened(Color3 color, float rate) {
    const auto dim = [rate](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * (1 - rate)); };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

}  // namespace

// The calls are qualified to bypass this class's own setContentSize, which would record the empty
// size as m_HomeSize. The first size given later is the one that fitting must start from.
NUiPane::NUiPane(eUI_WIDGET_TYPE type) : m_eWidgetType(type) {
    setIgnoreAnchorForPosition(false);
    Node::setAnchorPoint({0, 0});
    Node::setContentSize({});
}

// The result is a separate list, so a caller's loop is not disturbed when a child is added or
// removed on the way.
std::vector<Retained<NUiPane>> NUiPane::ChildWidgetsOf(const Node& parent) {
    std::vector<Retained<NUiPane>> widgets;
    for (Node* child : parent.getChildren()) {
        if (child->getTag() < 0) continue;
        if (auto* widget = dynamic_cast<NUiPane*>(child)) widgets.emplace_back(widget);
    }
    return widgets;
}

// Picture

NSpriteTexture* NUiPane::GetSheet() const {
    return NSpriteTexture::Of(m_PaneSprite.get());
}

// The new sprite is tinted here because setColor and setOpacity reach only the parts that exist
// when they are called. Null just takes the old sprite away.
void NUiPane::setPaneSprite(Retained<engine::Sprite> sprite) {
    if (m_PaneSprite) m_PaneSprite->removeFromParent();
    m_PaneSprite = std::move(sprite);
    if (m_PaneSprite) TintPart(*m_PaneSprite);
}

// The sheet is loaded before anything is changed, so a failure leaves the old picture in place.
// Naming the sheet already shown keeps the sprite and its frame.
bool NUiPane::SetTefoFile(const std::string& sheetName) {
    const Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(sheetName);
    if (!sheet) return false;
    if (GetSheet() == sheet.get()) return true;

    // The flip is held by the sprite alone and has to be read before setPaneSprite replaces it.
    const bool flipped = getFlipX();
    setPaneSprite(sheet->CreateSprite(0));
    m_PaneSprite->setFlippedX(flipped);
    AddPaneSprite();
    ShowStoredFrame();
    return true;
}

// Call it after setPaneSprite: the old sprite has left the tree by then, so the count covers only
// the other children.
void NUiPane::AddPaneSprite() {
    addChild(m_PaneSprite, getChildrenCount() > 0 ? kBehindChildren : 0);
}

// Needs a sheet in place. A stored 7 on a sheet without frame 7 is overwritten with 0, so a later
// sheet that has frame 7 starts at 0 as well.
void NUiPane::ShowStoredFrame() {
    if (!GetSheet()->HasSprite(m_nSprIdx)) m_nSprIdx = 0;
    RefreshFrame();
}

void NUiPane::SetSprIdx(int frame) {
    if (frame == m_nSprIdx) return;
    m_nSprIdx = frame;
    RefreshFrame();
}

void NUiPane::RefreshFrame() {
    NSpriteTexture* sheet = GetSheet();
    if (!sheet) return;
    // The blank frame is set on the sprite directly, past ShowFrame, so the widget's size stays as
    // it was.
    if (!ShowFrame(m_nSprIdx)) sheet->ShowFrame(*m_PaneSprite, kNoFrame);
    TintPart(*m_PaneSprite);
}

// On false nothing has changed, and the caller decides: RefreshFrame blanks the sprite, while
// setEnabled and SetDisableIdx leave the old picture. On success, setContentSize also realigns the
// widget and its descendants.
bool NUiPane::ShowFrame(int frame) {
    NSpriteTexture* sheet = GetSheet();
    if (!sheet || !sheet->HasSprite(frame)) return false;
    sheet->ShowFrame(*m_PaneSprite, frame);
    setContentSize(m_PaneSprite->getContentSize());
    return true;
}

void NUiPane::SetDisableIdx(int frame) {
    m_nDisableIdx = frame;
    if (!isEnabled()) ShowFrame(frame);
}

// The comparison must come before Control::setEnabled changes the state. m_nSprIdx is untouched
// while the widget is disabled by this call, so enabling finds the normal frame again.
void NUiPane::setEnabled(bool enabled) {
    // Without a frame to show, the widget keeps its size, as it does for a frame that the sheet lacks.
    if (enabled != isEnabled()) ShowFrame(enabled ? m_nSprIdx : m_nDisableIdx);
    Control::setEnabled(enabled);
}

void NUiPane::setFlipX(bool flipped) {
    if (m_PaneSprite) m_PaneSprite->setFlippedX(flipped);
}

bool NUiPane::getFlipX() const {
    return m_PaneSprite && m_PaneSprite->isFlippedX();
}

void NUiPane::setFlipY(bool flipped) {
    if (m_PaneSprite) m_PaneSprite->setFlippedY(flipped);
}

bool NUiPane::getFlipY() const {
    return m_PaneSprite && m_PaneSprite->isFlippedY();
}

void NUiPane::SetAniPlay(bool play, std::function<void()> onEnd, int first, int last) {
    NSpriteTexture* sheet = GetSheet();
    if (!sheet) return;
    // A running flip-book is not restarted: a second request to play is dropped together with its
    // onEnd. Stopping ends every action on the sprite, and the pending onEnd goes with the
    // sequence.
    if (m_PaneSprite->getActionByTag(kFlipBookActionTag)) {
        if (!play) m_PaneSprite->stopAllActions();
        return;
    }
    if (!play) return;

    const auto flipBook = NFrameAniAction::create(kFlipBookFrameSeconds, first == kNoFrame ? 0 : first,
                                                  last == kNoFrame ? sheet->GetSpriteCount() - 1 : last, sheet);
    if (!flipBook) return;
    const engine::act::Timed callback = onEnd ? engine::act::Call(std::move(onEnd)) : nullptr;
    m_PaneSprite->runAction(engine::act::Sequence(flipBook, callback), kFlipBookActionTag);
}

void NUiPane::OnPhotoLoadEnd(engine::Texture* photo) {
    if (!photo || (m_PaneSprite && m_PaneSprite->getTexture() == photo)) return;
    setPaneSprite(engine::Make<engine::Sprite>(photo));
    m_PaneSprite->setAnchorPoint({0, 0});
    // Unlike a frame, a photo leaves the widget's size alone and is scaled to it on each axis: a
    // photo 200 wide in a widget 100 wide gets 0.5. Its proportions may change.
    m_PaneSprite->setScaleXY(SafeRate(getContentSize().width, photo->getSize().width),
                             SafeRate(getContentSize().height, photo->getSize().height));
    // Like the placeholder frame it replaces, it stays behind a frame or a name laid over it.
    AddPaneSprite();
}

// Colour

void NUiPane::ForEachPart(const PartVisitor& visit) {
    if (m_PaneSprite) visit(*m_PaneSprite);
}

void NUiPane::TintPart(Node& part) const {
    part.setColor(getColor());
    part.setOpacity(getOpacity());
}

void NUiPane::setColor(Color3 color) {
    Control::setColor(color);
    ForEachPart([color](Node& part) { part.setColor(color); });
    for (NUiPane* child : ChildWidgetsOf(*this)) child->setColor(color);
}

void NUiPane::setOpacity(std::uint8_t opacity) {
    Control::setOpacity(opacity);
    ForEachPart([opacity](Node& part) { part.setOpacity(opacity); });
    for (NUiPane* child : ChildWidgetsOf(*this)) child->setOpacity(opacity);
}

// Children get false, so the colour goes down one level only. Passing black puts the widget back
// to "not taken", and the next press samples the current colour.
void NUiPane::SetColorBase(Color3 color, bool toChildren) {
    m_BaseColor = color;
    if (!toChildren) return;
    for (NUiPane* child : ChildWidgetsOf(*this)) child->SetColorBase(color, false);
}

// The shade is worked out from the base, not from the colour on show, so presses do not add up:
// 200 at 0.25 shows 150, and a rate of 0 brings 200 back. Control::setColor is called directly
// because this class's setColor would paint the children too, and they must darken from their own
// bases.
void NUiPane::SetHighlightedColorRate(float rate) {
    if (m_BaseColor == engine::kBlack) m_BaseColor = getColor();
    const Color3 shown = Darkened(m_BaseColor, rate);
    Control::setColor(shown);
    ForEachPart([shown](Node& part) { part.setColor(shown); });
    for (NUiPane* child : ChildWidgetsOf(*this)) child->SetHighlightedColorRate(rate);
}

// Touch

bool NUiPane::TakesTouch(const engine::Touch* touch) const {
    // The eat flag comes first, so such a widget takes a touch even when it is disabled, hidden or
    // elsewhere.
    return m_bEatTouch || (isTouchEnabled() && isEnabled() && isVisibleInTree() && isTouchInside(touch));
}

bool NUiPane::TouchBegan(engine::Touch* touch, engine::TouchEvent&) {
    return TakesTouch(touch);
}

bool NUiPane::TouchMoved(engine::Touch* touch, engine::TouchEvent&) {
    return TakesTouch(touch);
}

void NUiPane::onTouchesBegan(engine::TouchEvent& event) {
    for (engine::Touch* touch : event.getTouches()) {
        // The first touch taken ends the loop; later touches of the same event are not offered to
        // TouchBegan here.
        if (TouchBegan(touch, event)) return event.stopPropagation();
    }
}

void NUiPane::onTouchesMoved(engine::TouchEvent& event) {
    for (engine::Touch* touch : event.getTouches()) {
        if (TouchMoved(touch, event)) return event.stopPropagation();
    }
}

// Releases go to the widget for each touch without stopping the event, and the result of
// TouchEnded is not used here.
void NUiPane::onTouchesEnded(engine::TouchEvent& event) {
    for (engine::Touch* touch : event.getTouches()) TouchEnded(touch, event);
}

void NUiPane::onTouchesCancelled(engine::TouchEvent& event) {
    for (engine::Touch* touch : event.getTouches()) TouchCancelled(touch, event);
}

void NUiPane::SetEatTouch(bool eat) {
    m_bEatTouch = eat;
    for (NUiPane* child : ChildWidgetsOf(*this)) child->SetEatTouch(eat);
}

void NUiPane::SetResetTouch() {
    // Widgets with touch switched off are passed over, since the off-and-on cycle would leave them
    // switched on.
    if (isTouchEnabled()) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
    for (NUiPane* child : ChildWidgetsOf(*this)) child->SetResetTouch();
    for (Node* child : getChildren()) {
        // ChildWidgetsOf leaves out negative tags, so nested screens that carry one need this pass
        // of their own.
        auto* nestedScreen = child->getTag() < 0 ? dynamic_cast<NUiGame*>(child) : nullptr;
        if (nestedScreen) nestedScreen->SetResetTouch();
    }
}

void NUiPane::SendEvent(eCONTROL_EVENT event, engine::Vec2 position) {
    sendEvent(ToInt(event), position);
}

bool NUiPane::HasHandler(eCONTROL_EVENT events) const {
    return hasHandler(ToInt(events));
}

// Ancestry

NUiPane* NUiPane::FindAncestor(eUI_WIDGET_TYPE type) const {
    // The search starts at the parent, so a button never finds itself, and it climbs through nodes
    // that are not widgets.
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<NUiPane*>(node);
        if (widget && widget->m_eWidgetType == type) return widget;
    }
    return nullptr;
}

void NUiPane::attachChild(Node* child, int z, int tag) {
    // The child must be linked to its parent first, because both flags are found by walking up
    // from it.
    Control::attachChild(child, z, tag);
    if (auto* widget = dynamic_cast<NUiPane*>(child)) {
        widget->SetHaveScrollParent();
        widget->SetHaveButtonParent();
    }
}

void NUiPane::SetHaveScrollParent() {
    m_bHaveScrollParent = GetIsScrollViewParne() != nullptr;
    for (NUiPane* child : ChildWidgetsOf(*this)) child->SetHaveScrollParent();
}

void NUiPane::SetHaveButtonParent() {
    m_bHaveButtonParent = GetIsButtonParent() != nullptr;
    for (NUiPane* child : ChildWidgetsOf(*this)) child->SetHaveButtonParent();
}

// Drawing

engine::Rect NUiPane::getViewRect() const {
    // The extent is scaled by every node up to the root and may turn negative when one is
    // mirrored. An extent of -100 from x 300 gives a rectangle from 200 to 300. Rotation and skew
    // do not enter into the extent.
    engine::Vec2 extent = getContentSize().toVec2();
    for (const Node* node = this; node; node = node->getParent()) {
        extent = {extent.x * node->getScaleX(), extent.y * node->getScaleY()};
    }
    const engine::Vec2 origin = convertToWorldSpace({0, 0});
    return {origin.x + std::min(extent.x, 0.0f), origin.y + std::min(extent.y, 0.0f), std::abs(extent.x),
            std::abs(extent.y)};
}

bool NUiPane::IsScrolledOutOfView(const engine::Transform& toWorld) const {
    // The cached flag spares widgets outside a scroll view the climb on each visit.
    const NUiPane* view = m_bHaveScrollParent ? GetIsScrollViewParne() : nullptr;
    return view && !toWorld.apply(engine::Rect({}, getContentSize())).intersects(view->getWorldBoundingBox());
}

void NUiPane::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    if (!isVisible()) return;
    const engine::Transform toWorld = parentToWorld * getNodeToParentTransform();
    if (IsScrolledOutOfView(toWorld)) return;
    if (!m_bClip) return visitContent(renderer, toWorld);

    const engine::Rect viewRect = getViewRect();
    const std::optional<engine::Rect> enclosing = renderer.getScissor();
    // A childless widget is skipped too: the layouts' fills lie within the widget's box, which the clip misses.
    if (enclosing && !enclosing->intersects(viewRect)) return;
    // Both ways to skip drawing lie before the push, so each push meets its pop.
    renderer.pushScissor(viewRect);
    visitContent(renderer, toWorld);
    renderer.popScissor();
}

void NUiPane::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
    if (!m_bFill) return;
    // Opacity fades a copy; fading m_FillColor itself would make the fill fainter with each draw.
    engine::Color4F color = m_FillColor;
    color.a *= SafeRate(getOpacity(), engine::kOpaque);
    renderer.fillRect(m_FillRect, toWorld, color);
}
