#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <sys/stat.h>

#include "platform/WholeFileSets.h"

// The key that proves the program's journals its own: 32 bytes in "Talverin Manager.key" beside
// the settings store (in the tests' XDG_CONFIG_HOME).
namespace JournalKey {

inline QString File()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Talverin/Talverin Manager.key";
}

inline QByteArray Random()
{
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(key.data()), 8);
    return key;
}

inline bool Store(const QByteArray &key)
{
    QFile file(File());
    return QDir().mkpath(QFileInfo(File()).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(key) == key.size() &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// What became of the key between a write cut short and the next start: kept, deleted, or
// another installation's (the stick read on another computer or by a new account).
enum class Fate
{
    Kept,
    Deleted,
    Replaced,
};

inline const char *Name(Fate fate)
{
    return fate == Fate::Kept ? "key kept" : fate == Fate::Deleted ? "key deleted" : "key replaced";
}

inline bool Meet(Fate fate)
{
    if (fate == Fate::Deleted)
        return QFile::remove(File()) || !QFile::exists(File());
    return fate == Fate::Kept || Store(Random());
}

} // namespace JournalKey

// Whether a journal records the sizes of the set's files, as this version writes it, or not, as
// an earlier version did.
enum class JournalLayout
{
    WithSizes,
    WithoutSizes,
};

// A journal of a set cut short in the documented layout: the head line, per file whether its
// target was there, the file written beside it (".talverin-0000000a", "…b", … in the order of
// the targets' names), the target, the SHA-256 of the new file and of the earlier one, and (with
// sizes) the sizes of the new file and of the earlier one; then "proof" and the HMAC-SHA256 of
// those lines under key (none when empty).
inline QByteArray DocumentedJournal(const QMap<QString, QByteArray> &earlier,
                                    const QMap<QString, QByteArray> &later, const QByteArray &key,
                                    JournalLayout layout = JournalLayout::WithoutSizes)
{
    const auto sha256 = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    };
    QByteArray text = "talverin-set\n";
    char written = 'a';
    for (auto file = later.cbegin(); file != later.cend(); ++file, ++written) {
        const bool existed = earlier.contains(file.key());
        text += (existed ? "1" : "0") + QByteArray(" .talverin-0000000") + written + " " +
                file.key().toUtf8() + " " + sha256(file.value()) + " " +
                (existed ? sha256(earlier.value(file.key())) : "-");
        if (layout == JournalLayout::WithSizes)
            text += " " + QByteArray::number(file.value().size()) + " " +
                    (existed ? QByteArray::number(earlier.value(file.key()).size()) : "-");
        text += "\n";
    }
    if (key.isEmpty())
        return text;
    return text + "proof " +
           QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex() + "\n";
}

// What the writer of a test's folder writes there: the names isTarget takes, a few files of a few
// kilobytes together.
inline WholeFile::Targets SmallSets(const std::function<bool(const QString &)> &isTarget)
{
    return {isTarget, 8, qint64(64) << 10};
}

// The file at path rewritten in place by another writer (the logger, on its volume): opened
// without truncating first, so that it keeps its inode, and so does every hard link to it.
inline bool RewriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(0) && file.write(bytes) == bytes.size();
}

// Every entry of folder by name, as it stands, without reading it (a sparse gigabyte costs
// nothing to look at): its inode, its size and the time of its last change.
inline QMap<QString, QByteArray> StampsIn(const QString &folder)
{
    QMap<QString, QByteArray> stamps;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status = {};
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &status) == 0)
            stamps.insert(name, QByteArray::number(quint64(status.st_ino)) + " " +
                                    QByteArray::number(qint64(status.st_size)) + " " +
                                    QByteArray::number(qint64(status.st_ctim.tv_sec)) + "." +
                                    QByteArray::number(qint64(status.st_ctim.tv_nsec)));
    }
    return stamps;
}

// The earlier and the later files of sets that tests replace together.
struct SetFiles
{
    QMap<QString, QByteArray> earlier;
    QMap<QString, QByteArray> later;
};

// A logger volume's data file and PDF.
inline SetFiles VolumeSet()
{
    return {{{"LOG.VXL", "earlier image"}, {"LOG.PDF", "earlier report"}},
            {{"LOG.VXL", "later image"}, {"LOG.PDF", "later report"}}};
}

// A backup of the user folder, refreshed with a new audit day.
inline SetFiles BackupSet()
{
    return {{{"ua.bin", "earlier users"},
             {"VorixManagerAudit-200518.txt", "earlier day"},
             {"check.txt", "FFFFFED9"},
             {"manifest.sha256", "earlier manifest"}},
            {{"ua.bin", "later users"},
             {"VorixManagerAudit-200518.txt", "later day"},
             {"VorixManagerAudit-200519.txt", "new day"},
             {"check.txt", "FFFFFE00"},
             {"manifest.sha256", "later manifest"}}};
}
