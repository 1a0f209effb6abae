// All that a table does without knowing its row type: loading a chart file, and finding rows by key and by order.
#pragma once

#include <optional>
#include <string>
#include <vector>

class ChartLayout;
class FileMem;
class RowFields;

enum class ChartLoadResult {
    // A protected chart with the wrong check value.
    Refused = -1,
    // Missing, unreadable, damaged, or narrower than the table's rows.
    Failed = 0,
    Loaded = 1,
};

// A row's key, and its place among the rows in the order that they were read or added.
struct stTblData {
    int key;
    int slot;
};

class ChartTable {
public:
    ChartTable() = default;
    ChartTable(const ChartTable&) = delete;
    ChartTable& operator=(const ChartTable&) = delete;
    virtual ~ChartTable() = default;

    // Replaces the rows by those of a plain or protected chart. After a failure the table is empty.
    ChartLoadResult LoadTbl(const std::string& fileName);
    void Clear();

    // Ends a fill by AddTable. Until then every look-up finds nothing.
    void SetLoaded() { m_bLoaded = true; }
    bool IsLoaded() const { return m_bLoaded; }

    // Counts the rows that a file repeats a key for, too: GetRecordOrder gives null for that many last positions.
    int GetCount() const { return m_nRowCount; }
    // The largest key that a look-up can find, 0 while there is none: a walk over keys from 1 ends there.
    int HighestKey() const { return ReachableCount() > 0 ? m_nHighestKey : 0; }

    // Without fields for a table that only the server fills.
    virtual ChartLayout Layout() const = 0;

protected:
    std::optional<int> SlotOfKey(int key) const;
    std::optional<int> SlotAtOrder(int index) const;
    // How many rows the look-ups can reach.
    int ReachableCount() const { return m_bLoaded ? static_cast<int>(m_Entries.size()) : 0; }
    void AddEntry(stTblData entry);

    virtual void AppendRow(RowFields& source) = 0;
    virtual void FreeRows() = 0;
    // Drops whatever a table remembers about its rows.
    virtual void ResetCaches() {}

private:
    enum class Storage { List, Index };

    ChartLoadResult LoadProtected(const std::string& fileName, FileMem& file);
    ChartLoadResult Parse(FileMem& file);
    void BuildIndex();

    Storage m_eStorage = Storage::List;
    bool m_bLoaded = false;
    int m_nRowCount = 0;
    int m_nHighestKey = 0;
    // In index storage ascending by key and free of repeats; in list storage in the order added.
    std::vector<stTblData> m_Entries;
};
