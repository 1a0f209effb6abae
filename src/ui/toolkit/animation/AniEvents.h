// The kinds of frame event that key-frame motions and action sequences have in common.
#pragma once

enum class eANI_EVENT_TYPE { Control = 0, Sound = 1, Collision = 2, Effect = 3, Trigger = 4 };

// The code of a control event.
enum class eANI_CONTROL { Loop = 0, Jump = 1, Switch = 2, Hold = 3, End = 4 };
