// Plays the story and tutorial scripts: ".nscr" files of numbered entries (talk, camera, next file, wait, character
// action) fired one after another. Talks are shown by the script dialogue popup; a tutorial step can pause the script
// until the screen or popup that it waits for resumes it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/NSingleton.h"

class NScript : public NSingleton<NScript> {
public:
    enum class eSCRIPT_STATE { Idle = 0, Advance = 1, Running = 2, Paused = 3, Finished = 4 };
    enum class eSCRIPT_TYPE { Talk = 0, Camera = 1, NextFile = 2, Wait = 3, Char = 4 };

    struct stScript {
        int nID = 0;
        int nType = 0;
        std::string strText;
    };

    // Story scripts have ids from here up; tutorials have their own numbers.
    static constexpr int kFirstStoryId = 1000;
    static constexpr int kLastTutorialID = 58;

    void Update(float dt);

    // Also while the script is paused.
    bool GetIsPlayScript() const;
    // Its last entry is done and no lesson follows it: the script stops at its next step, its dialogue with it.
    bool IsEnding() const;
    // The id of the running script, or -1.
    int GetTutorialID() const { return m_nTutorialID; }
    eSCRIPT_STATE GetScriptState() const { return m_eState; }
    void SetScriptState(eSCRIPT_STATE state) { m_eState = state; }

    // An empty name keeps the loaded entries. Does nothing when there is no entry.
    void PlayScript(const std::string& fileName, int tutorialId);
    // Ignored while a script plays.
    void PlayScriptTutorial(int tutorial);
    // Ends the script, records it as done and starts the tutorial that follows it.
    void StopScript();
    // Drops the script unrecorded, as a new run of the game would find it: a return to the title leaves it without
    // its dialogue, and the next log-in's list of lessons done says which lesson is due.
    void DropScript();
    // Marks every tutorial that is not done yet as done on the server, then stops. A story is only stopped.
    void SkipScript();
    // With `pause` false, resumes a script that has paused itself under `key` and returns true.
    bool SetPause(bool pause, int key, int entryId = -1);

    // The entry with which the script goes on after a pause or a scripted walk, or -1.
    int GetResumeID() const { return m_nResumeID; }
    void ClearResumeID() { m_nResumeID = -1; }
    void FireScriptID(int entryId);
    void FireScriptIdx(int index);
    void FireScript(const stScript* entry);

    // ---- Storage ----
    // A missing or malformed file leaves the script empty.
    void Load(const std::string& name);
    void Save(std::FILE* file) const;
    void AddScript(int id, int type, std::string text);
    void DelScript(int index);
    void Swap(int a, int b);
    bool GetIsID(int id) const;
    const stScript* GetScript(int index) const;
    int GetScriptCount() const { return static_cast<int>(m_vecScript.size()); }
    void Clear();

private:
    void OnTalk(const std::string& text);
    void OnCamera(const std::string& text);
    void OnNextFile(const std::string& text);
    void OnWaitSec(const std::string& text);
    void OnChar(const std::string& text);
    void ChainAfter(int stoppedId);

    std::vector<stScript> m_vecScript;
    int m_nCurIdx = 0;
    eSCRIPT_STATE m_eState = eSCRIPT_STATE::Idle;
    float m_fWaitTime = 0;
    int m_nResumeID = -1;
    int m_nTutorialID = -1;
    int m_nPauseKey = -1;
    // How many next-file entries have led straight into one another; a cycle of them ends the script.
    int m_nFileHops = 0;
};

extern NScript* const g_pNScript;
