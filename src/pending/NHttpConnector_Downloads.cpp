/*
 * Patch list and photo calls that fetch nothing. The patch list reply is dropped unread, so no
 * download follows from it.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetPatchListReq(int, int) {}
void NHttpConnector::RequsetPhoto(std::string_view, long long) {}

void NHttpConnector::RecvGetPatchListAck(const JsonView&) {}
