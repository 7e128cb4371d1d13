/*
 * Checks that each audit-trail writer outside the access table writes English lines while the
 * interface runs in a pseudo-language. Each data row names one writer, and Drive sets up that
 * writer's case and triggers it. Drive also records the prefix of the line that the writer should
 * produce. everyLineIsEnglish then reads the trail back through a fresh UserStore. It requires a
 * line starting with that prefix, and it requires that no window mark of the pseudo-language
 * appears anywhere in the trail.
 */
#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/AsAnyUser.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/PseudoLanguage.h"
#include "common/TestRegistry.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdminPass.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace Entries;

namespace {

// An entry bearing the name of a journal of the program's that is none: it is left alone, and
// told.
const char *const kForeignJournal = ".talverin-0a1b2c3d.set";

QList<UserRecord> Users()
{
    // "admin" is the only administrator, so rows that drop it or damage the user file reach the
    // store's repair paths.
    return {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
            MakeUser("ann", UserRecord::Viewer, "Secret1", "1")};
}

// The window past its login gate, "admin" logged in, its poll stopped.
std::unique_ptr<MainWindow> AdminWindow(DialogAnswerer &answerer)
{
    // The login answer is queued before the window is built, because the window's construction
    // passes through the login gate.
    AnswerLogin(answerer, "admin", "Admin12");
    auto window = std::make_unique<MainWindow>();
    // The one-second poll is stopped so that only the steps a row drives write to the trail.
    PartsOf(*window).mainApp->timer1Sec->stop();
    QCoreApplication::sendPostedEvents();
    return window;
}

} // namespace

// Every writer of the audit trail that is no route of the access table (AccessTableTest walks
// those in a language that marks every translated text too), driven with the interface in such a
// language: each writes its line, and no line holds a translated word, whatever reason, notice or
// name it carries. The trail is English whatever the interface's language. (Reasons of the
// production log, of Backup and Restore and notices of journals went into it translated before.)
class AuditTrailLanguageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Shared by every row, so Backup gives each row's folder its own name.
    QTemporaryDir folders;

    // A sound backup of the users in a folder of its own.
    QString Backup(const QString &name)
    {
        const QString folder = folders.filePath(name);
        // QVERIFY returns on failure, which only works in a void function, so the checks sit in a
        // lambda. A failure leaves the lambda, and the path is still returned.
        [&] {
            QVERIFY(QDir().mkpath(folder));
            StartedUserStore users;
            QVERIFY(users.Backup(folder));
        }();
        return folder;
    }

    // Drives the writer of the row; expected gets the beginning of the line it writes.
    void Drive(const QString &writer, DialogAnswerer &answerer, QString &expected)
    {
        // Each branch makes the case happen while a store or window lives, then names the prefix
        // of the line it expects. A writer name matching no branch leaves expected empty.
        if (writer == "user folder repaired: a journal left alone") {
            QVERIFY(PlaceDirectory(UserFolder() + "/" + kForeignJournal));
            StartedUserStore store;
            expected = "User folder: ";
        } else if (writer == "user file missing: its copy cannot be read") {
            const QString copy = UserFolder() + "/.talverin-0a1b2c3d~";
            QVERIFY(QFile::rename(UserFolder() + "/.ua.bin", copy));
            // With every permission removed, the moved copy cannot be read.
            QVERIFY(QFile::setPermissions(copy, {}));
            AsAnyUser user;
            CUserAdmin store(nullptr);
            expected = "User file missing: its copy ";
        } else if (writer == "user file damaged") {
            // A FIFO in place of the user file makes it unreadable as a file.
            QVERIFY(RemoveAt(UserFolder() + "/.ua.bin") && PlaceFifo(UserFolder() + "/.ua.bin"));
            CUserAdmin store(nullptr);
            expected = "User file cannot be read: kept as ";
        } else if (writer == "user file without an administrator") {
            StoreUsers({MakeUser("ann", UserRecord::Viewer, "Secret1", "1")});
            CUserAdmin store(nullptr);
            expected = "User file holds no administrator who can log in: kept as ";
        } else if (writer == "user file not saved") {
            CUserAdmin store(nullptr);
            // A directory in place of the user file makes the save fail. The answerer then records
            // one warning text, which QTRY_COMPARE waits for.
            QVERIFY(QFile::remove(store.uaFile) && QDir().mkdir(store.uaFile));
            store.SaveUserFile();
            QTRY_COMPARE(answerer.texts.size(), 1);
            expected = "Not saved: ";
        } else if (writer == "backup folder: a journal left alone") {
            const QString backup = Backup("journal");
            QVERIFY(PlaceDirectory(backup + "/" + kForeignJournal));
            StartedUserStore store;
            UserStore::BackupFiles files;
            // Reading the backup with a manifest required is the step that meets the foreign
            // journal and writes the line.
            store.ReadBackup(backup, UserStore::ManifestRequired, files);
            expected = "Backup folder: ";
        } else if (writer.startsWith("backup: ")) {
            QString folder = folders.filePath("other");
            if (writer == "backup: a folder of other files") {
                QVERIFY(PlaceDirectory(folder));
            } else {
                folder = Backup("earlier");
                // For the "entry in the backup's way" row, a FIFO replaces ua.bin of an earlier
                // backup. The other row uses a folder holding only other files.
                QVERIFY(RemoveAt(folder + "/ua.bin") && PlaceFifo(folder + "/ua.bin"));
            }
            auto window = AdminWindow(answerer);
            answerer.ChooseFile(folder);
            window->Form()->m_actionUserAdminBackup->trigger();
            expected = "Backup Audit Trail: (MAC:";
        } else if (writer == "restore: no user file") {
            const QString folder = folders.filePath("empty");
            QVERIFY(QDir().mkpath(folder) && PlaceFile(folder + "/manifest.sha256", ""));
            auto window = AdminWindow(answerer);
            answerer.ChooseFile(folder);
            window->Form()->m_actionUserAdminRestore->trigger();
            expected = "Restore Audit Trail: (MAC:";
        } else if (writer == "restore at the gate: no administrator of the backup") {
            const QString backup = Backup("gate");
            // A FIFO in place of the user file sends the window to the gate's offer to restore.
            QVERIFY(RemoveAt(UserFolder() + "/.ua.bin") && PlaceFifo(UserFolder() + "/.ua.bin"));
            // Restored at the gate: refused, then given by the backup's administrator.
            for (const char *password : {"wrong", "Admin12"}) {
                answerer.Next<QMessageBox>([](QMessageBox *box) {
                    for (QAbstractButton *button : box->buttons()) {
                        if (button->text().contains("Restore Backup..."))
                            button->click();
                    }
                });
                answerer.ChooseFile(backup);
                AnswerLogin(answerer, "admin", password);
                answerer.Press(QMessageBox::Ok);
            }
            // Building the window runs the gate with the queued answers. The window is destroyed
            // right away, at the end of the statement.
            AdminWindow(answerer);
            expected = "Restore Audit Trail: (MAC:";
        } else if (writer == "login gate and the program's end") {
            AnswerLogin(answerer, "admin", "wrong");
            // The gate first meets the wrong password, then AdminWindow's own correct login.
            // Destroying the window at once is the program's end.
            AdminWindow(answerer);
            expected = "Login failed: ";
        } else if (writer == "download") {
            FakeVolumes volumes;
            auto window = AdminWindow(answerer);
            CMainApp &app = *PartsOf(*window).mainApp;
            app.settings.automtion = 0;
            volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "AB123456")));
            // One poll of the hub, then the window's timer, reads the plugged logger, whose serial
            // starts the expected line.
            app.Timer1Sec();
            window->Timer();
            expected = "Download: AB123456";
        } else if (writer == "logger volume repaired") {
            auto window = AdminWindow(answerer);
            // The signal is sent directly, with no volume really repaired.
            emit PartsOf(*window).mainApp->VolumeRepaired(home.path(), "repaired");
            expected = "Logger volume repaired: ";
        }
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    // Each row starts from the same two users, and cleanup removes the user folder after it.
    void init() { StoreUsers(Users()); }
    void cleanup() { RemoveUserFolder(); }
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void everyLineIsEnglish_data()
    {
        QTest::addColumn<QString>("writer");
        for (const char *writer :
             {"user folder repaired: a journal left alone",
              "user file missing: its copy cannot be read", "user file damaged",
              "user file without an administrator", "user file not saved",
              "backup folder: a journal left alone", "backup: a folder of other files",
              "backup: an entry in the backup's way", "restore: no user file",
              "restore at the gate: no administrator of the backup",
              "login gate and the program's end", "download", "logger volume repaired"})
            QTest::newRow(writer) << QString(writer);
    }
    void everyLineIsEnglish()
    {
        QFETCH(QString, writer);
        DialogAnswerer answerer;
        // Every message box that a row shows is answered with Ok.
        answerer.PressAlways(QMessageBox::Ok);
        QString expected;
        {
            // The pseudo-language is active only while the writer is driven. It ends before the
            // trail is read back.
            const PseudoLanguage language;
            Drive(writer, answerer, expected);
        }
        // Every queued answer must have been used, so that a dialog left unanswered fails the row.
        QCOMPARE(answerer.Pending(), 0);
        const UserStore store;
        const QStringList lines = AuditTexts(&store);
        const QString all = lines.join("\n---\n");
        // The empty check matters: an empty prefix would make "^" match every line.
        QVERIFY2(!expected.isEmpty() &&
                     !lines.filter(QRegularExpression("^" + QRegularExpression::escape(expected)))
                          .isEmpty(),
                 qPrintable(all));
        const PseudoLanguage::Marks marks = PseudoLanguage::kWindowMarks;
        // Any window mark in the joined trail means some text was translated. On failure, the
        // whole trail is printed.
        QVERIFY2(!all.contains(marks.open) && !all.contains(marks.close), qPrintable(all));
    }
};

TALVERIN_TEST(AuditTrailLanguageTest)
#include "AuditTrailLanguageTest.moc"
