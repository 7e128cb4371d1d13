#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

// Logger volumes as folders of a temporary TALVERIN_VOLUMES_DIR: plugging a
// logger makes a folder named by its label, unplugging removes it.
class FakeVolumes
{
public:
    FakeVolumes() { qputenv("TALVERIN_VOLUMES_DIR", folder.path().toLocal8Bit()); }
    ~FakeVolumes() { qunsetenv("TALVERIN_VOLUMES_DIR"); }
    FakeVolumes(const FakeVolumes &) = delete;
    FakeVolumes &operator=(const FakeVolumes &) = delete;

    // Creates the volume "label" (when missing) and writes fileName into its root;
    // returns the file's path.
    QString Plug(const QString &label, const QString &fileName, const QByteArray &content)
    {
        const QString root = Root(label);
        QDir().mkpath(root);
        const QString path = root + fileName;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }
    void Unplug(const QString &label) { QDir(Root(label)).removeRecursively(); }
    // The root folder of the volume "label", ending with "/".
    QString Root(const QString &label) const { return folder.filePath(label) + "/"; }
    QString Path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

// Reads a whole file; empty when it cannot be read.
inline QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a folder by name, with their bytes.
inline QMap<QString, QByteArray> FilesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadWholeFile(dir.filePath(name)));
    return files;
}

// Every file below a folder, its sub-folders' too (a volume's SYSTEM folder), by its path from
// the folder, with its bytes.
inline QMap<QString, QByteArray> FilesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        files.insert(dir.relativeFilePath(path), ReadWholeFile(path));
    }
    return files;
}

// Dates the file an hour back, as one an earlier run of the program left.
inline bool MadeAnHourAgo(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime);
}

// Writes content as the file name in folder; returns its path, empty on failure.
inline QString WriteFileIn(const QTemporaryDir &folder, const QString &name,
                           const QByteArray &content)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        return QString();
    return path;
}

// Plays a logger's side of the command file: while running, it answers the
// command line "request" in the command file at path with "reply".
class LoggerStandIn
{
public:
    LoggerStandIn(const QString &commandFile, const QByteArray &request, const QByteArray &reply)
    {
        QObject::connect(&timer, &QTimer::timeout, [=] {
            if (ReadWholeFile(commandFile) != request)
                return;
            QFile file(commandFile);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(reply);
            ++answers;
        });
        timer.start(5);
    }
    int answers = 0;

private:
    QTimer timer;
};
