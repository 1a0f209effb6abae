// The tutorials that wait for a popup to open or close, and those that start when one does. They know the popups, so
// they lie beside them, in ui/popups/PopUpTutorials.cpp.
#pragma once

class NUiGamePopUpBase;

// Whether a story or a tutorial plays, also while it waits for the player.
bool IsScriptPlaying();
void AdvanceTutorialOnOpen(const NUiGamePopUpBase& popUp);
void AdvanceTutorialOnClose(const NUiGamePopUpBase& popUp);
