/*
 * Loads a chart into a list of key and slot pairs, and answers look-ups from that list. LoadTbl
 * clears the table, then parses a plain file directly; a protected one is first decoded into a
 * temporary plain file, which goes through the same Parse. The derived table stores the rows
 * themselves, and a slot is a row's position there. Look-ups find nothing until SetLoaded, which
 * Parse calls after the index is built.
 */
#include "data/chart/ChartTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/FileMem.h"
#include "data/chart/ChartFormat.h"
#include "data/chart/ChartReader.h"
#include "engine/io/FileUtils.h"

namespace {

// Leaves a protected chart at its check value, and any other file at its start.
bool SkipProtectedMarker(FileMem& file) {
    std::string marker = file.ReadText(std::min(chart::kMarkerBlockSize, file.Length()));
    TblDescramble(marker);
    if (marker == chart::kProtectedMarker) return true;
    // The bytes read in search of the marker belong to a plain chart's header, so they must be
    // read again.
    file.Seek(0, File::fileorigin::Start);
    return false;
}

// Keeps only the file's name: "data/city.tbl" becomes "city.enc" under the cache path.
std::string TemporaryPath(const std::string& fileName) {
    return engine::FileUtils::instance().cachePath() +
           std::filesystem::path(fileName).filename().replace_extension(".enc").string();
}

// Decodes the rest of a protected chart into a plain one at `path`.
bool DecryptFile(FileMem& file, const std::string& path) {
    const std::span<const std::uint8_t> stored = file.ReadBytes(file.Remaining());
    std::string body(stored.begin(), stored.end());
    for (char& byte : body) byte = static_cast<char>(byte ^ chart::kBodyByte);
    std::ofstream out(path, std::ios::binary);
    // The flush pushes buffered bytes out before the stream is tested, so a failed write shows in
    // the result.
    return static_cast<bool>(out << body << std::flush);
}

bool KeyLess(const stTblData& a, const stTblData& b) {
    return a.key < b.key;
}

}  // namespace

ChartLoadResult ChartTable::LoadTbl(const std::string& fileName) {
    // Clearing comes first so that the early returns below also leave the table empty.
    Clear();
    if (fileName.empty()) return ChartLoadResult::Failed;
    std::optional<FileMem> file = FileMem::Open(fileName);
    if (!file) return ChartLoadResult::Failed;
    return SkipProtectedMarker(*file) ? LoadProtected(fileName, *file) : Parse(*file);
}

ChartLoadResult ChartTable::LoadProtected(const std::string& fileName, FileMem& file) {
    std::uint32_t storedCheck = 0;
    const std::string path = std::filesystem::absolute(TemporaryPath(fileName));
    if (!file.Read(storedCheck) || !DecryptFile(file, path)) return ChartLoadResult::Failed;
    if (storedCheck != chart::ProtectedCheckValue()) return ChartLoadResult::Refused;

    std::optional<FileMem> plain = FileMem::Open(path);
    const ChartLoadResult result = plain ? Parse(*plain) : ChartLoadResult::Failed;
    if (result == ChartLoadResult::Loaded) {
        std::error_code ignored;
        // The overload with an error code does not throw when the file cannot be removed; the rows
        // are in memory by then.
        std::filesystem::remove(path, ignored);
    }
    return result;
}

ChartLoadResult ChartTable::Parse(FileMem& file) {
    ChartReader reader(file, Layout());
    if (!reader.ReadHead()) return ChartLoadResult::Failed;
    for (int slot = 0; slot < reader.RowCount(); ++slot) {
        if (!reader.NextRow()) {
            Clear();
            return ChartLoadResult::Failed;
        }
        // Entry and row must be added in pairs: the table starts empty, so row number `slot` lands
        // at exactly that position in the row storage.
        AddEntry({reader.Key(), slot});
        AppendRow(reader);
    }
    BuildIndex();
    SetLoaded();
    return ChartLoadResult::Loaded;
}

void ChartTable::BuildIndex() {
    // Charts are nearly always written in key order. The sort is stable so that the first row with a key wins.
    if (!std::is_sorted(m_Entries.begin(), m_Entries.end(), KeyLess)) {
        std::stable_sort(m_Entries.begin(), m_Entries.end(), KeyLess);
    }
    const auto sameKey = [](const stTblData& a, const stTblData& b) { return a.key == b.key; };
    // Keys 5, 3, 5 in slots 0, 1, 2 sort to slots 1, 0, 2, and slot 2 is dropped here. Its row
    // stays in storage, since removing it would shift later slots, and m_nRowCount stays 3.
    m_Entries.erase(std::unique(m_Entries.begin(), m_Entries.end(), sameKey), m_Entries.end());
    m_eStorage = Storage::Index;
}

void ChartTable::Clear() {
    m_Entries.clear();
    FreeRows();
    // A server's table comes back with other rows, so nothing counted of the old ones may stay.
    ResetCaches();
    m_nRowCount = 0;
    m_nHighestKey = 0;
    m_bLoaded = false;
    m_eStorage = Storage::List;
}

void ChartTable::AddEntry(stTblData entry) {
    m_Entries.push_back(entry);
    m_nRowCount = static_cast<int>(m_Entries.size());
    // The first entry sets the maximum outright, so a lone key of -4 gives -4 and not the 0 left
    // by Clear.
    m_nHighestKey = m_Entries.size() == 1 ? entry.key : std::max(m_nHighestKey, entry.key);
    // A row added at the end may break the key order that binary search needs, so look-ups return
    // to the linear search.
    m_eStorage = Storage::List;
    ResetCaches();
}

std::optional<int> ChartTable::SlotOfKey(int key) const {
    if (key < 0 || !m_bLoaded) return std::nullopt;
    const auto hasKey = [key](const stTblData& entry) { return entry.key == key; };
    const auto entry = m_eStorage == Storage::Index
                           ? std::lower_bound(m_Entries.begin(), m_Entries.end(), stTblData{key, 0}, KeyLess)
                           : std::find_if(m_Entries.begin(), m_Entries.end(), hasKey);
    // The binary search stops at the first key not below the wanted one: 4 among 3 and 5 lands on
    // 5, which must not count as found.
    if (entry == m_Entries.end() || !hasKey(*entry)) return std::nullopt;
    return entry->slot;
}

std::optional<int> ChartTable::SlotAtOrder(int index) const {
    if (index < 0 || index >= ReachableCount()) return std::nullopt;
    return m_Entries[index].slot;
}
