// Layout files of any version, written field by field and apart from the packer's own writer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/pack/ByteWriter.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace test {

constexpr int kCurrentLayoutVersion = 13;

// One widget of a layout with its subtree. A test names the fields it is about and the rest keep
// plain defaults; WriteList drops those that an older version lacks.
struct Element {
    eUI_WIDGET_TYPE type = eUI_WIDGET_TYPE::Pane;
    int tag = 0;
    // The size counts only without a sheet.
    engine::Rect box;
    std::string sheet;
    int frame = 0;
    // Over the whole box.
    std::optional<engine::Color3> fill;
    bool clip = false;
    eUI_ALIGN align = eUI_ALIGN::None;
    eUI_RESIZE resize = eUI_RESIZE::None;
    int opacity = engine::kOpaque;
    bool rePosition = false;
    // The fields of the widget's own class.
    pack::ByteWriter record;
    std::vector<Element> children;
};

// The length has 16 bits, so a name may have at most 65535 bytes.
inline pack::ByteWriter Name(const std::string& name) {
    return pack::ByteWriter().U16(std::ssize(name)).Raw(name);
}

// Writes a count, then for each element its common fields, its record and, by recursion, its
// children; a leaf ends with a zero count. The order of the writes is the file format. A field
// tested with version > 9, for example, exists from version 10 on.
inline void WriteList(pack::ByteWriter& out, const std::vector<Element>& elements, int version) {
    out.U16(std::ssize(elements));
    for (const Element& e : elements) {
        const auto [width, height] = e.box.size;
        out.U8(static_cast<int>(e.type)).I32(e.tag).U8(true).U8(e.type == eUI_WIDGET_TYPE::Button);
        if (version > 3) out.U8(false);
        if (version > 5) out.U8(e.clip);
        out.Float(e.box.minX()).Float(e.box.minY()).Float(0).Float(0).Float(1);
        if (version > 6) out.Float(1);
        if (e.sheet.empty()) {
            out.U8(false).Float(width).Float(height);
        } else {
            out.U8(true).Raw(Name(e.sheet).Data()).U16(e.frame).U16(kNoFrame);
        }
        out.U8(e.fill.has_value());
        if (e.fill) {
            const engine::Color4F color{engine::Color4(*e.fill)};
            out.Float(0).Float(0).Float(width).Float(height).Float(color.r).Float(color.g).Float(color.b).Float(1);
        }
        if (version > 7) out.Float(0).Float(0);
        if (version > 8) out.I32(static_cast<int>(e.align)).I32(static_cast<int>(e.resize));
        if (version > 9) out.U8(e.opacity);
        if (version > 12) out.U8(e.rePosition);
        // No length is written for the record, so one that is a byte too long or too short shifts
        // everything after it.
        out.Raw(e.record.Data());
        WriteList(out, e.children, version);
    }
}

inline pack::Bytes LayoutFile(const std::vector<Element>& elements, int version = kCurrentLayoutVersion) {
    pack::ByteWriter out;
    WriteList(out.U16(version), elements, version);
    return out.Data();
}

inline Element Button(int tag, const engine::Rect& box) {
    // The two -1 stand for no label and no front image.
    return {.type = eUI_WIDGET_TYPE::Button, .tag = tag, .box = box, .record = pack::ByteWriter().I32(-1).I32(-1)};
}

// White and centred, with a black outline, a line break and no shrinking where the version has those.
inline Element Text(int tag, const engine::Rect& box, int fontSize = 20, int version = kCurrentLayoutVersion) {
    // The version must be the one given to LayoutFile, or the record has the wrong length for the
    // reader. Version 1 ends after the first six fields; version 2 adds the outline, 11 the two
    // flags and 12 one more number.
    pack::ByteWriter record;
    record.U8(fontSize).I32(4).U8(255).U8(255).U8(255).U8(false);
    if (version > 1) record.U8(true).Zeros(3).Float(1);
    if (version > 10) record.U8(true).U8(false);
    if (version > 11) record.I32(0);
    return {.type = eUI_WIDGET_TYPE::Text, .tag = tag, .box = box, .record = record};
}

}  // namespace test
