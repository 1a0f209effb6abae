/*
 * Has minizip write the archive to a file in a temporary folder, then reads that file back as
 * bytes before the folder is removed on return.
 */
#include "tests/support/Zip.h"

#include <minizip/zip.h>

#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"

namespace test {

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries, Compression compression) {
    const TempDir folder;
    const std::filesystem::path path = folder.Path() / "archive.zip";
    // Method 0 stores the contents uncompressed, and the compression level passed below then has
    // no effect.
    const int method = compression == Compression::Deflated ? Z_DEFLATED : 0;
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, contents] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, contents.data(), contents.size());
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory, so the file is a complete archive only after this and
    // must not be read earlier.
    zipClose(zip, nullptr);

    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace test
