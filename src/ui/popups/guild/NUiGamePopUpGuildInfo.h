// Another guild, with its members.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

struct stGuildListInfo;

class NUiGamePopUpGuildInfo : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::GuildInfo;

    void SetGuildInfo(const stGuildListInfo& guild);
};
