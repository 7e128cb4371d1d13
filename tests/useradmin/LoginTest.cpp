/*
 * Checks CUserAdmin's login rules without opening a window: the password rule, which stored
 * records Login accepts and the index it returns, the built-in "admin" at first start and with an
 * empty password, password due dates, what each access level passes, and the logout countdown.
 * Each test builds its own CUserAdmin with a null parent. The record lists come from MakeUser,
 * assigned straight to users or written to disk with StoreUsers first. Because init clears the
 * user folder before every test, a CUserAdmin built afterwards finds stored users only when the
 * test has written them.
 */
#include "UserAdminSupport.h"

#include "common/TestRegistry.h"

#include <QTest>

// UserRecord must be a registered metatype to serve as a QTest data column, as
// adminWithoutPassword_data uses it.
Q_DECLARE_METATYPE(UserRecord)

// Who may log in, the password rule and what each access level passes.
class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    // Removing the user folder before every test means each one starts as at first start unless it
    // stores users itself.
    void init() { RemoveUserFolder(); }

    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        // Together with the next rows, this pins the minimum at six characters: six with a capital
        // and a digit pass, five with both fail, and six without both fail.
        QTest::newRow("five characters") << "Ab1cd" << false;
        QTest::newRow("lower case only") << "abcdef" << false;
        QTest::newRow("digit, no capital") << "abcde1" << false;
        QTest::newRow("capital, no digit") << "Abcdef" << false;
        QTest::newRow("digit and capital") << "Abcde1" << true;
        QTest::newRow("longer") << "Abcdefghij9" << true;
        // "A1" plus 30 letters is 32 characters and passes; the next row has 33 and fails.
        QTest::newRow("at the length limit") << "A1" + QString(30, 'x') << true;
        QTest::newRow("beyond the length limit") << "A1" + QString(31, 'x') << false;
        // This row passes only if a capital outside ASCII counts as the required capital.
        QTest::newRow("accented capital") << QString::fromUtf8("\xc3\x89t\xc3\xa9\x39xy") << true;
    }
    void passwordRule()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QCOMPARE(CUserAdmin::CheckPasswordRule(password), accepted);
    }

    void login_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("index");
        QTest::newRow("right password") << "ann"
                                        << "Secret1" << 1;
        QTest::newRow("wrong password") << "ann"
                                        << "Secret2" << -1;
        // User names are matched case-sensitively, so "Ann" does not find "ann".
        QTest::newRow("name in other case") << "Ann"
                                            << "Secret1" << -1;
        QTest::newRow("empty password") << "ann"
                                        << "" << -1;
        QTest::newRow("inactive") << "idle"
                                  << "Secret1" << -1;
        QTest::newRow("account expired") << "late"
                                         << "Secret1" << -1;
        QTest::newRow("removed") << "gone"
                                 << "Secret1" << -1;
        QTest::newRow("admin without password") << "admin"
                                                << "" << -1;
        QTest::newRow("admin with password") << "admin"
                                             << "Admin12" << 0;
        // The list holds two records named "twin", at 4 and 5; Login must return the first one.
        QTest::newRow("first of two with one name") << "twin"
                                                    << "Secret1" << 4;
        QTest::newRow("unknown") << "nobody"
                                 << "Secret1" << -1;
    }
    void login()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, index);
        // The list is built once and shared by every row. Its order fixes the expected indices:
        // admin 0, ann 1, idle 2, late 3, twin 4 and 5.
        static QList<UserRecord> users;
        if (users.isEmpty()) {
            UserRecord idle = MakeUser("idle", UserRecord::Viewer, "Secret1");
            idle.flags &= ~UserRecord::Active;
            UserRecord late = MakeUser("late", UserRecord::Viewer, "Secret1");
            // An expiry one second in the past makes "late" an expired account from the first row
            // on.
            late.passwordExpiry = QDateTime::currentDateTime().addSecs(-1);
            users = {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                     MakeUser("ann", UserRecord::Viewer, "Secret1"),
                     idle,
                     late,
                     MakeUser("twin", UserRecord::Viewer, "Secret1"),
                     MakeUser("twin", UserRecord::Download, "Secret1")};
        }
        CUserAdmin admin(nullptr);
        admin.users = users;
        // Only removedUsers holds "gone", and Login must not accept a removed record.
        admin.removedUsers = {
            MakeUser("gone", UserRecord::Viewer | UserRecord::Removed, "Secret1")};
        QCOMPARE(admin.Login(name, password), index);
    }

    // With no user file, the built-in "admin" with an empty password is index 0, and any other
    // name is refused.
    void builtInAdminAtFirstStart()
    {
        CUserAdmin admin(nullptr);
        QCOMPARE(admin.Login("ann", ""), -1);
        QCOMPARE(admin.Login("admin", ""), 0);
    }

    // "admin" may type an empty password while its stored one is still empty, other users or not.
    void adminWithoutPassword_data()
    {
        QTest::addColumn<UserRecord>("stored");
        QTest::addColumn<int>("index");
        // An empty stored password leaves "admin" open to an empty entry. It sits at index 1
        // because it is stored between ann and bob.
        const UserRecord never = MakeUser("admin", UserRecord::Admin, QString(), "0");
        QTest::newRow("never set") << never << 1;
        UserRecord set = never;
        set.password = HashOf("Admin12");
        QTest::newRow("set") << set << -1;
        UserRecord inactive = never;
        inactive.flags &= ~UserRecord::Active;
        QTest::newRow("inactive") << inactive << -1;
        UserRecord expired = never;
        expired.passwordExpiry = QDateTime::currentDateTime().addSecs(-1);
        QTest::newRow("account expired") << expired << -1;
        UserRecord renamed = never;
        renamed.userName = "Admin";
        // The name must match exactly, so a record named "Admin" does not get the empty-password
        // entry.
        QTest::newRow("other name") << renamed << -1;
    }
    void adminWithoutPassword()
    {
        QFETCH(UserRecord, stored);
        QFETCH(int, index);
        // "bob" administers the users whatever "admin" is.
        StoreUsers({MakeUser("ann", UserRecord::Viewer, "Secret1"), stored,
                    MakeUser("bob", UserRecord::Admin, "Secret2")});
        CUserAdmin admin(nullptr);
        // The count is checked before and after Login, so accepting or refusing "admin" adds no
        // built-in record and drops none.
        QCOMPARE(admin.users.size(), 3);
        QCOMPARE(admin.Login("admin", ""), index);
        QCOMPARE(admin.users.size(), 3);
    }

    void passwordDueDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("expired");
        // A null date and today's date both count as expired; only a date after today does not.
        QTest::newRow("never set") << QDate() << true;
        QTest::newRow("yesterday") << QDate::currentDate().addDays(-1) << true;
        QTest::newRow("today") << QDate::currentDate() << true;
        QTest::newRow("tomorrow") << QDate::currentDate().addDays(1) << false;
    }
    void passwordDueDate()
    {
        QFETCH(QDate, date);
        QFETCH(bool, expired);
        UserRecord user;
        user.passwordDate = date;
        QCOMPARE(CUserAdmin::PasswordExpired(user), expired);
    }

    void accessLevels_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<bool>>("access"); // admin, configure, download, viewer
        // The bits used are 0x0001 administrator, 0x0002 viewer, 0x0004 download and 0x0008
        // configure. So 0x000A is viewer plus configure, and administrator passes every check.
        QTest::newRow("administrator") << 0x0001 << QList<bool>{true, true, true, true};
        QTest::newRow("viewer") << 0x0002 << QList<bool>{false, false, false, true};
        QTest::newRow("download") << 0x0004 << QList<bool>{false, false, true, false};
        QTest::newRow("configure") << 0x0008 << QList<bool>{false, true, false, false};
        QTest::newRow("viewer and configure") << 0x000A << QList<bool>{false, true, false, true};
    }
    void accessLevels()
    {
        QFETCH(int, flags);
        QFETCH(QList<bool>, access);
        CUserAdmin admin(nullptr);
        admin.users = {MakeUser("ann", quint16(flags), QString())};
        const auto tests = [&admin] {
            return QList<bool>{admin.HasAdminAccess(), admin.HasConfigureAccess(),
                               admin.HasDownloadAccess(), admin.HasViewerAccess()};
        };
        // While user administration is off, every check passes. Once it is on with no current
        // user, every check fails. Only after SetCurrentUser(0) do the user's flags decide.
        QCOMPARE(tests(), QList<bool>({true, true, true, true}));
        admin.enabled = true;
        QCOMPARE(tests(), QList<bool>({false, false, false, false}));
        admin.SetCurrentUser(0);
        QCOMPARE(tests(), access);
    }

    void countdownRaisesTheLogoutRequestOnce()
    {
        CUserAdmin admin(nullptr);
        admin.enabled = true;
        admin.logoutMinutes = 1;
        admin.ResetLogoutTimer();
        // With no current user the tick leaves the countdown at 60 seconds, the full minute of
        // logoutMinutes.
        admin.CountDownLogout();
        QCOMPARE(admin.logoutCountdown, 60);
        admin.SetCurrentUser(0);
        // 59 ticks bring the count to 1 without a request. The 60th raises both logoutRequest and
        // logoutTimedOut, and one more tick leaves the count at 0 rather than below it.
        for (int second = 0; second < 59; ++second)
            admin.CountDownLogout();
        QVERIFY(!admin.logoutRequest);
        admin.CountDownLogout();
        QVERIFY(admin.logoutRequest && admin.logoutTimedOut);
        admin.CountDownLogout();
        QCOMPARE(admin.logoutCountdown, 0);
    }
};

TALVERIN_TEST(LoginTest)

#include "LoginTest.moc"
