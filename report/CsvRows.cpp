/*
 * Splits UTF-8 CSV text in one pass, with quoted tracking whether the current character lies
 * inside quotes. A quote may open anywhere in a field, so x"y" gives xy.
 */
#include "report/CsvRows.h"

QList<QStringList> CsvRows::Parse(const QByteArray &bytes, QChar separator)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == '"')
                field += text.at(++i);
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else if (c == '\r' || c == '\n') {
            // A break ends a row only when it carries text or a separator, so \r\n and blank lines
            // give no extra row.
            if (!field.isEmpty() || !fields.isEmpty())
                rows << (fields << field);
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty())
        rows << (fields << field);
    return rows;
}
