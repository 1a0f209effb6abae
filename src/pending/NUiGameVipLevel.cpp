/*
 * Reports failure from this screen's Init and leaves the given parent node untouched.
 */
#include "ui/screens/vip/NUiGameVipLevel.h"

bool NUiGameVipLevel::Init(engine::Node*) {
    return false;
}
