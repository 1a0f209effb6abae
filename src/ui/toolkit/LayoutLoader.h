// Turns the elements of a ".ngui" layout into widgets.
//
// A file is a uint16 version and one list. A list is a uint16 count and that many elements; an element is a type
// code, the record that its class reads in `Load`, and the list of its children. A field that a short file lacks
// keeps its default.
#pragma once

class FileMem;

namespace engine {
class Node;
}

// The first version that has each field.
namespace LayoutVersion {
constexpr int kTextOutline = 2;
constexpr int kTimesSign = 3;
constexpr int kFlip = 4;
constexpr int kDigitSpacing = 5;
constexpr int kClip = 6;
constexpr int kScalePerAxis = 7;
constexpr int kSkew = 8;
constexpr int kScreenFit = 9;
constexpr int kOpacity = 10;
constexpr int kTextFit = 11;
constexpr int kFontName = 12;
constexpr int kRePosition = 13;
}  // namespace LayoutVersion

// Reads one list and adds its widgets to `parent`, which is a widget or, for the top level, the screen.
void LoadWidgetList(engine::Node& parent, FileMem& file, int version);
