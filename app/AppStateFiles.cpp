#include "app/AppState.h"

#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kHeaderSize = 1024;

char ByteAt(const QByteArray &bytes, int index)
{
    return index < bytes.size() ? bytes.at(index) : '\0';
}

QString FileName(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

bool IsInput(const QString &output, const QString &first, const QString &second)
{
    const QString target = QFileInfo(output).absoluteFilePath();
    for (const QString &input : {first, second}) {
        const QFileInfo info(input);
        if (info.absoluteFilePath() == target ||
            (info.exists() && info.canonicalFilePath() == QFileInfo(output).canonicalFilePath()))
            return true;
    }
    return false;
}

} // namespace

char AppState::ReadFileByte1(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(1))
        return 0;
    const QByteArray byte = file.read(1);
    return byte.isEmpty() ? 0 : byte.at(0);
}

QString AppState::MergeVxl(const QString &firstPath, const QString &secondPath,
                           const QString &folder)
{
    QByteArray first;
    QByteArray second;
    if (!WholeFile::Read(firstPath, first) || !WholeFile::Read(secondPath, second))
        return QString();
    QByteArray output;
    output.reserve(qMax(first.size(), kHeaderSize));
    for (int i = 0; i < kHeaderSize; ++i)
        output.append(ByteAt(first, i));
    for (int s = kHeaderSize; s < first.size(); s += 4) {
        output.append(ByteAt(first, s));
        output.append(ByteAt(first, s + 1));
        const bool paired = s + 2 < second.size();
        output.append(paired ? ByteAt(second, s + 2) : '\0');
        output.append(paired ? ByteAt(second, s + 3) : '\0');
    }
    const QString name = FileName(firstPath);
    const QString path = folder + "/" + name.left(name.indexOf('_')) + "_merge.vxl";
    if (IsInput(path, firstPath, secondPath) || !WholeFile::Write(path, output))
        return QString();
    return path;
}

bool AppState::MergeDbf(const QString &firstPath, const QString &secondPath, const QString &folder)
{
    QByteArray first;
    QByteArray second;
    if (!WholeFile::Read(firstPath, first) || !WholeFile::Read(secondPath, second))
        return false;
    const QStringList firstLines = QString::fromUtf8(first).split('\n');
    const QStringList secondLines = QString::fromUtf8(second).split('\n');
    QString output;
    for (int i = 0; i < firstLines.size(); ++i) {
        QString line = firstLines.at(i);
        line.remove("-------").remove('\r');
        QString field = "0";
        if (i < secondLines.size()) {
            const QStringList fields = secondLines.at(i).split('\t');
            if (fields.size() >= 4)
                field = QString(fields.at(3)).remove('\t').remove('\r');
        }
        output += line + field + "\r\n";
    }
    QString name = FileName(firstPath);
    const int suffix = name.indexOf(".dbf");
    name.insert(suffix < 0 ? name.size() : suffix, "_merge");
    const QString path = folder + "/" + name;
    QByteArray bytes = output.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return !IsInput(path, firstPath, secondPath) && WholeFile::Write(path, bytes);
}
