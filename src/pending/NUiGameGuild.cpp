/*
 * Reports a guild screen with tab 0 selected, no member management going on and no scroll lists.
 * The create, join, release and edit calls leave that unchanged.
 */
#include "ui/screens/guild/NUiGameGuild.h"

bool NUiGameGuild::IsManagingMembers() const {
    return false;
}
// Tab 0 is also what a caller sees after InitRank or InitManage, since those calls switch nothing.
int NUiGameGuild::GetSelectedTab() const {
    return 0;
}
NUiScrollBase* NUiGameGuild::getScrollJoinGuild() const {
    return nullptr;
}
NUiScrollBase* NUiGameGuild::getScrollRankGuild() const {
    return nullptr;
}
NUiScrollBase* NUiGameGuild::getScrollMainMamber() const {
    return nullptr;
}
NUiScrollBase* NUiGameGuild::getScrollMgr() const {
    return nullptr;
}
void NUiGameGuild::CompleteCreateGuild() {}
void NUiGameGuild::JoinGuild() {}
void NUiGameGuild::ReleaseGuild() {}
void NUiGameGuild::EditGuild() {}
void NUiGameGuild::InitJoin() {}
void NUiGameGuild::InitRequestState() {}
void NUiGameGuild::InitRank() {}
void NUiGameGuild::InitMain() {}
void NUiGameGuild::InitSearch() {}
void NUiGameGuild::InitManage() {}
// The guild record is passed by reference and not kept, so its lifetime after the call does not
// matter.
void NUiGameGuild::ShowJoinSearchPane(const stGuildListInfo&) {}
void NUiGameGuild::ShowSearchPane(const stGuildListInfo&) {}
bool NUiGameGuild::Init(engine::Node*) {
    return false;
}
