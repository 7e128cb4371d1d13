#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QStringList>

// The rows of a CSV text as the production log writes it.
namespace CsvRows {

// Fields split at the separator, quotes removed ("" inside quotes is one "); a line break inside
// quotes stays in its field; empty lines give no row.
QList<QStringList> Parse(const QByteArray &bytes, QChar separator);

} // namespace CsvRows
