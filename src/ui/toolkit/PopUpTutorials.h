// The tutorials that wait for a popup to open or close, and those that start when one does.
#pragma once

class NUiGamePopUpBase;

void AdvanceTutorialOnOpen(const NUiGamePopUpBase& popUp);
void AdvanceTutorialOnClose(const NUiGamePopUpBase& popUp);
