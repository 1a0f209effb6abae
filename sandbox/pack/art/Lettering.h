// Words as SVG paths, for the pictures that have some in them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "sandbox/pack/PackError.h"

namespace pack {

struct SheetFrame;

// One path without paint, of a line of ASCII text whose middle is at (0, 0).
std::string LettersPath(std::string_view text, float fontSize, const Place& place);

// A frame that is just large enough for the line.
SheetFrame DrawWords(std::string_view text, float fontSize, engine::Color3 color, std::optional<engine::Color3> outline,
                     const Place& place);

}  // namespace pack
