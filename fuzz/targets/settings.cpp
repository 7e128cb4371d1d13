// Fuzz target: the settings store read at start (its language first, before any window), with
// its enciphered server password and its template-button password hash.
#include "app/CFile.h"
#include "app/LanguageSetting.h"
#include "app/PasswordHash.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>

// Stands in for Qt's PBKDF2 in the executables holding this target: one HMAC
// round instead of thousands, so that converting an older template password
// costs microseconds and the run keeps its pace. Same inputs, same key length.
QByteArray QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Algorithm algorithm,
                                              const QByteArray &password, const QByteArray &salt,
                                              int, quint64 dkLen)
{
    return QMessageAuthenticationCode::hash(salt, password, algorithm)
        .leftJustified(int(dkLen), '\0', true);
}

namespace {

QString StorePath()
{
    static const QString path = SettingsStore::FileName();
    return path;
}

void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    support.Write(StorePath(), InputBytes(data, size));
    ReadLanguageSetting();
    SettingsRecord settings;
    CFile().LoadSettings(&settings);
}

QByteArray SavedStore(SettingsRecord settings)
{
    CFile::SaveSettings(&settings);
    QFile file(StorePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stores as the application saves them, one of them from the oldest version.
QList<QByteArray> Seeds()
{
    SettingsRecord settings = FuzzSupport::Get().app->settings;
    settings.calCertFtpPass = "secret";
    settings.modeTemplateEnable = 1;
    settings.templateButtonPass = PasswordHash::Make("secret");
    const QByteArray saved = SavedStore(settings);
    QByteArray legacy = saved;
    legacy.replace("appVersion=" TALVERIN_VERSION, "appVersion=1.04.79");
    QFile::remove(StorePath());
    return {saved, legacy};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"settings", Run, Seeds});

} // namespace
