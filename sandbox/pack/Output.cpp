/*
 * Keeps a folder of packed files up to date while rewriting as little as it can. The writing
 * methods first claim a name, which refuses duplicates and paths that leave the folder, and
 * records the name for this run. RemoveStaleFiles compares that record with the list of the last
 * run, so it must be called after the writing is done. Results that are slow to make have a stamp
 * beside them, whose fingerprint decides whether they are made again.
 */
#include "sandbox/pack/Output.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "sandbox/pack/Parse.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

// Lists the packed files, one a line.
constexpr const char* kManifest = ".packed";
// Says of each file that is slow to make what it was made from.
constexpr const char* kStampFolder = ".stamps/";

std::string Fingerprint(std::string_view inputs) {
    constexpr std::hash<std::string_view> hash;
    // Includes the running program itself, so a rebuilt packer makes the slow files anew even from
    // the same inputs. It is read once in a run.
    static const std::size_t packer = hash(ReadFile("/proc/self/exe"));
    return fmt::format("{:x}-{:x}", packer, hash(inputs));
}

bool StaysInFolder(const fs::path& name) {
    // Refuses ".." anywhere in the path, even in "a/../b", which would end up inside.
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void WriteIfChanged(const fs::path& path, std::string_view contents) {
    // Writing through a link would overwrite its target.
    if (fs::is_symlink(path)) fs::remove(path);
    // The cheap comparison of sizes comes first. An unchanged file keeps its modification time.
    if (fs::exists(path) && fs::file_size(path) == contents.size() && ReadFile(path) == contents) return;
    std::ofstream file(path, std::ios::binary);
    // Flushing brings a write error to light here; in the destructor it would be lost.
    if (!(file << contents << std::flush)) throw PackError({path}, "cannot be written");
}

}  // namespace

Output::Output(fs::path folder) : m_Folder(std::move(folder)) {
    fs::create_directories(m_Folder);
}

void Output::Write(const std::string& name, std::span<const std::uint8_t> bytes, const Place& source) {
    WriteIfChanged(Claim(name, source), AsText(bytes));
}

void Output::WriteUnlessCurrent(const std::string& name, std::string_view inputs, const std::function<Bytes()>& make,
                                const Place& source) {
    const fs::path path = Claim(name, source);
    // Claimed even when nothing is remade, since RemoveStaleFiles would otherwise delete the
    // stamp.
    const fs::path stamp = Claim(kStampFolder + name, source);
    const std::string fingerprint = Fingerprint(inputs);
    if (fs::exists(path) && fs::exists(stamp) && ReadFile(stamp) == fingerprint) return;
    // The old stamp goes first and the new one comes last, so a failure in between leaves no stamp
    // and the next run makes the file again.
    fs::remove(stamp);
    WriteIfChanged(path, AsText(make()));
    WriteIfChanged(stamp, fingerprint);
}

// The stamp of a group is its fingerprint and then the names of its files, a line each.
void Output::WriteAllUnlessCurrent(const std::string& group, std::string_view inputs,
                                   const std::function<void()>& write) {
    const fs::path stamp = Claim(kStampFolder + group, {group});
    std::string lines = Fingerprint(inputs);
    const std::string lastRun = fs::exists(stamp) ? ReadFile(stamp) : "";
    const std::vector<std::string_view> lastLines = Split(lastRun, '\n');
    // Skips the fingerprint. This needs at least one piece from Split, even for the empty text of
    // an absent stamp.
    const std::span names = std::span(lastLines).subspan(1);
    const auto isThere = [this](std::string_view name) { return fs::exists(m_Folder / name); };
    if (lastLines.front() == lines && std::ranges::all_of(names, isThere)) {
        // Nothing is written, but the names must count as used in this run to survive the cleanup.
        for (const std::string_view name : names) Claim(std::string(name), {group});
        return;
    }

    fs::remove(stamp);
    // What write() claims beyond this copy belongs to the group. The stamp was claimed earlier, so
    // it does not list itself.
    const std::map<std::string, Place> before = m_Sources;
    write();
    for (const auto& [name, source] : m_Sources) {
        if (!before.contains(name)) lines.append("\n").append(name);
    }
    WriteIfChanged(stamp, lines);
}

void Output::Link(const std::string& name, const fs::path& target, const Place& source) {
    const fs::path path = Claim(name, source);
    if (fs::is_symlink(path) && fs::read_symlink(path) == target) return;
    // Removes a link and not its target, and does nothing when the path is free.
    fs::remove(path);
    fs::create_symlink(target, path);
}

fs::path Output::Claim(const std::string& name, const Place& source) {
    if (!StaysInFolder(name)) throw PackError(source, fmt::format("\"{}\" is no name for a resource", name));
    if (const auto [first, isNew] = m_Sources.emplace(name, source); !isNew) {
        throw PackError(source, fmt::format("{} is already packed from {}", name, first->second.ToString()));
    }
    const fs::path path = m_Folder / name;
    fs::create_directories(path.parent_path());
    return path;
}

void Output::RemoveStaleFiles() {
    const fs::path manifest = m_Folder / kManifest;
    std::ifstream lastRun(manifest);
    for (std::string name; std::getline(lastRun, name);) {
        // The name is checked again, because it comes from a file on disk and leads to a deletion.
        if (!m_Sources.contains(name) && StaysInFolder(name)) fs::remove(m_Folder / name);
    }
    std::string names;
    for (const auto& [name, source] : m_Sources) names.append(name).push_back('\n');
    WriteIfChanged(manifest, names);
}

}  // namespace pack
