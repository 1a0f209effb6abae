// The base of every screen and popup: the widgets of one layout file, found by tag (see WidgetScope), and the
// animations that open and close the screen or one of its panes. Touches are shut out while one of them runs.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/toolkit/WidgetScope.h"

class NUiGame : public engine::Layer, public WidgetScope {
public:
    // A whole screen has motions only for Scale, Fade, Right, Top, BottomSmooth and Wait; with any other kind it
    // appears and goes at once. The plain slides overshoot.
    enum class eUI_OPEN_TYPE {
        None = 0,
        Scale = 1,
        Fade = 2,
        Right = 3,  // a screen enters from the right and leaves to the left; a pane goes back to the right
        Top = 4,
        Left = 5,
        Bottom = 6,
        RightSmooth = 7,  // opens only
        TopSmooth = 8,
        LeftSmooth = 9,  // opens only
        BottomSmooth = 10,
        ExitRight = 11,  // closes only, as do the next two
        ExitLeft = 12,
        Wait = 13,
    };

    static constexpr float kMotionSeconds = 0.35f;
    static constexpr int kOpenActionTag = 909;
    static constexpr int kCloseActionTag = 910;
    static constexpr int kNoSubUiType = -1;

    NUiGame();

    // Takes the parent's size, without joining it. Subclasses call it first and then load their layout.
    virtual bool Init(engine::Node* parent);
    // Replaces the children with the widgets of a ".ngui" file. False, with nothing changed, when it cannot be read.
    bool Load(const std::string& fileName);
    const std::string& GetLayoutName() const { return m_strLayoutName; }
    virtual void Clear() {}

    // Showing adds the screen to `parent` if it has none, and opens it unless it is visible. Hiding closes it.
    virtual void SetUiVisible(bool show, engine::Node* parent = nullptr);
    // A tab or mode, chosen by whoever owns the screen.
    virtual void SetSubUiType(int type) { m_nSubUiType = type; }
    int GetSubUiType() const { return m_nSubUiType; }
    // Visible, done opening, and no animation anywhere is shutting touches out.
    bool GetIsOpened() const;

    // As `FindIfPresent`: null, without a report, when there is no such widget.
    NUiPane* GetFindTagUi(int tag) const { return FindIfPresent(tag); }
    static NUiPane* GetFindTagUi(NUiPane* root, int tag) { return Search(root, tag); }
    // `root` and the widgets below it.
    static int GetChildCount(const NUiPane* root);
    int GetAllChildCount() const;

    void setOpacity(std::uint8_t opacity) override;
    void SetEatTouch(bool eat);
    void SetResetTouch();

    void PlayUiOpenAni();
    void PlayUiCloseAni();
    // One pane, whose place while it is open is `position`. The hooks `OnEndUiOpen` and `OnEndUiClose` follow.
    void PlayUiOpen(eUI_OPEN_TYPE kind, engine::Vec2 position, NUiPane* pane, float delay = 0, bool lockInput = true);
    void PlayUiClose(eUI_OPEN_TYPE kind, engine::Vec2 position, NUiPane* pane, float delay = 0, bool lockInput = true);
    // Whether that animation runs on a screen or pane; false for null.
    static bool IsOpening(const engine::Node* node);
    static bool IsClosing(const engine::Node* node);

protected:
    // The screen's own animation has ended. The base takes a closed screen off its parent unless it is to stay.
    virtual void OnCompleteOpen() {}
    virtual void OnCompleteClose();
    // A pane's animation has ended. Overrides call the base, which lets touches in again and hides a closed pane.
    virtual void OnEndUiOpen(engine::Node* pane);
    virtual void OnEndUiClose(engine::Node* pane);

    void LockInput(bool locked);

    eUI_OPEN_TYPE m_eOpenType = eUI_OPEN_TYPE::None;
    bool m_bKeepAttached = false;

private:
    void LockInputIfAttached(bool locked);
    void OnEndOpenAni();
    void OnEndCloseAni();

    std::string m_strLayoutName;
    int m_nSubUiType = kNoSubUiType;
    const engine::Vec2 m_BasePosition;
};
