#include "ui/lobby/NUiGameWorldMap.h"

bool NUiGameWorldMap::GetCityInfoVisible() const {
    return false;
}
void NUiGameWorldMap::UpdateSpecailCityTime() {}
