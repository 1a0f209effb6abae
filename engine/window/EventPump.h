// Private to the engine: turns a window's events into touches, keys, text and application states.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// `framePixelsPerPoint` converts the window's own coordinates, in case the desktop gave it another size than asked.
void PumpEvents(Vec2 framePixelsPerPoint);

}  // namespace engine
