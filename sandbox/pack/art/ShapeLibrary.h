// The colours and the reusable SVG shapes of all *.shapes.yaml files.
#pragma once

#include <map>
#include <string>

#include "sandbox/pack/Packer.h"
#include "sandbox/pack/art/Variables.h"

namespace pack {

class ShapeLibrary {
public:
    explicit ShapeLibrary(const Sources& sources);

    // The outermost scope of all art.
    const Variables& Palette() const { return m_Palette; }
    // Plain SVG: every "$" filled in, every <use shape="..."/> replaced, and gradient(top, bottom) paints defined.
    std::string Draw(const Yaml& svg, const Variables& variables) const;

private:
    struct Shape {
        std::string svg;
        std::map<std::string, std::string> defaults;
        Place place;
    };

    void AddShape(const Yaml& name, const Yaml& definition);
    std::string Expand(std::string_view svg, const Variables& variables, const Place& place, int depth) const;
    std::string ExpandUse(std::string_view element, const Variables& variables, const Place& place, int depth) const;

    Variables m_Palette;
    std::map<std::string, Shape, std::less<>> m_Shapes;
};

}  // namespace pack
