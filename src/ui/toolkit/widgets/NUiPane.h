// The base of every widget: a box that can show a frame of a sprite sheet or a filled rectangle, clip its children,
// fit itself to the screen, take touches, and be copied with all that it holds.
//
// A child with a negative tag is decoration: look-ups, copies, colour, opacity and touch-eating pass it by.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Control.h"
#include "ui/toolkit/widgets/eCONTROL_EVENT.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class FileMem;
class NSpriteTexture;

constexpr int kNoFrame = -1;

enum class eUI_WIDGET_TYPE : std::uint8_t {
    Pane = 0,
    Button = 1,
    ProgressBar = 2,
    NumberPane = 3,
    Text = 4,
    ScrollView = 5,
    ResizePane = 6,
    ClipPane = 7,
};

// Where a widget sits in its parent's box.
enum class eUI_ALIGN { None, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// How a widget follows the visible size.
enum class eUI_RESIZE {
    None,
    Cover,  // scaled evenly until it covers the screen
    CoverCentered,
    Fill,  // as large as the screen
    FillWidth,
    FillHeight,
    Stretch,  // grown by as much as the screen exceeds the design size
    StretchWidth,
    StretchHeight,
};

class NUiPane : public engine::Control {
public:
    NUiPane() : NUiPane(eUI_WIDGET_TYPE::Pane) {}

    static engine::Retained<NUiPane> createNUi();
    // These two take touches. Null when the sheet or the frame is missing; no name or no frame gives a bare pane.
    static engine::Retained<NUiPane> createNUi(const std::string& sheet, int frame);
    static engine::Retained<NUiPane> createNUi(const engine::Rect& fillRect);
    // An empty widget of that class; null for a code that is none.
    static engine::Retained<NUiPane> createNUi(eUI_WIDGET_TYPE type);
    // A deep copy without a parent, with every tag raised by the offset. Handlers are not copied. Null, or for a child
    // left out, where the raised tag would not be an int.
    static engine::Retained<NUiPane> createCopyNUi(const NUiPane* source, int tagOffset);
    // The tag raised by the offset, unless that passes the int range: a layout may give a widget any int as its tag.
    static std::optional<int> OffsetTag(int tag, int tagOffset);

    // The children of any node that are widgets and no decoration, in drawing order.
    static std::vector<engine::Retained<NUiPane>> ChildWidgetsOf(const engine::Node& parent);

    eUI_WIDGET_TYPE GetWidgetType() const { return m_eWidgetType; }

    // One element of a layout file: its record, then its list of children.
    virtual void Load(FileMem& file, int version);
    void LoadChild(FileMem& file, int version);

    // Picture. Showing a frame also gives the widget the frame's size.

    // False when the sheet cannot be loaded.
    virtual bool SetTefoFile(const std::string& sheet);
    // A frame that the sheet lacks shows nothing and keeps the size.
    void SetSprIdx(int frame);
    int GetSprIdx() const { return m_nSprIdx; }
    void SetDisableIdx(int frame);
    engine::Sprite* getPaneSprite() const { return m_PaneSprite; }
    // Null without a sprite, and while the pane shows a photo.
    NSpriteTexture* GetSheet() const;
    virtual void setFlipX(bool flipped);
    bool getFlipX() const;
    void setFlipY(bool flipped);
    bool getFlipY() const;
    // Plays frames of the sheet once as a flip-book; `kNoFrame` means the sheet's first or last. No screen plays one
    // yet: it is the widgets' way to run NFrameAniAction.
    void SetAniPlay(bool play, std::function<void()> onEnd = {}, int first = kNoFrame, int last = kNoFrame);
    // Stretches a downloaded picture over the widget.
    void OnPhotoLoadEnd(engine::Texture* photo);

    // Whether the fill rectangle is drawn.
    void SetFill(bool fill) { m_bFill = fill; }
    bool IsFill() const { return m_bFill; }
    void SetFillRect(const engine::Rect& rect) { m_FillRect = rect; }
    const engine::Rect& GetFillRect() const { return m_FillRect; }
    void SetFillColor(engine::Color4F color) { m_FillColor = color; }
    // Whether the subtree is cut to the widget's rectangle.
    void SetClip(bool clip) { m_bClip = clip; }
    bool IsClip() const { return m_bClip; }
    engine::Rect getViewRect() const;

    // Look. Colour and opacity spread to the child widgets.

    void setColor(engine::Color3 color) override;
    void setOpacity(std::uint8_t opacity) override;
    // The colour that a press darkens and a release restores. Until it is set, the first press takes the current one.
    void SetColorBase(engine::Color3 color, bool toChildren);
    void SetHighlightedColorRate(float rate);
    void setEnabled(bool enabled) override;

    // Fitting to the screen. It starts from the first position and size that the widget was given.

    void setPosition(engine::Vec2 position) override;
    void setContentSize(engine::Size size) override;
    void SetUiAlign(eUI_ALIGN align);
    void SetUiResize(eUI_RESIZE resize);
    void SetRePosition(bool follow);
    void UpdateUiAlign();
    void UpdateUiResize();
    void UpdateUiRePosition();
    // The same for every widget below `root`.
    static void UpdateChildUiAlign(NUiPane* root);
    static void UpdateChildUiResize(NUiPane* root);
    static void UpdateChildRePosition(NUiPane* root);

    // Touch. True from the first two keeps the phase from the widgets behind.

    virtual bool TouchBegan(engine::Touch* touch, engine::TouchEvent& event);
    virtual bool TouchMoved(engine::Touch* touch, engine::TouchEvent& event);
    // True when the release counted as a tap.
    virtual bool TouchEnded(engine::Touch* touch, engine::TouchEvent& event) { return false; }
    virtual void TouchCancelled(engine::Touch* touch, engine::TouchEvent& event) {}
    // While set, the widget and those below it swallow every touch without reacting.
    void SetEatTouch(bool eat);
    bool IsEatTouch() const { return m_bEatTouch; }
    // Makes the subtree forget the touches that it is following.
    void SetResetTouch();

    void SendEvent(eCONTROL_EVENT event, engine::Vec2 position = {});
    bool HasHandler(eCONTROL_EVENT events) const;

    // The nearest ancestor of that kind, or null.
    NUiPane* GetIsScrollViewParne() const { return FindAncestor(eUI_WIDGET_TYPE::ScrollView); }
    NUiPane* GetIsButtonParent() const { return FindAncestor(eUI_WIDGET_TYPE::Button); }

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

protected:
    using PartVisitor = std::function<void(engine::Node&)>;

    explicit NUiPane(eUI_WIDGET_TYPE type);

    // Takes over the settings of a widget of the same class. The children are copied afterwards.
    virtual void CopyUi(const NUiPane& source);
    // The widget's own sprites and labels, which follow its colour and opacity.
    virtual void ForEachPart(const PartVisitor& visit);
    void TintPart(engine::Node& part) const;

    // Takes the old sprite out of the tree; the new one is the caller's to add.
    void setPaneSprite(engine::Retained<engine::Sprite> sprite);
    // After a change of sheet: the stored frame, or frame 0 when the new sheet lacks it.
    void ShowStoredFrame();

    bool IsInsideScrollView() const { return m_bHaveScrollParent; }
    bool IsInsideButton() const { return m_bHaveButtonParent; }
    void attachChild(engine::Node* child, int z, int tag) override;

private:
    void onTouchesBegan(engine::TouchEvent& event) override;
    void onTouchesMoved(engine::TouchEvent& event) override;
    void onTouchesEnded(engine::TouchEvent& event) override;
    void onTouchesCancelled(engine::TouchEvent& event) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent& event) override { return TouchBegan(touch, event); }
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent& event) override { TouchMoved(touch, event); }
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent& event) override { TouchEnded(touch, event); }
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent& event) override { TouchCancelled(touch, event); }
    bool TakesTouch(const engine::Touch* touch) const;

    void LoadPicture(FileMem& file);
    void LoadFill(FileMem& file);
    void CopyUiChild(const NUiPane& source, int tagOffset);

    // Behind the children that the widget already has.
    void AddPaneSprite();
    bool ShowFrame(int frame);
    void RefreshFrame();
    void ScaleToCover(engine::Size visible);
    void FillSize(engine::Size size);

    NUiPane* FindAncestor(eUI_WIDGET_TYPE type) const;
    void SetHaveScrollParent();
    void SetHaveButtonParent();
    bool IsScrolledOutOfView(const engine::Transform& toWorld) const;

    const eUI_WIDGET_TYPE m_eWidgetType;

    engine::Retained<engine::Sprite> m_PaneSprite;
    int m_nSprIdx = kNoFrame;
    int m_nDisableIdx = kNoFrame;
    bool m_bFill = false;
    engine::Rect m_FillRect;
    engine::Color4F m_FillColor{1, 1, 1, 1};
    bool m_bClip = false;
    // Black means not taken yet.
    engine::Color3 m_BaseColor = engine::kBlack;

    eUI_ALIGN m_eAlign = eUI_ALIGN::None;
    eUI_RESIZE m_eResize = eUI_RESIZE::None;
    bool m_bRePosition = false;
    std::optional<engine::Vec2> m_HomePosition;
    std::optional<engine::Size> m_HomeSize;

    bool m_bEatTouch = false;
    bool m_bHaveScrollParent = false;
    bool m_bHaveButtonParent = false;
};
