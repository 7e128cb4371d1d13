#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/FileSizeLimit.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/UsersTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPasswordDigestor>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

// A change of the users that the user file cannot take (a full disk) is given up: the file keeps
// its earlier content and so does the program, whose users tab and session show what the file
// holds; a box says the change was not saved, and the audit trail tells the change, then that it
// was not saved. So for every writer of the user file: each field of the users tab, New, Remove,
// and the login's password change, renewed hash and corrected count. (Ticking Configure on a full
// disk left the user with Configure in the tab and in the session, and the trail said "Not saved"
// before it told the change. The first password entry, or the account end shown again, saved
// nothing new, failed and wiped what was typed; leaving "New User" unchanged called the name
// taken; a removed user selected again got its fields enabled.)
class UserFileNotSavedTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    TableRows rows;
    std::unique_ptr<MainWindow> window;
    Ui_UsersTab *tab = nullptr;

    static QString NotSavedBox(const CUserAdmin *admin)
    {
        return "The user file cannot be written: " + admin->uaFile +
               "\nIt keeps its earlier content; the last change to the users is not saved.";
    }
    static constexpr const char *kNotSavedLine =
        "Not saved: the user file cannot be written and keeps its earlier content";

    // "admin", "wang" (a viewer who downloads) and enough others for a user file of some
    // kilobytes, "old" among them removed.
    static QList<UserRecord> Users()
    {
        QList<UserRecord> users = {MakeUser("admin", UserRecord::Admin, "Admin12", "0")};
        UserRecord wang =
            MakeUser("wang", UserRecord::Viewer | UserRecord::Download, "Secret1", "12");
        wang.passwordExpiry = QDateTime(QDate(2036, 6, 15), QTime(10, 0));
        users << wang;
        for (int i = 1; i <= 30; ++i)
            users << MakeUser(QString("user%1").arg(i), UserRecord::Viewer, "Secret1",
                              QString::number(20 + i));
        UserRecord old = MakeUser("old", UserRecord::Viewer, "Secret1", "60");
        old.flags |= UserRecord::Removed;
        return users << old;
    }

    // A disk with room for the audit day's next lines, but not for the user file.
    static qint64 RoomLeft(const CUserAdmin *admin)
    {
        return QFileInfo(admin->AuditFilePath(QDate::currentDate())).size() + 2048;
    }

    // Every field of every record, as the file keeps it; users that no save writes are left out.
    static QStringList Records(const QList<UserRecord> &users)
    {
        QStringList records;
        for (const UserRecord &user : users)
            if (UserStore::IsKeptBySave(user))
                records << QStringList{user.userName,
                                       user.firstName,
                                       user.lastName,
                                       user.password,
                                       user.previousPassword,
                                       user.employeeNumber,
                                       QString::number(user.passwordExpiry.toMSecsSinceEpoch()),
                                       user.passwordDate.toString(Qt::ISODate),
                                       QString::number(user.flags, 16)}
                               .join(" | ");
        return records;
    }

    // The users the program holds are those the user file holds.
    static void CompareWithUserFile(const CUserAdmin *admin)
    {
        UserStore stored;
        QVERIFY(stored.Load(stored.uaFile));
        QCOMPARE(Records(admin->users), Records(stored.users));
        QCOMPARE(Records(admin->removedUsers), Records(stored.removedUsers));
        QCOMPARE(admin->missingUsers, stored.missingUsers);
    }

    // What the users tab shows.
    QStringList Shown() const
    {
        QStringList shown;
        QListWidget *list = tab->m_listWidgetUserAdminList;
        for (int i = 0; i < list->count(); ++i)
            shown << "row " + list->item(i)->text();
        shown << "selected " + QString::number(list->currentRow());
        const auto state = [](QWidget *field) {
            return QString(field->isHidden() ? " hidden" : field->isEnabled() ? "" : " disabled");
        };
        const auto text = [&state](QWidget *field, const QString &shownText) {
            return state(field) + (field->isHidden() ? QString() : " " + shownText);
        };
        QLineEdit *const edits[] = {
            tab->m_lineEditUserAdminUserName, tab->m_lineEditUserAdminFirstName,
            tab->m_lineEditUserAdminLastName, tab->m_lineEditUserAdminPassword,
            tab->m_lineEditUserAdminPassword2};
        for (QLineEdit *edit : edits)
            shown << edit->objectName() + text(edit, edit->text());
        shown << "account end" + text(tab->m_dateTimeEditUserAdminPassExp,
                                      tab->m_dateTimeEditUserAdminPassExp->text())
              << "days" + text(tab->m_spinBoxUserAdminPassDuration,
                               tab->m_spinBoxUserAdminPassDuration->text())
              << "employee" + text(tab->m_comboBoxUserAdminEmployeeNb,
                                   tab->m_comboBoxUserAdminEmployeeNb->currentText());
        for (QAbstractButton *box : std::initializer_list<QAbstractButton *>{
                 tab->m_checkBoxUserAdminAccessAdmin, tab->m_checkBoxUserAdminAccessViewer,
                 tab->m_checkBoxUserAdminAccessDownload, tab->m_checkBoxUserAdminAccessConfigure,
                 tab->m_radioButtonUserAdminActiveYes, tab->m_radioButtonUserAdminActiveNo})
            shown << box->text() + state(box) + (box->isChecked() ? " ticked" : " unticked");
        return shown;
    }

    void SelectRow(const QString &text) { ClickListRow(tab->m_listWidgetUserAdminList, text); }

    static void TypeAtEnd(QLineEdit *edit, const QString &text)
    {
        ClickToType(edit);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void Act(const QString &act)
    {
        const QMap<QString, QAbstractButton *> clicked = {
            {"Administrator ticked", tab->m_checkBoxUserAdminAccessAdmin},
            {"Configure ticked", tab->m_checkBoxUserAdminAccessConfigure},
            {"Viewer unticked", tab->m_checkBoxUserAdminAccessViewer},
            {"Download unticked", tab->m_checkBoxUserAdminAccessDownload},
            {"Active No clicked", tab->m_radioButtonUserAdminActiveNo},
            {"New clicked", tab->m_pushButtonUserAdminNew},
            {"Remove clicked", tab->m_pushButtonUserAdminRemove}};
        if (clicked.contains(act)) {
            Click(clicked.value(act));
        } else if (act == "first name typed") {
            TypeAtEnd(tab->m_lineEditUserAdminFirstName, "X");
        } else if (act == "last name typed") {
            TypeAtEnd(tab->m_lineEditUserAdminLastName, "X");
        } else if (act == "password typed twice") {
            TypeAtEnd(tab->m_lineEditUserAdminPassword, "Better22");
            TypeAtEnd(tab->m_lineEditUserAdminPassword2, "Better22");
        } else if (act == "account end typed") {
            QDateTimeEdit *expiry = tab->m_dateTimeEditUserAdminPassExp;
            ClickToType(expiry);
            QTest::keyClick(expiry, Qt::Key_Home);
            for (int section = 0; section < 4; ++section)
                QTest::keyClick(expiry, Qt::Key_Tab);
            QTest::keyClicks(expiry, "2040");
            QTest::keyClick(expiry, Qt::Key_Return);
        } else if (act == "password duration raised") {
            ClickToType(tab->m_spinBoxUserAdminPassDuration);
            QTest::keyClick(tab->m_spinBoxUserAdminPassDuration, Qt::Key_Up);
        } else if (act == "employee ID chosen") {
            // The click opens the list of numbers; the next one down is chosen in it.
            QComboBox *combo = tab->m_comboBoxUserAdminEmployeeNb;
            QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
            QTRY_VERIFY(combo->view()->isVisible());
            QTest::keyClick(combo->view(), Qt::Key_Down);
            QTest::keyClick(combo->view(), Qt::Key_Return);
        } else if (act == "new user named") {
            QLineEdit *name = tab->m_lineEditUserAdminUserName;
            ClickToType(name);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, "bob");
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            QFAIL(qPrintable("no such act: " + act));
        }
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void cleanupTestCase()
    {
        window.reset();
        TestSupport::ClearSettingsStore();
    }

    void changeOnTheUsersTab_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("newUserFirst"); // New clicked while the disk had room
        QTest::addColumn<QString>("act");
        QTest::addColumn<QStringList>("told");
        auto wang = [](const QString &act, const QStringList &told) {
            QTest::newRow(qPrintable(act)) << "wang" << false << act << told;
        };
        wang("first name typed", {"User: wang Change first name: wangFirst-->wangFirstX"});
        wang("last name typed", {"User: wang Change last name: wangLast-->wangLastX"});
        wang("password typed twice", {"User: wang Change password: **** --> ****"});
        wang("account end typed",
             {"User: wang Change expiration date: 10:00 15/06/2036-->10:00 15/06/2040"});
        wang("password duration raised", {"User: wang Change password duration: 31 days"});
        wang("employee ID chosen", {"Change employee number: 12 --> 13"});
        wang("Administrator ticked", {"User: wang Change admin access level: Enable"});
        wang("Configure ticked", {"User: wang Change configure access level: Enable"});
        wang("Viewer unticked", {"User: wang Change viewer access level: Disable"});
        wang("Download unticked", {"User: wang Change download access level: Disable"});
        wang("Active No clicked", {"User: wang Change active: No"});
        wang("New clicked", {"Add new user", "User: New User Change viewer access level: Enable",
                             "User: New User Change active: Yes"});
        wang("Remove clicked", {"Remove user: wang"});
        QTest::newRow("new user named")
            << "New User" << true << "new user named"
            << QStringList{"User: New User Change user name: New User-->bob"};
        QTest::newRow("removed user deleted") << "old-Disable" << false << "Remove clicked"
                                              << QStringList{"Remove diabled user: old"};
    }

    void changeOnTheUsersTab()
    {
        QFETCH(QString, selected);
        QFETCH(bool, newUserFirst);
        QFETCH(QString, act);
        QFETCH(QStringList, told);
        tab = StartUsersRow(rows, window, Users());
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        SelectRow("wang");
        if (newUserFirst)
            Click(tab->m_pushButtonUserAdminNew);
        SelectRow(selected);
        const QByteArray userFile = ReadWholeFile(admin->uaFile);
        const QStringList shown = Shown();
        const int linesBefore = int(AuditTexts(admin).size());
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        {
            const FileSizeLimit full(RoomLeft(admin));
            QVERIFY(full.active);
            QVERIFY(userFile.size() > RoomLeft(admin));
            Act(act);
        }
        QTRY_COMPARE(answerer.texts, QStringList(NotSavedBox(admin)));
        // Answered before the next row, which must see a box of its own.
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(ReadWholeFile(admin->uaFile), userFile);
        CompareWithUserFile(admin);
        QCOMPARE(Shown(), shown);
        SelectRow("admin");
        SelectRow(selected);
        QCOMPARE(Shown(), shown);
        told << kNotSavedLine;
        QCOMPARE(AuditTexts(admin).mid(linesBefore), told);
    }

    // The login's own writes: a due password changed, a weaker hash made anew, the count of a
    // file that ended early corrected. The login goes on with what the file holds.
    void changeAtTheLogin_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("toldLast");
        QTest::newRow("password due")
            << "wang"
            << QStringList{"User: wang Change password: **** --> ****", kNotSavedLine, "Login"};
        QTest::newRow("weaker hash") << "wang" << QStringList{kNotSavedLine, "Login"};
        QTest::newRow("file ended early") << "admin" << QStringList{"Login", kNotSavedLine};
    }

    void changeAtTheLogin()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, toldLast);
        window.reset();
        QList<UserRecord> users = Users();
        const QString row = QTest::currentDataTag();
        if (row == "password due") {
            users[1].passwordDate = QDate::currentDate().addDays(-1);
        } else if (row == "weaker hash") {
            // Stored as "pbkdf2-sha256$<iterations>$<salt>$<hash>", with fewer iterations than a
            // new hash gets.
            const QByteArray salt = "0123456789abcdef";
            const QByteArray derived = QPasswordDigestor::deriveKeyPbkdf2(
                QCryptographicHash::Sha256, "Secret1", salt, 500, 32);
            users[1].password = "pbkdf2-sha256$500$" + QString::fromLatin1(salt.toBase64()) + "$" +
                                QString::fromLatin1(derived.toBase64());
        }
        StoreUsers(users);
        if (row == "file ended early") {
            users.removeLast();
            QVERIFY(PlaceUserFile(DocumentedFile(quint16(users.size() + 3), users)));
        }
        const QByteArray userFile = ReadWholeFile(UserFolder() + "/.ua.bin");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const QString password = user == "admin" ? "Admin12" : "Secret1";
        AnswerLogin(answerer, user, password);
        answerer.Next<CUserAdminNewPass>([](CUserAdminNewPass *dialog) {
            dialog->findChild<QLineEdit *>("m_lineEditOldPassword")->setText("Secret1");
            dialog->findChild<QLineEdit *>("m_lineEditNewPassword")->setText("Better22");
            dialog->findChild<QLineEdit *>("m_lineEditNewPassword_2")->setText("Better22");
            dialog->accept();
        });
        {
            const FileSizeLimit full(userFile.size() / 2);
            QVERIFY(full.active);
            window = OpenWindow();
        }
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QTRY_VERIFY(answerer.texts.contains(NotSavedBox(admin)));
        QCOMPARE(admin->GetUserName(), user);
        QCOMPARE(ReadWholeFile(admin->uaFile), userFile);
        CompareWithUserFile(admin);
        QVERIFY(
            CUserAdmin::PasswordMatches(admin->users.at(admin->currentUser).password, password));
        const QStringList trail = AuditTexts(admin);
        QCOMPARE(trail.mid(trail.size() - toldLast.size()), toldLast);
        window.reset();
    }
};

TALVERIN_TEST(UserFileNotSavedTest)
#include "UserFileNotSavedTest.moc"
