#include "app/UserStore.h"

#include "app/JournalNotice.h"
#include "app/ReadingText.h"
#include "platform/DiskCalls.h"
#include "platform/StoredDateTime.h"
#include "platform/WholeFile.h"
#include "platform/WholeFileSets.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Header of the user file: written on every save, never checked on load.
const char *const kFileApplication = "Talverin Manager";
const char *const kFileVersion = "1.20.10";
const char *const kFileBuildDate = "05/18/2020";

// Older versions wrote and read the file with the stream format of Qt 5.12.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_12;

// A user file that cannot be read is moved to a name with this ending.
const char *const kDamagedSuffix = ".damaged";
// Far more users than a file counts (at most 32,767 records of a few hundred bytes).
constexpr qint64 kMaxUserFileBytes = qint64(16) << 20;

void ReadRecord(QDataStream &in, UserRecord &user)
{
    qint16 flags = 0;
    in >> user.userName >> user.firstName >> user.lastName >> user.password >>
        user.previousPassword >> user.employeeNumber;
    user.passwordExpiry = StoredDateTime::Read(in);
    in >> user.passwordDate >> flags;
    user.flags = quint16(flags);
}

void WriteRecord(QDataStream &out, const UserRecord &user)
{
    out << user.userName << user.firstName << user.lastName << user.password
        << user.previousPassword << user.employeeNumber << user.passwordExpiry << user.passwordDate
        << qint16(user.flags);
}

// Whether bytes begin as every user file does: a copy of one, whole or not.
bool IsUserFileCopy(const QByteArray &bytes)
{
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << QString(kFileApplication);
    return bytes.startsWith(head);
}

WholeFile::Reading ReadUserFileBytes(const QString &path, QByteArray &bytes)
{
    return WholeFile::ReadEntry(path, kMaxUserFileBytes, bytes);
}

// Whatever stands at path, a link that leads nowhere included.
bool EntryAt(const QString &path)
{
    return DiskCalls::Exists(path);
}

} // namespace

// The count of older files includes entries that were never written ("New User"), so the
// records may end early, but only where a record would begin; a record cut short or bytes after
// the last one make the file unreadable.
bool UserStore::ReadUserFile(QIODevice *device, UserFileContent &content)
{
    QDataStream in(device);
    in.setVersion(kStreamVersion);
    QString application, version, buildDate;
    qint16 storedCount = 0;
    in >> application >> version >> buildDate >> storedCount;
    content.counted = quint16(storedCount);
    for (int i = 0; i < content.counted && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        UserRecord user;
        ReadRecord(in, user);
        if (in.status() != QDataStream::Ok)
            break;
        ++content.read;
        if (user.userName.isEmpty())
            continue;
        if (user.userName == kAdminName)
            user.flags |= UserRecord::Admin;
        (user.Has(UserRecord::Removed) ? content.removed : content.active).append(user);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

bool UserStore::UserFileContent::HoldsAdministratorWhoCanLogIn() const
{
    const QDateTime now = QDateTime::currentDateTime();
    return std::any_of(active.cbegin(), active.cend(), [&now](const UserRecord &user) {
        return IsAdministratorWhoCanLogIn(user, now);
    });
}

UserStore::UserFileUse UserStore::UseOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    UserFileContent content;
    if (!buffer.open(QIODevice::ReadOnly) || !ReadUserFile(&buffer, content))
        return UserFileUse::Unreadable;
    return content.HoldsAdministratorWhoCanLogIn() ? UserFileUse::Usable
                                                   : UserFileUse::WithoutAdministrator;
}

bool UserStore::Load(const QString &path, WholeFile::Reading *found)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    UserFileContent content;
    const WholeFile::Reading reading = ReadUserFileBytes(path, bytes);
    if (found != nullptr)
        *found = reading;
    if (reading != WholeFile::Reading::Read || !file.open(QIODevice::ReadOnly) ||
        !ReadUserFile(&file, content))
        return false;
    // Users of whom none may manage the others would lock the lab out of user administration.
    withoutAdministrator = !content.HoldsAdministratorWhoCanLogIn();
    if (withoutAdministrator)
        return false;
    users = content.active;
    removedUsers.append(content.removed);
    missingUsers = content.counted - content.read;
    return true;
}

bool UserStore::Save(const QString &path)
{
    QList<const UserRecord *> written;
    for (const QList<UserRecord> *list : {&users, &removedUsers}) {
        for (const UserRecord &user : *list) {
            if (IsKeptBySave(user))
                written.append(&user);
        }
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << QString(kFileApplication) << QString(kFileVersion) << QString(kFileBuildDate);
    out << qint16(quint16(written.size()));
    for (const UserRecord *user : written)
        WriteRecord(out, *user);
    return WholeFile::Write(path, bytes, WholeFile::Access::OwnerOnly);
}

// The user file is never replaced by a fresh "admin" while a copy of one is in the folder: a
// missing or unreadable user file gets the newest readable copy back (a save cut short, an
// earlier file kept aside, whatever journal beside it cannot be followed); without a readable
// one, the newest copy is kept as a damaged user file. A copy that can be neither put back nor
// kept aside stays where it is, never removed with the leftovers.
void UserStore::RecoverUserFolder()
{
    QList<WholeFile::LeftAlone> leftAlone;
    if (WholeFile::CompleteSets(uaDir, UserFolderTargets(), WholeFile::Folder::Own, &leftAlone))
        AddAudit("User folder repaired: files that a crash left half replaced were made whole");
    for (const WholeFile::LeftAlone &journal : std::as_const(leftAlone))
        AddAudit("User folder: " + JournalNotice::Text(journal).English());
    QByteArray current;
    if (ReadUserFileBytes(uaFile, current) != WholeFile::Reading::Read ||
        UseOf(current) == UserFileUse::Unreadable)
        PutBackCopy();
    if (!copyNotPutBack)
        WholeFile::Recover(uaDir, UserFolderTargets(), WholeFile::Folder::Own);
}

// A copy that cannot be read at all (a file of another owner, mode 000) may hold the only users
// there are: it is kept as one whose content cannot be read is.
void UserStore::PutBackCopy()
{
    const QStringList copies = WholeFile::Copies(uaDir);
    QString damaged;
    WholeFile::Reading damagedFound = WholeFile::Reading::Read;
    for (const QString &copy : copies) {
        QByteArray bytes;
        const WholeFile::Reading found = ReadUserFileBytes(copy, bytes);
        if (found == WholeFile::Reading::Read && !IsUserFileCopy(bytes))
            continue;
        if (found != WholeFile::Reading::Read || UseOf(bytes) == UserFileUse::Unreadable) {
            if (damaged.isEmpty()) {
                damaged = copy;
                damagedFound = found;
            }
            continue;
        }
        const QString kept = EntryAt(uaFile) ? MoveAsideDamaged() : QString();
        const QString name = QFileInfo(copy).fileName();
        if (!EntryAt(uaFile) && QFile::rename(copy, uaFile)) {
            AddAudit("User file " + QString(kept.isEmpty() ? "missing" : "unreadable") +
                     ": put back from " + name);
            return;
        }
        LeaveCopyInPlace(copy, found,
                         "User file missing: its copy " + name +
                             " could not be put back in its place");
        return;
    }
    if (damaged.isEmpty() || EntryAt(uaFile))
        return;
    const QString name = QFileInfo(damaged).fileName();
    QString reading;
    if (damagedFound != WholeFile::Reading::Read)
        reading = "\n" + ReadingText::English(damagedFound, name);
    if (QFile::rename(damaged, uaFile + kDamagedSuffix + "-" + name)) {
        AddAudit("User file missing: its copy " + name + " cannot be read and was kept" + reading);
        return;
    }
    LeaveCopyInPlace(damaged, damagedFound,
                     "User file missing: its copy " + name +
                         " cannot be read and could not be kept aside" + reading);
}

// Where a user file still stands, it is what is told damaged.
void UserStore::LeaveCopyInPlace(const QString &path, WholeFile::Reading found, const QString &line)
{
    if (EntryAt(uaFile))
        return;
    copyNotPutBack = true;
    damagedUserFile = path;
    damagedAs = found;
    AddAudit(line);
}

// Copies of unreadable user files kept in the user folder, oldest name first, whatever they are:
// a folder or a link kept aside is one too.
QStringList UserStore::DamagedUserFiles() const
{
    const QString pattern = QFileInfo(uaFile).fileName() + kDamagedSuffix + "*";
    const QStringList names = QDir(uaDir).entryList(
        {pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name);
    QStringList paths;
    for (const QString &name : names)
        paths.append(uaDir + "/" + name);
    return paths;
}

// The unreadable file is renamed, never written over, whatever stands at its name (a link is
// never followed); until a backup is restored nobody logs in. Where nothing can be seen at its
// name although something stands in the way (the user folder is none), nothing can be kept, nor
// written into the audit trail there: the login gate tells it.
void UserStore::KeepDamagedUserFile(WholeFile::Reading found)
{
    damagedAs = found;
    if (!EntryAt(uaFile) && found != WholeFile::Reading::Missing) {
        userFolderUnreachable = true;
        damagedUserFile = uaDir;
        return;
    }
    if (!EntryAt(uaFile)) {
        damagedUserFile = DamagedUserFiles().value(0);
        return;
    }
    damagedUserFile = MoveAsideDamaged();
    QString line = QString(withoutAdministrator ? "User file holds no administrator who can log in"
                                                : "User file cannot be read") +
                   ": kept as " + QFileInfo(damagedUserFile).fileName();
    if (found != WholeFile::Reading::Read)
        line += "\n" + ReadingText::English(found, QFileInfo(uaFile).fileName());
    AddAudit(line);
}

QString UserStore::MoveAsideDamaged()
{
    QString kept = uaFile + kDamagedSuffix;
    for (int copy = 2; EntryAt(kept); ++copy)
        kept = uaFile + kDamagedSuffix + "-" + QString::number(copy);
    return DiskCalls::Rename(uaFile, kept) ? kept : uaFile;
}
