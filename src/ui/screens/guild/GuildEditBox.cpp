/*
 * Builds a 10 by 10 edit box centred on the design area, reporting to the given delegate; the
 * caller must hold the returned reference.
 */
#include "ui/screens/guild/GuildEditBox.h"

#include "core/DesignSize.h"

namespace {
constexpr engine::Size kEditBoxSize{10, 10};
}

engine::Retained<engine::EditBox> CreateGuildEditBox(engine::EditBoxDelegate* delegate, int maxLength) {
    auto box = engine::Make<engine::EditBox>(delegate);
    box->setContentSize(kEditBoxSize);
    box->setPosition(kDesignSize.center());
    box->setKeyboardRequest({.singleLine = true, .sensitive = true});
    box->setMaxLength(maxLength);
    return box;
}
