// The screen that all layouts are drawn for.
#pragma once

#include "engine/base/Geometry.h"

constexpr engine::Size kDesignSize(1136, 640);
