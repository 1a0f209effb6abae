#include "ui/toolkit/LayoutLoader.h"

#include "core/FileMem.h"
#include "engine/io/Diagnostics.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace {

// Loading and drawing recurse, so a damaged file must not nest without end.
constexpr int kMaxDepth = 64;

int CountEnclosingWidgets(const engine::Node& node) {
    int depth = 0;
    for (const engine::Node* up = &node; dynamic_cast<const NUiPane*>(up); up = up->getParent()) ++depth;
    return depth;
}

}  // namespace

void LoadWidgetList(engine::Node& parent, FileMem& file, int version) {
    const int count = file.Get<std::uint16_t>();
    if (count == 0) return;

    const int depth = CountEnclosingWidgets(parent);
    if (depth >= kMaxDepth) {
        engine::Report(engine::Diagnostic::Kind::BadData, "layout nested too deeply");
        file.Skip(file.Remaining());
    }
    // A short file ends the list: read on, its count would make empty widgets out of nothing.
    for (int i = 0; i < count && file.Remaining() > 0; ++i) {
        // A code that is unknown at this level has no record: the next byte is the next element's code.
        const auto type = file.Get<eUI_WIDGET_TYPE>();
        if (type == eUI_WIDGET_TYPE::ClipPane && depth == 0) continue;
        const engine::Retained<NUiPane> widget = NUiPane::createNUi(type);
        if (!widget) continue;

        // Attached first, because its record may align it in its parent.
        parent.addChild(widget);
        widget->Load(file, version);
        widget->LoadChild(file, version);
    }
}
