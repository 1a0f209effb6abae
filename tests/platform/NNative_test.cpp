/*
 * Plays the device's callbacks into the game and checks what they change: the lobby's deep link,
 * the language and the device information. The tests call the static entry points directly and
 * then run a frame, since a callback takes effect on the main thread and not inside the call. The
 * scene type is set first where it decides whether a link counts.
 */
#include "platform/NNative.h"

#include <gmock/gmock.h>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NLobby.h"
#include "core/ToInt.h"
#include "platform/NIgaWorks.h"
#include "tests/support/DeviceTest.h"

namespace {

class Callbacks : public test::DeviceTest {
protected:
    // Starts from a known link, so that a callback that was ignored, which leaves "before",
    // differs from one that cleared the link.
    static std::string LinkAfter(const std::string& json) {
        g_pNLobby->SetDeepLink("before");
        NNative::nativeNoticeDeepLinkCallback(json);
        RunFrame();
        return g_pNLobby->GetDeepLink();
    }
};

TEST_F(Callbacks, ADeepLinkActsOnlyInTheLobby) {
    g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
    EXPECT_EQ(LinkAfter(R"({"link": "Nowhere"})"), "before");
    g_pNStage->SetSceneType(eSCENE_TYPE::Lobby);
    EXPECT_EQ(LinkAfter(R"({"link": "Nowhere"})"), "Nowhere");
}

TEST_F(Callbacks, ADeepLinkOfTheWrongShapeIsEmpty) {
    g_pNStage->SetSceneType(eSCENE_TYPE::Lobby);
    for (const char* json : {"", "{}", "[1]", "7", R"({"link": {}})", R"({"link": )"}) {
        EXPECT_EQ(LinkAfter(json), "") << json;
    }
    // Arrays nested 5000 deep and never closed must give an empty link too, and not exhaust the
    // stack.
    EXPECT_EQ(LinkAfter(std::string(5000, '[')), "");
}

TEST_F(Callbacks, DeviceReportsReachTheSettings) {
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::French, true);
    NNative::nativeTindleCallback(ToInt(NNative::eAPP_EVENT::DeviceLanguage), "ko", 0);
    NNative::nativeTindleCallback(ToInt(NNative::eAPP_EVENT::DeviceInfo), "id;9.0;Phone;Pro", 0);
    // An event number without a handler must leave the device information of the line before as it
    // is.
    NNative::nativeTindleCallback(4, "no;such;event", 0);
    RunFrame();

    EXPECT_EQ(g_pNGameConfig->GetLanguage(), eLANGUAGE_TYPE::Japanese);
    EXPECT_THAT(m_Java.TextsOf("IgaNewUserFunnel"), testing::ElementsAre("Select Language : ko"));
    // Only the first two semicolons separate, so the third field keeps its own.
    EXPECT_THAT(g_pNGameConfig->GetDeviceInfo(), testing::FieldsAre("id", "9.0", "Phone;Pro"));

    g_pNGameConfig->SetDeviceInfo("alone");
    EXPECT_THAT(g_pNGameConfig->GetDeviceInfo(), testing::FieldsAre("alone", "", ""));
}

TEST(NoticeKey, IsAllLowerCase) {
    EXPECT_EQ(NIgaWorks::GetNoticeKey("JpN"), "notice_jpn");
}

}  // namespace
