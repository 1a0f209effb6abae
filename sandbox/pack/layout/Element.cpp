/*
 * Encodes a tree of elements as bytes: a version, then level by level a count and the elements.
 * Each element is its type, a common record, a record that depends on the type, and its children
 * as another level. Optional parts follow a flag that says whether they are there. Neither field
 * names nor record lengths are written, so a change of order or width changes the format and
 * belongs with a change of kVersion.
 */
#include "sandbox/pack/layout/Element.h"

namespace pack {
namespace {

constexpr int kVersion = 13;
constexpr int kNoFrame = -1;
constexpr float kFullRate = 1;
constexpr float kOutlineWidth = 2;
constexpr float kMaskAlphaThreshold = 0.5f;

void WriteName(ByteWriter& out, const std::string& name) {
    out.U16(std::ssize(name)).Raw(name);
}

void WriteColor(ByteWriter& out, engine::Color3 color) {
    out.U8(color.r).U8(color.g).U8(color.b);
}

void WriteCommonRecord(ByteWriter& out, const Element& element) {
    out.I32(element.tag).U8(element.visible).U8(element.takesTouch).U8(element.flipped).U8(element.clips);
    for (const engine::Vec2 pair : {element.position, element.anchor, element.scale}) out.Float(pair.x).Float(pair.y);

    // An element has either a picture or a size at this point; the flag tells which one comes
    // next.
    out.U8(element.picture.has_value());
    if (element.picture) {
        WriteName(out, element.picture->sheet);
        out.U16(element.picture->frame).U16(element.picture->disabledFrame);
    } else {
        out.Float(element.size.width).Float(element.size.height);
    }

    out.U8(element.fill.has_value());
    if (element.fill) {
        const engine::Color4F color(*element.fill);
        // The filled rectangle starts at (0, 0) and spans the element's size, so an element with
        // both a picture and a fill needs its size set as well.
        out.Float(0).Float(0).Float(element.size.width).Float(element.size.height);
        out.Float(color.r).Float(color.g).Float(color.b).Float(color.a);
    }

    // The record has room for two rotations, and both get the same angle.
    out.Float(element.rotation).Float(element.rotation);
    out.I32(element.align).I32(element.resize).U8(element.opacity).U8(element.followsScreen);
}

void WriteTextRecord(ByteWriter& out, const Element::Lettering& lettering) {
    constexpr bool kHasShadow = false;
    constexpr int kFontNameLength = 0;
    out.U8(lettering.size).I32(lettering.align);
    WriteColor(out, lettering.color);
    out.U8(kHasShadow).U8(lettering.outline.has_value());
    if (lettering.outline) {
        WriteColor(out, *lettering.outline);
        out.Float(kOutlineWidth);
    }
    // The font name's length takes 32 bits here, unlike the 16 of WriteName, and being 0 it has no
    // name after it.
    out.U8(lettering.wraps).U8(lettering.shrinks).I32(kFontNameLength);
}

void WritePlateRecord(ByteWriter& out, const std::optional<Element::Slices>& slices) {
    out.U8(slices.has_value());
    if (!slices) return;
    WriteName(out, slices->sheet);
    out.I32(slices->kind);
    // No count precedes the frames, so their number has to be known to whoever reads them.
    for (const int frame : slices->frames) out.I32(frame);
}

void WriteOwnRecord(ByteWriter& out, const Element& element) {
    switch (element.type) {
        // Nothing is written for a pane, whose children follow the common record directly.
        case WidgetType::Pane: break;
        // A button's label and front image are child widgets in these layouts.
        case WidgetType::Button: out.I32(kNoFrame).I32(kNoFrame); break;
        case WidgetType::Gauge: out.I32(element.direction).Float(kFullRate); break;
        case WidgetType::Digits:
            out.U8(element.timesSign).I32(element.digitAlign).Float(element.digitSpacing).U8(true);
            WriteName(out, element.digitSheet);
            break;
        case WidgetType::Text: WriteTextRecord(out, element.lettering); break;
        case WidgetType::Scroll: out.I32(element.direction); break;
        case WidgetType::Plate: WritePlateRecord(out, element.slices); break;
        case WidgetType::Mask: out.Float(kMaskAlphaThreshold); break;
    }
}

void WriteLevel(ByteWriter& out, const std::vector<Element>& elements) {
    out.U16(std::ssize(elements));
    for (const Element& element : elements) {
        out.U8(static_cast<int>(element.type));
        WriteCommonRecord(out, element);
        WriteOwnRecord(out, element);
        // A leaf writes a count of 0, which ends the recursion. One pane with two leaves gives the
        // counts 1, 2, 0 and 0, each ahead of its elements.
        WriteLevel(out, element.children);
    }
}

}  // namespace

Bytes EncodeLayout(const std::vector<Element>& elements) {
    ByteWriter out;
    WriteLevel(out.U16(kVersion), elements);
    return out.Data();
}

}  // namespace pack
