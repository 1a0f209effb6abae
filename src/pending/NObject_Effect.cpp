/*
 * Accepts effect loading, placement and number requests without acting on them, so the alternate
 * node pointer is neither stored nor used.
 */
#include "battle/effects/NObject_Effect_Number.h"

void NObject_Effect::LoadNani(const std::string&, int) {}
void NObject_Effect::SetAttachOffset(engine::Vec2) {}
void NObject_Effect::SetAlternateNode(engine::Node*) {}
void NObject_Effect_Number::SetNumber(int, bool, NumberKind) {}
