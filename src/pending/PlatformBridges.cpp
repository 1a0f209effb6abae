/*
 * Holds empty bodies for methods of several platform and configuration classes; they drop their
 * arguments and change no state.
 */
#include "core/NGameConfig.h"
#include "platform/NNative.h"
#include "platform/NWebViewBase.h"
#include "platform/social/NFacebookBase.h"

void NGameConfig::SaveCaveParty(int) {}
void NGameConfig::SetServerVersion(float, int) {}
void NNative::nativeFBFriendInfoCallback(std::string, std::string, std::string) {}
void NWebViewBase::StartPopupNotice() {}
void NFacebookBase::OnEvent(eSOCIAL_EVENT) {}
