/*
 * Guild calls for founding, membership, administration, ranking, stamina gifts and the chat
 * server. Each send has a handler of the same name. All of them return at once, so a call to join,
 * leave or dissolve a guild reaches no server, and a reply changes no guild data.
 */
#include "net/web/NHttpConnector.h"

// Has the same parameter types as SendEditGuildReq, so a mix-up of the two compiles without
// complaint.
void NHttpConnector::SendCreateGuildReq(int, bool, std::string_view) {}
void NHttpConnector::SendGetMyGuildInfoReq() {}
void NHttpConnector::SendGetRecommendGuildListReq() {}
void NHttpConnector::SendReleaseGuildReq() {}
void NHttpConnector::SendJoinGuildReq(int) {}
void NHttpConnector::SendSecedeGuildReq() {}
void NHttpConnector::SendEditGuildReq(int, bool, std::string_view) {}
void NHttpConnector::SendGetRequestStateGuildListReq() {}
void NHttpConnector::SendCancelRequestReq(int) {}
void NHttpConnector::SendGetGuildInfoReq(int) {}
void NHttpConnector::SendSearchGuildReq(std::string_view) {}
void NHttpConnector::SendGuildMgrRequestOrderReq(int, bool) {}
void NHttpConnector::SendGetGuildMgrRequestListReq() {}
void NHttpConnector::SendKickGuildMemberReq(int) {}
void NHttpConnector::SendChangeGuildMasterReq(int) {}
void NHttpConnector::SendGetGuildRankingReq() {}
// Its handler is RecvSendStaminaGuildAck: only the outer Send gives way to Recv, since the inner
// one is part of the name.
void NHttpConnector::SendSendStaminaGuildReq(int) {}
void NHttpConnector::SendAllSendStaminaGuildReq() {}
void NHttpConnector::SendGetChatServerInfoReq() {}

// Replies are read by none of the handlers below, so a refusal and a success end the same way.
void NHttpConnector::RecvCreateGuildAck(const JsonView&) {}
void NHttpConnector::RecvGetMyGuildInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetRecommendGuildListAck(const JsonView&) {}
void NHttpConnector::RecvReleaseGuildAck(const JsonView&) {}
void NHttpConnector::RecvJoinGuildAck(const JsonView&) {}
void NHttpConnector::RecvSecedeGuildAck(const JsonView&) {}
void NHttpConnector::RecvEditGuildAck(const JsonView&) {}
void NHttpConnector::RecvGetRequestStateGuildListAck(const JsonView&) {}
void NHttpConnector::RecvCancelRequestAck(const JsonView&) {}
void NHttpConnector::RecvGetGuildInfoAck(const JsonView&) {}
void NHttpConnector::RecvSearchGuildAck(const JsonView&) {}
void NHttpConnector::RecvGuildMgrRequestOrderAck(const JsonView&) {}
void NHttpConnector::RecvGetGuildMgrRequestListAck(const JsonView&) {}
void NHttpConnector::RecvKickGuildMemberAck(const JsonView&) {}
void NHttpConnector::RecvChangeGuildMasterAck(const JsonView&) {}
void NHttpConnector::RecvGetGuildRankingAck(const JsonView&) {}
void NHttpConnector::RecvSendStaminaGuildAck(const JsonView&) {}
void NHttpConnector::RecvAllSendStaminaGuildAck(const JsonView&) {}
void NHttpConnector::RecvGetChatServerInfoAck(const JsonView&) {}
