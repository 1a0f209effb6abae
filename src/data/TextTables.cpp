/*
 * Looks up a text by id and, when no row has it, builds, reports and returns a fallback.
 */
#include "data/TextTables.h"

#include "core/Format.h"
#include "engine/io/Diagnostics.h"

std::string StringTable::GetString(int id) const {
    if (const TextRow* row = GetRecord(id)) return row->text;
    std::string fallback = FormatText(m_FallbackFormat, id);
    engine::Report(engine::Diagnostic::Kind::MissingText, fallback);
    return fallback;
}
