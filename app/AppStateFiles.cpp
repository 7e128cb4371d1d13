/*
 * Merges a temperature file and a humidity file into one output in a folder: recordings (.vxl) by
 * interleaving the bytes of each 4-byte sample, reference tables (.dbf) by appending one field of
 * the second file to each line of the first. Both methods read their inputs whole under size
 * limits, write through WholeFile, and refuse to write over either input.
 */
#include "app/AppState.h"

#include "loggers/VxlFile.h"
#include "platform/WholeFile.h"

#include <QFileInfo>

namespace {

constexpr int kHeaderSize = 1024;
// A reference table's lines: far fewer than a recording's samples.
constexpr qint64 kMostReferenceBytes = Vxl::maxFileBytes;

char ByteAt(const QByteArray &bytes, int index)
{
    // Reading past the end gives zero, so a shorter input is padded with zeros.
    return index < bytes.size() ? bytes.at(index) : '\0';
}

QString FileName(const QString &path)
{
    // Only '/' is taken as a folder separator.
    return path.mid(path.lastIndexOf('/') + 1);
}

bool IsInput(const QString &output, const QString &first, const QString &second)
{
    const QString target = QFileInfo(output).absoluteFilePath();
    for (const QString &input : {first, second}) {
        const QFileInfo info(input);
        // The absolute-path test catches an output that does not exist yet; the canonical test
        // catches an existing file reached by another spelling or link.
        if (info.absoluteFilePath() == target ||
            (info.exists() && info.canonicalFilePath() == QFileInfo(output).canonicalFilePath()))
            return true;
    }
    return false;
}

} // namespace

QString AppState::MergeVxl(const QString &firstPath, const QString &secondPath,
                           const QString &folder)
{
    QByteArray first;
    QByteArray second;
    if (VxlFile::ReadBytes(firstPath, first) != WholeFile::Reading::Read ||
        VxlFile::ReadBytes(secondPath, second) != WholeFile::Reading::Read)
        return QString();
    QByteArray output;
    output.reserve(qMax(first.size(), kHeaderSize));
    // The first 1024 bytes of the first file are kept as the header, zero-padded when that file is
    // shorter.
    for (int i = 0; i < kHeaderSize; ++i)
        output.append(ByteAt(first, i));
    // Each 4-byte sample takes its first two bytes from the first file and its last two from the
    // second at the same offset: at 1024, first[1024..1025] and second[1026..1027].
    for (int s = kHeaderSize; s < first.size(); s += 4) {
        output.append(ByteAt(first, s));
        output.append(ByteAt(first, s + 1));
        // Only s + 2 is tested; a missing s + 3 still reads as zero through ByteAt.
        const bool paired = s + 2 < second.size();
        output.append(paired ? ByteAt(second, s + 2) : '\0');
        output.append(paired ? ByteAt(second, s + 3) : '\0');
    }
    const QString name = FileName(firstPath);
    // The name is cut at its first underscore: "AB12_temp.vxl" gives "AB12_merge.vxl". A name
    // without one is kept whole, so "AB12.vxl" gives "AB12.vxl_merge.vxl".
    const QString path = folder + "/" + name.left(name.indexOf('_')) + "_merge.vxl";
    if (IsInput(path, firstPath, secondPath) || !WholeFile::Write(path, output))
        return QString();
    return path;
}

bool AppState::MergeDbf(const QString &firstPath, const QString &secondPath, const QString &folder)
{
    QByteArray first;
    QByteArray second;
    if (!WholeFile::ReadBounded(firstPath, kMostReferenceBytes, first) ||
        !WholeFile::ReadBounded(secondPath, kMostReferenceBytes, second))
        return false;
    const QStringList firstLines = QString::fromUtf8(first).split('\n');
    const QStringList secondLines = QString::fromUtf8(second).split('\n');
    QString output;
    for (int i = 0; i < firstLines.size(); ++i) {
        QString line = firstLines.at(i);
        // The first file's lines lose their dash runs and carriage returns before the new field is
        // appended.
        line.remove("-------").remove('\r');
        QString field = "0";
        if (i < secondLines.size()) {
            const QStringList fields = secondLines.at(i).split('\t');
            // The fourth tab-separated field of the matching line is taken, else "0" when the line
            // is missing or shorter.
            if (fields.size() >= 4)
                field = QString(fields.at(3)).remove('\t').remove('\r');
        }
        output += line + field + "\r\n";
    }
    QString name = FileName(firstPath);
    const int suffix = name.indexOf(".dbf");
    // "ref.dbf" becomes "ref_merge.dbf"; a name without ".dbf" gets "_merge" at its end.
    name.insert(suffix < 0 ? name.size() : suffix, "_merge");
    const QString path = folder + "/" + name;
    QByteArray bytes = output.toUtf8();
    const int nul = bytes.indexOf('\0');
    // The output is cut at its first zero byte.
    if (nul >= 0)
        bytes.truncate(nul);
    return !IsInput(path, firstPath, secondPath) && WholeFile::Write(path, bytes);
}
