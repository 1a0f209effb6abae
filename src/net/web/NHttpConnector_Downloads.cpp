// The patcher's file list, and profile pictures, which come from their own hosts by plain GET.
#include <cstdlib>

#include "core/AsBytes.h"
#include "core/AtomicFile.h"
#include "engine/io/HttpClient.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/NPatch.h"
#include "platform/NPhotoMgr.h"

void NHttpConnector::SendGetPatchListReq(int firstVersion, int lastVersion) {
    Send(enWEBProtocol::GetPatchList, {{"resMin", firstVersion}, {"resMax", lastVersion}});
}

void NHttpConnector::RecvGetPatchListAck(const JsonView& reply) {
    g_pNPatch->SetPatchUrl(reply.Text("URL"));
    if (!reply.Has("LIST")) {
        g_pNPatch->ShowErrorPopup();
        return;
    }
    g_pNPatch->ClearFileList();
    for (const JsonView& archive : reply.List("LIST")) {
        g_pNPatch->AddFileList(archive.Int("ver"), archive.Text("filename"));
    }
    g_pNPatch->OnCompleteDownListFile();
}

void NHttpConnector::RequsetPhoto(std::string_view url, long long uid) {
    if (url.empty()) return;
    engine::HttpClient::instance().send({
        .url = std::string(url),
        .tag = std::to_string(uid),
        .onResponse = [this](const engine::HttpResponse& response) { RecvPhoto(response); },
    });
}

void NHttpConnector::RecvPhoto(const engine::HttpResponse& response) {
    if (!response.succeeded) return;
    // The file is the cache, so half a picture must never be left under its name.
    const std::string file = NPhotoMgr::GetPhotoFile(response.request.url);
    if (file.empty() || !WriteFileAtomically(file, AsBytes(response.body))) return;
    g_pNPhotoMgr->OnPhotoDownComplete(std::atoll(response.request.tag.c_str()), file);
}
