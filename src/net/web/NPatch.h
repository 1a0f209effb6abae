// Brings the resource files up to the version that the server announced. A version is a list of zip archives, which
// are downloaded and unpacked into the resource folder one by one. Each finished version is saved in the settings at
// once, so an interrupted patch resumes where it stopped. Runs only on the title screen.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/NSingleton.h"

namespace engine {
struct HttpResponse;
}

class NPatch : public NSingleton<NPatch> {
public:
    // When the installed resources are older, `serverVersion` also becomes the version to patch to.
    bool GetNeedPatch(int serverVersion);
    // Begins the patch, or goes on with its next version.
    void StartDownListFile();
    // The button of the error popup: repeats the step that failed.
    void OnRetry();
    void ShowErrorPopup() const;

    // The server's list of archives arrives through these.
    void SetPatchUrl(std::string url) { m_strPatchUrl = std::move(url); }
    void ClearFileList() { m_mapFileList.clear(); }
    void AddFileList(int version, std::string name);
    void OnCompleteDownListFile();

    int GetFilesDone() const { return m_nFilesDone; }
    int GetFilesTotal() const { return m_nFilesTotal; }

private:
    enum class Step { FileList, Download, Unpack, Idle };

    void StartDownZipFile();
    void RequestPatchDown(const std::string& url, const std::string& name);
    void RecvPatchFile(const engine::HttpResponse& response);
    void OnDownComplete(const std::string& name);
    bool UnZip(const std::string& name) const;
    void OnUnZipComplete();
    void Finish();
    void UpdateProgess() const;

    Step m_eStep = Step::Idle;
    int m_nCurrentVersion = -1;
    int m_nTargetVersion = -1;
    // Among the archives of the next version.
    int m_nFileIndex = 0;
    int m_nFileCount = 0;
    // Over the whole patch.
    int m_nFilesDone = 0;
    int m_nFilesTotal = 0;
    std::map<int, std::vector<std::string>> m_mapFileList;
    std::string m_strPatchUrl;
};

extern NPatch* const g_pNPatch;
