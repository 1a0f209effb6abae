// Another guild's details and members; a player outside a guild may ask to join it from here.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiScrollGuildMemberInfo;
struct stGuildListInfo;

class NUiGamePopUpGuildInfo : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::GuildInfo;

    NUiGamePopUpGuildInfo();
    ~NUiGamePopUpGuildInfo() override;

    // The guild's members are in the guild model already.
    void SetGuildInfo(const stGuildListInfo& guild);

protected:
    void CustomizeByType() override;

private:
    void OnSortUp(NUiPane* sender);
    void OnRequestUp();

    int m_nGuildID = 0;
    engine::Retained<NUiScrollGuildMemberInfo> m_UiScroll;
};
