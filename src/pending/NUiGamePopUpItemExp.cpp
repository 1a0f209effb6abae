#include "ui/popups/hero/NUiGamePopUpItemExp.h"

void NUiGamePopUpItemExp::UpdateItemCount() {}
void NUiGamePopUpItemExp::RefreshHero() {}
