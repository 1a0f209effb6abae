/*
 * Passes each Facebook request to the Java part under a method name that must match there; Ask
 * returns a yes or no at once, while what follows from Call arrives as events in NSocialBase.
 */
#include "platform/social/NFacebook.h"

#include "platform/NNative.h"

NFacebook* const g_pNFacebook = NFacebook::GetInstance();

bool NFacebook::Initialize() {
    return NNative::Ask("FB_Initialize");
}

bool NFacebook::GetHasToken() {
    return NNative::Ask("FB_GetHasToken");
}

void NFacebook::Login() {
    NNative::Call("FB_Login");
}

void NFacebook::Logout() {
    NNative::Call("FB_Logout");
}

void NFacebook::Unregister() {
    NNative::Call("FB_Unregister");
}

void NFacebook::GetUserInfo() {
    NNative::Call("FB_GetUserInfo");
}

void NFacebook::GetFriendInfo() {
    NNative::Call("FB_GetFriendInfo");
}

void NFacebook::FriendInvite() {
    NNative::Call("FB_Invite_Friend");
}
