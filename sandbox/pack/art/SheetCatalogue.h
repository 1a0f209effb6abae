// Every sprite sheet of the *.sheet.yaml files, for the writers that draw them or place their frames.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "sandbox/pack/art/Recipe.h"
#include "sandbox/pack/art/ShapeLibrary.h"

namespace pack {

// All measures are pixels from the frame's top-left corner.
struct SheetFrame {
    std::string name;
    int width = 0;
    int height = 0;
    engine::Vec2 pivot;
    // A whole document of that size.
    std::string svg;
    // Of the first frame of a cut drawing: the number of its slices, 3 or 9.
    int sliceCount = 0;
    int cellSize = 0;
    std::optional<engine::Rect> body;
    std::optional<engine::Rect> lying;
    std::optional<engine::Rect> attack;
    std::vector<engine::Vec2> points;
    Place place;
};

struct Sheet {
    // By index; the indices between them are empty frames.
    std::map<int, SheetFrame> frames;
    Place place;

    // The index of the frame with that name or number.
    int IndexOf(std::string_view frame, const Place& asker) const;
};

class SheetCatalogue {
public:
    SheetCatalogue(const Sources& shapeFiles, const Sources& sheetFiles);

    const Variables& Palette() const { return m_Shapes.Palette(); }
    // By name, without ".nspr".
    const std::map<std::string, Sheet, std::less<>>& Sheets() const { return m_Sheets; }
    const Sheet& Get(std::string_view name, const Place& asker) const;

private:
    void AddFrames(const Recipe& recipe);
    SheetFrame ReadFrame(const Settings& settings, const Variables& variables) const;

    ShapeLibrary m_Shapes;
    std::map<std::string, Sheet, std::less<>> m_Sheets;
};

}  // namespace pack
