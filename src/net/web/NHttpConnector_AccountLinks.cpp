// Ties the game account to an outside one, through which another device can load it.
#include "data/GameText.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/option/NUiGamePopUpOption.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Links the account to Facebook or Game Center, removes a Facebook link and finds the account
// behind one. A Facebook link, a moved link and an unlink all end in AnnounceFacebookLink, while a
// link held elsewhere and an account ready to load first raise a question for the player.
enum Text {
    kLinked = 685,
    kAskMoveLink = 686,
    kNothingToLoad = 687,
    kAskLoadAccount = 688,
    kLoginRefused = 1114,
    kPlatformIdInUse = 1115,
    kUnlinked = 1177,
};

enum GameCenterResult { kNoAccount = -1, kWrongPassword = -2, kIdInUse = -3 };
// Both are -1: in the link reply it means another account holds the Facebook id, in the load reply
// that no account does.
enum FacebookResult { kLinkedElsewhere = -1, kNotLinked = -1 };

// Sets the flag before refreshing the options popup, which may not be open, and then shows the
// matching message.
void AnnounceFacebookLink(bool linked) {
    g_pNMyInfo->m_bFaceBook = linked;
    if (auto* options = g_pNPopUpMgr->GetPopUp<NUiGamePopUpOption>()) options->SetFaceBook();
    ShowMessage(linked ? kLinked : kUnlinked);
}

}  // namespace

void NHttpConnector::SendSetFacebookReq(std::string_view socialId) {
    Send(enWEBProtocol::SetFacebook, {{"FaceBook", socialId}});
}

void NHttpConnector::RecvSetFacebookAck(const JsonView&) {}

void NHttpConnector::SendGameCenterLinkReq(std::string_view account, std::string_view password,
                                           std::string_view platformId) {
    Send(enWEBProtocol::GameCenterLink, {{"Account", account}, {"Pass", password}, {"GameCenter", platformId}});
}

// Only refusals are shown; a success changes nothing here.
void NHttpConnector::RecvGameCenterLinkAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kNoAccount:
        case kWrongPassword: ShowMessage(kLoginRefused); break;
        case kIdInUse: ShowMessage(kPlatformIdInUse); break;
    }
}

void NHttpConnector::SendFBLinkReq(std::string_view socialId) {
    Send(enWEBProtocol::FBLink, {{"FaceBook", socialId}});
}

void NHttpConnector::RecvFBLinkAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: AnnounceFacebookLink(true); break;
        // Nothing is moved yet. The question names the other account's nickname and carries its
        // TUID, the value SendSetFBLinkReq takes to move the link.
        case kLinkedElsewhere:
            AskToConfirm(ePOPUP_TYPE::AskLinkFacebook, nullptr, GameText(kAskMoveLink, reply.Text("Nick")),
                         reply.Int("TUID"));
            break;
    }
}

void NHttpConnector::SendSetFBLinkReq(int uid, std::string_view socialId) {
    Send(enWEBProtocol::SetFBLink, {{"TUID", uid}, {"FaceBook", socialId}});
}

void NHttpConnector::RecvSetFBLinkAck(const JsonView& reply) {
    if (reply.Result() == kResultOk) AnnounceFacebookLink(true);
}

void NHttpConnector::SendFBLoadReq(std::string_view socialId) {
    Send(enWEBProtocol::FBLoad, {{"FaceBook", socialId}});
}

// Success does not switch accounts; it only asks. The question popup keeps the found account's
// name and password as custom data, so they are at hand when the player answers.
void NHttpConnector::RecvFBLoadAck(const JsonView& reply) {
    if (reply.Result() == kResultOk) {
        NUiGamePopUpBase* question =
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskLoadFacebookAccount, GameText(kAskLoadAccount, reply.Text("Nick")));
        question->SetCustomData(reply.Text("Account"));
        question->SetCustomData2(reply.Text("Pass"));
    } else if (reply.Result() == kNotLinked) {
        ShowMessage(kNothingToLoad);
    }
}

void NHttpConnector::SendDelFBLinkReq() {
    Send(enWEBProtocol::DelFBLink);
}

// The link flag is cleared only once the server confirms; any other result leaves it as it was,
// without a message.
void NHttpConnector::RecvDelFBLinkAck(const JsonView& reply) {
    if (reply.Result() == kResultOk) AnnounceFacebookLink(false);
}
