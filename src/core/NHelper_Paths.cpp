/*
 * Supplies the game's folders and cuts a file name out of a url. Each folder's path is kept in a
 * function static, so the returned reference stays valid while the program runs.
 */
#include <filesystem>

#include "core/NHelper.h"
#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"

namespace {

std::string CreateFolder(std::string path) {
    std::error_code error;
    // With an error code a failure does not throw; it is reported, and the path is returned all
    // the same.
    std::filesystem::create_directories(path, error);
    if (error) engine::Report(engine::Diagnostic::Kind::Failure, "cannot create " + path);
    return path;
}

}  // namespace

const std::string& NHelper::GetResFilePath() {
    static const std::string path = CreateFolder(engine::FileUtils::instance().writablePath() + "Res");
    return path;
}

const std::string& NHelper::GetPatchFilePath() {
    static const std::string path = CreateFolder(engine::FileUtils::instance().cachePath() + "Patch");
    return path;
}

const std::string& NHelper::GetPhotoFilePath() {
    static const std::string path = CreateFolder(engine::FileUtils::instance().cachePath() + "Photo");
    return path;
}

std::string NHelper::GetFileNameFromKakaoUrl(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    // A url that ends in a slash gives an empty name.
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}
