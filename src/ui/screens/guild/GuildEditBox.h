// The hidden edit box through which the guild screens borrow the keyboard: one line, no suggestions, "done" to end.
#pragma once

#include "engine/input/EditBox.h"

engine::Retained<engine::EditBox> CreateGuildEditBox(engine::EditBoxDelegate* delegate, int maxLength = 0);
