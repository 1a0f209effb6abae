// The player state over a few chart rows made up by each test.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <vector>

#include "data/chart/NTblChart.h"
#include "state/NMyInfo.h"

template <class Row>
void FillChart(NTblChart<Row>* chart, std::initializer_list<Row> rows) {
    chart->Clear();
    for (const Row& row : rows) chart->AddTable(row);
    chart->SetLoaded();
}

// One field of every record, in order.
template <class Record, class Field>
std::vector<Field> Column(const std::vector<Record>& records, Field Record::*field) {
    std::vector<Field> column;
    for (const Record& record : records) column.push_back(record.*field);
    return column;
}

class PlayerFixture : public testing::Test {
protected:
    NMyInfo& player = *g_pNMyInfo;
};
