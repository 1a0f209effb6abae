/*
 * Passes the Google Plus and achievement requests to the Java part, each under a "GP_" method name
 * that must match there. Questions of state go through Ask, the rest through Call.
 */
#include "platform/social/NGooglePlus.h"

#include "platform/NNative.h"

NGooglePlus* const g_pNGooglePlus = NGooglePlus::GetInstance();

bool NGooglePlus::Initialize() {
    return NNative::Ask("GP_Initialize");
}

bool NGooglePlus::GetHasToken() {
    return NNative::Ask("GP_GetHasToken");
}

void NGooglePlus::Login() {
    NNative::Call("GP_Login");
}

void NGooglePlus::Logout() {
    NNative::Call("GP_Logout");
}

void NGooglePlus::Unregister() {
    NNative::Call("GP_Unregister");
}

void NGooglePlus::GetUserInfo() {
    NNative::Call("GP_GetUserInfo");
}

void NGooglePlus::UnlockAchievement(const std::string& id) {
    NNative::Call("GP_UnlockAchievement", {id});
}

void NGooglePlus::IncrementAchievement(const std::string& id, int steps) {
    // The types and order of the arguments form the Java signature: a String, then an int.
    NNative::Call("GP_IncrementAchievement", {id, steps});
}

void NGooglePlus::ShowAchievement() {
    NNative::Call("GP_ShowAchievement");
}
