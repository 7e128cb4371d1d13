#include "loggers/LoggerPdfFile.h"

#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerVolume.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cctype>

namespace {

bool ReadReport(const QString &path, QByteArray &bytes)
{
    return !path.isEmpty() && WholeFile::ReadBounded(path, LoggerVolume::kMostPdfBytes, bytes);
}

bool ReadText(const QString &path, QString *text)
{
    QByteArray bytes;
    if (!ReadReport(path, bytes))
        return false;
    // Decoded whole: a PDF's binary streams hold zero bytes, where the plain conversion stops.
    *text = QString::fromUtf8(bytes.constData(), bytes.size());
    return true;
}

// Copies the report's PDF strings over the reference where both lie at the same positions. The
// n-th "(" pairs with the n-th ")"; positions already copied are not copied again, so that
// strings overlapping in a damaged report cost no more than one pass.
void TakeStrings(const QString &report, QString *reference)
{
    QChar *const out = reference->data();
    int open = report.indexOf('(');
    int close = report.indexOf(')');
    int copied = 0;
    while (open >= 0 && close >= 0) {
        const int start = qMax(open + 1, copied);
        const int end = qMin(close, reference->size());
        if (start < end)
            std::copy(report.constData() + start, report.constData() + end, out + start);
        copied = qMax(copied, end);
        open = report.indexOf('(', open + 1);
        close = report.indexOf(')', close + 1);
    }
}

bool IsHexDigit(QChar c)
{
    return c.unicode() < 0x80 && std::isxdigit(c.unicode()) != 0;
}

// The same for the report's hexadecimal strings (the CJK fonts' texts): each run of
// hexadecimal digits between a single "<" and its ">" where the reference has one too.
void TakeHexStrings(const QString &report, QString *reference)
{
    for (int open = report.indexOf('<'); open >= 0; open = report.indexOf('<', open + 1)) {
        if (report.midRef(open, 2) == QLatin1String("<<")) {
            ++open;
            continue;
        }
        int end = open + 1;
        while (end < report.size() && IsHexDigit(report.at(end)))
            ++end;
        if (end >= report.size() || report.at(end) != '>' || end >= reference->size() ||
            reference->at(open) != '<' || reference->at(end) != '>')
            continue;
        reference->replace(open + 1, end - open - 1, report.mid(open + 1, end - open - 1));
        open = end;
    }
}

// text with each hexadecimal string (the CJK fonts' texts) shown as the literal string of its
// bytes, one character per byte.
QString WithHexStringsShown(const QString &text)
{
    QString shown;
    int copied = 0;
    for (int open = text.indexOf('<'); open >= 0; open = text.indexOf('<', open + 1)) {
        int end = open + 1;
        while (end < text.size() && IsHexDigit(text.at(end)))
            ++end;
        if (end >= text.size() || text.at(end) != '>' || (end - open - 1) % 2 != 0 ||
            (open > 0 && text.at(open - 1) == '<'))
            continue;
        const QByteArray bytes = QByteArray::fromHex(text.mid(open + 1, end - open - 1).toLatin1());
        shown += text.midRef(copied, open - copied) + '(' + QString::fromLatin1(bytes) + ')';
        copied = end + 1;
        open = end;
    }
    return shown + text.midRef(copied);
}

QChar At(const QString &text, int index)
{
    return index >= 0 && index < text.size() ? text.at(index) : QChar();
}

// How far a tolerated difference at index reaches; 0 when it is not tolerated.
int ToleratedSkip(const QString &text, int i)
{
    const QChar op = At(text, i + 4);
    if (At(text, i - 1) == ' ' && At(text, i + 3) == ' ' && (op == 'l' || op == 'n' || op == 'm') &&
        At(text, i + 5) == '\n')
        return 6;
    if (At(text, i - 2) == ' ' && At(text, i - 1) == '-' && At(text, i + 2) == ' ')
        return 4;
    if (i >= 4 && text.midRef(i - 4, 4) == QLatin1String("rg 1"))
        return 4;
    return 0;
}

} // namespace

QString LoggerPdfFile::ReportPath(const QString &dataFilePath)
{
    const bool dataFile = dataFilePath.endsWith(".VXL") || dataFilePath.endsWith(".WYL");
    return dataFile ? LoggerVolume::ReplaceDataSuffix(dataFilePath, ".PDF", true) : QString();
}

bool LoggerPdfFile::Copy(const QString &source, const QString &dataFilePath)
{
    const QString report = ReportPath(dataFilePath);
    QByteArray bytes;
    if (report.isEmpty() || report == dataFilePath || !ReadReport(source, bytes))
        return false;
    return LoggerVolume::WriteFile(report, bytes);
}

QDateTime LoggerPdfFile::CreatedAt(const QString &dataFilePath, const QString &label)
{
    QByteArray bytes;
    if (!ReadReport(ReportPath(dataFilePath), bytes))
        return QDateTime();
    // One character per byte; the label as given or as the template's literal string holds it.
    QString text = QString::fromLatin1(bytes);
    const QString written = QString::fromLatin1(LoggerPdfPatch::FileText(label));
    if (!text.contains(label) && !text.contains(written))
        text = WithHexStringsShown(text);
    const bool plain = text.contains(label);
    const int at = text.indexOf(plain ? label : written);
    const int labelSize = plain ? label.size() : written.size();
    // The time follows the label in its string, or stands in a string of its own after it.
    int start = at < 0 ? -1 : at + labelSize;
    int end = start < 0 ? -1 : text.indexOf(')', start);
    if (end >= 0 && text.midRef(start, end - start).trimmed().isEmpty()) {
        start = text.indexOf('(', end) + 1;
        end = start > 0 ? text.indexOf(')', start) : -1;
    }
    if (end < 0)
        return QDateTime();
    QString value = text.mid(start, end - start).trimmed();
    value.insert(value.lastIndexOf('/') + 1, "20");
    return QDateTime::fromString(value, "dd/MM/yyyy hh:mm:ss");
}

bool LoggerPdfFile::SaveCopy(const QString &dataFilePath, const QString &destination)
{
    QByteArray report;
    if (destination.isEmpty() || !ReadReport(ReportPath(dataFilePath), report))
        return false;
    return WholeFile::Write(destination, report);
}

bool LoggerPdfFile::Check(const QString &dataFilePath, const QString &referencePath)
{
    QString report;
    QString reference;
    if (!ReadText(ReportPath(dataFilePath), &report) || !ReadText(referencePath, &reference))
        return false;
    TakeStrings(report, &reference);
    TakeHexStrings(report, &reference);
    reference.replace("130 399 10 10 re", "100 100  0  0 re");
    reference.replace("130 397 10 10 re", "100 100  0  0 re");
    const QString blanks(18, ' ');
    report.replace("0.99 0.99 0.999 rg", blanks);
    report.replace("0.90 0.00 0.000 rg", blanks);
    // The logger writes two text positions one point left of where the prepared report has them.
    report.replace("370 521 Td", "371 521 Td");
    report.replace("380 521 Td", "381 521 Td");

    bool differs = false;
    for (int i = 0; i < report.size();) {
        if (i < reference.size() && report.at(i) == reference.at(i)) {
            ++i;
            continue;
        }
        const int skip = ToleratedSkip(report, i);
        differs = differs || skip == 0;
        i += skip == 0 ? 1 : skip;
    }
    return !differs && report.size() == reference.size();
}
