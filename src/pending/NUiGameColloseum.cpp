/*
 * Reports failure from this screen's Init and leaves the given parent node untouched.
 */
#include "ui/screens/colosseum/NUiGameColloseum.h"

bool NUiGameColloseum::Init(engine::Node*) {
    return false;
}
