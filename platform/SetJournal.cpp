#include "platform/SetJournal.h"

#include "platform/DiskCalls.h"
#include "platform/JournalProof.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

namespace {

const char *const kJournalHead = "talverin-set";
const char *const kNoFile = "-";
const char *const kProofField = "proof ";
// A journal of ours is far below this whatever it names.
constexpr qint64 kMaxJournalBytes = qint64(1) << 20;
// A line of a journal: the temporary file's name, the target's name (a name of the system's
// longest, percent-encoded), two digests and two sizes, with room to spare.
constexpr qint64 kMostLineBytes = 1024;
constexpr qint64 kMostHeadBytes = 128;
// The fields of a line, and of a line of an earlier version, which recorded no sizes.
constexpr int kFields = 7;
constexpr int kFieldsWithoutSizes = 5;

QByteArray Encoded(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}

QString Decoded(const QByteArray &field)
{
    return QUrl::fromPercentEncoding(field);
}

bool IsDigest(const QByteArray &field)
{
    static const QRegularExpression digest(QRegularExpression::anchoredPattern("[0-9a-f]{64}"));
    return digest.match(QString::fromLatin1(field)).hasMatch();
}

// A size recorded in a journal; kUnrecorded when the field is no size.
qint64 SizeIn(const QByteArray &field)
{
    static const QRegularExpression size(QRegularExpression::anchoredPattern("0|[1-9][0-9]{0,15}"));
    return size.match(QString::fromLatin1(field)).hasMatch() ? field.toLongLong()
                                                             : SetJournal::kUnrecorded;
}

// A plain name in the folder: no path, no way out of the folder, and one the file system takes
// (a set whose target cannot be made could be finished only halfway).
bool IsPlainName(const QString &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains(QChar(0)) && Native(name).size() <= NAME_MAX;
}

// The journal's text without its proof line, and whether it may be followed in a folder of
// whose.
bool Proven(const QByteArray &text, WholeFile::Folder whose, QByteArray &body)
{
    const int lastLine = text.endsWith('\n') ? text.lastIndexOf('\n', text.size() - 2) + 1 : -1;
    const bool hasProof = lastLine > 0 && text.mid(lastLine).startsWith(kProofField);
    body = hasProof ? text.left(lastLine) : text;
    if (whose == WholeFile::Folder::Own)
        return true;
    return hasProof &&
           JournalProof::Holds(body, text.mid(lastLine + qstrlen(kProofField)).chopped(1));
}

// One line of a journal; false when it is not one this code wrote or names a target the folder's
// writer never writes. fields: how many the journal's first line had.
bool ParseEntry(const QString &folder, const QByteArray &line, const WholeFile::Targets &targets,
                int &fields, SetJournal::Entry &entry)
{
    const QList<QByteArray> parts = line.split(' ');
    fields = fields == 0 ? int(parts.size()) : fields;
    if (parts.size() != fields || (fields != kFields && fields != kFieldsWithoutSizes) ||
        (parts.at(0) != "0" && parts.at(0) != "1"))
        return false;
    const QString written = Decoded(parts.at(1));
    const QString target = Decoded(parts.at(2));
    const QRegularExpressionMatch temporary = SetJournal::TemporaryName().match(written);
    entry = {folder + target, folder + written, parts.at(0) == "1", parts.at(3), parts.at(4)};
    const bool sized = fields == kFields;
    if (sized) {
        entry.newSize = SizeIn(parts.at(5));
        entry.oldSize = entry.existed ? SizeIn(parts.at(6)) : SetJournal::kUnrecorded;
    }
    return temporary.hasMatch() && temporary.capturedLength(1) == 0 && IsPlainName(target) &&
           !SetJournal::TemporaryName().match(target).hasMatch() && targets.names(target) &&
           IsDigest(entry.newDigest) &&
           (entry.existed ? IsDigest(entry.oldDigest) : entry.oldDigest == kNoFile) &&
           (!sized ||
            (entry.newSize >= 0 && (entry.existed ? entry.oldSize >= 0 : parts.at(6) == kNoFile)));
}

// Whether each version of the set holds no more than the folder's writer writes together.
bool WithinBounds(const QVector<SetJournal::Entry> &entries, const WholeFile::Targets &targets)
{
    qint64 newBytes = 0;
    qint64 oldBytes = 0;
    for (const SetJournal::Entry &entry : entries) {
        newBytes += qMax<qint64>(entry.newSize, 0);
        oldBytes += qMax<qint64>(entry.oldSize, 0);
        if (newBytes > targets.mostBytes || oldBytes > targets.mostBytes)
            return false;
    }
    return true;
}

// The bytes of a regular file at path (never through a link); -1 for anything else.
qint64 RegularSize(const QString &path)
{
    struct stat status = {};
    return ::lstat(Native(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
               ? qint64(status.st_size)
               : -1;
}

} // namespace

namespace SetJournal {

const QRegularExpression &TemporaryName()
{
    // The whole name: "$" alone would also match before a final line end.
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern("\\.talverin-[0-9a-f]{8}(~|\\.set|\\.undo)?"));
    return name;
}

// A head line, then one line per file: "1" when the target was there before (else "0"), the
// temporary file's name and the target's name, percent-encoded, the digest of the new file and
// that of the earlier one ("-" when there was none), the size of the new file and that of the
// earlier one ("-"); last "proof" and the proof of all the lines before it.
QByteArray Text(const QVector<Entry> &entries)
{
    QByteArray text = QByteArray(kJournalHead) + "\n";
    for (const Entry &entry : entries)
        text += QByteArray(entry.existed ? "1 " : "0 ") + Encoded(NameOf(entry.written)) + " " +
                Encoded(NameOf(entry.target)) + " " + entry.newDigest + " " +
                (entry.existed ? entry.oldDigest : QByteArray(kNoFile)) + " " +
                QByteArray::number(entry.newSize) + " " +
                (entry.existed ? QByteArray::number(entry.oldSize) : QByteArray(kNoFile)) + "\n";
    return text + kProofField + JournalProof::Of(text) + "\n";
}

qint64 MostBytes(const WholeFile::Targets &targets)
{
    return qMin(kMaxJournalBytes, kMostHeadBytes + targets.mostFiles * kMostLineBytes);
}

qint64 MostCost(const WholeFile::Targets &targets)
{
    return 4 * targets.mostBytes;
}

bool Parse(const QString &folder, const QByteArray &text, const WholeFile::Targets &targets,
           WholeFile::Folder whose, QVector<Entry> &entries, bool &proven)
{
    QByteArray body;
    proven = Proven(text, whose, body);
    QList<QByteArray> lines = body.split('\n');
    if (lines.size() < 2 || lines.size() - 2 > targets.mostFiles ||
        lines.takeFirst() != kJournalHead || !lines.takeLast().isEmpty())
        return false;
    QSet<QString> names;
    int fields = 0;
    for (const QByteArray &line : std::as_const(lines)) {
        Entry entry;
        if (!ParseEntry(folder, line, targets, fields, entry) || names.contains(entry.target) ||
            names.contains(entry.written))
            return false;
        names.insert(entry.target);
        names.insert(entry.written);
        entries.append(entry);
    }
    return !entries.isEmpty() && WithinBounds(entries, targets);
}

// A target may hold either content of the set, a temporary file only the one it was made for.
Contents::Contents(const QVector<Entry> &entries, qint64 mostBytes)
{
    for (const Entry &entry : entries) {
        SizeUp(entry.target, entry.newSize, entry.existed ? entry.oldSize : entry.newSize,
               mostBytes);
        SizeUp(entry.written, entry.newSize, entry.newSize, mostBytes);
        if (entry.existed)
            SizeUp(entry.Aside(), entry.oldSize, entry.oldSize, mostBytes);
    }
}

void Contents::SizeUp(const QString &path, qint64 size, qint64 otherSize, qint64 mostBytes)
{
    const qint64 found = RegularSize(path);
    const bool recorded = size != kUnrecorded && otherSize != kUnrecorded;
    if (found < 0 || found > mostBytes || (recorded && found != size && found != otherSize))
        return;
    sizes.insert(path, found);
    cost += found;
}

bool Contents::Take(const std::atomic_bool *stop)
{
    for (auto file = sizes.cbegin(); file != sizes.cend(); ++file) {
        digests.insert(file.key(), SetJournal::DigestOf(file.key(), file.value(), nullptr, stop));
        if (stop != nullptr && stop->load())
            return false;
    }
    return true;
}

void Contents::Moved(const QString &from, const QString &to)
{
    digests.insert(to, digests.take(from));
}

// No more than the size the file had when it was opened is read: one that grows meanwhile is
// refused.
QByteArray DigestOf(const QString &path, qint64 mostBytes, qint64 *hashed,
                    const std::atomic_bool *stop)
{
    qint64 size = 0;
    const int fd = OpenRegular(path, &size);
    if (fd < 0)
        return QByteArray();
    QFile file;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool read = size <= mostBytes && file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                                               QFileDevice::AutoCloseHandle);
    if (!file.isOpen())
        ::close(fd);
    constexpr qint64 kPiece = 16 * 1024;
    char piece[kPiece];
    for (qint64 left = size; read && left > 0;) {
        if (stop != nullptr && stop->load())
            return QByteArray();
        const qint64 count = file.read(piece, qMin(left, kPiece));
        read = count > 0;
        hash.addData(piece, int(qMax<qint64>(count, 0)));
        left -= count;
    }
    char more = 0;
    if (!read || file.read(&more, 1) != 0)
        return QByteArray();
    if (hashed != nullptr)
        *hashed = size;
    return hash.result().toHex();
}

} // namespace SetJournal
