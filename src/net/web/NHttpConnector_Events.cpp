// Attendance, running events and coupons.
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendAttendanceReq() {
    Send(enWEBProtocol::Attendance);
}
