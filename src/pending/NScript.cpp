/*
 * Binds the script singleton to a global pointer and reports that no script is playing, since the
 * play, pause and stop calls keep no state.
 */
#include "ui/popups/script/NScript.h"

NScript* const g_pNScript = NScript::GetInstance();

bool NScript::GetIsPlayScript() const {
    return false;
}
// Returns -1 rather than 0, so a caller comparing ids must allow for a negative value.
int NScript::GetTutorialID() const {
    return -1;
}
void NScript::PlayScriptTutorial(int) {}
bool NScript::SetPause(bool, int, int) {
    return false;
}
void NScript::PlayScript(const std::string&, int) {}
int NScript::GetResumeID() const {
    return -1;
}
void NScript::ClearResumeID() {}
void NScript::FireScriptID(int) {}
void NScript::Update(float) {}
void NScript::StopScript() {}
