// The engine behind every scrolling list. A list of any length is shown with a small pool of rows: one that has left
// the view by a margin is moved to the other end of the pool, and only that row is filled again.
//
// This class knows the geometry and which stretch of the data the pool covers. List views derive from NUiScrollList.
// A list is a controller: its host holds it, and it is not part of the scene.
#pragma once

#include "engine/scene/Node.h"

class NUiGame;
class NUiPane;
class NUiScrollView;

class NUiScrollBase : public engine::Node {
public:
    static constexpr int kNoRow = -1;
    static constexpr int kDefaultPoolCount = 8;
    // The container is this much longer than its rows.
    static constexpr float kEndMargin = 15;

    // `container` is the view's first child and `rowTemplate` a child of that. Nothing is bound when one is null.
    void Init(NUiGame* owner, NUiScrollView* view, NUiPane* container, NUiPane* rowTemplate);
    // For a layout in which the three have consecutive tags.
    void Init(NUiGame* owner, int viewTag);
    // Builds the pool, once.
    void CreateItem();

    // Shows the present data from its start.
    virtual void UpdateList() { InitItem(); }
    // The same, but keeps the scroll position.
    void ReUpdateList();

    NUiScrollView* getUiScroll() const { return m_UiScroll; }
    NUiPane* getUiPaneItem() const { return m_UiPaneItem; }
    NUiPane* getUiPaneBase() const { return m_UiPaneBase; }

    // The number of rows that the data fills.
    virtual int GetMaxUiItemCount() const { return 0; }
    // The number of rows built, and the pane of one of them.
    virtual int GetUiListCount() const { return 0; }
    virtual NUiPane* GetUiItem(int row) const { return nullptr; }
    bool GetIsUiEmpty() const { return GetUiListCount() == 0; }
    // Puts every row back at its home slot, and hides those beyond the data.
    virtual void UpdateUiVislbleAndPos() {}

    // May be changed before `CreateItem`. A view that recycles shows at most `m_nPoolCount` - 4 rows at a time.
    int m_nPoolCount = kDefaultPoolCount;

protected:
    // Builds one more row.
    virtual void AddItem() {}

    // One recycling step each, named after the way the content has moved. They return the row that they moved, or
    // `kNoRow`. That row is to show `GetLastItemIdx` after Up and Left, and `GetFirstItemIdx` after Down and Right.
    virtual int UpdateUpScrollList();
    virtual int UpdateDownScrollList();
    virtual int UpdateLeftScrollList();
    virtual int UpdateRightScrollList();
    // The data shown at the top or left end of the pool, and at the other.
    int GetFirstItemIdx() const { return m_nFirstItemIdx; }
    int GetLastItemIdx() const { return m_nLastItemIdx; }

    void PlaceAtHomeSlot(NUiPane& pane, int row) const;
    // The rows of a grid.
    static int GetRowCount(int entries, int columns);

    NUiGame* m_pUiGame = nullptr;
    // False for a vertical list whose data starts at the bottom.
    bool m_bIsTopAnchored = true;
    // The space before the first column of a horizontal list.
    float m_fLeftMargin = 0;

private:
    enum class End { First, Last };

    void InitItem();
    void OnScrollMove(engine::Vec2 delta);
    bool IsHorizontal() const;
    float GetRowLength() const;
    void SizeContainer(int rows);
    engine::Vec2 GetStartOffset() const;
    void ScrollToStart();
    int Recycle(End from);
    bool HasPassedMargin(const NUiPane& row, End end) const;

    engine::Retained<NUiScrollView> m_UiScroll;
    engine::Retained<NUiPane> m_UiPaneItem;
    engine::Retained<NUiPane> m_UiPaneBase;

    int m_nFirstItemIdx = 0;
    int m_nLastItemIdx = 0;
    // The rows that stand at the two ends.
    int m_nFirstRingIdx = 0;
    int m_nLastRingIdx = 0;
};
