// Plays the story and tutorial scripts.
#pragma once

#include "core/NSingleton.h"

class NScript : public NSingleton<NScript> {
public:
    // Story scripts have ids from here up; tutorials have their own numbers.
    static constexpr int kFirstStoryId = 1000;

    // Also while the script is paused.
    bool GetIsPlayScript() const;
    // The id of the running script, or -1.
    int GetTutorialID() const;

    // Ignored while a script plays.
    void PlayScriptTutorial(int tutorial);
    // With `pause` false, resumes a script that has paused itself under `key` and returns true.
    bool SetPause(bool pause, int key, int entryId = -1);
};

extern NScript* const g_pNScript;
