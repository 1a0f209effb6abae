/*
 * Binds the photo singleton to a global pointer; lookups give an empty string, even after a
 * download completion is reported.
 */
#include "platform/NPhotoMgr.h"

NPhotoMgr* const g_pNPhotoMgr = NPhotoMgr::GetInstance();

std::string NPhotoMgr::GetPhotoFile(const std::string&) {
    return {};
}
void NPhotoMgr::OnPhotoDownComplete(std::int64_t, const std::string&) {}
