// A table of one row type, loaded from a chart file or filled row by row from a reply of the server.
#pragma once

#include <deque>
#include <utility>

#include "data/chart/ChartTable.h"
#include "data/chart/RowFields.h"

// A row type that chart files carry.
template <class Row>
concept ChartFileRow = requires(RowFields& fields, Row& row) {
    ListFields(fields, row);
};

// Where the rows of one kind begin in a table's order, and how many there are.
struct stRowSpan {
    int first = -1;
    int count = 0;
};

// A pointer to a row stays valid until its table is cleared.
template <class Row>
class NTblChart : public ChartTable {
public:
    // Null for a key that is negative or absent.
    const Row* GetRecord(int key) const { return RowAt(SlotOfKey(key)); }
    // A chart is ordered by ascending key, a server's list as it was sent. Null past the end.
    const Row* GetRecordOrder(int index) const { return RowAt(SlotAtOrder(index)); }

    // A loaded table drops a row whose key it already has; during a fill every row is taken.
    void AddTable(Row row) {
        if (GetRecord(row.Key())) return;
        AddEntry({row.Key(), static_cast<int>(m_Rows.size())});
        m_Rows.push_back(std::move(row));
    }

    ChartLayout Layout() const override {
        ChartLayout layout;
        Row row;
        List(layout, row);
        return layout;
    }

    // Walks the rows in the order of GetRecordOrder.
    struct Iterator {
        const Row& operator*() const { return *table->GetRecordOrder(index); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;

        const NTblChart* table;
        int index;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, ReachableCount()}; }

protected:
    Row* EditRecord(int key) {
        const std::optional<int> slot = SlotOfKey(key);
        return slot ? &m_Rows[*slot] : nullptr;
    }

    template <class Predicate>
    stRowSpan FindRows(Predicate matches) const {
        stRowSpan span;
        for (int index = 0; index < ReachableCount(); ++index) {
            if (matches(*GetRecordOrder(index)) && span.count++ == 0) span.first = index;
        }
        return span;
    }

    // Looks again for as long as nothing was found.
    template <class Predicate>
    const stRowSpan& FindRowsOnce(stRowSpan& cache, Predicate matches) const {
        if (cache.count == 0) cache = FindRows(matches);
        return cache;
    }

private:
    static void List(RowFields& fields, Row& row) {
        if constexpr (ChartFileRow<Row>) ListFields(fields, row);
    }

    const Row* RowAt(std::optional<int> slot) const { return slot ? &m_Rows[*slot] : nullptr; }

    void AppendRow(RowFields& source) override { List(source, m_Rows.emplace_back()); }
    void FreeRows() override { m_Rows.clear(); }

    std::deque<Row> m_Rows;
};
