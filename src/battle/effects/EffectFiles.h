// What kind of picture an effect's file holds.
#pragma once

#include <string_view>

enum class EffectFile { Unknown, Animation, Action, Sheet, Particle, ParticleGroup };

// By the extension, wherever in the name it stands.
EffectFile GetEffectFileKind(std::string_view fileName);
