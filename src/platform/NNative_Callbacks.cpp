#include <fmt/format.h>
#include <json/value.h>

#include <utility>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NLobby.h"
#include "engine/base/MainThread.h"
#include "net/web/JsonView.h"
#include "platform/NMsgBox.h"
#include "platform/NNative.h"
#include "platform/NWebView.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NScript.h"

namespace {

void QueueSocialEvent(NSocialBase& service, int type, int value, std::string data) {
    engine::RunOnMainThread([&service, type, value, data = std::move(data)] {
        service.nativeEventCallback(static_cast<eSOCIAL_EVENT>(type), value, data);
    });
}

// Empty unless the text is an object whose "link" is a string.
std::string ReadLink(const std::string& json) {
    const Json::Value link = ParseJsonObject(json).value_or(Json::Value()).get("link", "");
    return link.isString() ? link.asString() : std::string();
}

}  // namespace

void NNative::nativeFacebookCallback(int type, int value, std::string data) {
    QueueSocialEvent(*g_pNFacebook, type, value, std::move(data));
}

void NNative::nativeGooglePlusCallback(int type, int value, std::string data) {
    QueueSocialEvent(*g_pNGooglePlus, type, value, std::move(data));
}

void NNative::nativeTindleCallback(int type, std::string data, int) {
    engine::RunOnMainThread([event = static_cast<eAPP_EVENT>(type), data = std::move(data)] {
        switch (event) {
            case eAPP_EVENT::WebViewOpened: g_pNWebView->SetOpenedUrl(data); break;
            case eAPP_EVENT::WebViewClosed: g_pNWebView->RemoveWebView(); break;
            case eAPP_EVENT::DeviceLanguage: g_pNGameConfig->SetSystemLanguage(data); break;
            case eAPP_EVENT::DeviceInfo: g_pNGameConfig->SetDeviceInfo(data); break;
        }
    });
}

void NNative::nativeMessageBoxCallback(int type, int button) {
    engine::RunOnMainThread([type, button] { g_pNMsgBox->NMessageBoxEventCallback(type, button); });
}

void NNative::nativeIgaWorksUseCouponCallback() {
    engine::RunOnMainThread([] { fmt::print(stderr, "Coupon CallBack\n"); });
}

void NNative::nativeFBFriendInfoCallback(std::string nickname, std::string socialId, std::string picture) {
    stFriendInfo player;
    player.strNick = std::move(nickname);
    player.strSocialID = std::move(socialId);
    player.strPicture = std::move(picture);
    engine::RunOnMainThread([player = std::move(player)] {
        // The app names every friend again at each sign-in; a friend already listed keeps its place and the server's
        // values and only takes the name and picture it reports now, so a second sign-in does not list it twice.
        for (stFriendInfo& listed : g_pNMyInfo->m_vecFBFriendInfo) {
            if (listed.strSocialID != player.strSocialID) continue;
            listed.strNick = player.strNick;
            listed.strPicture = player.strPicture;
            return;
        }
        g_pNMyInfo->AddFBFriendInfo(player);
    });
}

void NNative::nativeNoticeDeepLinkCallback(std::string json) {
    engine::RunOnMainThread([json = std::move(json)] {
        // A link opens a lobby screen, and those exist in no other scene.
        if (g_pNStage->GetSceneType() != eSCENE_TYPE::Lobby || g_pNScript->GetIsPlayScript()) return;
        g_pNLobby->SetDeepLink(ReadLink(json));
        g_pNLobby->ShowDeepLinkUi();
    });
}
