/*
 * Records each listed field at the row width reached so far, which gives the layout that chart
 * columns are matched against.
 */
#include "data/chart/RowFields.h"

std::string FieldName::ToString() const {
    std::string name = stem;
    if (number > 0) name += std::to_string(number);
    if (member) name.append(".").append(member);
    return name;
}

void ChartLayout::Spare(int width) {
    for (const FieldType type : {FieldType::I32, FieldType::U16, FieldType::U8}) {
        // A width of 7 becomes unnamed fields of 4, 2 and 1 bytes.
        for (; width >= WidthOf(type); width -= WidthOf(type)) Add({}, type);
    }
}

void ChartLayout::Add(std::string name, FieldType type) {
    m_Fields.push_back({std::move(name), type, m_nWidth});
    m_nWidth += WidthOf(type);
}
