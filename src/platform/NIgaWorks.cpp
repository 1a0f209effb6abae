/*
 * Turns each request into a call of a Java method through NNative and keeps no state of its own.
 * The C++ argument types decide the JNI signature, so a changed parameter type looks for a
 * different Java method. No call here brings a result back.
 */
#include "platform/NIgaWorks.h"

#include "core/Format.h"
#include "platform/NNative.h"

NIgaWorks* const g_pNIgaWorks = NIgaWorks::GetInstance();

void NIgaWorks::ReportStep(const std::string& step) {
    InAppActivities(step);
    NewUserFunnel(step);
}

// Only the ASCII letters A to Z are changed, independent of the locale: 'E' (69) plus 32 gives 'e'
// (101), while digits, underscores and other bytes stay as they are.
std::string NIgaWorks::GetNoticeKey(const std::string& noticeLanguage) {
    std::string key = FormatText("notice_%s", noticeLanguage);
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

void NIgaWorks::NewUserFunnel(const std::string& step) {
    NNative::Call("IgaNewUserFunnel", {step});
}

void NIgaWorks::InAppActivities(const std::string& step) {
    NNative::Call("IgaInAppActivities", {step});
}

void NIgaWorks::CustomCohort(const std::string& cohort) {
    NNative::Call("IgaCustomCohort", {cohort});
}

void NIgaWorks::SetUserID(const std::string& userId) {
    NNative::Call("IgaSetUserID", {userId});
}

void NIgaWorks::SetIgaPush(bool on) {
    // Sent as 1 or 0 because a bool would make the signature "(Z)V" instead of "(I)V".
    NNative::Call("SetIsPush", {on ? 1 : 0});
}

void NIgaWorks::SetCustomServerAndLang(const std::string& region, const std::string& language) {
    NNative::Call("SetCustomServerAndLang", {region, language});
}

void NIgaWorks::SetEndIgaWork() {
    NNative::Call("SetEndIgaWorks");
}

void NIgaWorks::ShowNotice(const std::string& key) {
    NNative::Call("ShowNotice", {key});
}

void NIgaWorks::ShowAndCoupon(bool show) {
    NNative::Call("ShowCoupon", {show ? 1 : 0});
}

void NIgaWorks::ShowBannerAd(const std::string& key) {
    NNative::Call("ShowBannerAd", {key});
}

void NIgaWorks::ShowInInterstitialAd(const std::string& key) {
    NNative::Call("ShowInterstitialAd", {key});
}

void NIgaWorks::ShowCrossPromotion(const std::string& key) {
    NNative::Call("ShowCrossPromotion", {key});
}

// The order of the arguments gives the signature "(IILjava/lang/String;)V".
void NIgaWorks::ClientNormalPush(int delay, int id, const std::string& text) {
    NNative::Call("ClientNormalPush", {delay, id, text});
}

void NIgaWorks::ClientBigPushAndroid(int delay, int id, const std::string& text, const std::string& bigTitle,
                                     const std::string& bigText, const std::string& summary) {
    NNative::Call("ClientBigPush", {delay, id, text, bigTitle, bigText, summary});
}
