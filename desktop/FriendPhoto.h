// The profile photo of a sample social friend: a figure, head and shoulders, on a background of the friend's colour.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace desktop {

engine::Image PaintFriendPhoto(engine::Color3 background, int size);

}  // namespace desktop
