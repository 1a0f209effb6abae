// One frame of a sprite sheet: where it lies in the image, its pivot, its collision grids and its effect points.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

class FileMem;

// An occupied cell of a collision grid. Row 0 is the top row.
struct stCollIndex {
    int column = 0;
    int row = 0;
    // The cell's value is 1: the figure's ordinary body.
    bool isReal = false;
};

// Square cells laid over a frame from its top-left corner. The last column and row may reach past the frame.
struct stCollGrid {
    static constexpr std::int8_t kRealCell = 1;
    static constexpr std::int8_t kLieCell = 2;

    int cellSize = 0;
    int columns = 0;
    int rows = 0;
    // Column by column. A truncated file leaves it short, and the rest is empty.
    std::vector<std::int8_t> cells;
    // The cells above 0, by column and then by row.
    std::vector<stCollIndex> occupied;

    bool IsPresent() const { return cellSize > 0; }
    // 0 outside the grid.
    int GetCell(int column, int row) const;
};

class CSpriteData {
public:
    // The rectangle, the pivot and the two grids; effect points are stored apart, in the sheet's tail.
    void Load(FileMem& file);

    // In image pixels, y down.
    const engine::Rect& GetRect() const { return m_Rect; }
    // In pixels from the frame's top-left corner.
    engine::Vec2 GetCenter() const { return m_Center; }
    // The pivot as an anchor point.
    engine::Vec2 GetAnchor(bool flippedX = false) const;

    // Where the figure can be hit, and where it hits.
    const stCollGrid& GetDamageGrid() const { return m_DamageGrid; }
    const stCollGrid& GetAttGrid() const { return m_AttGrid; }
    bool HasRealCell() const { return m_bHasRealCell; }
    bool HasLieCell() const { return m_bHasLieCell; }
    int IsDamageColl(int column, int row) const { return m_DamageGrid.GetCell(column, row); }
    // A cell's square, measured from the frame's bottom-left corner.
    engine::Rect GetCellRect(const stCollGrid& grid, const stCollIndex& cell, bool flippedX) const;

    // Null when there is no such point.
    const engine::Vec2* GetEfftPos(int index) const;
    void AddEffPos(float x, float y) { m_EffectPoints.emplace_back(x, y); }
    void SetEffPos(int index, float x, float y);
    void DelEffPos(int index);
    void ClearEffPos() { m_EffectPoints.clear(); }

private:
    void SetDamageColl(int cellSize) { m_DamageGrid = MakeGrid(cellSize); }
    void SetAttColl(int cellSize) { m_AttGrid = MakeGrid(cellSize); }
    void CheckIsDamageArea();
    void CheckIsAttArea();
    stCollGrid MakeGrid(int cellSize) const;

    engine::Rect m_Rect;
    engine::Vec2 m_Center;
    stCollGrid m_DamageGrid;
    stCollGrid m_AttGrid;
    bool m_bHasRealCell = false;
    bool m_bHasLieCell = false;
    std::vector<engine::Vec2> m_EffectPoints;
};
