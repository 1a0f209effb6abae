#include "ui/popups/script/NScript.h"

NScript* const g_pNScript = NScript::GetInstance();

bool NScript::GetIsPlayScript() const {
    return false;
}
