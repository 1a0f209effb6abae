/*
 * Account and login calls of the shared connector, all with empty bodies. A send starts no
 * request, and a handler leaves its reply unread, so neither half changes any state or leads on to
 * a next step of the login.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendLoginInfoReq() {}
void NHttpConnector::SendCreateAccountReq() {}
// The views borrow the caller's text, and nothing here keeps them after the call returns.
void NHttpConnector::SendLoginReq(std::string_view) {}
void NHttpConnector::SendGoogleCreateReq(std::string_view) {}
void NHttpConnector::SendGuestCreateReq() {}
void NHttpConnector::SendGoogleLoginReq(std::string_view, std::string_view) {}
void NHttpConnector::SendGuestLoginReq(std::string_view, std::string_view) {}
void NHttpConnector::SendGetUserInfoReq() {}
void NHttpConnector::SendSetNickNameReq(std::string_view) {}
void NHttpConnector::SendSetAvatarIDReq(int) {}
void NHttpConnector::SendGetTutorialReq() {}
void NHttpConnector::SendSetTutorialReq(int) {}
void NHttpConnector::SendSetLangReq() {}
void NHttpConnector::SendSetNationReq() {}
void NHttpConnector::SendConnectReq(bool) {}
void NHttpConnector::SendGetServerDayReq() {}

// The handlers share the exact signature that WebProtocol::handler points to, so a changed
// parameter or return type would no longer fit the table. Under Wait::ByCaller the handler decides
// when the busy indicator falls, and an empty body does not lower it.
void NHttpConnector::RecvLoginInfoAck(const JsonView&) {}
void NHttpConnector::RecvPatchInfoAck(const JsonView&) {}
void NHttpConnector::RecvCreateAccountAck(const JsonView&) {}
void NHttpConnector::RecvLoginAck(const JsonView&) {}
void NHttpConnector::RecvGoogleCreateAck(const JsonView&) {}
void NHttpConnector::RecvGameCenterCreateAck(const JsonView&) {}
void NHttpConnector::RecvGuestCreateAck(const JsonView&) {}
void NHttpConnector::RecvGoogleLoginAck(const JsonView&) {}
void NHttpConnector::RecvGameCenterLoginAck(const JsonView&) {}
void NHttpConnector::RecvGuestLoginAck(const JsonView&) {}
void NHttpConnector::RecvGetUserInfoAck(const JsonView&) {}
void NHttpConnector::RecvSetNickNameAck(const JsonView&) {}
void NHttpConnector::RecvSetAvatarIDAck(const JsonView&) {}
void NHttpConnector::RecvGetTutorialAck(const JsonView&) {}
void NHttpConnector::RecvSetTutorialAck(const JsonView&) {}
void NHttpConnector::RecvSetLangAck(const JsonView&) {}
void NHttpConnector::RecvGetPushInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetServerDayAck(const JsonView&) {}
