#include "UserAdminSupport.h"

#include "common/TestRegistry.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimeZone>

// The user file: its stream layout, what loading keeps and drops, and the upgrade of plain
// passwords written by older versions.
class UserFileTest : public QObject
{
    Q_OBJECT

private:
    // A user file written field by field as documented, with the stream format of Qt 5.12.
    static QByteArray DocumentedFile(quint16 count, const QList<UserRecord> &records)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_12);
        out << QString("Talverin Manager") << QString("1.20.10") << QString("05/18/2020")
            << qint16(count);
        for (const UserRecord &user : records)
            out << user.userName << user.firstName << user.lastName << user.password
                << user.previousPassword << user.employeeNumber << user.passwordExpiry
                << user.passwordDate << qint16(user.flags);
        return bytes;
    }

    static QByteArray DocumentedString(const QString &text)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << text;
        return bytes;
    }

private slots:
    void init() { RemoveUserFolder(); }

    void firstStartWritesTheBuiltInAdministrator()
    {
        CUserAdmin admin(nullptr);
        QCOMPARE(admin.users.size(), 1);
        const UserRecord &user = admin.users.first();
        QCOMPARE(user.userName, QString("admin"));
        QCOMPARE(user.employeeNumber, QString("0"));
        QCOMPARE(user.flags, quint16(0xC001));
        QVERIFY(user.password.isEmpty());
        QVERIFY(QFile::exists(admin.uaFile));
        QCOMPARE(QFileInfo(admin.uaDir).fileName(), QString(".VorixManagerUA"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(admin.uaFile).permissions() & others, QFile::Permissions());
        QCOMPARE(QFileInfo(admin.uaDir).permissions() & others, QFile::Permissions());
    }

    void saveWritesTheDocumentedLayout()
    {
        UserRecord ann = MakeUser("ann", UserRecord::Viewer | UserRecord::Download, "Secret1");
        ann.previousPassword = "old";
        UserRecord gone = MakeUser("gone", UserRecord::Viewer | UserRecord::Removed, "Gone12");
        CUserAdmin admin(nullptr);
        admin.users = {ann, MakeUser("New User", UserRecord::Viewer, QString())};
        admin.removedUsers = {gone};
        QVERIFY(admin.Save(admin.uaFile));
        // The count holds the unsaved "New User" too.
        QCOMPARE(ReadAll(admin.uaFile), DocumentedFile(3, {ann, gone}));
    }

    void loadKeepsActiveAndRemovedUsersAndDropsTheRest()
    {
        UserRecord admin = MakeUser("admin", UserRecord::Viewer, "Admin12", "0");
        UserRecord ann = MakeUser("ann", UserRecord::Configure, "Secret1");
        UserRecord gone = MakeUser("gone", UserRecord::Viewer | UserRecord::Removed, "Gone12");
        UserRecord nameless = MakeUser(QString(), UserRecord::Viewer, "Blank12");
        QDir().mkpath(QDir::homePath() + "/.VorixManagerUA");
        QVERIFY(WriteAll(QDir::homePath() + "/.VorixManagerUA/.ua.bin",
                         DocumentedFile(6, {gone, admin, nameless, ann})));
        CUserAdmin loaded(nullptr);
        QCOMPARE(loaded.users.size(), 2);
        QCOMPARE(loaded.users.at(0).userName, QString("admin"));
        QCOMPARE(loaded.users.at(0).flags, quint16(0x8000 | 0x0002 | 0x0001));
        QCOMPARE(loaded.users.at(1).userName, QString("ann"));
        QCOMPARE(loaded.users.at(1).flags, ann.flags);
        QCOMPARE(loaded.users.at(1).passwordExpiry, ann.passwordExpiry);
        QCOMPARE(loaded.users.at(1).passwordDate, ann.passwordDate);
        QCOMPARE(loaded.users.at(1).password, ann.password);
        QCOMPARE(loaded.removedUsers.size(), 1);
        QCOMPARE(loaded.removedUsers.first().userName, QString("gone"));
        QCOMPARE(loaded.FindUserName("gone"), 2);
        QCOMPARE(loaded.Login("gone", "Gone12"), -1);
    }

    void expiryInAZoneUnknownHereKeepsItsDateAndTime()
    {
        UserRecord ann = MakeUser("ann", UserRecord::Viewer, "Secret1");
        ann.passwordExpiry =
            QDateTime(QDate(2030, 5, 18), QTime(10, 0), QTimeZone("Europe/Berlin"));
        QByteArray file = DocumentedFile(1, {ann});
        // The zone is stored by its id, a stream string of the same length in both.
        const QByteArray known = DocumentedString("Europe/Berlin");
        const QByteArray unknown = DocumentedString("Europe/Narnia");
        QVERIFY(file.contains(known));
        file.replace(known, unknown);
        QDir().mkpath(QDir::homePath() + "/.VorixManagerUA");
        QVERIFY(WriteAll(QDir::homePath() + "/.VorixManagerUA/.ua.bin", file));
        CUserAdmin loaded(nullptr);
        QCOMPARE(loaded.users.size(), 1);
        const QDateTime expected(QDate(2030, 5, 18), QTime(10, 0));
        QCOMPARE(loaded.users.first().passwordExpiry, expected);
        QVERIFY(loaded.Save(loaded.uaFile));
        CUserAdmin again(nullptr);
        QCOMPARE(again.users.size(), 1);
        QCOMPARE(again.users.first().passwordExpiry, expected);
        QCOMPARE(again.users.first().password, ann.password);
    }

    void truncatedFileKeepsTheRecordsReadBefore()
    {
        const QByteArray whole = DocumentedFile(
            2, {MakeUser("ann", UserRecord::Viewer, "Secret1"), MakeUser("bob", 0, "Secret2")});
        QDir().mkpath(QDir::homePath() + "/.VorixManagerUA");
        for (int cut : {whole.size() - 1, whole.size() / 2, 5, 0}) {
            QVERIFY(WriteAll(QDir::homePath() + "/.VorixManagerUA/.ua.bin", whole.left(cut)));
            CUserAdmin loaded(nullptr);
            QVERIFY(loaded.users.size() <= 1);
            for (const UserRecord &user : loaded.users)
                QCOMPARE(user.userName, QString("ann"));
        }
    }

    void plainPasswordsOfAnOlderFileBecomeHashesAtLogin()
    {
        UserRecord ann = MakeUser("ann", UserRecord::Viewer, QString());
        ann.password = "Plain12";
        ann.previousPassword = "Older12";
        QDir().mkpath(QDir::homePath() + "/.VorixManagerUA");
        QVERIFY(WriteAll(QDir::homePath() + "/.VorixManagerUA/.ua.bin", DocumentedFile(1, {ann})));
        {
            CUserAdmin admin(nullptr);
            QCOMPARE(admin.Login("ann", "plain12"), -1);
            QCOMPARE(admin.users.first().password, QString("Plain12"));
            QCOMPARE(admin.Login("ann", "Plain12"), 0);
        }
        CUserAdmin reloaded(nullptr);
        const UserRecord &stored = reloaded.users.first();
        QVERIFY(stored.password.startsWith("pbkdf2-sha256$"));
        QVERIFY(stored.previousPassword.startsWith("pbkdf2-sha256$"));
        QVERIFY(!ReadAll(reloaded.uaFile).contains(QByteArray("P\0l\0a\0i\0n", 9)));
        QVERIFY(CUserAdmin::PasswordMatches(stored.previousPassword, "Older12"));
        QCOMPARE(reloaded.Login("ann", "Plain12"), 0);
        QCOMPARE(reloaded.Login("ann", "Older12"), -1);
    }

    void newUsersTakeTheFirstFreeEmployeeNumberAndViewerOnly()
    {
        CUserAdmin admin(nullptr);
        admin.users.append(MakeUser("one", UserRecord::Viewer, QString(), "1"));
        admin.users.append(MakeUser("three", UserRecord::Viewer, QString(), "3"));
        QVERIFY(admin.NewUser("New User"));
        const UserRecord &created = admin.users.last();
        QCOMPARE(created.employeeNumber, QString("2"));
        QCOMPARE(created.flags, quint16(0xC002));
        QVERIFY(!created.passwordDate.isValid());
        for (int number = 1; number <= 99; ++number)
            admin.users.append(
                MakeUser(QString("u%1").arg(number), 0, QString(), QString::number(number)));
        QVERIFY(admin.NewUser("New User"));
        QCOMPARE(admin.users.last().employeeNumber, QString("-1"));
    }

    void lastActiveAdministratorIsKnown()
    {
        CUserAdmin admin(nullptr);
        admin.users = {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                       MakeUser("ann", UserRecord::Viewer, "Secret1")};
        QVERIFY(admin.IsLastActiveAdmin(0));
        QVERIFY(!admin.IsLastActiveAdmin(1));
        admin.users.append(MakeUser("boss", UserRecord::Admin, "Boss123"));
        QVERIFY(!admin.IsLastActiveAdmin(0));
        admin.users.last().flags &= ~UserRecord::Active;
        QVERIFY(admin.IsLastActiveAdmin(0));
    }
};

TALVERIN_TEST(UserFileTest)

#include "UserFileTest.moc"
