#include "battle/ui/NUiGameBattleMgr.h"

NUiGameBattle* NUiGameBattleMgr::getUiGameBattle() const {
    return nullptr;
}
