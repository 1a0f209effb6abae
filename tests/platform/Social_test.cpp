#include <gmock/gmock.h>

#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "core/ToInt.h"
#include "engine/base/MainThread.h"
#include "platform/NNative.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "tests/support/WebTest.h"

namespace {

using testing::ElementsAre;

class Social : public test::DeviceTest {
protected:
    static void Settle() {
        // One round handles one step, and a sign-in takes several: the login, the user information
        // and what follows from it.
        for (int frame = 0; frame < 5; ++frame) {
            RunFrame();
            g_pNFacebook->Update(0);
            g_pNGooglePlus->Update(0);
        }
    }
    // As the title does it.
    static void SignIn() {
        // The call type is set before the login, since it decides what the user information is
        // used for and whether a failure signs the user out.
        g_pNGooglePlus->SetUserInfoCallType(enUserInfoCallType::SignIn);
        g_pNGooglePlus->Login();
    }
    static void GoogleReports(eSOCIAL_EVENT event) {
        NNative::nativeGooglePlusCallback(ToInt(event), 0, "");
        Settle();
    }
};

TEST_F(Social, ASignInEndsWithTheAccountAndFreeInput) {
    SignIn();
    EXPECT_EQ(g_pNIndicator->GetCount(), 1) << "the sign-in holds the indicator";
    EXPECT_EQ(g_pNGooglePlus->GetAccount(), "");
    Settle();
    EXPECT_EQ(g_pNGooglePlus->GetAccount(), m_Java.google.account);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_THAT(m_Java.TextsOf("IgaNewUserFunnel"), ElementsAre("Connect GooglePlus"));
    EXPECT_THAT(m_Java.TextsOf("IgaInAppActivities"), ElementsAre("Connect GooglePlus"));
}

TEST_F(Social, AnAccountWithoutAnIdIsAFailure) {
    m_Java.google.account.clear();
    SignIn();
    Settle();
    // The login itself succeeded, so the token has to be given back when the account turns out to
    // be empty.
    EXPECT_FALSE(m_Java.google.hasToken);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_THAT(m_Java.TextsOf("IgaNewUserFunnel"), testing::IsEmpty());
}

TEST_F(Social, EventsAfterAFailedSignInDoNotLowerTheIndicatorAgain) {
    m_Java.google.failing = true;
    SignIn();
    Settle();
    // The failed sign-in has already lowered the count from 1 to 0. Lowering it for this event too
    // would give -1.
    GoogleReports(eSOCIAL_EVENT::Failure);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);

    m_Java.google.failing = false;
    // This event starts a new login, which has to raise and lower the indicator once more.
    GoogleReports(eSOCIAL_EVENT::SignInNeeded);
    EXPECT_EQ(g_pNGooglePlus->GetAccount(), m_Java.google.account);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

TEST_F(Social, FacebookFreesInputWhenTheUserInfoFails) {
    g_pNFacebook->Login();
    // Set after the login was asked for, so the login succeeds and the request for the user
    // information fails.
    m_Java.facebook.failing = true;
    RunFrame();
    g_pNFacebook->Update(0);
    // Only the login has been handled so far, and the user information is still awaited.
    EXPECT_FALSE(IsInputEnabled());

    Settle();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_TRUE(m_Java.facebook.hasToken) << "nobody asked for a sign-in, so nothing is unregistered";
}

TEST_F(Social, OnlyTheLinkedAccountStaysSignedIn) {
    m_Java.google.hasToken = true;
    g_pNGooglePlus->CheckLinkAccount(m_Java.google.account);
    Settle();
    EXPECT_TRUE(m_Java.google.hasToken);

    // The account on the device differs from the linked one, so the check has to sign out and
    // forget it.
    g_pNGooglePlus->CheckLinkAccount("someone else");
    Settle();
    EXPECT_FALSE(m_Java.google.hasToken);
    EXPECT_EQ(g_pNGooglePlus->GetAccount(), "");
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

TEST_F(Social, OnlyTheNewestEventIsHandled) {
    // No frame runs between the two callbacks, so the second replaces the first and no login
    // follows.
    NNative::nativeGooglePlusCallback(ToInt(eSOCIAL_EVENT::SignInNeeded), 0, "");
    GoogleReports(eSOCIAL_EVENT::Failure);
    EXPECT_THAT(m_Java.CallsOf("GP_Login"), testing::IsEmpty());
}

TEST_F(Social, SigningOutOfGoogleForgetsTheGameAccount) {
    g_pNGameConfig->SetGameAccount("player", "secret");
    g_pNGooglePlus->Logout();
    RunFrame();
    g_pNGooglePlus->Update(0);
    EXPECT_EQ(g_pNGameConfig->GetAccountID(), "");
}

class FacebookSignIn : public test::WebTest {};

TEST_F(FacebookSignIn, TellsTheServerTheAccountThenAsksForTheFriendsAndFreesInput) {
    LogIn();
    g_pNFacebook->Login();
    // The first round handles the login and asks for the user information, and the second handles
    // that information.
    for (int frame = 0; frame < 2; ++frame) {
        engine::DrainMainThreadCalls();
        g_pNFacebook->Update(0);
    }

    EXPECT_EQ(g_pNFacebook->GetAccount(), m_Java.facebook.account);
    // The order matters: the server is told the account before it is asked for the friends.
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::SetFacebook, Id::GetFBFriend));
    Settle();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

}  // namespace
