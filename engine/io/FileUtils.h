// Finds resource files by name through an ordered list of folders, and names the folders the game may write to.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Safe on any thread.
class FileUtils {
public:
    static FileUtils& instance();

    enum class Order { First, Last };
    // A folder that is already searched moves to its new place.
    void addSearchPath(std::string folder, Order order = Order::Last);
    // Look-ups are remembered; call this after files were added to a searched folder or removed from it.
    void purgeCachedPaths();

    // Empty when no searched folder has the file. An absolute name stands for itself.
    std::string fullPath(std::string_view name);
    bool exists(std::string_view name) { return !fullPath(name).empty(); }
    // The whole file. A file that cannot be read is reported on the diagnostic channel.
    std::optional<Bytes> read(std::string_view name);
    // How many files were read so far.
    std::size_t readCount() const;

    // Creates the writable and the cache folder inside `folder`.
    void setDataFolder(const std::string& folder);
    // Both end in "/".
    std::string writablePath() const;
    std::string cachePath() const;

private:
    FileUtils() = default;

    mutable std::mutex m_Mutex;
    std::vector<std::string> m_SearchPaths;
    std::map<std::string, std::string, std::less<>> m_FoundPaths;
    std::string m_WritablePath = "./";
    std::string m_CachePath = "./";
    std::size_t m_ReadCount = 0;
};

}  // namespace engine
