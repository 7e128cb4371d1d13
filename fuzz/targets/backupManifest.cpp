// Fuzz target: the integrity files of a backup folder offered for a restore, "manifest.sha256"
// and "check.txt".
#include "app/UserStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>

namespace {

// A backup of a user folder holding the user file and one audit day.
QString BackupFolder()
{
    FuzzSupport &support = FuzzSupport::Get();
    static const QString folder = [&support] {
        UserStore &admin = *FuzzSupport::Get().users;
        const QString path = support.Path("backup");
        QDir().mkpath(path);
        QFile day(admin.uaDir + "/.VorixManagerAudit-200518.txt");
        if (day.open(QIODevice::WriteOnly | QIODevice::Truncate))
            day.write("18/05/20 10:00:00 - User: \nLogin\n\n");
        day.close();
        admin.Backup(path);
        day.remove();
        return path;
    }();
    return folder;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void Run(const uint8_t *data, size_t size)
{
    const QString folder = BackupFolder();
    UserStore &admin = *FuzzSupport::Get().users;
    const QByteArray input = InputBytes(data, size);
    const QByteArray manifest = ReadAll(folder + "/manifest.sha256");
    const QByteArray check = ReadAll(folder + "/check.txt");
    WriteAll(folder + "/manifest.sha256", input);
    admin.CheckRestoreIntegrity(folder);
    WriteAll(folder + "/manifest.sha256", manifest);
    WriteAll(folder + "/check.txt", input);
    admin.CheckRestoreIntegrity(folder);
    UserStore::ReadChecksumFile(folder + "/check.txt");
    WriteAll(folder + "/check.txt", check);
}

// The manifest and the checksum of the backup as written.
QList<QByteArray> Seeds()
{
    const QString folder = BackupFolder();
    return {ReadAll(folder + "/manifest.sha256"), ReadAll(folder + "/check.txt")};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"backupManifest", Run, Seeds});

} // namespace
