#include "ui/screens/codex/NUiGameBook.h"

NObject_Character* NUiGameBook::getMainChar() const {
    return nullptr;
}
bool NUiGameBook::Init(engine::Node*) {
    return false;
}
void NUiGameBook::Update(float) {}
