/*
 * Calls that tie an account to outside services, each send matched by a handler of the same name.
 * The sends start no request and the handlers change no link.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendSetFacebookReq(std::string_view) {}
// Three views in a row have the same type, so the compiler does not notice swapped arguments.
void NHttpConnector::SendGameCenterLinkReq(std::string_view, std::string_view, std::string_view) {}
void NHttpConnector::SendFBLinkReq(std::string_view) {}
void NHttpConnector::SendSetFBLinkReq(int, std::string_view) {}
void NHttpConnector::SendFBLoadReq(std::string_view) {}
void NHttpConnector::SendDelFBLinkReq() {}

void NHttpConnector::RecvSetFacebookAck(const JsonView&) {}
void NHttpConnector::RecvGameCenterLinkAck(const JsonView&) {}
void NHttpConnector::RecvFBLinkAck(const JsonView&) {}
void NHttpConnector::RecvSetFBLinkAck(const JsonView&) {}
void NHttpConnector::RecvFBLoadAck(const JsonView&) {}
void NHttpConnector::RecvDelFBLinkAck(const JsonView&) {}
