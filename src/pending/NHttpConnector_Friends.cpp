/*
 * Friend calls for lists, requests, stamina gifts and Facebook friends, all with empty bodies. No
 * request goes out, and no reply alters a friend list.
 */
#include "net/web/NHttpConnector.h"

// Has neither the Req ending nor a handler of its own name, and it does not call the separate list
// requests below.
void NHttpConnector::SendFriendList() {}
void NHttpConnector::SendGetRecommendFriendListReq() {}
void NHttpConnector::SendGetAgreeFriendListReq() {}
void NHttpConnector::SendGetGameFriendListReq() {}
void NHttpConnector::SendRequestAddFriendReq(int) {}
void NHttpConnector::SendAgreeFriendOrderReq(int, bool) {}
// The first Send marks a request, and the second belongs to the protocol's name, so its handler is
// RecvSendStaminaAck.
void NHttpConnector::SendSendStaminaReq(int) {}
void NHttpConnector::SendSendAllStaminaReq() {}
void NHttpConnector::SendDeleteFriendReq(int) {}
void NHttpConnector::SendGetFriendInfoReq(int) {}
void NHttpConnector::SendSearchFriendReq(std::string_view) {}
void NHttpConnector::SendGetFBFriendReq(bool) {}
// The list is borrowed for the call only. An empty one makes no difference, since it is not read.
void NHttpConnector::SendAddFBFriendReq(const std::vector<std::string>&) {}
void NHttpConnector::SendDeleteFBFriendReq(const std::vector<std::string>&) {}
void NHttpConnector::SendGetFBRewardListReq() {}

void NHttpConnector::RecvGetRecommendFriendListAck(const JsonView&) {}
void NHttpConnector::RecvGetAgreeFriendListAck(const JsonView&) {}
void NHttpConnector::RecvGetGameFriendListAck(const JsonView&) {}
void NHttpConnector::RecvRequestAddFriendAck(const JsonView&) {}
void NHttpConnector::RecvAgreeFriendOrderAck(const JsonView&) {}
void NHttpConnector::RecvSendStaminaAck(const JsonView&) {}
void NHttpConnector::RecvSendAllStaminaAck(const JsonView&) {}
void NHttpConnector::RecvDeleteFriendAck(const JsonView&) {}
void NHttpConnector::RecvGetFriendInfoAck(const JsonView&) {}
void NHttpConnector::RecvSearchFriendAck(const JsonView&) {}
void NHttpConnector::RecvGetFBFriendAck(const JsonView&) {}
void NHttpConnector::RecvAddFBFriendAck(const JsonView&) {}
void NHttpConnector::RecvDeleteFBFriendAck(const JsonView&) {}
void NHttpConnector::RecvGetFBRewardListAck(const JsonView&) {}
