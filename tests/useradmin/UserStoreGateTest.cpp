#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/AsAnyUser.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/TestRegistry.h"

#include "app/ReadingText.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "useradmin/CUserAdminPass.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace Entries;

namespace {

// The owner of a user folder that is another user's (left by a run with sudo, say).
constexpr uid_t kNobody = 65534;

// The temporary copy an interrupted save of the user file leaves beside it.
const char *const kCopy = ".talverin-0a1b2c3d~";

UserRecord Admin(quint16 flags = UserRecord::Admin | UserRecord::Active)
{
    UserRecord admin = MakeUser("admin", UserRecord::Admin, "Admin12", "0");
    admin.flags = flags;
    return admin;
}

UserRecord Ann(quint16 extra = 0)
{
    UserRecord ann = MakeUser("ann", UserRecord::Viewer, "Secret1", "1");
    ann.flags |= extra;
    return ann;
}

// The users as they were before the store was damaged, and as their backup holds them.
QList<UserRecord> SoundUsers()
{
    return {Admin(), Ann()};
}

// What a row leaves in the user folder: the user file or its copy, by the documented bytes.
struct StoreState
{
    QByteArray userFile; // none when null
    QByteArray copy;     // none when null
    mode_t copyMode = 0600;
    mode_t folderMode = 0700; // the user folder's; any other is another user's folder
};

StoreState UserFile(const QByteArray &bytes)
{
    StoreState state;
    state.userFile = bytes;
    return state;
}

StoreState CopyAlone(const QByteArray &bytes, mode_t mode = 0600, mode_t folderMode = 0700)
{
    StoreState state;
    state.copy = bytes;
    state.copyMode = mode;
    state.folderMode = folderMode;
    return state;
}

StoreState StateNamed(const QString &name)
{
    const QByteArray sound = DocumentedFile(2, SoundUsers());
    if (name == "missing, copy unreadable")
        return CopyAlone(sound, 0);
    if (name == "missing, copy readable, folder not writable")
        return CopyAlone(sound, 0644, 0755);
    if (name == "missing, copy unreadable, folder not writable")
        return CopyAlone(sound, 0, 0755);
    if (name == "missing, copy cut short")
        return CopyAlone(sound.left(sound.size() - 7));
    if (name == "missing, copy without administrator")
        return CopyAlone(DocumentedFile(1, {Ann()}));
    if (name == "header only")
        return UserFile(DocumentedFile(0, {}));
    if (name == "a count without records")
        return UserFile(DocumentedFile(2, {}));
    if (name == "every record removed")
        return UserFile(
            DocumentedFile(2, {Admin(UserRecord::Admin | UserRecord::Active | UserRecord::Removed),
                               Ann(UserRecord::Removed)}));
    if (name == "an empty name alone") {
        UserRecord nameless = Admin();
        nameless.userName.clear();
        return UserFile(DocumentedFile(1, {nameless}));
    }
    if (name == "admin removed")
        return UserFile(DocumentedFile(1, {Ann()}));
    if (name == "admin inactive")
        return UserFile(DocumentedFile(2, {Admin(UserRecord::Admin), Ann()}));
    if (name == "admin's account ended" || name == "admin's account without an end") {
        UserRecord ended = Admin();
        ended.passwordExpiry = name == "admin's account ended"
                                   ? QDateTime::currentDateTime().addDays(-1)
                                   : QDateTime();
        return UserFile(DocumentedFile(2, {ended, Ann()}));
    }
    if (name == "the only administrator without a password")
        return UserFile(DocumentedFile(
            3, {Admin(UserRecord::Admin), MakeUser("boss", UserRecord::Admin, "", "2"), Ann()}));
    if (name == "the only administrator a save drops")
        return UserFile(DocumentedFile(
            3, {Admin(UserRecord::Admin),
                MakeUser("Boss New User", UserRecord::Admin, "Boss1234", "2"), Ann()}));
    return StoreState();
}

bool PlaceState(const StoreState &state)
{
    RemoveUserFolder();
    return QDir().mkpath(UserFolder()) &&
           (state.userFile.isNull() || PlaceFile(UserFolder() + "/.ua.bin", state.userFile)) &&
           (state.copy.isNull() ||
            PlaceFile(UserFolder() + "/" + kCopy, state.copy, state.copyMode)) &&
           ::chmod(QFile::encodeName(UserFolder()).constData(), state.folderMode) == 0 &&
           (state.folderMode == 0700 ||
            ::chown(QFile::encodeName(UserFolder()).constData(), kNobody, kNobody) == 0);
}

} // namespace

// Every user store the program cannot use (the user file missing beside a copy it cannot read,
// or cannot put back in its place or keep aside, or read whole but with no administrator who can
// log in among its users) is told at the login gate,
// before any login, as a damaged user file is, with Restore offered there; no row opens the
// window to "admin" without a password, and Restore from the gate brings the users back. (A user
// file missing with no copy beside it is the first start: UserAdminWindowTest.)
class UserStoreGateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QTemporaryDir backup;

    // Every login box no row answers by name gets "admin" without a password, so that a gate
    // opening without one is seen.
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

private slots:
    void initTestCase()
    {
        StoreUserAdminSettings(home.path());
        StoreUsers(SoundUsers());
        StartedUserStore users;
        QVERIFY(users.Backup(backup.path()));
    }
    void cleanup() { RemoveUserFolder(); }
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void storeTheProgramCannotUseIsToldAtTheGate_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("audited");
        const QString copyKept = QString(".ua.bin.damaged-") + kCopy;
        const QString unreadable = "The user file cannot be read. It has been kept as:\n";
        const QString noAdministrator =
            "The user file holds no administrator who can log in, so nobody could manage the "
            "users. It has been kept as:\n";
        const QString copyLine =
            QString("User file missing: its copy ") + kCopy + " cannot be read and was kept";
        const QString noAdministratorLine =
            "User file holds no administrator who can log in: kept as .ua.bin.damaged";
        QTest::newRow("missing, copy unreadable")
            << copyKept << unreadable
            << copyLine + "\n  " + ReadingText::English(WholeFile::Reading::Unreadable, kCopy);
        QTest::newRow("missing, copy cut short") << copyKept << unreadable << copyLine;
        QTest::newRow("missing, copy without administrator")
            << ".ua.bin.damaged" << noAdministrator << noAdministratorLine;
        for (const char *row :
             {"header only", "a count without records", "every record removed",
              "an empty name alone", "admin removed", "admin inactive", "admin's account ended",
              "admin's account without an end", "the only administrator without a password",
              "the only administrator a save drops"})
            QTest::newRow(row) << ".ua.bin.damaged" << noAdministrator << noAdministratorLine;
    }
    // A user folder this user may not write, the user file missing beside a copy of it: the copy
    // can be neither put back nor kept aside, and stays where it is as the damaged user file,
    // told at the gate; "admin" without a password is never made.
    void copyThatCannotBePutBackIsTheDamagedUserFile_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("readable") << "missing, copy readable, folder not writable" << false;
        QTest::newRow("unreadable") << "missing, copy unreadable, folder not writable" << true;
    }
    void copyThatCannotBePutBackIsTheDamagedUserFile()
    {
        QFETCH(QString, state);
        QFETCH(bool, unreadable);
        const StoreState placed = StateNamed(state);
        QVERIFY(PlaceState(placed));
        const QString copy = UserFolder() + "/" + kCopy;
        std::optional<CUserAdmin> admin;
        {
            AsAnyUser user;
            admin.emplace(nullptr);
        }
        QVERIFY(admin->IsUserFileDamaged());
        QVERIFY(admin->copyNotPutBack);
        QCOMPARE(admin->damagedUserFile, copy);
        QCOMPARE(admin->users.size(), 0);
        QCOMPARE(admin->Login("admin", ""), -1);
        QCOMPARE(ReadWholeFile(copy), placed.copy);
        QCOMPARE(KindAt(UserFolder() + "/.ua.bin"), QString("none"));
        QCOMPARE(admin->damagedAs,
                 unreadable ? WholeFile::Reading::Unreadable : WholeFile::Reading::Read);
    }

    void storeTheProgramCannotUseIsToldAtTheGate()
    {
        QFETCH(QString, kept);
        QFETCH(QString, told);
        QFETCH(QString, audited);
        const StoreState state = StateNamed(QTest::currentDataTag());
        QVERIFY(PlaceState(state));
        const QByteArray keptBytes = state.userFile.isNull() ? state.copy : state.userFile;

        DialogAnswerer answerer;
        LoginWithoutPasswordElse(answerer);
        const QString keptPath = UserFolder() + "/" + kept;
        QString gate;
        QByteArray keptAtGate;
        answerer.Next<QMessageBox>([&](QMessageBox *box) {
            gate = box->text();
            keptAtGate = ReadWholeFile(keptPath);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == "Restore Backup...")
                    button->click();
            }
        });
        answerer.ChooseFile(backup.path());
        AnswerLogin(answerer, "admin", "Admin12");
        AnswerLogin(answerer, "admin", "");
        AnswerLogin(answerer, "admin", "Admin12");
        std::optional<AsAnyUser> user;
        if (state.copyMode == 0 || state.folderMode != 0700)
            user.emplace();
        auto window = std::make_unique<MainWindow>();
        user.reset();
        PartsOf(*window).mainApp->timer1Sec->stop();
        QCoreApplication::sendPostedEvents();

        QCOMPARE(answerer.Pending(), 0);
        QVERIFY2(gate.startsWith(told + QDir::toNativeSeparators(keptPath) + "\n"),
                 qPrintable(gate));
        if (state.copyMode != 0)
            QCOMPARE(keptAtGate, keptBytes);
        // What was kept aside stays there after the restore.
        if (state.folderMode == 0700) {
            QCOMPARE(KindAt(keptPath), QString("file"));
            if (state.copyMode != 0)
                QCOMPARE(ReadWholeFile(keptPath), keptBytes);
        }
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QCOMPARE(admin->GetUserName(), QString("admin"));
        QCOMPARE(admin->users.size(), 2);
        QCOMPARE(admin->users.at(1).userName, QString("ann"));
        const QStringList trail = AuditTexts(admin);
        QVERIFY2(audited.isEmpty() || trail.contains(audited), qPrintable(trail.join("\n---\n")));
        QCOMPARE(trail.filter("Login failed: admin").size(), 1);
        QCOMPARE(trail.filter(QRegularExpression("^Login$")).size(), 1);
    }
};

TALVERIN_TEST(UserStoreGateTest)
#include "UserStoreGateTest.moc"
