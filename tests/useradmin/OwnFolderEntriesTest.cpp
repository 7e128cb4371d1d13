#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/AsAnyUser.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/Journals.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Watchdog.h"

#include "app/ReadingText.h"
#include "app/SettingsRecord.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "platform/JournalProof.h"
#include "platform/SettingsStore.h"
#include "production/CProduction.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdminPass.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace Entries;
using WholeFile::Reading;

namespace {

// What KindAt says of the entry once it is moved aside, as it stands.
QString KindOf(HostileEntry kind)
{
    switch (kind) {
    case HostileEntry::DanglingLink:
    case HostileEntry::LinkLoop:
        return "link";
    case HostileEntry::Fifo:
        return "FIFO";
    case HostileEntry::Folder:
        return "directory";
    case HostileEntry::Device:
        return "other";
    default:
        return "file";
    }
}

// The folder at path moved out of the way as path + ".real", and kind put in its place.
bool ReplaceFolder(HostileEntry kind, const QString &path)
{
    return QFile::rename(path, path + ".real") && PlaceHostile(kind, path, QByteArray());
}

// The folder moved out of the way by ReplaceFolder back in its place.
bool MendFolder(const QString &path)
{
    return KindAt(path + ".real") == "none" ||
           (RemoveAt(path) && QFile::rename(path + ".real", path));
}

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Every reader of the program's own folders (the user file and its folder, the audit days, the
// settings store, the journals' key, a backup read for a restore and one refreshed by a backup,
// the production log) over every kind of entry a disk, a synced folder that is not there or
// another program can leave at its name, with the real window: each is refused or set aside and
// told, nothing is followed, waited on or opened, and user administration never opens to a
// login without a password.
class OwnFolderEntriesTest : public QObject
{
    Q_OBJECT

    enum Reader
    {
        UserFile,
        UserFolderPath,
        AuditDay,
        Store,
        Key,
        RestoreSource,
        BackupDestination,
        ProductionLog,
    };

    QTemporaryDir home;
    QTemporaryDir backup;

    static QString ReaderName(Reader reader)
    {
        static const char *const names[] = {"user file",        "user folder",
                                            "audit day",        "settings store",
                                            "journals' key",    "backup read for a restore",
                                            "backup refreshed", "production log"};
        return names[reader];
    }

    static QString SettingsFolder() { return QFileInfo(SettingsStore::FileName()).path(); }

    // Every dialog a row does not answer by name: a login box gets "admin" without a password,
    // so that a gate opening without one is seen; the wait of a backup folder goes on.
    static void LoginWithoutPasswordElse(DialogAnswerer &answerer)
    {
        answerer.PressAlways(QMessageBox::Ok);
        answerer.AnswerAlways([](QDialog *dialog) {
            if (auto *login = qobject_cast<CUserAdminPass *>(dialog)) {
                login->findChild<QLineEdit *>("m_lineEditUserName")->setText("admin");
                login->accept();
            }
        });
    }

    // The login of "admin" without a password is refused, then the one with it is let in.
    static void AnswerLogins(DialogAnswerer &answerer)
    {
        AnswerLogin(answerer, "admin", "");
        AnswerLogin(answerer, "admin", "Admin12");
    }

    static std::unique_ptr<MainWindow> StartWindow()
    {
        auto window = std::make_unique<MainWindow>();
        PartsOf(*window).mainApp->timer1Sec->stop();
        QCoreApplication::sendPostedEvents();
        return window;
    }

    // The window past its login gate, as "admin" after "admin" without a password was refused;
    // the start meets file modes as any user does where the entry is a file it may not read.
    static std::unique_ptr<MainWindow> LoggedInWindow(DialogAnswerer &answerer, HostileEntry kind)
    {
        LoginWithoutPasswordElse(answerer);
        AnswerLogins(answerer);
        std::optional<AsAnyUser> user;
        if (kind == HostileEntry::Unreadable)
            user.emplace();
        auto window = StartWindow();
        user.reset();
        [&] {
            QCOMPARE(answerer.Pending(), 0);
            QCOMPARE(PartsOf(*window).userAdmin->GetUserName(), QString("admin"));
        }();
        return window;
    }

    // The users as the tests store them: an administrator with a password and a viewer.
    static QList<UserRecord> Users()
    {
        return {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                MakeUser("ann", UserRecord::Viewer, "Secret1")};
    }

    // The gate over a user file or user folder that cannot be read: its box comes before any
    // login and names what stands there; a second start refuses as well. The user file is then
    // restored from the backup by its administrator, the user folder mended and tried again;
    // only then does the login come, and "admin" needs a password.
    void GateWaitsForTheUsers(Reader reader, HostileEntry kind)
    {
        const Reading found = reader == UserFile ? ReadingOf(kind) : Reading::NoFolder;
        const QString userFile = UserFolder() + "/.ua.bin";
        DialogAnswerer answerer;
        LoginWithoutPasswordElse(answerer);
        QString told;
        answerer.Next<QMessageBox>([&](QMessageBox *box) {
            told = box->text();
            {
                CUserAdmin second(nullptr);
                QVERIFY(second.IsUserFileDamaged());
                QCOMPARE(second.userFolderUnreachable, reader == UserFolderPath);
                QCOMPARE(second.Login("admin", ""), -1);
            }
            if (reader == UserFolderPath) {
                QVERIFY(MendFolder(UserFolder()));
                box->button(QMessageBox::Retry)->click();
                return;
            }
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == "Restore Backup...")
                    button->click();
            }
        });
        if (reader == UserFile) {
            answerer.ChooseFile(backup.path());
            answerer.Next<CUserAdminPass>([](CUserAdminPass *dialog) {
                dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText("admin");
                dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText("Admin12");
                dialog->accept();
            });
        }
        AnswerLogins(answerer);
        std::optional<AsAnyUser> user;
        if (kind == HostileEntry::Unreadable)
            user.emplace();
        auto window = StartWindow();

        QCOMPARE(answerer.Pending(), 0);
        QVERIFY2(told.contains(ReadingText::Of(found, Shown(userFile))), qPrintable(told));
        QCOMPARE(PartsOf(*window).userAdmin->GetUserName(), QString("admin"));
        if (reader == UserFile) {
            QCOMPARE(KindAt(userFile + ".damaged"), KindOf(kind));
            QVERIFY(AuditTexts(PartsOf(*window).userAdmin)
                        .contains("User file cannot be read: kept as .ua.bin.damaged\n  " +
                                  ReadingText::English(found, ".ua.bin")));
        }
    }

    // The day's trail cannot be read nor written: the login goes on, the users tab says what
    // stands there, and the lost lines are told; the entry stays as it was.
    void AuditDayIsToldAndLeft(HostileEntry kind)
    {
        const QString day = UserFolder() + "/.VorixManagerAudit-" +
                            QDate::currentDate().toString("yyMMdd") + ".txt";
        QVERIFY(PlaceHostile(kind, day, "01/01/20 10:00:00 - User: \nLogin\n\n"));
        DialogAnswerer answerer;
        auto window = LoggedInWindow(answerer, kind);
        const auto *view = window->findChild<QPlainTextEdit *>("m_plainTextEditUserAdminAudit");
        QVERIFY(view != nullptr);
        QCOMPARE(view->toPlainText(), ReadingText::Of(ReadingOf(kind), Shown(day)));
        QVERIFY(
            !answerer.texts.filter("The audit trail cannot be written: " + Shown(day)).isEmpty());
        QCOMPARE(KindAt(day), KindOf(kind));
        QCOMPARE(KindAt(day + ".gone"), QString("none"));
    }

    // The store (or its folder) holds no store: the window starts on the default preferences,
    // one box names the store, and user administration stays on as the user folder holds users.
    void StoreIsToldAndUsersStayGuarded(HostileEntry kind)
    {
        const QString store = SettingsStore::FileName();
        if (kind == HostileEntry::File)
            QVERIFY(ReplaceFolder(kind, SettingsFolder()));
        else
            QVERIFY(RemoveAt(store) &&
                    PlaceHostile(kind, store, "[Settings]\nappVersion=1.20.10\nmodeUAEnable=1\n"));
        DialogAnswerer answerer;
        auto window = LoggedInWindow(answerer, kind);
        QCOMPARE(answerer.texts.filter(Shown(store)).size(), 1);
        if (kind == HostileEntry::File)
            QCOMPARE(KindAt(SettingsFolder()), QString("file"));
        else
            QCOMPARE(KindAt(store + ".damaged"), KindOf(kind));
    }

    // The key's name holds no key: it is moved aside, a new key kept, and a box names both.
    void KeyIsSetAside(HostileEntry kind)
    {
        const QString key = JournalProof::KeyFileName();
        QVERIFY(RemoveAt(key) && PlaceHostile(kind, key, JournalKey::Random()));
        DialogAnswerer answerer;
        auto window = LoggedInWindow(answerer, kind);
        QCOMPARE(answerer.texts.filter(Shown(key)).size(), 1);
        QCOMPARE(KindAt(key + ".damaged"), KindOf(kind));
        QCOMPARE(KindAt(key), QString("file"));
    }

    // Backup and Restore from the File menu over a backup folder whose user file is no regular
    // file: each is refused with what stands there, and changes nothing on either side.
    void BackupFolderIsRefused(Reader reader, HostileEntry kind)
    {
        const QString copy = backup.filePath("ua.bin");
        QVERIFY(RemoveAt(copy) && PlaceHostile(kind, copy, QByteArray()));
        const QMap<QString, QByteArray> folderBefore = StampsIn(backup.path());
        const QByteArray usersBefore = ReadWholeFile(UserFolder() + "/.ua.bin");
        DialogAnswerer answerer;
        auto window = LoggedInWindow(answerer, kind);
        answerer.ChooseFile(backup.path());
        const bool restore = reader == RestoreSource;
        (restore ? window->Form()->m_actionUserAdminRestore
                 : window->Form()->m_actionUserAdminBackup)
            ->trigger();

        QCOMPARE(answerer.Pending(), 0);
        const QString told = answerer.texts.last();
        if (restore)
            QCOMPARE(told, "Restore Failed.\n" + ReadingText::Of(ReadingOf(kind), "ua.bin") +
                               "\nChoose another backup: a folder this program wrote, with its "
                               "files as they were written.");
        else
            QCOMPARE(told, "Backup Failed.\nError\n" +
                               ReadingText::Of(ReadingOf(kind), Shown(copy)) +
                               " A backup cannot replace it: move it out of the folder, or choose "
                               "another folder.");
        QCOMPARE(StampsIn(backup.path()), folderBefore);
        QCOMPARE(ReadWholeFile(UserFolder() + "/.ua.bin"), usersBefore);
        QVERIFY(window->isVisible());
    }

    // The production log is read for a serial's last row: nothing at its name but a regular file
    // is read, nor waited on.
    void ProductionLogIsNotRead(HostileEntry kind)
    {
        QTemporaryDir production;
        SettingsRecord settings;
        settings.prodPath = production.path();
        const QString log = CProduction::LogPath(settings, QDate::currentDate());
        const QByteArray rows = "Date,Name,Serial\r\n10:00:00 01/01/2026,TakLcd,LMG30001,YES\r\n";
        if (kind == HostileEntry::File) {
            QVERIFY(production.remove() && PlaceFile(production.path(), "no folder\n"));
        } else {
            QVERIFY(PlaceHostile(kind, log, rows));
        }
        std::optional<AsAnyUser> user;
        if (kind == HostileEntry::Unreadable)
            user.emplace();
        QCOMPARE(CProduction::LogRow(settings, "LMG30001"), QStringList());
        user.reset();
        if (kind == HostileEntry::File)
            QVERIFY(RemoveAt(production.path()));
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void init()
    {
        StoreUsers(Users());
        QVERIFY(QDir(backup.path()).removeRecursively() && QDir().mkpath(backup.path()));
        StartedUserStore users;
        QVERIFY(users.Backup(backup.path()));
    }
    void cleanup()
    {
        QVERIFY(MendFolder(UserFolder()));
        QVERIFY(MendFolder(SettingsFolder()));
        for (const QString &path :
             {SettingsStore::FileName(), SettingsStore::FileName() + ".damaged",
              JournalProof::KeyFileName() + ".damaged"})
            QVERIFY(RemoveAt(path));
        if (KindAt(JournalProof::KeyFileName()) != "file")
            QVERIFY(RemoveAt(JournalProof::KeyFileName()) &&
                    JournalKey::Store(JournalKey::Random()));
        RemoveUserFolder();
        StoreUserAdminSettings(home.path());
    }
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void eachEntryIsRefusedOrSetAsideAndTold_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("kind");
        const QList<HostileEntry> entries{HostileEntry::DanglingLink, HostileEntry::LinkLoop,
                                          HostileEntry::Fifo,         HostileEntry::Folder,
                                          HostileEntry::Device,       HostileEntry::Unreadable};
        const QList<HostileEntry> folders{HostileEntry::DanglingLink, HostileEntry::LinkLoop,
                                          HostileEntry::Fifo, HostileEntry::Device,
                                          HostileEntry::File};
        const QList<HostileEntry> backups{HostileEntry::DanglingLink, HostileEntry::LinkLoop,
                                          HostileEntry::Fifo, HostileEntry::Folder,
                                          HostileEntry::Device};
        const QList<std::pair<Reader, QList<HostileEntry>>> rows{
            {UserFile, entries},
            {UserFolderPath, folders},
            {AuditDay, entries},
            {Store, entries + QList<HostileEntry>{HostileEntry::File}},
            {Key, entries},
            {RestoreSource, backups},
            {BackupDestination, backups + QList<HostileEntry>{HostileEntry::Oversized}},
            {ProductionLog, entries + QList<HostileEntry>{HostileEntry::File}}};
        for (const auto &[reader, kinds] : rows) {
            for (const HostileEntry kind : kinds)
                QTest::addRow("%s, %s", qPrintable(ReaderName(reader)), HostileName(kind))
                    << int(reader) << int(kind);
        }
    }
    void eachEntryIsRefusedOrSetAsideAndTold()
    {
        QFETCH(int, reader);
        QFETCH(int, kind);
        const HostileEntry hostile = HostileEntry(kind);
        // The whole reading of a row: a FIFO or a device waited on ends the test process.
        const Watchdog guard(QTest::currentDataTag());
        switch (Reader(reader)) {
        case UserFile: {
            const QString userFile = UserFolder() + "/.ua.bin";
            const QByteArray users = ReadWholeFile(userFile);
            QVERIFY(RemoveAt(userFile) && PlaceHostile(hostile, userFile, users));
            GateWaitsForTheUsers(UserFile, hostile);
            break;
        }
        case UserFolderPath:
            QVERIFY(ReplaceFolder(hostile, UserFolder()));
            GateWaitsForTheUsers(UserFolderPath, hostile);
            break;
        case AuditDay:
            AuditDayIsToldAndLeft(hostile);
            break;
        case Store:
            StoreIsToldAndUsersStayGuarded(hostile);
            break;
        case Key:
            KeyIsSetAside(hostile);
            break;
        case RestoreSource:
        case BackupDestination:
            BackupFolderIsRefused(Reader(reader), hostile);
            break;
        case ProductionLog:
            ProductionLogIsNotRead(hostile);
            break;
        }
    }
};

TALVERIN_TEST(OwnFolderEntriesTest)
#include "OwnFolderEntriesTest.moc"
