// Shows how far the way back to the lobby has come.
#pragma once

#include <string>

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpIndigator : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Indigator;

    void SetPacketProc(const std::string& stepName, int done, int total);

private:
    void CustomizeByType() override;

    engine::Retained<NUiText> m_UiTextPacket;
};
