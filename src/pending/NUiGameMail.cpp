#include "ui/screens/mail/NUiGameMail.h"

NUiScrollMail* NUiGameMail::getUiScrollMail() const {
    return nullptr;
}
