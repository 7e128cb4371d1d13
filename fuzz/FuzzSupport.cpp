/*
 * Sets up the one fuzzing environment that every target shares. It creates a scratch folder, on
 * /dev/shm when possible. When no Qt application exists yet, it points config and home into that
 * folder and creates one. It then builds the core state and the user store. Write and Input put
 * files into the folder, and each write gets a later modification time than the one before.
 */
#include "fuzz/FuzzSupport.h"

#include "app/Resources.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Files rewritten in place are flushed on close by ext4; a memory file system
// keeps a run at thousands of inputs per second.
QString ScratchTemplate()
{
    // Falls back to the system temp folder when /dev/shm is missing or not writable; QTemporaryDir
    // fills in the XXXXXX.
    const QFileInfo memory("/dev/shm");
    return memory.isDir() && memory.isWritable() ? "/dev/shm/talverin-fuzz-XXXXXX"
                                                 : QDir::temp().filePath("talverin-fuzz-XXXXXX");
}

} // namespace

FuzzSupport &FuzzSupport::Get()
{
    // A function-local static, so the setup runs once on the first call and every later call
    // returns the same object.
    static FuzzSupport support;
    return support;
}

FuzzSupport::FuzzSupport() : folder(ScratchTemplate())
{
    // Only when no QCoreApplication exists yet are XDG_CONFIG_HOME and HOME moved into the scratch
    // folder, so the settings and home files read afterwards are the scratch ones.
    if (!QCoreApplication::instance()) {
        qputenv("XDG_CONFIG_HOME", folder.filePath("config").toLocal8Bit());
        qputenv("HOME", folder.filePath("home").toLocal8Bit());
        QDir().mkpath(folder.filePath("home"));
        // Static because QCoreApplication keeps referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    InitTalverinResources();
    QDir().mkpath(VolumesPath());
    // Set after the folder exists, so code that reads TALVERIN_VOLUMES_DIR finds a real directory.
    qputenv("TALVERIN_VOLUMES_DIR", VolumesPath().toLocal8Bit());
    app = new StartedState;
    app->settings.mktActivationEvergy = kActivationEnergy;
    users = new StartedUserStore;
}

QString FuzzSupport::Write(const QString &name, const QByteArray &bytes)
{
    const QString path = Path(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        // QSettings keeps a file it has read while its size and time stay the same.
        static qint64 seconds = 0;
        // The first write is stamped 1 s after the epoch, the next 2 s, and so on, so a file
        // rewritten with the same size still counts as changed.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++seconds, Qt::UTC),
                         QFileDevice::FileModificationTime);
    }
    return path;
}

QString FuzzSupport::Input(const uint8_t *data, size_t size, const QString &name)
{
    return Write(name, InputBytes(data, size));
}

QString FuzzSupport::Path(const QString &name) const
{
    // QDir::filePath returns name unchanged when it is absolute.
    return QDir(folder.path()).filePath(name);
}

QString FuzzSupport::VolumesPath() const
{
    return folder.filePath("volumes");
}
