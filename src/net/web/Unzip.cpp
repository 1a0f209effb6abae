/*
 * Unpacks a zip archive into a folder, entry by entry, and gives up at the first failure.
 * UnzipInto owns the open archive and moves its cursor. The helpers work on whichever entry the
 * cursor stands at, so they must run before the next move. For each entry the name is read and
 * checked before a path is built from it, then the parent folders are made, and then the data is
 * copied.
 */
#include "net/web/Unzip.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// Longest accepted name in bytes. A name of exactly 512 fits, because its length is taken from the
// entry's header and not from a closing zero; 513 is refused.
constexpr std::size_t kMaxEntryName = 512;
constexpr std::size_t kChunkSize = 8192;

// unique_ptr calls this only for a non-null handle, so an archive that failed to open is never
// closed.
struct CloseZip {
    void operator()(unzFile zip) const { unzClose(zip); }
};
using Zip = std::unique_ptr<std::remove_pointer_t<unzFile>, CloseZip>;

std::optional<std::string> EntryName(unzFile zip) {
    std::string name(kMaxEntryName, '\0');
    unz_file_info info{};
    // minizip cuts a long name to the buffer and still reports success. The length test keeps a
    // shortened name from passing as the real one.
    if (unzGetCurrentFileInfo(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > name.size()) {
        return std::nullopt;
    }
    // Drops the padding by the recorded length and not at the first zero, so a zero byte inside
    // the name survives for StaysInsideFolder to refuse.
    name.resize(info.size_filename);
    return name;
}

// The game would prefer a half-written file to the one it was shipped with, so only a whole one gets the name. It is
// on the disk before the patcher records its version.
bool CopyEntry(unzFile zip, const std::string& path) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    AtomicFileWriter file(path);
    std::array<std::uint8_t, kChunkSize> chunk;
    int size = 0;
    // Ends with size at 0 when the data runs out, below 0 on a read error, and above 0 when a
    // write fails, so the later test for 0 covers both failures. An entry of 20000 bytes arrives
    // as 8192, 8192, 3616 and then 0.
    while ((size = unzReadCurrentFile(zip, chunk.data(), chunk.size())) > 0 &&
           file.Write(std::span(chunk).first(size))) {
    }
    // Closing the entry is what checks its CRC.
    return unzCloseCurrentFile(zip) == UNZ_OK && size == 0 && file.Commit();
}

bool UnpackEntry(unzFile zip, const std::string& folder) {
    const std::optional<std::string> name = EntryName(zip);
    if (!name || !StaysInsideFolder(*name)) return false;
    // A name with a closing slash stands for a folder and has no data. Nothing is created for it
    // here: folders appear once a file inside them is unpacked, so an empty one is left out.
    if (name->ends_with('/')) return true;
    const std::string path = folder + '/' + *name;
    return CreateParentFolders(path) && CopyEntry(zip, path);
}

}  // namespace

// Compares whole path steps, so "a..b/c" passes while "a/../b" is refused, even though it would
// end up inside the folder.
bool StaysInsideFolder(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool CreateParentFolders(const std::string& file) {
    std::error_code error;
    // The result of create_directories is ignored because it is also false when the folders
    // already exist. Only the error code tells a failure.
    fs::create_directories(fs::path(file).parent_path(), error);
    return !error;
}

bool UnzipInto(const std::string& archive, const std::string& folder) {
    const Zip zip(unzOpen(archive.c_str()));
    unz_global_info contents{};
    if (!zip || unzGetGlobalInfo(zip.get(), &contents) != UNZ_OK) return false;
    for (uLong entry = 0; entry < contents.number_entry; ++entry) {
        // An opened archive already stands at its first entry, so three entries need two moves. An
        // archive without entries skips the loop and counts as success.
        if (entry > 0 && unzGoToNextFile(zip.get()) != UNZ_OK) return false;
        if (!UnpackEntry(zip.get(), folder)) return false;
    }
    return true;
}
