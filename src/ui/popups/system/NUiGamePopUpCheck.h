// The notice of a server that lets nobody in.
#pragma once

#include <string>

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpCheck : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Check;

    void SetUrl(const std::string& address);

private:
    void CustomizeByType() override;
    void OnGoWebSiteUp();
    void OnCloseUp();
};
