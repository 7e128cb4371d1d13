#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/DialogAnswerer.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdminPass.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The parts of a backup, as Backup writes them into its folder.
const char *const kUserFilePart = "user file";
const char *const kAuditDayPart = "audit day";
const char *const kManifestPart = "manifest";
const char *const kChecksumPart = "checksum";

const char *const kAuditDay = "VorixManagerAudit-200518.txt";

const QString kNoManifestQuestion =
    "This backup has no manifest: its files cannot be checked. Restore anyway?";

QString Refused(const QString &reason)
{
    return "Restore Failed.\n" + reason +
           "\nChoose another backup: a folder this program wrote, with its files as they were "
           "written.";
}

} // namespace

// Restore from the File menu reads the chosen folder whole before it asks anything: a folder
// that lacks a part of a backup, or whose files fail their check, is told so at once, and only
// a backup that passed every check but has no manifest asks whether to restore it unchecked.
// (A folder without manifest asked that question first, and only after Yes said that it held no
// user file.)
class RestoreFolderPartsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    TableRows rows;
    std::unique_ptr<MainWindow> window;
    int rowsRun = 0;

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void cleanupTestCase()
    {
        window.reset();
        TestSupport::ClearSettingsStore();
    }

    void folderIsCheckedWholeBeforeAnyQuestion_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<bool>("changedAfterwards"); // an audit day edited after the backup
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<bool>("restored");
        const QString done = "Restore done.\n%1\nSuccess\nRestart the Application...";
        const QString noUserFile = Refused("The backup holds no user file (ua.bin).");
        const QString noChecksum =
            Refused("The checksum file (check.txt) is missing or cannot be read.");
        QTest::newRow("whole") << QStringList{kUserFilePart, kAuditDayPart, kManifestPart,
                                              kChecksumPart}
                               << false << QStringList{done} << true;
        QTest::newRow("whole, of a version without manifest")
            << QStringList{kUserFilePart, kAuditDayPart, kChecksumPart} << false
            << QStringList{kNoManifestQuestion, done} << true;
        QTest::newRow("no user file") << QStringList{kAuditDayPart, kManifestPart, kChecksumPart}
                                      << false << QStringList{noUserFile} << false;
        QTest::newRow("no user file, no manifest") << QStringList{kAuditDayPart, kChecksumPart}
                                                   << false << QStringList{noUserFile} << false;
        QTest::newRow("no checksum file")
            << QStringList{kUserFilePart, kAuditDayPart, kManifestPart} << false
            << QStringList{noChecksum} << false;
        QTest::newRow("no checksum file, no manifest") << QStringList{kUserFilePart, kAuditDayPart}
                                                       << false << QStringList{noChecksum} << false;
        QTest::newRow("no part at all")
            << QStringList() << false << QStringList{noUserFile} << false;
        QTest::newRow("no manifest, a file changed after the backup")
            << QStringList{kUserFilePart, kAuditDayPart, kChecksumPart} << true
            << QStringList{Refused("The files do not add up to the checksum in check.txt.")}
            << false;
    }

    void folderIsCheckedWholeBeforeAnyQuestion()
    {
        QFETCH(QStringList, parts);
        QFETCH(bool, changedAfterwards);
        QFETCH(QStringList, told);
        QFETCH(bool, restored);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Yes);
        if (!rows.LaterRow()) {
            StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
            AnswerLogin(answerer, "admin", "Admin12");
            window = OpenWindow();
        }
        window->show();
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const QString restoredDay = admin->uaDir + "/." + kAuditDay;
        QFile::remove(restoredDay);
        const QByteArray before = ReadWholeFile(admin->uaFile);

        // Each row's user file differs from every other row's, by the employee number of its
        // second user.
        QTemporaryDir backup;
        const QByteArray userFile = DocumentedFile(
            2, {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                MakeUser("carl", UserRecord::Configure, "Carl123", QString::number(++rowsRun))});
        if (parts.contains(kUserFilePart))
            QVERIFY(WriteAll(backup.filePath("ua.bin"), userFile));
        if (parts.contains(kAuditDayPart))
            QVERIFY(WriteAll(backup.filePath(kAuditDay), "day one\n\n"));
        QVERIFY(Seal(backup.path(), parts.contains(kManifestPart)));
        if (!parts.contains(kChecksumPart))
            QVERIFY(QFile::remove(backup.filePath("check.txt")));
        if (changedAfterwards)
            QVERIFY(WriteAll(backup.filePath(kAuditDay), "day one, edited\n\n"));

        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminRestore->trigger();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts, told.replaceInStrings("%1", backup.path()));
        QCOMPARE(ReadWholeFile(admin->uaFile), restored ? userFile : before);
        QCOMPARE(QFile::exists(restoredDay), restored);
        QCOMPARE(window->isVisible(), !restored);
    }

    // The restore the login gate offers for a damaged user file takes the same road: a folder
    // without user file and without manifest is told at once, with no question and no asking for
    // an administrator of the backup; a whole backup is then restored.
    void atTheLoginGateTheFolderIsCheckedFirst()
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        QTemporaryDir whole;
        {
            CUserAdmin admin(nullptr);
            QVERIFY(admin.Backup(whole.path()));
        }
        QTemporaryDir noUserFile;
        QVERIFY(WriteAll(noUserFile.filePath(kAuditDay), "day one\n\n"));
        QVERIFY(Seal(noUserFile.path(), false));
        const QString userFile = UserFolder() + "/.ua.bin";
        QVERIFY(WriteAll(userFile, ReadWholeFile(userFile).chopped(3)));

        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        int administratorsAsked = 0;
        const auto restoreFrom = [&answerer](const QString &folder) {
            answerer.Next<QMessageBox>([](QMessageBox *box) {
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == "Restore Backup...")
                        button->click();
            });
            answerer.ChooseFile(folder);
        };
        restoreFrom(noUserFile.path());
        answerer.Press(QMessageBox::Ok);
        restoreFrom(whole.path());
        answerer.Next<CUserAdminPass>([&administratorsAsked](CUserAdminPass *dialog) {
            ++administratorsAsked;
            dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText("admin");
            dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText("Admin12");
            dialog->accept();
        });
        AnswerLogin(answerer, "admin", "Admin12");
        auto gateWindow = OpenWindow();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts.size(), 4);
        QCOMPARE(answerer.texts.at(1), Refused("The backup holds no user file (ua.bin)."));
        QCOMPARE(answerer.texts.at(3), "Restore done.\n" + whole.path() + "\nSuccess");
        QCOMPARE(administratorsAsked, 1);
        QCOMPARE(PartsOf(*gateWindow).userAdmin->currentUser, 0);
    }
};

TALVERIN_TEST(RestoreFolderPartsTest)
#include "RestoreFolderPartsTest.moc"
