#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/Journals.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "platform/WholeFileSets.h"
#include "ui_MainWindow.h"

#include <QCryptographicHash>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <memory>
#include <unistd.h>

// A backup folder carrying a journal of no installation, naming eight audit days of 1 MiB, each
// missing, with a copy of its recorded size beside it: reading it means hashing them. Backup and
// Restore look at such a folder on a thread of their own while a box shows, and the window's
// events go on meanwhile: a logger plugged then is read by the poll, so is one of another family
// and a twin with the first one's serial, File > Close closes the one shown, and a logout waits
// until the folder has been read. The window's own thread hashes nothing of the folder.
class BackupFolderLookTest : public QObject
{
    Q_OBJECT

    static constexpr int kDays = 8;
    static constexpr qint64 kDayBytes = qint64(1) << 20;

    QTemporaryDir home;

    // Holds the pool's one thread until released, so that the folder's reading starts only once
    // the test has done its part inside the box.
    struct HeldPool
    {
        QSemaphore gate;
        HeldPool()
        {
            QThreadPool::globalInstance()->setMaxThreadCount(1);
            QThreadPool::globalInstance()->start([this] { gate.acquire(); });
        }
        ~HeldPool()
        {
            gate.release();
            QThreadPool::globalInstance()->waitForDone();
            QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
        }
    };

    // The crafted journal and the copies it names, in folder.
    static bool Craft(const QString &folder)
    {
        const QByteArray digest =
            QCryptographicHash::hash("another day", QCryptographicHash::Sha256).toHex();
        const QByteArray size = QByteArray::number(kDayBytes);
        QByteArray journal = "talverin-set\n";
        for (int day = 0; day < kDays; ++day) {
            const QByteArray written = ".talverin-0000000" + QByteArray::number(day);
            journal += "1 " + written + " VorixManagerAudit-20010" + QByteArray::number(day) +
                       ".txt " + digest + " " + digest + " " + size + " " + size + "\n";
            QFile copy(folder + "/" + written + "~");
            if (!copy.open(QIODevice::WriteOnly) || !copy.resize(kDayBytes))
                return false;
        }
        QFile file(folder + "/.talverin-0badf00d.set");
        return file.open(QIODevice::WriteOnly) && file.write(journal) == journal.size();
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void init() { RemoveUserFolder(); }
    void cleanupTestCase() { TestSupport::StoreOfflineSettings(); }

    void folderIsReadBesideTheWindow_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }
    void folderIsReadBesideTheWindow()
    {
        QFETCH(bool, restore);
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "admin", "Admin12");
        std::unique_ptr<MainWindow> window = OpenWindow();
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        CMainApp *app = PartsOf(*window).mainApp;
        app->settings.flagAutoUpgradeDisable = true;
        QTemporaryDir backup;
        QVERIFY(admin->Backup(backup.path()));
        QVERIFY(Craft(backup.path()));
        const QMap<QString, QByteArray> planted = StampsIn(backup.path());
        FakeVolumes volumes;

        QStringList serials;
        int closedTo = -1;
        bool answered = false;
        std::optional<HeldPool> pool(std::in_place);
        answerer.ChooseFile(backup.path());
        answerer.Next<QProgressDialog>([&](QProgressDialog *box) {
            if (answered)
                return;
            answered = true;
            volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
            app->Timer1Sec();
            volumes.Plug("PendraMu", "LOG.VXL", OnVolume(LoggerFile(16, "MU000002")));
            app->Timer1Sec();
            volumes.Unplug("TakLcd");
            app->Timer1Sec();
            volumes.Plug("Pendra", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
            app->Timer1Sec();
            for (const LoggerRecord &record : app->loggers)
                serials.append(record.serial + " " + QFileInfo(record.filePath).dir().dirName());
            window->Form()->m_actionCloseCurrentFile->trigger();
            closedTo = app->loggers.size();
            window->Form()->m_actionUserAdminLogout->trigger();
            window->Timer();
            QVERIFY(box->isVisible());
            QVERIFY(admin->IsLoggedIn());
            pool.reset();
        });
        // The logout comes once the folder has been read.
        AnswerLogin(answerer, "admin", "Admin12");
        WholeFile::TakeMostSpentInALook();
        (restore ? window->Form()->m_actionUserAdminRestore
                 : window->Form()->m_actionUserAdminBackup)
            ->trigger();

        QVERIFY(answered);
        QCOMPARE(WholeFile::TakeMostSpentInALook(), qint64(0));
        QCOMPARE(serials, QStringList({"MU000002 PendraMu", "LC000001 Pendra"}));
        QCOMPARE(closedTo, 1);
        QCOMPARE(answerer.texts.last(), restore ? "Restore done.\n" + backup.path() +
                                                      "\nSuccess\nRestart the Application..."
                                                : "Backup done.\n" + backup.path() + "\nSuccess");
        QTRY_COMPARE(answerer.Pending(), 0);
        QVERIFY(admin->IsLoggedIn());
        const QStringList audit = AuditTexts(admin);
        const int postponed =
            audit.indexOf("Logout postponed until the end of the reading of the backup folder");
        QVERIFY(postponed >= 0);
        QCOMPARE(audit.lastIndexOf("Login"), audit.size() - 1);
        QCOMPARE(audit.filter(".talverin-0badf00d.set").size(), 1);
        const QMap<QString, QByteArray> after = StampsIn(backup.path());
        for (const QString &name : planted.keys()) {
            if (name.startsWith(".talverin-"))
                QCOMPARE(after.value(name), planted.value(name));
        }
    }
};

TALVERIN_TEST(BackupFolderLookTest)
#include "BackupFolderLookTest.moc"
