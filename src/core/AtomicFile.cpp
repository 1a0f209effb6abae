#include "core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kTemporaryMark = ".part-";
// What mkstemp puts in place of its six X.
constexpr std::size_t kUniqueLength = 6;

bool IsTemporaryOf(const std::string& name, const std::string& fileName) {
    if (name.size() != fileName.size() + kTemporaryMark.size() + kUniqueLength || !name.starts_with(fileName) ||
        name.compare(fileName.size(), kTemporaryMark.size(), kTemporaryMark) != 0) {
        return false;
    }
    const auto unique = std::string_view(name).substr(fileName.size() + kTemporaryMark.size());
    return std::ranges::all_of(
        unique, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Makes the folder's list of names durable, so that a rename survives a power cut.
bool SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string fileName = file.filename().string();
    if (fileName.empty()) return;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::error_code ignored;
    std::vector<std::filesystem::path> stale;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Only plain files of our own pattern; a link or a folder of that name is not ours to remove.
        if (IsTemporaryOf(entry->path().filename().string(), fileName) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
            stale.push_back(entry->path());
        }
    }
    for (const std::filesystem::path& temporary : stale) std::filesystem::remove(temporary, ignored);
}

AtomicFileWriter::AtomicFileWriter(std::string path) : m_strPath(std::move(path)) {
    RemoveStaleTemporaries(m_strPath);
    // The suffix tells what a crash left behind. mkstemp creates the file with mode 0600.
    m_strTemporary = m_strPath + std::string(kTemporaryMark) + std::string(kUniqueLength, 'X');
    m_nFile = mkstemp(m_strTemporary.data());
    m_bGood = m_nFile >= 0;
}

AtomicFileWriter::~AtomicFileWriter() {
    Abandon();
}

bool AtomicFileWriter::Write(std::span<const std::uint8_t> bytes) {
    while (m_bGood && !bytes.empty()) {
        const ssize_t count = write(m_nFile, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) m_bGood = false;
        if (count > 0) bytes = bytes.subspan(count);
    }
    return m_bGood;
}

bool AtomicFileWriter::Commit() {
    if (!m_bGood || fsync(m_nFile) != 0 || close(std::exchange(m_nFile, -1)) != 0 ||
        std::rename(m_strTemporary.c_str(), m_strPath.c_str()) != 0) {
        Abandon();
        return false;
    }
    m_bGood = false;
    m_strTemporary.clear();
    // The new contents are in place already; a folder that cannot be synced only makes them less durable.
    SyncFolderOf(m_strPath);
    return true;
}

void AtomicFileWriter::Abandon() {
    if (m_nFile >= 0) close(std::exchange(m_nFile, -1));
    if (!m_strTemporary.empty()) std::remove(std::exchange(m_strTemporary, {}).c_str());
    m_bGood = false;
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents) {
    AtomicFileWriter writer(path);
    return writer.Write(contents) && writer.Commit();
}
