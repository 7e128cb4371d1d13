#pragma once

#include "loggers/VolumeTurns.h"
#include "platform/SeenFolder.h"
#include "platform/Volumes.h"
#include "platform/WholeFileSets.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// A volume label of a logger family and the suffix its data file must carry.
struct LoggerLabel
{
    QString label;
    QString suffix;
};

// The logger volumes: finding a family's data file by volume label and writing
// files onto a volume.
class LoggerVolume
{
public:
    // A logger's PDF report beside its data file is about 26 KB; a file far larger on the volume
    // is not one.
    static constexpr qint64 kMostPdfBytes = qint64(1) << 20;

    // The labels of the family of a model code (16, 17, 18, 33); empty for others.
    static QVector<LoggerLabel> Labels(quint16 modelCode);
    // The roots of the mounted volumes labelled for the family, as mounted names them.
    static QStringList Roots(quint16 modelCode, const QList<Volume> &mounted);
    // The data file of the first mounted volume labelled for the family whose
    // first listed data file carries the family's suffix; empty when none.
    static QString FindDataFile(quint16 modelCode);
    // What one look at the family's volumes among mounted found: each volume in turn is listed
    // once, what a crash cut short there finished (a set of files replaced together ends all old
    // or all new, and no temporary file is left), then its data file taken, as FindDataFile
    // does, and given to read (when given); the look goes on to the next volume while read refuses
    // one. The journals of the volumes spend no more than the tick's share allows (see
    // VolumeTurns; without one, the look is a tick of its own at the volumes mounted): the rest,
    // and the volume's data file, wait for the next look. A root is listed again only once
    // something was made, removed or renamed there since its last listing. A poll tick takes the
    // mounted volumes, and their turns, once for all the families it looks for.
    struct Scan
    {
        QString dataFile;       // the one read; empty when no volume holds one that read took
        QStringList unreadable; // the data files found before it that read refused
        QStringList repaired;   // the roots whose set of files was made whole again
        QList<WholeFile::LeftAlone> leftAlone; // journals that are not followed, newly found
    };
    using DataFileReader = std::function<bool(const QString &path)>;
    static Scan ScanVolumes(quint16 modelCode, const DataFileReader &read = nullptr,
                            VolumeTurns *tick = nullptr);

    // Writes data to a file on a logger volume: a unique temporary copy in the
    // application's private folder first, then a file beside the volume file
    // (written whole and synced, once the volume's free space holds it) that
    // replaces it. Only regular files below a logger volume's root are written, a
    // read-only one is kept, and no symbolic link is followed. When the volume
    // write fails the volume file is as it was and the result is false; the
    // temporary copy is removed whatever the outcome. While a HeldVolumeWrites holds the writes,
    // the file beside waits for its commit.
    static bool WriteFile(const QString &path, const QByteArray &data);
    // The root of the volume that holds the data file (the folder it lies in) as it is now: the
    // poll binds the record it reads from there to it.
    static SeenFolder SeeRoot(const QString &dataFile);
    // Whether the root is still the volume a record was read from: not removed, moved, unmounted
    // or replaced since; true for a record bound to none (a file opened, a new record).
    static bool StillRoot(const SeenFolder &root);
    // The application's private folder for temporary copies; created when missing.
    static QString TemporaryFolder();
    // Whether path names a file below the root of a mounted logger volume,
    // reached without symbolic links.
    static bool IsVolumeFilePath(const QString &path);
    // The root of the mounted logger volume that a file written at path would land on (or that
    // path is, as a folder), its links resolved by the system; empty when it lands on none.
    static QString RootHolding(const QString &path);

    // The folder of path up to and including its last "/"; empty without "/".
    static QString FolderOf(const QString &path);
    // path with its ".vxl" suffix (any case; also ".wyl" when withWyl) replaced by
    // newSuffix; empty when path has no such suffix.
    static QString ReplaceDataSuffix(const QString &path, const QString &newSuffix, bool withWyl);
};

// The writes to one logger's volume that replace their files together: while held,
// LoggerVolume::WriteFile leaves each file below that volume written beside the one it replaces
// (the volume had room for it); writes to other volumes go on as usual. Commit puts them all in
// place or none, and whatever is not committed is removed.
class HeldVolumeWrites
{
public:
    // Holds the writes to the volume of path, a file on a logger volume.
    explicit HeldVolumeWrites(const QString &path);
    ~HeldVolumeWrites();
    HeldVolumeWrites(const HeldVolumeWrites &) = delete;
    HeldVolumeWrites &operator=(const HeldVolumeWrites &) = delete;

    void Hold();
    // Later writes go straight to their files.
    void Release();
    // Replaces the volume files by the held ones; false, with every file of the volume as it
    // was, when one could not be replaced.
    bool Commit();

private:
    friend class LoggerVolume;
    struct Replacement
    {
        QString written;
        QString path;
    };
    // The holder of the volume that path lies on; null when none holds it.
    static HeldVolumeWrites *HolderOf(const QString &path);
    static QVector<HeldVolumeWrites *> holders;
    // The volume's root folder, ending with "/"; empty when path lay on no logger volume.
    QString root;
    QVector<Replacement> replacements;
};
