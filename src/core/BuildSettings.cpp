/*
 * Both functions give the same static object, built on first use.
 */
#include "core/BuildSettings.h"

const BuildSettings& GetBuildSettings() {
    return EditBuildSettings();
}

BuildSettings& EditBuildSettings() {
    static BuildSettings settings;
    return settings;
}
