#include "ui/screens/codex/NUiGameBook.h"

NObject_Character* NUiGameBook::getMainChar() const {
    return nullptr;
}
