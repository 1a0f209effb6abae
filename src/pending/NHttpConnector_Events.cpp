/*
 * Event, coupon and attendance calls with empty bodies: no reward is requested, and none is
 * granted from a reply.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendCouponReq(std::string_view) {}
void NHttpConnector::SendGetEventInfoReq() {}
void NHttpConnector::SendCreditRewardReq() {}
void NHttpConnector::SendGetEventLoginInfoReq() {}
void NHttpConnector::SendRecvEventLoginRewardReq(int) {}

void NHttpConnector::RecvAttendanceAck(const JsonView&) {}
void NHttpConnector::RecvCouponAck(const JsonView&) {}
void NHttpConnector::RecvGetEventInfoAck(const JsonView&) {}
void NHttpConnector::RecvCreditRewardAck(const JsonView&) {}
void NHttpConnector::RecvGetEventLoginInfoAck(const JsonView&) {}
// The first Recv marks a handler, while the second belongs to the protocol's own name, as in
// SendRecvEventLoginRewardReq.
void NHttpConnector::RecvRecvEventLoginRewardAck(const JsonView&) {}
void NHttpConnector::RecvXmasEventAck(const JsonView&) {}
