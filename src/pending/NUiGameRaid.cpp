#include "ui/screens/raid/NUiGameRaid.h"

bool NUiGameRaid::Init(engine::Node*) {
    return false;
}
