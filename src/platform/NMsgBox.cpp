/*
 * Passes message boxes to the Java part and returns without waiting; the pressed button arrives
 * later through NNative::nativeMessageBoxCallback.
 */
#include "platform/NMsgBox.h"

#include "platform/NNative.h"

NMsgBox* const g_pNMsgBox = NMsgBox::GetInstance();

void NMessageBox(int type, int buttonFlags, const std::string& title, const std::string& text,
                 const std::string& firstCaption, const std::string& secondCaption) {
    NNative::Call("CreateMessageBox", {type, buttonFlags, title, text, firstCaption, secondCaption});
}

void NMessageBoxDList(int type, int buttonFlags, std::string_view format, std::span<const FormatArg> values) {
    constexpr std::size_t kMaxLength = 255;
    // The cut comes after formatting, so inserted values count towards the limit too.
    const std::string text = FormatTextList(format, values).substr(0, kMaxLength);
    NMessageBox(type, buttonFlags, "NMessageBoxD", text, "확인", "취소");
}
