#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/BytesRead.h"
#include "common/DialogAnswerer.h"
#include "common/Journals.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "useradmin/BackupFolderWait.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

// A backup folder carrying journals of no installation in the documented layout, naming sparse
// files of hundreds of MiB (they cost no disk) of the sizes the journal records: a look at such a
// journal hashes them all, for nothing. Backup and Restore read the folder on a thread of their
// own behind a box. The box's Cancel, Escape, or the window closing stop that reading between
// two pieces of what it hashes: the box closes, no thread is left reading, nothing is written,
// and the act says it did nothing. A journal that one look cannot afford is left unread, and
// Backup hashes nothing of it on the window's thread: the window's events go on all along.
class BackupFolderCancelTest : public QObject
{
    Q_OBJECT

    // What a backup folder's set holds at most: its copies of the user folder.
    static constexpr qint64 kBackupBytes = qint64(256) << 20;
    static constexpr qint64 kMiB = qint64(1) << 20;

    QTemporaryDir home;

    // One file of a crafted set: the temporary file written for the target, its earlier content
    // kept aside (the same name and "~"), and the target; each present at the size given (-1:
    // absent), sparse.
    struct CraftedFile
    {
        QString written;
        QString target;
        qint64 newSize;
        qint64 oldSize;
        qint64 targetSize;
    };

    static bool Sparse(const QString &path, qint64 size)
    {
        QFile file(path);
        return size < 0 || (file.open(QIODevice::WriteOnly) && file.resize(size));
    }

    // The journal (without proof) at folder/name naming files, made at the given time, with its
    // files; their contents match none of the digests it records.
    static bool Craft(const QString &folder, const QString &name, const QList<CraftedFile> &files,
                      const QDateTime &made)
    {
        const QByteArray digest =
            QCryptographicHash::hash("another backup", QCryptographicHash::Sha256).toHex();
        QByteArray journal = "talverin-set\n";
        for (const CraftedFile &file : files) {
            journal += "1 " + file.written.toUtf8() + " " + file.target.toUtf8() + " " + digest +
                       " " + digest + " " + QByteArray::number(file.newSize) + " " +
                       QByteArray::number(file.oldSize) + "\n";
            if (!Sparse(folder + "/" + file.written, file.newSize) ||
                !Sparse(folder + "/" + file.written + "~", file.oldSize) ||
                !Sparse(folder + "/" + file.target, file.targetSize))
                return false;
        }
        QFile file(folder + "/" + name);
        return file.open(QIODevice::WriteOnly) && file.write(journal) == journal.size() &&
               file.setFileTime(made, QFileDevice::FileModificationTime);
    }

    static qint64 BytesRead() { return BytesReadSoFar(); }

    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The window of a logged-in administrator, who answers every message box with Ok.
    static std::unique_ptr<MainWindow> AdministratorsWindow(DialogAnswerer &answerer)
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "admin", "Admin12");
        std::unique_ptr<MainWindow> window = OpenWindow();
        PartsOf(*window).mainApp->settings.flagAutoUpgradeDisable = true;
        return window;
    }

    // The wait box of the next act is answered once its reading is under way (more than 4 MiB
    // read since readBefore, while the box shows and the window's events go on): stop presses
    // its Cancel, Escape, or closes the window ("none" lets it go on), once.
    static void StopOnceReading(DialogAnswerer &answerer, MainWindow &window, const QString &stop,
                                qint64 readBefore, bool &reading)
    {
        answerer.Next<QProgressDialog>([&window, stop, readBefore, &reading](QProgressDialog *box) {
            if (reading)
                return;
            QTRY_VERIFY(BytesRead() - readBefore > 4 * kMiB);
            reading = true;
            if (stop == "Cancel")
                Click(box->findChild<QPushButton *>());
            else if (stop == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (stop == "window closed")
                QVERIFY(window.close());
        });
    }

    // The administrator's window, with a backup of its user folder in folder; rows of the stops.
    static std::unique_ptr<MainWindow> WindowWithBackup(DialogAnswerer &answerer,
                                                        const QTemporaryDir &folder)
    {
        std::unique_ptr<MainWindow> window = AdministratorsWindow(answerer);
        [&] { QVERIFY(PartsOf(*window).userAdmin->Backup(folder.path())); }();
        return window;
    }
    static void StopRows(const QStringList &stops)
    {
        QTest::addColumn<QString>("stop");
        for (const QString &stop : stops)
            QTest::newRow(qPrintable(stop)) << stop;
    }

    static QAction *ActOf(MainWindow &window, bool restore)
    {
        return restore ? window.Form()->m_actionUserAdminRestore
                       : window.Form()->m_actionUserAdminBackup;
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void init() { RemoveUserFolder(); }
    void cleanupTestCase() { TestSupport::StoreOfflineSettings(); }

    void stoppedReadingDoesNothing_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("stop");
        for (const bool restore : {false, true}) {
            const char *act = restore ? "restore" : "backup";
            for (const char *stop : {"Cancel", "Escape", "window closed"})
                QTest::addRow("%s, %s", act, stop) << restore << QString(stop);
        }
    }
    void stoppedReadingDoesNothing()
    {
        QFETCH(bool, restore);
        QFETCH(QString, stop);
        DialogAnswerer answerer;
        std::unique_ptr<MainWindow> window = AdministratorsWindow(answerer);
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QTemporaryDir backup;
        QVERIFY(admin->Backup(backup.path()));
        // One file whose target, new file and earlier file are each the size of a whole backup.
        const qint64 crafted = 3 * kBackupBytes;
        QVERIFY(Craft(backup.path(), ".talverin-0badf00d.set",
                      {{".talverin-0000000a", "VorixManagerAudit-200101.txt", kBackupBytes,
                        kBackupBytes, kBackupBytes}},
                      QDateTime::currentDateTime()));
        const QMap<QString, QByteArray> folderBefore = StampsIn(backup.path());
        const QByteArray usersBefore = Contents(admin->uaFile);

        bool stopped = false;
        answerer.ChooseFile(backup.path());
        const qint64 readBefore = BytesRead();
        answerer.Next<QProgressDialog>([&](QProgressDialog *box) {
            if (stopped)
                return;
            stopped = true;
            // The reading is under way: the window's events go on meanwhile.
            QTRY_VERIFY(BytesRead() - readBefore > 4 * kMiB);
            auto *cancel = box->findChild<QPushButton *>();
            QVERIFY(cancel != nullptr);
            if (stop == "Cancel")
                Click(cancel);
            else if (stop == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QVERIFY(window->close());
        });
        ActOf(*window, restore)->trigger();
        const qint64 readByTheAct = BytesRead() - readBefore;

        QVERIFY(stopped);
        QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
        // The hashing stopped far before the files' end, and nothing read on after the act.
        QVERIFY2(readByTheAct < crafted / 2, qPrintable(QString::number(readByTheAct)));
        QVERIFY(BytesRead() - readBefore - readByTheAct < kMiB);
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts.last(),
                 restore ? QString("Restore cancelled.\nNothing was restored.")
                         : "Backup cancelled.\nNo backup was written into " + backup.path() + ".");
        const QStringList audit = AuditTexts(admin);
        QCOMPARE(audit
                     .filter(restore ? "Reading of the backup folder cancelled: not restored"
                                     : "Backup cancelled while the backup folder was read")
                     .size(),
                 1);
        QCOMPARE(StampsIn(backup.path()), folderBefore);
        QCOMPARE(Contents(admin->uaFile), usersBefore);
        QCOMPARE(window->isVisible(), stop != "window closed");
    }

    // Two journals: the older one costs 64 MiB of hashing, the newer one as much as the dearest set
    // a backup folder's writer writes (four times its bytes), more than the look at the folder has
    // left: the look hashes the first and leaves the second unread, and Backup hashes nothing of it
    // on the window's thread. From the box's showing to the answer about the backup, no
    // turn of the window's event loop waits for half a second (hashing the second journal takes
    // seconds; the window's own work here, the box, the backup's writes and the answer, takes a
    // tenth of one in the sanitized build, a few tenths on a loaded machine), and far less than the
    // second journal's files is read.
    void backupLeavesTheWindowTurning()
    {
        DialogAnswerer answerer;
        std::unique_ptr<MainWindow> window = AdministratorsWindow(answerer);
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QTemporaryDir backup;
        QVERIFY(admin->Backup(backup.path()));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(Craft(
            backup.path(), ".talverin-0badf001.set",
            {{".talverin-0000000a", "VorixManagerAudit-200101.txt", 32 * kMiB, 32 * kMiB, -1}},
            now.addSecs(-60)));
        QVERIFY(Craft(
            backup.path(), ".talverin-0badf002.set",
            {{".talverin-0000000b", "VorixManagerAudit-200102.txt", kBackupBytes, 0, kBackupBytes},
             {".talverin-0000000c", "VorixManagerAudit-200103.txt", 0, kBackupBytes, kBackupBytes}},
            now));

        QElapsedTimer clock;
        qint64 longest = 0;
        bool measuring = false;
        QTimer turns;
        turns.setTimerType(Qt::PreciseTimer);
        connect(&turns, &QTimer::timeout, [&] {
            const qint64 gap = clock.restart();
            if (measuring)
                longest = qMax(longest, gap);
        });
        answerer.ChooseFile(backup.path());
        answerer.Next<QProgressDialog>([](QProgressDialog *) {});
        answerer.beforeAnswer = [&](QDialog *dialog) {
            if (measuring || qobject_cast<QProgressDialog *>(dialog) == nullptr)
                return;
            measuring = true;
            clock.restart();
        };
        clock.start();
        turns.start(5);
        const qint64 readBefore = BytesRead();
        window->Form()->m_actionUserAdminBackup->trigger();
        turns.stop();
        longest = qMax(longest, clock.elapsed());

        QVERIFY(measuring);
        QVERIFY2(longest < 500, qPrintable(QString::number(longest)));
        QVERIFY(BytesRead() - readBefore < kBackupBytes);
        QCOMPARE(answerer.Pending(), 0);
        // The crafted set's targets are no audit days of the user folder: Restore would refuse a
        // backup beside them, so none is written.
        QCOMPARE(answerer.texts.last(),
                 "Backup Failed.\nError\n" + backup.filePath("VorixManagerAudit-200102.txt") +
                     " would stay beside the new backup, and Restore would then refuse the "
                     "folder: move it out of the folder, or back up into an empty folder.");
        const QStringList audit = AuditTexts(admin);
        QCOMPARE(audit.filter(".talverin-0badf001.set").size(), 1);
        QCOMPARE(audit.filter("more journals than one look reads").size(), 1);
    }
    // Backup replaces an earlier backup whose user file is as large as a backup holds: hashing it
    // for the journal of the refresh takes a while, and it is done behind the box, off the
    // window's thread, while the window's events go on. The refresh is written whole or not at
    // all: a stop that comes while it is written leaves it written, and the box says that its
    // reading back, the check that Restore would take it, was cancelled.
    void backupReadsTheEarlierBackupBehindItsBox_data()
    {
        StopRows({"none", "Cancel", "window closed"});
    }
    void backupReadsTheEarlierBackupBehindItsBox()
    {
        QFETCH(QString, stop);
        DialogAnswerer answerer;
        QTemporaryDir backup;
        std::unique_ptr<MainWindow> window = WindowWithBackup(answerer, backup);
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QVERIFY(Sparse(backup.filePath("ua.bin"), kBackupBytes - kMiB));

        answerer.ChooseFile(backup.path());
        bool readBehindTheBox = false;
        StopOnceReading(answerer, *window, stop, BytesRead(), readBehindTheBox);
        window->Form()->m_actionUserAdminBackup->trigger();

        QVERIFY(readBehindTheBox);
        QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts.last(),
                 stop == "none" ? "Backup done.\n" + backup.path() + "\nSuccess"
                                : "The backup was written into " + backup.path() +
                                      ", but its check was cancelled: whether Restore takes it "
                                      "is not known.");
        QCOMPARE(AuditTexts(admin).filter("its reading back cancelled").size(),
                 stop == "none" ? 0 : 1);
        QCOMPARE(Contents(backup.filePath("ua.bin")), Contents(admin->uaFile));
    }

    // Restore reads the files of a backup in pieces: a Cancel, an Escape or the window closing
    // while a large audit day of the backup is read stops the reading soon after, far before the
    // file's end, and nothing is restored.
    void restoreStopsWithinALargeCopy_data() { StopRows({"Cancel", "Escape", "window closed"}); }
    void restoreStopsWithinALargeCopy()
    {
        QFETCH(QString, stop);
        DialogAnswerer answerer;
        QTemporaryDir backup;
        std::unique_ptr<MainWindow> window = WindowWithBackup(answerer, backup);
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const qint64 large = kBackupBytes - kMiB;
        const QString day = "VorixManagerAudit-200101.txt";
        QVERIFY(Sparse(backup.filePath(day), large));
        QFile manifest(backup.filePath("manifest.sha256"));
        QVERIFY(manifest.open(QIODevice::Append));
        QVERIFY(manifest.write(QByteArray(64, 'a') + "  " + day.toUtf8() + "\n") > 0);
        manifest.close();
        const QByteArray usersBefore = Contents(admin->uaFile);

        answerer.ChooseFile(backup.path());
        const qint64 readBefore = BytesRead();
        bool reading = false;
        StopOnceReading(answerer, *window, stop, readBefore, reading);
        window->Form()->m_actionUserAdminRestore->trigger();
        const qint64 readByTheAct = BytesRead() - readBefore;

        QVERIFY(reading);
        QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
        QVERIFY2(readByTheAct < large / 2, qPrintable(QString::number(readByTheAct)));
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts.last(), QString("Restore cancelled.\nNothing was restored."));
        QCOMPARE(
            AuditTexts(admin).filter("Reading of the backup folder cancelled: not restored").size(),
            1);
        QCOMPARE(Contents(admin->uaFile), usersBefore);
    }

    // A Cancel that reaches the box after the reading's work has returned, before the box has
    // closed, still stops the act: the work saw no stop, but the user asked for one.
    void cancelAfterTheWorkEndedStillStops()
    {
        std::atomic_bool release{false};
        std::atomic_bool returned{false};
        QTimer::singleShot(0, [&release, &returned] {
            release = true;
            while (!returned)
                std::this_thread::yield();
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QProgressDialog *>(widget); box && box->isVisible())
                    QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
            }
        });
        bool stopSeen = true;
        const bool stopped = BackupFolderWait::Run(nullptr, [&](const std::atomic_bool &stop) {
            while (!release)
                std::this_thread::yield();
            stopSeen = stop;
            returned = true;
        });
        QVERIFY(!stopSeen);
        QVERIFY(stopped);
        QVERIFY(!BackupFolderWait::Shown());
    }
};

TALVERIN_TEST(BackupFolderCancelTest)
#include "BackupFolderCancelTest.moc"
