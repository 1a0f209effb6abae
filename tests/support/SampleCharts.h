// The charts, for tests that run without the title scene.
#pragma once

#include <initializer_list>

#include "data/chart/NTblChart.h"

namespace test {

// Loads every chart of the packed sample content, in English. Throws when one fails.
void LoadSampleCharts();

// Replaces a table's rows, which keep the given order.
template <class Row>
void SetRows(NTblChart<Row>* table, std::initializer_list<Row> rows) {
    table->Clear();
    for (const Row& row : rows) table->AddTable(row);
    table->SetLoaded();
}

}  // namespace test
