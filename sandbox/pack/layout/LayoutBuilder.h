// Builds the widgets of one layout from its source.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/pack/art/SheetCatalogue.h"
#include "sandbox/pack/layout/Description.h"
#include "sandbox/pack/layout/Placement.h"

namespace pack {

class LayoutBuilder {
public:
    LayoutBuilder(const Pieces& pieces, const SheetCatalogue& sheets, std::string wordsSheetName)
        : m_Pieces(pieces), m_Sheets(sheets), m_WordsSheetName(std::move(wordsSheetName)) {}

    std::vector<Element> Build(const Yaml& widgets);
    // A ".ngui" file holds no text, so the words that a layout spells out become the frames of a sheet of its own.
    const Sheet& Words() const { return m_Words; }

private:
    void Add(const Value& entry, engine::Size parent, int depth, std::vector<Unplaced>& siblings);
    void ReadCommon(const Description& widget, Element& element);
    void ReadPicture(const Description& widget, Element& element) const;
    void ReadWords(const Description& widget, Element& element);
    void ReadOwnSettings(const Description& widget, Element& element) const;
    Element::Slices ReadSlices(const Description& widget) const;
    engine::Color3 ReadTextColor(const Description& widget) const;

    const Pieces& m_Pieces;
    const SheetCatalogue& m_Sheets;
    const std::string m_WordsSheetName;
    Sheet m_Words;
    std::map<int, Place> m_Tags;
    // The layout's own entry that is being built.
    Place m_Entry;
};

}  // namespace pack
