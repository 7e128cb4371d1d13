#include "app/UserStore.h"

#include "app/CFile.h"

#include <QFile>

namespace {

// Each line after the first is indented, so an entry's text can never look like an entry header.
QString IndentedText(QString text)
{
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text.replace('\n', "\n  ");
}

QString OneLine(QString text)
{
    text.replace("\r\n", " ");
    text.replace('\r', ' ');
    return text.replace('\n', ' ');
}

} // namespace

const char *const UserStore::kAuditFilePrefix = ".VorixManagerAudit";

QString UserStore::AuditFilePath(const QDate &date) const
{
    return QString("%1/%2-%3.txt").arg(uaDir, kAuditFilePrefix, date.toString("yyMMdd"));
}

// The trail is a record for auditors and is read back by the program: its headers are English
// whatever the interface's language, like the entries' texts.
bool UserStore::AddAudit(const QString &text)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString header =
        QString("%1 - User: %2\n")
            .arg(now.toString("dd/MM/yy hh:mm:ss"), OneLine(GetCurrentUserName()));
    const bool written =
        CFile::AppendText(AuditFilePath(now.date()), header + IndentedText(text) + "\n\n");
    if (!written && auditFailed)
        auditFailed();
    return written;
}

// Of a longer file only the end is read, from the first entry that begins in its last maxBytes.
QString UserStore::ReadAuditTrail(const QDate &date, qint64 maxBytes, qint64 *skipped) const
{
    if (skipped != nullptr)
        *skipped = 0;
    QFile file(AuditFilePath(date));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const qint64 start = qMax<qint64>(0, file.size() - maxBytes);
    if (!file.seek(start))
        return QString();
    QByteArray bytes = file.readAll();
    if (start > 0) {
        int entry = bytes.indexOf("\n\n");
        entry = entry >= 0 ? entry + 2 : bytes.indexOf('\n') + 1;
        bytes.remove(0, entry);
        if (skipped != nullptr)
            *skipped = start + entry;
    }
    return QString::fromUtf8(bytes);
}
