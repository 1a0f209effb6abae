// The popup in which a party or a defence team is put together.
#pragma once

class NUiGamePopUpReady {
public:
    // Refills the hero list (UpdateList) of the open popup; does nothing when none is open.
    static void RefreshOpenHeroList();
};
