// Fuzz target: a day's audit file as the users tab shows it, whole and its end, and arbitrary
// text written as an entry of it.
#include "app/UserStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QFile>

namespace {

void Run(const uint8_t *data, size_t size)
{
    UserStore &admin = *FuzzSupport::Get().users;
    const QDate today = QDate::currentDate();
    const QString path = admin.AuditFilePath(today);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        file.close();
    }
    admin.ReadAuditTrail(today);
    qint64 skipped = 0;
    admin.ReadAuditTrail(today, qint64(size / 2), &skipped);
    admin.AddAudit(QString::fromUtf8(InputBytes(data, size)));
    admin.ReadAuditTrail(today);
    QFile::remove(path);
}

QList<QByteArray> Seeds()
{
    return {"18/05/20 10:00:00 - User: Ann Lee\nLogin\n\n",
            "18/05/20 10:00:01 - User: \nMessage: two\n  lines\n\n"
            "18/05/20 10:00:02 - User: J\xc3\xa9r\xc3\xb4me Roux\nDownload: AB123456\n\n",
            "\r\n\r\rbroken \xff\xfe text\n"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"auditTrail", Run, Seeds});

} // namespace
