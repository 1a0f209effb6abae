/*
 * Reports failure from the attendance screen's Init and leaves the given parent node untouched.
 */
#include "ui/screens/attendance/NUiGameAttendance.h"

bool NUiGameAttendance::Init(engine::Node*) {
    return false;
}
