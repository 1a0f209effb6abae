// The library loaded by a real Java virtual machine, which also checks every JNI call.
#include <gmock/gmock.h>
#include <jni.h>

#include <array>

#include "engine/base/MainThread.h"
#include "engine/io/Diagnostics.h"
#include "platform/NMsgBox.h"
#include "platform/NWebView.h"
#include "platform/jni/JniText.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "state/NMyInfo.h"
#include "tests/support/Paths.h"

namespace {

// The machine and the class live as long as the test program, so the tests share them, and what
// one test leaves in the Java side's list of calls is there for the next. The JNIEnv belongs to
// the thread that created the machine and must not be used from another.
class Jni : public testing::Test {
protected:
    // A process can start only one machine.
    static void SetUpTestSuite() {
        // The options keep bare pointers into these strings, so the strings are named locals that
        // outlive the call that creates the machine. Temporaries would leave the pointers
        // dangling.
        std::string classPath = "-Djava.class.path=" + (test::BuildDir() / "java").string();
        std::string check = "-Xcheck:jni";
        std::string interpret = "-Xint";
        std::array<JavaVMOption, 3> options = {{{classPath.data()}, {check.data()}, {interpret.data()}}};
        JavaVMInitArgs arguments = {JNI_VERSION_1_6, options.size(), options.data()};
        JavaVM* machine = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&s_Env), &arguments), JNI_OK);

        s_Class = s_Env->FindClass("org/example/arpg/NNative");
        ASSERT_NE(s_Class, nullptr);
        const jmethodID load = s_Env->GetStaticMethodID(s_Class, "load", "(Ljava/lang/String;)V");
        s_Env->CallStaticVoidMethod(s_Class, load, ToJavaString(s_Env, (test::BuildDir() / "lib/libarpg.so").string()));
        // JNI allows few calls while an exception is pending, so a failed load has to stop the
        // suite here.
        ASSERT_FALSE(s_Env->ExceptionCheck());
    }

    // Asks for an exception before it converts the result, because the result means nothing after
    // a throw. The text returned in that case equals none of the expected ones, so the comparison
    // fails and says why.
    static std::string Heard() {
        const jmethodID take = s_Env->GetStaticMethodID(s_Class, "takeHeard", "()Ljava/lang/String;");
        const jobject calls = s_Env->CallStaticObjectMethod(s_Class, take);
        return s_Env->ExceptionCheck() ? "an exception" : FromJavaString(s_Env, static_cast<jstring>(calls));
    }

    static inline JNIEnv* s_Env = nullptr;
    static inline jclass s_Class = nullptr;
};

TEST_F(Jni, ArgumentsAndResultsCrossIntact) {
    EXPECT_TRUE(g_pNGooglePlus->GetHasToken());
    g_pNGooglePlus->IncrementAchievement("é😀", -3);
    // In UTF-8 the text is 2 + 4 bytes and in UTF-16 it is 1 + 2 units, so a count of 2 shows that
    // whole code points are counted.
    EXPECT_EQ(Heard(), "é😀 of 2 letters by -3");
    // The byte FF never occurs in UTF-8. It has to arrive as one replacement character, which
    // keeps the count at 2.
    g_pNGooglePlus->IncrementAchievement("a\xFF", 1);
    EXPECT_EQ(Heard(), "a\uFFFD of 2 letters by 1");
    NMessageBoxD(1, 2, "%d left", 5);
    // The number is already formatted into the text when the call reaches Java.
    EXPECT_EQ(Heard(), "1|2|NMessageBoxD|5 left|확인|취소");
}

TEST_F(Jni, AMissingOrThrowingMethodDoesNoHarm) {
    std::vector<std::string> reports;
    engine::SetDiagnosticListener([&](const engine::Diagnostic& report) { reports.push_back(report.subject); });

    EXPECT_FALSE(g_pNFacebook->GetHasToken());
    g_pNGooglePlus->ShowAchievement();
    // This answer is right only if the exception of the call before is no longer pending.
    EXPECT_TRUE(g_pNGooglePlus->GetHasToken());

    EXPECT_THAT(reports, testing::ElementsAre("Java exception in GP_ShowAchievement"));
    // The listener refers to the local list, so it has to go before the list does.
    engine::SetDiagnosticListener({});
}

TEST_F(Jni, CallbacksFromAnotherThreadWaitForTheMainThread) {
    g_pNGooglePlus->GetUserInfo();
    g_pNFacebook->GetFriendInfo();
    g_pNWebView->ShowWebView("http://127.0.0.1/", 1, 2, 3, 4, true);
    EXPECT_EQ(Heard(), "1,2 3x4 true");
    // The joined text is empty only if both parts are, so neither callback has acted before the
    // queue is drained.
    EXPECT_EQ(g_pNGooglePlus->GetAccount() + g_pNWebView->GetOpenedUrl(), "");
    EXPECT_EQ(g_pNMyInfo->GetFBFriendInfoIdx(0), nullptr);

    engine::DrainMainThreadCalls();

    EXPECT_EQ(g_pNGooglePlus->GetAccount(), "player-1");
    EXPECT_EQ(g_pNWebView->GetOpenedUrl(), "http://127.0.0.1/");
    const stFriendInfo* player = g_pNMyInfo->GetFBFriendInfoIdx(0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->strNick, "Ann 😀");
    EXPECT_EQ(player->strSocialID, "42");
    EXPECT_EQ(player->strPicture, "");
}

}  // namespace
