#include "app/UserStore.h"

#include "app/CFile.h"
#include "platform/WholeFile.h"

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
UserStore::AuditDay UserStore::ReadAuditDay(const QDate &date, qint64 maxBytes) const
{
    AuditDay day;
    QByteArray bytes;
    day.found = WholeFile::ReadEnd(AuditFilePath(date), maxBytes, bytes, &day.skipped);
    if (day.skipped > 0) {
        int entry = bytes.indexOf("\n\n");
        entry = entry >= 0 ? entry + 2 : bytes.indexOf('\n') + 1;
        bytes.remove(0, entry);
        day.skipped += entry;
    }
    day.text = QString::fromUtf8(bytes);
    return day;
}

QString UserStore::ReadAuditTrail(const QDate &date, qint64 maxBytes, qint64 *skipped) const
{
    const AuditDay day = ReadAuditDay(date, maxBytes);
    if (skipped != nullptr)
        *skipped = day.skipped;
    return day.text;
}
