// Plays the story and tutorial scripts.
#pragma once

#include <string>

#include "core/NSingleton.h"

class NScript : public NSingleton<NScript> {
public:
    void Update(float dt);

    // Story scripts have ids from here up; tutorials have their own numbers.
    static constexpr int kFirstStoryId = 1000;
    static constexpr int kLastTutorialID = 58;

    // Also while the script is paused.
    bool GetIsPlayScript() const;
    // The id of the running script, or -1.
    int GetTutorialID() const;

    void PlayScript(const std::string& fileName, int tutorialId);
    // Ignored while a script plays.
    void PlayScriptTutorial(int tutorial);
    void StopScript();
    // With `pause` false, resumes a script that has paused itself under `key` and returns true.
    bool SetPause(bool pause, int key, int entryId = -1);

    // The entry with which the script goes on after a pause or a scripted walk, or -1.
    int GetResumeID() const;
    void ClearResumeID();
    void FireScriptID(int entryId);
};

extern NScript* const g_pNScript;
