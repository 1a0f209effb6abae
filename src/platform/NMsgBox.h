// Message boxes drawn by the platform instead of the game.
#pragma once

#include <string>
#include <string_view>

#include "core/Format.h"
#include "core/NSingleton.h"

class NMsgBoxBase {
public:
    virtual ~NMsgBoxBase() = default;

    // The boxes only inform, so no answer has an effect.
    virtual void NMessageBoxEventCallback(int type, int button) {}
};

class NMsgBox : public NMsgBoxBase, public NSingleton<NMsgBox> {};

extern NMsgBox* const g_pNMsgBox;

void NMessageBox(int type, int buttonFlags, const std::string& title, const std::string& text,
                 const std::string& firstCaption, const std::string& secondCaption);

// A developer's message, cut to 255 bytes.
void NMessageBoxDList(int type, int buttonFlags, std::string_view format, std::span<const FormatArg> values);

template <class... Values>
void NMessageBoxD(int type, int buttonFlags, std::string_view format, const Values&... values) {
    NMessageBoxDList(type, buttonFlags, format, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}
