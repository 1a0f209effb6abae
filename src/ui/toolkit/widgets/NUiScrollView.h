// A clipped window on a larger container, which one finger drags and flings and two fingers may zoom.
//
// The first widget added to the view becomes its container; later ones go into the container.
#pragma once

#include "ui/toolkit/widgets/NUiPane.h"

enum class eSCROLL_VIEW_DIRECTION { Horizontal = 0, Vertical = 1, Both = 2 };

class NUiScrollView : public NUiPane {
public:
    // Told how far the container has just moved. Animated moves are not reported.
    using ScrollCallback = std::function<void(engine::Vec2 delta)>;

    NUiScrollView();

    static engine::Retained<NUiScrollView> createNUi();
    static engine::Retained<NUiScrollView> createNUi(engine::Size viewSize, engine::Node* container);

    void Load(FileMem& file, int version) override;
    eSCROLL_VIEW_DIRECTION getDirection() const { return m_eDirection; }
    void setDirection(eSCROLL_VIEW_DIRECTION direction) { m_eDirection = direction; }
    // The size of the window.
    void setContentSize(engine::Size size) override;

    // Replaces the callback. It is no longer called once `owner` has been destroyed.
    void setScrollCallback(const engine::Ref* owner, ScrollCallback callback);

    // The container. Without one, sizes and offsets are zero and nothing moves.

    engine::Node* getContainer() const { return m_pContainer; }
    void setContainer(engine::Node* container);
    engine::Size getContainerSize() const;
    // Stops a fling; `relocate` then glides to the start as `initlocateContainer` does.
    void setContainerSize(engine::Size size, bool relocate);
    engine::Rect getContainerBoundingBox() const;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    // Whether a child of the container lies at least partly in the window.
    bool isNodeVisible(const engine::Node* node) const;

    // The offset is the container's position. Its range is from the minimum up to (0, 0).

    engine::Vec2 getContentOffset() const;
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const { return {}; }
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    // `value` is the duration, or the rate of the ease when the move is eased; an eased move has a fixed duration.
    void setContentOffsetInDuration(engine::Vec2 offset, float value, bool eased);
    // Leaves the container where it is, without `ScrollFinished`.
    void CancelAnimatedScroll();
    // Moves to the nearest offset in range. Returns it, or (0, 0) when the container is there already.
    engine::Vec2 setLocateContainer(engine::Vec2 offset, bool animated = false);
    void relocateContainer(bool animated);
    // For new content: back to the left end, and into range vertically.
    void initlocateContainer(bool animated);
    bool IsContainerMoveAblePos(engine::Vec2 offset) const;

    float getZoomScale() const;
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);

    // Holds and releases the actions and timers of the container and of its children.
    void pause(const engine::Ref* sender);
    void resume(const engine::Ref* sender);

    bool TouchBegan(engine::Touch* touch, engine::TouchEvent& event) override;
    bool TouchMoved(engine::Touch* touch, engine::TouchEvent& event) override;
    bool TouchEnded(engine::Touch* touch, engine::TouchEvent& event) override;
    void TouchCancelled(engine::Touch* touch, engine::TouchEvent& event) override;
    void setTouchEnabled(bool enabled) override;
    const std::vector<engine::Retained<engine::Touch>>& getTouches() const { return m_Touches; }
    // Forgets the fingers that are down.
    void ClearTouchObject();
    bool IsDragging() const { return m_bDragging; }
    // Whether the finger that is down has gone far enough to scroll.
    bool IsTouchMoved() const { return m_bTouchMoved; }

    // Settings for the screens, to be made once the view has its container.
    bool m_bBounceable = true;
    // Above 0, a release snaps to pages of this width.
    float m_fPageWidth = 0;
    bool m_bPinchZoom = false;
    float m_fMinZoom = 1;
    float m_fMaxZoom = 1;
    float m_fAnimationTime = 0.15f;

protected:
    void CopyUi(const NUiPane& source) override;
    void attachChild(engine::Node* child, int z, int tag) override;

private:
    void initWithViewSize(engine::Size size, engine::Node* container);
    bool ScrollsX() const;
    bool ScrollsY() const;
    engine::Vec2 ClampOnAxes(engine::Vec2 offset, engine::Vec2 minimum) const;
    engine::Vec2 MoveIfElsewhere(engine::Vec2 offset, bool animated);
    void stoppedAnimatedScroll();
    void ZoomAboutCenter(float scale);

    bool CanScroll() const;
    bool IsTracked(const engine::Touch* touch) const;
    void Untrack(const engine::Touch* touch);
    void DropLiftedTouches();
    bool Drag();
    float GetPinchLength() const;
    void OnMoveByDivideDist(engine::Vec2 drag);
    void updateInset();
    void deaccelerateScrolling(float dt);

    eSCROLL_VIEW_DIRECTION m_eDirection = eSCROLL_VIEW_DIRECTION::Both;
    // A child of the view.
    engine::Node* m_pContainer = nullptr;
    ScrollCallback m_ScrollCallback;
    engine::Lifetime m_CallbackOwner;

    std::vector<engine::Retained<engine::Touch>> m_Touches;
    bool m_bDragging = false;
    bool m_bTouchMoved = false;
    bool m_bSnapping = false;
    // In the view's space: the last place of one finger, or the middle of two.
    engine::Vec2 m_TouchPoint;
    float m_fTouchLength = 0;
    // The last step of the drag, which becomes the speed of the fling.
    engine::Vec2 m_ScrollDistance;
    // How far a fling may carry the container.
    engine::Vec2 m_MinInset;
    engine::Vec2 m_MaxInset;
};
