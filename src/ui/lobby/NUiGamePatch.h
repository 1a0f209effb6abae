// The title's artwork, and beneath it the progress of the patch and of the log-in.
#pragma once

#include <string>

#include "ui/toolkit/NUiGame.h"

class NUiProgressBar;

class NUiGamePatch : public NUiGame {
public:
    NUiGamePatch();
    ~NUiGamePatch() override;

    bool Init(engine::Node* parent) override;

    // Showing starts the bar from nothing, with a new tip.
    void SetVisibleProgress(bool show);
    // In files of the patch.
    void SetPatchProgress(int done, int total);
    // In requests of the log-in, counted from 1.
    void SetPacketProc(const std::string& stepName, int step, int steps);

private:
    engine::Retained<NUiText> m_UiTextInfo;
    engine::Retained<NUiProgressBar> m_UiBarPatch;
    engine::Retained<NUiText> m_UiTextPacket;
};
