/*
 * Builds the CJK label table from the per-language compiled tables and looks texts up in it,
 * giving back a label's stored byte string or that string as hex. Each row keeps the label and a
 * zero-terminated copy of its bytes, and a lookup takes the first row whose label starts the text,
 * so the order in which rows were added decides between overlapping labels.
 */
#include "app/AppState.h"

#include "app/CjkLabelTables.h"

#include <algorithm>
#include <cstring>

void AppState::InitChineseLabels()
{
    for (int i = 0; i < kChineseLabelsCount; ++i)
        AddCjkLabel(QString::fromUtf8(kChineseLabels[i].label), kChineseLabels[i].hex);
}

void AppState::InitJapaneseLabels()
{
    for (int i = 0; i < kJapaneseLabelsCount; ++i)
        AddCjkLabel(QString::fromUtf8(kJapaneseLabels[i].label), kJapaneseLabels[i].hex);
}

int AppState::AddCjkLabel(const QString &label, const QString &hex)
{
    QByteArray bytes;
    HexToBytes(hex, bytes);
    CjkLabel row;
    row.label = label;
    // At most kSize - 1 bytes are copied, keeping the row's last byte free for the terminating
    // zero.
    std::copy_n(bytes.constData(), std::min<int>(bytes.size(), CjkLabel::kSize - 1),
                row.bytes.begin());
    cjkLabels.append(row);
    // The new number of rows.
    return cjkLabels.size();
}

// The first row whose label begins the text; longer labels stand before their prefixes.
const CjkLabel *AppState::MatchCjkLabel(const QString &text) const
{
    // The first character is compared first: the reports ask for every cell of their tables.
    const QChar first = text.isEmpty() ? QChar() : text.at(0);
    const auto row =
        std::find_if(cjkLabels.cbegin(), cjkLabels.cend(), [&text, first](const CjkLabel &l) {
            // An empty label matches any text, so the search stops at such a row; the cheap
            // first-character test runs before startsWith.
            return l.label.isEmpty() || (l.label.at(0) == first && text.startsWith(l.label));
        });
    return row == cjkLabels.cend() ? nullptr : &*row;
}

QString AppState::FindCjkLabel(const QString &text, char *bytes) const
{
    const CjkLabel *row = MatchCjkLabel(text);
    if (!row)
        return QString();
    // Copies the stored bytes with their terminating zero: at most 129 bytes, which the caller's
    // buffer must hold.
    std::memcpy(bytes, row->bytes.data(), StrLen128(row->bytes.data()) + 1);
    return row->label;
}

QString AppState::CjkLabelToHex(const QString &text) const
{
    const CjkLabel *row = MatchCjkLabel(text);
    // This marker stands in the output for a text that no label starts.
    if (!row)
        return ">NoStr<";
    QString hex;
    for (int i = 0; row->bytes[i] != 0; ++i)
        hex += QString::asprintf("%02X", quint8(row->bytes[i]));
    return hex;
}

int AppState::StrLen128(const char *bytes)
{
    int length = 0;
    // Stops after 128 bytes even when no zero byte is found.
    while (length < 128 && bytes[length] != 0)
        ++length;
    return length;
}
