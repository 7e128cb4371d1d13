/*
 * Drives the users tab of a logged-in main window with simulated clicks and keystrokes, and checks
 * the audit lines that each action appends. LogIn builds the window behind an answered login and
 * opens the users tab. NewLines keeps a running count so each step sees only the lines it caused.
 * Type reactivates the window and focuses an edit before typing into it. Each test stores its
 * users first, then logs in; the second test checks that an administrator who gives up his own
 * level loses the administrator controls straight away.
 */
#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/TestRegistry.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/UsersTab.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

// Every change an administrator makes to a user on the users tab, typed and clicked as a user
// would, leaves its line in the audit trail: the levels and state a new user starts with too.
class UserChangeAuditTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Reset in cleanup, so each test builds its own window.
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    // Count of audit lines already handed out by NewLines.
    int linesSeen = 0;

    void LogIn(const QString &name, const QString &password)
    {
        // The answerer lives through the window's construction, so it answers the login the window
        // raises while it is being built.
        DialogAnswerer answerer;
        AnswerLogin(answerer, name, password);
        window = std::make_unique<MainWindow>();
        // Stopping the one-second timer leaves the test's own input as the only thing driving the
        // window between checks.
        PartsOf(*window).mainApp->timer1Sec->stop();
        ui = window->Form();
        window->activateWindow();
        // Mouse and key events are only reliable once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Selecting the users tab makes its widgets visible so they can be clicked.
        ui->m_tabWidget->setCurrentWidget(PartsOf(*window).usersTab);
    }

    // The lines written since the last call.
    QStringList NewLines()
    {
        const QStringList texts = AuditTexts(PartsOf(*window).userAdmin);
        const QStringList fresh = texts.mid(linesSeen);
        linesSeen = texts.size();
        return fresh;
    }

    // The click makes the window the active one again after a box.
    static void Type(QLineEdit *edit, const QString &text)
    {
        // A message box from an earlier step may still hold activation.
        edit->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(edit->window()));
        QTest::mouseClick(edit, Qt::LeftButton);
        // Polls until the click has given the edit focus.
        QTRY_VERIFY(edit->hasFocus());
        // Selecting all first makes the typed text replace the old value, so "New User" becomes
        // "bob".
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    // Points the settings at the temporary folder, so user files are written there.
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }
    // Each test starts without a user folder and writes its own users through StoreUsers.
    void init() { RemoveUserFolder(); }
    void cleanup() { window.reset(); }

    void everyChangeOfAUserIsAudited()
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        LogIn("admin", "Admin12");
        // The login itself is the first audited line.
        QCOMPARE(NewLines(), QStringList{"Login"});
        DialogAnswerer answerer;
        // Every box is pressed Ok, so warnings don't block the steps; their texts are checked
        // after the loop.
        answerer.PressAlways(QMessageBox::Ok);

        // Each action is paired with the exact lines it must add, and an empty list means it adds
        // none.
        const QList<std::pair<std::function<void()>, QStringList>> steps = {
            {[this] { Click(PartsOf(*window).usersTab->Form()->m_pushButtonUserAdminNew); },
             {"Add new user", "User: New User Change viewer access level: Enable",
              "User: New User Change active: Yes"}},
            {[this] {
                 Type(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminUserName, "bob");
                 // Return commits the typed name.
                 QTest::keyClick(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminUserName,
                                 Qt::Key_Return);
             },
             {"User: New User Change user name: New User-->bob"}},
            // The one level left stays ticked, and a box says why: nothing changes.
            {[this] { Click(PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessViewer); },
             {}},
            {[this] {
                 Click(PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessDownload);
             },
             {"User: bob Change download access level: Enable"}},
            {[this] { Click(PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessViewer); },
             {"User: bob Change viewer access level: Disable"}},
            {[this] { Click(PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessAdmin); },
             {"User: bob Change admin access level: Enable"}},
            // A lower level takes the administrator level away, and the levels stored beneath it
            // that the boxes no longer showed: each is told.
            {[this] {
                 Click(PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessConfigure);
             },
             {"User: bob Change admin access level: Disable",
              "User: bob Change download access level: Disable",
              "User: bob Change configure access level: Enable"}},
            {[this] { Click(PartsOf(*window).usersTab->Form()->m_radioButtonUserAdminActiveNo); },
             {"User: bob Change active: No"}},
            {[this] { Click(PartsOf(*window).usersTab->Form()->m_radioButtonUserAdminActiveYes); },
             {"User: bob Change active: Yes"}},
            {[this] {
                 Type(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword, "Secret12");
                 Type(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword2, "Secret12");
                 // Clicking another field takes focus from the second password box, and that
                 // commits the change; it is logged once, with both values masked.
                 QTest::mouseClick(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminFirstName,
                                   Qt::LeftButton);
             },
             {"User: bob Change password: **** --> ****"}},
            {[this] { Click(PartsOf(*window).usersTab->Form()->m_pushButtonUserAdminRemove); },
             {"Remove user: bob"}},
        };
        // The steps depend on order, because each one starts from the state the earlier steps
        // left.
        for (const auto &step : steps) {
            step.first();
            QCOMPARE(NewLines(), step.second);
        }
        // Only one box appears in the whole run: the refused untick of Viewer.
        QCOMPARE(answerer.texts,
                 QStringList("A user keeps at least one access level, so Viewer stays ticked. "
                             "Tick the level the user is to have first, then untick Viewer."));
        // A fresh CUserAdmin reads the store, showing that the removal was saved with bob's last
        // levels.
        CUserAdmin stored(nullptr);
        QCOMPARE(stored.removedUsers.size(), 1);
        QCOMPARE(stored.removedUsers.first().userName, QString("bob"));
        // The mask drops every flag except the access levels, so only Configure should remain.
        QCOMPARE(stored.removedUsers.first().flags & UserRecord::kAccessLevels,
                 int(UserRecord::Configure));
    }

    // An administrator who takes the level from himself has the window of his new level at
    // once, not at the next refresh.
    void administratorDroppingHisOwnLevelLosesItAtOnce()
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("boss", UserRecord::Admin, "Boss1234", "1")});
        LogIn("boss", "Boss1234");
        QVERIFY(ui->m_actionPreferences->isEnabled());
        QListWidget *list = PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList;
        // Row 1 is boss, the logged-in user.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminUserName->text(),
                 QString("boss"));

        // Ticking Viewer, a lower level, takes Admin away, just as ticking Configure did in the
        // first test.
        Click(PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessViewer);

        QCOMPARE(PartsOf(*window).userAdmin->users.at(1).flags & UserRecord::kAccessLevels,
                 int(UserRecord::Viewer));
        // Preferences, the users tab and its list all go at once, with no refresh in between.
        QVERIFY(!ui->m_actionPreferences->isEnabled());
        QVERIFY(!PartsOf(*window).usersTab->isEnabled());
        QCOMPARE(list->count(), 0);
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_plainTextEditUserAdminAudit->toPlainText(),
                 QString("This needs the administrator access level."));
    }
};

// Registers the class with the test runner.
TALVERIN_TEST(UserChangeAuditTest)
#include "UserChangeAuditTest.moc"
