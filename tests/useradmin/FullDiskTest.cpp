#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/FakeVolumes.h"
#include "common/FileSizeLimit.h"
#include "common/TestRegistry.h"

#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/UsersTab.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A disk that fills up while the user file, a backup or a restore is written: every earlier file
// stays as it was, byte for byte, and the failure is shown.
class FullDiskTest : public QObject
{
    Q_OBJECT

private:
    using Files = QMap<QString, QByteArray>;

    static QList<UserRecord> Users(int count)
    {
        QList<UserRecord> users = {MakeUser("admin", UserRecord::Admin, "Admin12", "0")};
        for (int i = 1; i < count; ++i)
            users.append(MakeUser(QString("user%1").arg(i), UserRecord::Viewer, "Secret1",
                                  QString::number(i)));
        return users;
    }

    // The window of these users, opened by "admin".
    static std::unique_ptr<MainWindow> OpenAsAdmin(DialogAnswerer &answerer,
                                                   const QList<UserRecord> &users)
    {
        StoreUsers(users);
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "admin", "Admin12");
        return OpenWindow();
    }

    // The second user's first name changed to "Annabel" on a disk that takes files up to limit
    // bytes.
    static void ChangeFirstNameOnAFullDisk(MainWindow *window, qint64 limit)
    {
        PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList->setCurrentRow(1);
        const FileSizeLimit full(limit);
        QVERIFY(full.active);
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminFirstName->setText("Annabel");
        QVERIFY(QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                          "on_m_lineEditUserAdminFirstName_editingFinished"));
    }

    QTemporaryDir home;

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void init() { RemoveUserFolder(); }

    void userFileIsKeptWhenAChangeCannotBeSaved()
    {
        DialogAnswerer answerer;
        auto window = OpenAsAdmin(answerer, Users(2));
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const Files earlier = FilesIn(admin->uaDir);
        const QByteArray userFile = ReadWholeFile(admin->uaFile);
        ChangeFirstNameOnAFullDisk(window.get(), userFile.size() / 2);
        QTRY_COMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.texts.first(), "The user file cannot be written: " + admin->uaFile +
                                             "\nIt keeps its earlier content; the last change to "
                                             "the users is not saved.");
        QCOMPARE(ReadWholeFile(admin->uaFile), userFile);
        QCOMPARE(FilesIn(admin->uaDir).keys(), earlier.keys());
        CUserAdmin reloaded(nullptr);
        QCOMPARE(reloaded.users.at(1).firstName, QString("user1First"));
    }

    // The audit day has room for the change's line, the user file none for the change: the
    // trail says that the change was not saved.
    void auditSaysThatAChangeWasNotSaved()
    {
        DialogAnswerer answerer;
        auto window = OpenAsAdmin(answerer, Users(40));
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const QString day = admin->AuditFilePath(QDate::currentDate());
        const qint64 limit = QFileInfo(day).size() + 1024;
        QVERIFY(ReadWholeFile(admin->uaFile).size() > limit);
        ChangeFirstNameOnAFullDisk(window.get(), limit);
        QTRY_COMPARE(answerer.texts.size(), 1);
        const QString trail = admin->ReadAuditTrail(QDate::currentDate());
        const int change = trail.indexOf("User: user1 Change first name: user1First-->Annabel\n");
        QVERIFY2(change >= 0, qPrintable(trail));
        QVERIFY2(trail.indexOf("Not saved: the user file cannot be written and keeps its earlier "
                               "content\n",
                               change) > change,
                 qPrintable(trail));
    }

    // A day's first entry that does not fit leaves no file: the next entry starts it whole.
    void auditDayIsWholeOrAbsentOnAFullDisk()
    {
        DialogAnswerer answerer;
        auto window = OpenAsAdmin(answerer, Users(1));
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const QString day = admin->AuditFilePath(QDate::currentDate());
        QVERIFY(QFile::remove(day));
        {
            const FileSizeLimit full(16);
            QVERIFY(full.active);
            QVERIFY(!admin->AddAudit("Lost on the full disk"));
        }
        QVERIFY(!QFileInfo::exists(day));
        QVERIFY(admin->AddAudit("Kept"));
        const QString trail = admin->ReadAuditTrail(QDate::currentDate());
        QVERIFY2(trail.startsWith(QDate::currentDate().toString("dd/MM/yy")) &&
                     trail.contains("Kept") && !trail.contains("Lost"),
                 qPrintable(trail));
    }

    // The new backup's user file does not fit, its audit day would: neither replaces the
    // earlier backup's copy, which stays whole and restorable.
    void earlierBackupIsKeptWhenTheNextCannotBeWritten()
    {
        QTemporaryDir backup;
        DialogAnswerer answerer;
        auto window = OpenAsAdmin(answerer, Users(2));
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(answerer.texts.last(), "Backup done.\n" + backup.path() + "\nSuccess");
        const Files earlier = FilesIn(backup.path());
        const qint64 limit = ReadWholeFile(admin->uaFile).size();
        admin->users = Users(4);
        QVERIFY(admin->SaveUserFile());
        QVERIFY(ReadWholeFile(admin->uaFile).size() > limit);
        answerer.ChooseFile(backup.path());
        {
            const FileSizeLimit full(limit);
            QVERIFY(full.active);
            window->Form()->m_actionUserAdminBackup->trigger();
        }
        QCOMPARE(answerer.texts.last(),
                 QString("Backup Failed.\nError\nThe folder keeps its earlier files. Check that it "
                         "may be written to and that the disk is not full."));
        QCOMPARE(FilesIn(backup.path()), earlier);
        QVERIFY(admin->CheckRestoreIntegrity(backup.path()));
    }

    // The backup's user file does not fit, its audit day would: the user folder keeps every file
    // it had and gets none of the backup's.
    void userFolderIsKeptWhenARestoreCannotBeWritten()
    {
        QTemporaryDir backup;
        StoreUsers(Users(5));
        {
            CUserAdmin store(nullptr);
            QVERIFY(WriteAll(store.uaDir + "/.VorixManagerAudit-200518.txt", "day one\n\n"));
            QVERIFY(store.Backup(backup.path()));
        }
        DialogAnswerer answerer;
        auto window = OpenAsAdmin(answerer, Users(2));
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const QString today = QFileInfo(admin->AuditFilePath(QDate::currentDate())).fileName();
        Files earlier = FilesIn(admin->uaDir);
        const QByteArray userFile = ReadWholeFile(admin->uaFile);
        answerer.ChooseFile(backup.path());
        {
            const FileSizeLimit full(userFile.size() + 64);
            QVERIFY(full.active);
            QVERIFY(ReadWholeFile(backup.filePath("ua.bin")).size() > userFile.size() + 64);
            window->Form()->m_actionUserAdminRestore->trigger();
        }
        QCOMPARE(answerer.texts.last(),
                 "Restore Failed.\nThe files of the backup cannot be written into " + admin->uaDir +
                     " (is the disk full?). The user folder keeps its earlier files: make room "
                     "on the disk, then restore again.");
        QVERIFY(window->isVisible());
        Files now = FilesIn(admin->uaDir);
        QVERIFY(now.take(today).startsWith(earlier.take(today)));
        QCOMPARE(now, earlier);
        QCOMPARE(ReadWholeFile(admin->uaFile), userFile);
    }
};

TALVERIN_TEST(FullDiskTest)

#include "FullDiskTest.moc"
