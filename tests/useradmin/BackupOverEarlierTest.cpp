#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/FileSizeLimit.h"
#include "common/Journals.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace Entries;

// Backup into the folder of an earlier backup in every state that folder may be in, then Restore
// from it, through the File menu: Backup says "Success" exactly when Restore then takes the new
// backup; otherwise it names what stands in the way (not a full disk that is not full), the
// folder keeps what it held, and Restore takes or refuses it as before.
class BackupOverEarlierTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

    // Which backup Restore takes from the folder afterwards.
    enum Restored
    {
        New,
        Earlier,
        Refused,
    };

    static QString Day(const QString &date) { return "VorixManagerAudit-" + date + ".txt"; }

    // The user folder's audit days by their names in a backup, with what they hold.
    static void PlaceDays(const QStringList &dates)
    {
        for (const QString &date : dates)
            QVERIFY(WriteAll(UserFolder() + "/." + Day(date), "day " + date.toUtf8() + "\n\n"));
    }

    // The earlier backup in folder: of "admin" and "ann" with the audit days of dates.
    static void EarlierBackup(const QString &folder, const QStringList &dates)
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", UserRecord::Viewer, "Secret1")});
        PlaceDays(dates);
        StartedUserStore users;
        QVERIFY(users.Backup(folder));
    }

    // What the user folder holds at the backup: "bob" added, the days of 18 May 2020.
    static void CurrentUserFolder()
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", UserRecord::Viewer, "Secret1"),
                    MakeUser("bob", UserRecord::Viewer, "Secret1", "8")});
        PlaceDays({"200518"});
    }

    static std::unique_ptr<MainWindow> AdministratorsWindow(DialogAnswerer &answerer)
    {
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "admin", "Admin12");
        return OpenWindow();
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void init() { RemoveUserFolder(); }
    void cleanupTestCase() { TestSupport::StoreOfflineSettings(); }

    void successOnlyForWhatRestoreTakes_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("told"); // %1: the folder, %2: the folder's file named
        QTest::addColumn<int>("restored");
        const QString done = "Backup done.\n%1\nSuccess";
        const QString inTheWay = "Backup Failed.\nError\n%2 would stay beside the new backup, "
                                 "and Restore would then refuse the folder: move it out of the "
                                 "folder, or back up into an empty folder.";
        const QString cannotReplace = " A backup cannot replace it: move it out of the folder, or "
                                      "choose another folder.";
        QTest::newRow("empty folder") << "empty" << done << int(New);
        QTest::newRow("earlier backup of the same days") << "same days" << done << int(New);
        QTest::newRow("earlier backup without manifest") << "no manifest" << done << int(New);
        QTest::newRow("earlier backup changed since") << "changed" << done << int(New);
        QTest::newRow("earlier backup holding a day the user folder lost")
            << "lost day" << inTheWay << int(Earlier);
        QTest::newRow("earlier backup with a file of another")
            << "other file" << inTheWay << int(Refused);
        QTest::newRow("earlier backup whose day is a folder")
            << "day folder"
            << "Backup Failed.\nError\n%2 is a folder, not a file." + cannotReplace << int(Refused);
        QTest::newRow("earlier backup whose user file is a link to one")
            << "user file link"
            << "Backup Failed.\nError\n%2 is a symbolic link, which is never followed." +
                   cannotReplace
            << int(Refused);
        QTest::newRow("earlier backup whose user file is over 256 MB")
            << "user file oversized"
            << "Backup Failed.\nError\n%2 is larger than any file of its kind." + cannotReplace
            << int(Refused);
        QTest::newRow("full disk") << "full disk"
                                   << "Backup Failed.\nError\nThe folder keeps its earlier files. "
                                      "Check that it may be written to and that the disk is not "
                                      "full."
                                   << int(Earlier);
    }
    void successOnlyForWhatRestoreTakes()
    {
        QFETCH(QString, state);
        QFETCH(QString, told);
        QFETCH(int, restored);
        QTemporaryDir backup;
        QTemporaryDir elsewhere;
        QString named;
        if (state != "empty")
            EarlierBackup(backup.path(), state == "lost day" ? QStringList{"200517", "200518"}
                                                             : QStringList{"200518"});
        const QByteArray earlierUsers = ReadWholeFile(backup.filePath("ua.bin"));
        if (state == "no manifest")
            QVERIFY(QFile::remove(backup.filePath("manifest.sha256")));
        if (state == "changed")
            QVERIFY(WriteAll(backup.filePath("ua.bin"), "changed since"));
        if (state == "lost day")
            named = backup.filePath(Day("200517"));
        if (state == "other file")
            QVERIFY(WriteAll(named = backup.filePath("Manual.pdf"), "%PDF"));
        if (state == "day folder") {
            named = backup.filePath(Day("200518"));
            QVERIFY(RemoveAt(named) && PlaceDirectory(named));
        }
        if (state == "user file link") {
            named = backup.filePath("ua.bin");
            QVERIFY(WriteAll(elsewhere.filePath("ua.bin"), earlierUsers));
            QVERIFY(RemoveAt(named) && PlaceLink(elsewhere.filePath("ua.bin"), named));
        }
        if (state == "user file oversized") {
            QFile file(named = backup.filePath("ua.bin"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(257) << 20));
        }
        CurrentUserFolder();
        const QMap<QString, QByteArray> before = StampsIn(backup.path());
        DialogAnswerer answerer;
        std::unique_ptr<MainWindow> window = AdministratorsWindow(answerer);
        CUserAdmin *admin = PartsOf(*window).userAdmin;

        answerer.ChooseFile(backup.path());
        {
            std::optional<FileSizeLimit> full;
            if (state == "full disk")
                full.emplace(100);
            window->Form()->m_actionUserAdminBackup->trigger();
        }
        QCOMPARE(answerer.Pending(), 0);
        const bool success = restored == New;
        QCOMPARE(answerer.texts.last(), QString(told)
                                            .replace("%1", backup.path())
                                            .replace("%2", QDir::toNativeSeparators(named)));
        if (!success)
            QCOMPARE(StampsIn(backup.path()), before);
        const QByteArray backedUp = ReadWholeFile(admin->uaFile);

        // The users change after the backup; Restore then brings back those of the backup it
        // takes, or refuses.
        admin->users.append(MakeUser("carl", UserRecord::Viewer, "Secret1", "9"));
        QVERIFY(admin->SaveUserFile());
        const QByteArray changed = ReadWholeFile(admin->uaFile);
        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminRestore->trigger();
        QCOMPARE(answerer.Pending(), 0);
        const QString restoreTold = answerer.texts.last();
        QCOMPARE(restoreTold.startsWith("Restore done."), restored != Refused);
        QCOMPARE(ReadWholeFile(admin->uaFile), restored == New       ? backedUp
                                               : restored == Earlier ? earlierUsers
                                                                     : changed);
        QCOMPARE(window->isVisible(), restored == Refused);
    }

    // What the user folder holds that is no regular file (a FIFO at an audit day's name, a link
    // kept as a damaged user file) is neither followed nor waited on nor copied: the box and the
    // audit trail name it, and Restore takes the backup of the rest.
    void entriesOfTheUserFolderThatAreNoFilesAreNamed()
    {
        CurrentUserFolder();
        const QString fifo = UserFolder() + "/." + Day("200101");
        const QString link = UserFolder() + "/.ua.bin.damaged";
        QVERIFY(PlaceFifo(fifo));
        QVERIFY(PlaceLink(home.filePath("elsewhere"), link));
        QTemporaryDir backup;
        DialogAnswerer answerer;
        std::unique_ptr<MainWindow> window = AdministratorsWindow(answerer);
        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminBackup->trigger();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts.last(),
                 "Backup done.\n" + backup.path() + "\nSuccess\n" + fifo +
                     " is a FIFO, a socket or a device, which is never read.\n" + link +
                     " is a symbolic link, which is never followed.");
        QVERIFY(AuditTexts(PartsOf(*window).userAdmin)
                    .contains("Backup: not copied:\n  " + fifo +
                              " is a FIFO, a socket or a device, which is never read.\n  " + link +
                              " is a symbolic link, which is never followed."));
        QCOMPARE(KindAt(backup.filePath(Day("200101"))), QString("none"));
        QCOMPARE(KindAt(backup.filePath("ua.bin.damaged")), QString("none"));
        UserStore::BackupFiles files;
        QVERIFY(PartsOf(*window)
                    .userAdmin->ReadBackup(backup.path(), UserStore::ManifestRequired, files)
                    .IsEmpty());
        QCOMPARE(files.value("ua.bin"), ReadWholeFile(PartsOf(*window).userAdmin->uaFile));
    }
};

TALVERIN_TEST(BackupOverEarlierTest)
#include "BackupOverEarlierTest.moc"
