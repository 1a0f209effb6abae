/*
 * Reads a frame's rectangle, pivot and collision grids from a binary file, and turns them into
 * anchors and cell squares for drawing and hit tests. Cells are stored column by column, and each
 * grid also keeps a list of its occupied cells, rebuilt after loading. Image coordinates run
 * downwards while anchors and cell squares run upwards, so the y values are turned over on the way
 * out.
 */
#include "ui/toolkit/sprites/CSpriteData.h"

#include <algorithm>

#include "core/FileMem.h"
#include "core/SafeRate.h"

namespace {

void ReadCells(FileMem& file, stCollGrid& grid) {
    // The grid must have its columns and rows by now, as they decide how many bytes are asked for.
    const auto bytes = file.ReadBytes(file.BoundCount(std::int64_t{grid.columns} * grid.rows));
    grid.cells.assign(bytes.begin(), bytes.end());
}

void ListOccupiedCells(stCollGrid& grid) {
    grid.occupied.clear();
    for (int i = 0; i < std::ssize(grid.cells); ++i) {
        const std::int8_t value = grid.cells[i];
        // With 4 rows, index 9 is column 2, row 1. A grid without rows has no cells, so the
        // division is not reached.
        if (value > 0) grid.occupied.push_back({i / grid.rows, i % grid.rows, value == stCollGrid::kRealCell});
    }
}

}  // namespace

int stCollGrid::GetCell(int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows) return 0;
    const std::int64_t index = std::int64_t{column} * rows + row;
    return index < std::ssize(cells) ? cells[index] : 0;
}

void CSpriteData::Load(FileMem& file) {
    // Braces evaluate their items from left to right, which keeps the reads in file order;
    // function arguments would not promise that. The rectangle must come before the grids, whose
    // dimensions derive from its size.
    m_Rect = {file.Get<std::uint16_t>(), file.Get<std::uint16_t>(), file.Get<std::uint16_t>(),
              file.Get<std::uint16_t>()};
    m_Center = {file.Get<std::int16_t>(), file.Get<std::int16_t>()};
    if (file.Get<bool>()) {
        SetDamageColl(file.Get<std::int8_t>());
        ReadCells(file, m_DamageGrid);
        CheckIsDamageArea();
    }
    if (file.Get<bool>()) {
        SetAttColl(file.Get<std::int8_t>());
        ReadCells(file, m_AttGrid);
        CheckIsAttArea();
    }
}

engine::Vec2 CSpriteData::GetAnchor(bool flippedX) const {
    const float x = SafeRate(m_Center.x, m_Rect.size.width);
    // A pivot 30 pixels down a frame 40 high gives an anchor y of 0.25.
    return {flippedX ? 1 - x : x, 1 - SafeRate(m_Center.y, m_Rect.size.height)};
}

engine::Rect CSpriteData::GetCellRect(const stCollGrid& grid, const stCollIndex& cell, bool flippedX) const {
    const auto side = static_cast<float>(grid.cellSize);
    // Mirrored, column 0 starts at the right edge: in a frame 50 wide with cells of 16 it lies at
    // 34, and column 3 at -14, past the left edge.
    const float x = flippedX ? m_Rect.size.width - side * (cell.column + 1) : side * cell.column;
    return {x, m_Rect.size.height - side * (cell.row + 1), side, side};
}

const engine::Vec2* CSpriteData::GetEfftPos(int index) const {
    return index >= 0 && index < std::ssize(m_EffectPoints) ? &m_EffectPoints[index] : nullptr;
}

void CSpriteData::SetEffPos(int index, float x, float y) {
    if (GetEfftPos(index)) m_EffectPoints[index] = {x, y};
}

void CSpriteData::DelEffPos(int index) {
    // Later points move down by one index.
    if (GetEfftPos(index)) m_EffectPoints.erase(m_EffectPoints.begin() + index);
}

void CSpriteData::CheckIsDamageArea() {
    ListOccupiedCells(m_DamageGrid);
    m_bHasRealCell = std::ranges::count(m_DamageGrid.cells, stCollGrid::kRealCell) > 0;
    m_bHasLieCell = std::ranges::count(m_DamageGrid.cells, stCollGrid::kLieCell) > 0;
}

void CSpriteData::CheckIsAttArea() {
    ListOccupiedCells(m_AttGrid);
}

stCollGrid CSpriteData::MakeGrid(int cellSize) const {
    const auto width = static_cast<int>(m_Rect.size.width);
    const auto height = static_cast<int>(m_Rect.size.height);
    stCollGrid grid;
    // Tested before the divisions. A rejected size leaves an empty grid that counts as not
    // present.
    if (cellSize < 1 || cellSize > std::min(width, height)) return grid;
    grid.cellSize = cellSize;
    // Rounded up so that the cells cover the whole frame: 50 pixels in cells of 16 make 4 columns.
    grid.columns = (width + cellSize - 1) / cellSize;
    grid.rows = (height + cellSize - 1) / cellSize;
    return grid;
}
