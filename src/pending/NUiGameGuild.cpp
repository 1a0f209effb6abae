#include "ui/screens/guild/NUiGameGuild.h"

bool NUiGameGuild::IsManagingMembers() const {
    return false;
}
