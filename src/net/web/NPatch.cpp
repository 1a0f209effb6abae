/*
 * Drives the patch as a chain of callbacks, one archive at a time. The list request ends in
 * OnCompleteDownListFile, which picks the next version; StartDownZipFile, RecvPatchFile and
 * OnDownComplete then fetch, store and unpack one archive, and OnUnZipComplete goes on to the next
 * archive, the next version or Finish. m_eStep records where the chain stands, which tells OnRetry
 * where to re-enter. GetNeedPatch has to set the two versions first, since they bound the list
 * request and the later comparisons.
 */
#include "net/web/NPatch.h"

#include <algorithm>
#include <filesystem>

#include "core/AsBytes.h"
#include "core/AtomicFile.h"
#include "core/BuildFlavour.h"
#include "core/Containers.h"
#include "core/Format.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/scenes/NTitleScene.h"
#include "data/GameText.h"
#include "engine/io/HttpClient.h"
#include "net/web/NHttpConnector.h"
#include "net/web/Unzip.h"
#include "ui/lobby/NUiGamePatch.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

NPatch* const g_pNPatch = NPatch::GetInstance();

namespace {

enum TitleString { kFailedTitle = 9, kFailed = 10 };
enum HttpStatus { kOk = 200, kImUsed = 226 };

// Version 7 and a.zip on a server that is not a test server give the patch URL plus
// /ZEPO_AND_REAL/patch_7/a.zip. The name is appended outside the format string, so a percent sign
// in it stays as it is.
std::string ArchiveUrl(const std::string& patchUrl, int version, const std::string& name) {
    const std::string base = FormatText(GetIsTestServer() ? "%s/ZEPO_AND_TEST/" : "%s/ZEPO_AND_REAL/", patchUrl);
    return base + FormatText("patch_%d/", version) + name;
}

std::string ArchivePath(const std::string& name) {
    return NHelper::GetPatchFilePath() + '/' + name;
}

// A 404 page or a 206 part must not be saved as an archive, even if the transfer itself went well,
// and neither must an empty body.
bool BringsArchive(const engine::HttpResponse& response) {
    return response.succeeded && (response.statusCode == kOk || response.statusCode == kImUsed) &&
           !response.body.empty();
}

}  // namespace

// The members change only when a patch is due; an equal or newer installed version leaves them
// alone.
bool NPatch::GetNeedPatch(int serverVersion) {
    const int installed = g_pNGameConfig->GetResVersion();
    if (installed >= serverVersion) return false;
    m_nCurrentVersion = installed;
    m_nTargetVersion = serverVersion;
    return true;
}

void NPatch::StartDownListFile() {
    m_eStep = Step::FileList;
    // A list at hand was requested up to the target, so it serves the next versions and a retry
    // too. Only an empty map leads to a request and resets the progress.
    if (!m_mapFileList.empty()) {
        OnCompleteDownListFile();
        return;
    }
    m_nFileIndex = 0;
    m_nFilesDone = 0;
    m_nFilesTotal = 0;
    g_Http->SendGetPatchListReq(m_nCurrentVersion + 1, m_nTargetVersion);
}

void NPatch::AddFileList(int version, std::string name) {
    m_mapFileList[version].push_back(std::move(name));
}

void NPatch::OnCompleteDownListFile() {
    // A list that comes late, when every version is in, must not finish the patch a second time.
    if (m_nCurrentVersion >= m_nTargetVersion) return;
    // Summed once for the whole list, because this method runs again between versions while the
    // total must stay the same.
    if (m_nFilesTotal <= 0) {
        for (const auto& [version, names] : m_mapFileList) m_nFilesTotal += SizeOf(names);
    }

    m_nFileIndex = 0;
    // The map is ordered by version, so this is the first listed version above the installed one.
    // Its archives may be fetched only if it follows directly; otherwise the gap is completed
    // first.
    const auto next = m_mapFileList.upper_bound(m_nCurrentVersion);
    if (next != m_mapFileList.end() && next->first == m_nCurrentVersion + 1) {
        m_nFileCount = SizeOf(next->second);
        StartDownZipFile();
        return;
    }

    // Versions without archives count as installed. A run of them, however long, is completed as its last.
    const int lastEmpty = next == m_mapFileList.end() ? m_nTargetVersion : std::min(next->first - 1, m_nTargetVersion);
    // One less, because OnUnZipComplete adds one before saving. With 5 installed, target 9 and
    // archives only for 8, lastEmpty is 7, this becomes 6 and 7 is saved; the next round then
    // downloads version 8.
    m_nCurrentVersion = lastEmpty - 1;
    // With index and count both 0, OnUnZipComplete skips its download branch.
    m_nFileCount = 0;
    OnUnZipComplete();
}

void NPatch::StartDownZipFile() {
    m_eStep = Step::Download;
    const int version = m_nCurrentVersion + 1;
    const auto archives = m_mapFileList.find(version);
    const std::string* name = archives == m_mapFileList.end() ? nullptr : AtOrNull(archives->second, m_nFileIndex);
    if (!name) {
        OnCompleteDownListFile();
    } else if (StaysInsideFolder(*name)) {
        RequestPatchDown(ArchiveUrl(m_strPatchUrl, version, *name), *name);
    } else {
        // Only another list can help, so the retry asks for one.
        m_eStep = Step::FileList;
        ClearFileList();
        ShowErrorPopup();
    }
}

void NPatch::RequestPatchDown(const std::string& url, const std::string& name) {
    // The name travels as the tag, so the answer tells which archive it brings without relying on
    // m_nFileIndex.
    engine::HttpClient::instance().send({
        .url = url,
        .tag = name,
        .onResponse = [this](const engine::HttpResponse& response) { RecvPatchFile(response); },
    });
}

void NPatch::RecvPatchFile(const engine::HttpResponse& response) {
    const std::string& name = response.request.tag;
    const std::string path = ArchivePath(name);
    // The folder has to exist before the file is written, and neither is touched for a refused
    // answer. A failure here does not change the step, so a retry during Download asks for the
    // same archive again.
    if (BringsArchive(response) && CreateParentFolders(path) && WriteFileAtomically(path, AsBytes(response.body))) {
        OnDownComplete(name);
    } else {
        ShowErrorPopup();
    }
}

void NPatch::OnDownComplete(const std::string& name) {
    // An answer that comes after the step has moved on is dropped here, before it can advance the
    // index.
    if (m_eStep != Step::Download) return;
    m_eStep = Step::Unpack;
    const bool unpacked = UnZip(name);
    std::error_code ignored;
    // The archive goes whether or not it unpacked, and a failed delete is ignored. A retry
    // therefore has to download it again, which is why OnRetry treats Unpack like Download.
    std::filesystem::remove(ArchivePath(name), ignored);
    if (!unpacked) {
        ShowErrorPopup();
        return;
    }
    // Counted only once unpacked, so that the retry fetches the same archive and the progress counts it once.
    ++m_nFileIndex;
    ++m_nFilesDone;
    OnUnZipComplete();
}

bool NPatch::UnZip(const std::string& name) const {
    return UnzipInto(ArchivePath(name), NHelper::GetResFilePath());
}

// Reached after each unpacked archive and once for a run of empty versions. The version rises only
// when the index has caught up with the count, so a patch interrupted in the middle of a version
// repeats that whole version.
void NPatch::OnUnZipComplete() {
    UpdateProgess();
    if (m_nFileIndex < m_nFileCount) {
        StartDownZipFile();
        return;
    }
    g_pNGameConfig->SetResVersion(++m_nCurrentVersion);
    g_pNGameConfig->SaveConfig();
    if (m_nCurrentVersion < m_nTargetVersion) {
        StartDownListFile();
    } else {
        Finish();
    }
}

void NPatch::Finish() {
    m_eStep = Step::Idle;
    // A list kept here would make StartDownListFile skip the request when a later patch begins.
    ClearFileList();
    if (NTitleScene* title = NTitleScene::GetRunning()) title->SetTitleState(NTitleScene::eTitle_State::PlatformSignIn);
}

void NPatch::OnRetry() {
    switch (m_eStep) {
        case Step::FileList: StartDownListFile(); break;
        case Step::Download:
        case Step::Unpack: StartDownZipFile(); break;
        case Step::Idle: break;
    }
}

// Without a running title scene or its patch screen the progress is not shown, but the patch goes
// on.
void NPatch::UpdateProgess() const {
    const NTitleScene* title = NTitleScene::GetRunning();
    if (NUiGamePatch* screen = title ? title->getUiGamePatch() : nullptr) {
        screen->SetPatchProgress(m_nFilesDone, m_nFilesTotal);
    }
}

void NPatch::ShowErrorPopup() const {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::PatchFailed, TitleText(kFailedTitle), TitleText(kFailed));
}
