// The progress of the patch and of the log-in, at the foot of the title.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class NUiGamePatch : public engine::Node {
public:
    void SetPatchProgress(int done, int total);
    void SetPacketProc(const std::string& stepName, int step, int steps);
};
