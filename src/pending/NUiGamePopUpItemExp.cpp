/*
 * Records no used items, so holding a slot button adds nothing per tick and no total builds up.
 */
#include "ui/popups/hero/NUiGamePopUpItemExp.h"

void NUiGamePopUpItemExp::UpdateItemCount() {}
void NUiGamePopUpItemExp::RefreshHero() {}
void NUiGamePopUpItemExp::AddUseItemInfo(int, int) {}
void NUiGamePopUpItemExp::OnSlotBtnDownTimeTick(float) {}
void NUiGamePopUpItemExp::SetSelectItemSID(int) {}
