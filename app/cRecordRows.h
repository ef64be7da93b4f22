#pragma once

#include "table/DealRecord.h"

#include <QString>
#include <QVariantList>

#include <span>

// A deal as the record's database and its export hold it: one row of fixed columns, and one CSV
// line of that row.
class cRecordRows {
public:
    // The columns, in the database's order; the export writes them in the same order.
    static std::span<const char* const> columns();
    static int columnCount() { return static_cast<int>(columns().size()); }

    static QVariantList rowOf(const DealRecord& deal);
    // One CSV line of a row: the time in ISO 8601 (UTC), the kind and the bonus by name.
    static QString csvLine(qlonglong number, const QVariantList& row);
    // The CSV header and its first data column, for readers of the export.
    static QString csvHeader();

    // The text columns hold no NULL: an empty list is an empty text.
    static QString notNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
};
