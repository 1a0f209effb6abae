/*
 * Finds files by trying a name in each search folder in turn, and reads them whole. Found paths
 * are remembered until the folders change or the cache is purged. One mutex guards the folders,
 * the cache, the read count and the data paths, and reading file contents happens outside it.
 */
#include "engine/io/FileUtils.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Diagnostics.h"

namespace engine {
namespace {

// Names are appended directly to folders, so "res" must become "res/".
std::string WithTrailingSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

bool IsFile(const std::string& path) {
    // With an error code the check does not throw; an unreadable path just counts as no file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Report(Diagnostic::Kind::Failure, "cannot create " + folder.string() + ": " + error.message());
    return WithTrailingSlash(folder);
}

std::optional<Bytes> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size, or -1 if it did not open, as
    // with an empty path.
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size));
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

}  // namespace

FileUtils& FileUtils::instance() {
    // Never destroyed: static objects may still save files while the process exits.
    static FileUtils& files = *new FileUtils;
    return files;
}

void FileUtils::addSearchPath(std::string folder, Order order) {
    folder = WithTrailingSlash(std::move(folder));
    const std::lock_guard lock(m_Mutex);
    // A folder added again moves to its new place instead of being listed twice.
    std::erase(m_SearchPaths, folder);
    m_SearchPaths.insert(order == Order::First ? m_SearchPaths.begin() : m_SearchPaths.end(), std::move(folder));
    // The new folder may hold a file that hides one found before.
    m_FoundPaths.clear();
}

void FileUtils::purgeCachedPaths() {
    const std::lock_guard lock(m_Mutex);
    m_FoundPaths.clear();
}

std::string FileUtils::fullPath(std::string_view name) {
    if (name.starts_with('/')) {
        std::string path(name);
        return IsFile(path) ? path : std::string();
    }
    const std::lock_guard lock(m_Mutex);
    // A remembered path is returned without looking at the disk again.
    if (const auto found = m_FoundPaths.find(name); found != m_FoundPaths.end()) return found->second;
    for (std::string path : m_SearchPaths) {
        path += name;
        if (IsFile(path)) return m_FoundPaths.emplace(name, std::move(path)).first->second;
    }
    // A miss is not remembered, so a file that appears later is found.
    return {};
}

std::optional<Bytes> FileUtils::read(std::string_view name) {
    // `fullPath` takes the lock itself, so it must not be held here.
    std::optional<Bytes> bytes = ReadWhole(fullPath(name));
    if (!bytes) {
        Report(Diagnostic::Kind::MissingFile, std::string(name));
        return std::nullopt;
    }
    const std::lock_guard lock(m_Mutex);
    ++m_ReadCount;
    return bytes;
}

std::size_t FileUtils::readCount() const {
    const std::lock_guard lock(m_Mutex);
    return m_ReadCount;
}

void FileUtils::setDataFolder(const std::string& folder) {
    // Made absolute, so that a later change of the working directory does not move the folders.
    const std::filesystem::path root = std::filesystem::absolute(folder);
    std::string writable = CreateFolder(root / "files");
    std::string cache = CreateFolder(root / "cache");
    // Taken after the folders are created, so that disk work and a possible report run without the
    // lock.
    const std::lock_guard lock(m_Mutex);
    m_WritablePath = std::move(writable);
    m_CachePath = std::move(cache);
}

std::string FileUtils::writablePath() const {
    const std::lock_guard lock(m_Mutex);
    return m_WritablePath;
}

std::string FileUtils::cachePath() const {
    const std::lock_guard lock(m_Mutex);
    return m_CachePath;
}

}  // namespace engine
