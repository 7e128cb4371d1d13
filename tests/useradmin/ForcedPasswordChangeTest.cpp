#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/TestRegistry.h"

#include "useradmin/CUserAdminNewPass.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The password change that the login gate asks of a user whose password is due, answered as a
// user answers it: a click into each field and the keys typed wherever the focus then is. The
// change is the user's own in the audit trail. (A click into a new entry did nothing before the
// old password's field was left by Tab, so the keys went on into the old password, and the trail
// wrote the change under nobody's name.)
class ForcedPasswordChangeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

    // What the change-password dialog showed as it was answered.
    struct Seen
    {
        int answers = 0;
        QString focusAfterClick;
        QString refusal;
    };

    // Clicks into a field of the dialog and types text wherever the focus went; the focused
    // field's name.
    static QString ClickAndType(QDialog *dialog, const char *field, const QString &text)
    {
        QTest::mouseClick(dialog->findChild<QLineEdit *>(field), Qt::LeftButton);
        QWidget *focus = dialog->focusWidget();
        if (focus == nullptr)
            return QString();
        if (!text.isEmpty()) {
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, text);
        }
        return focus->objectName();
    }

    // Answers the change by mouse and keys: the old password typed first (and, when it was
    // wrong, typed again where the dialog puts the focus), then each new entry. A dialog still
    // open after that is answered through its fields, so that the test goes on to fail.
    static void AnswerByMouseAndKeys(DialogAnswerer &answerer, const QString &firstOld, Seen &seen)
    {
        answerer.Next<CUserAdminNewPass>([firstOld, &seen](CUserAdminNewPass *dialog) {
            if (++seen.answers > 1) {
                dialog->findChild<QLineEdit *>("m_lineEditOldPassword")->setText("Secret1");
                dialog->findChild<QLineEdit *>("m_lineEditNewPassword")->setText("Failed00");
                dialog->findChild<QLineEdit *>("m_lineEditNewPassword_2")->setText("Failed00");
                dialog->accept();
                return;
            }
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                return;
            ClickAndType(dialog, "m_lineEditOldPassword", firstOld);
            seen.focusAfterClick = ClickAndType(dialog, "m_lineEditNewPassword", QString());
            if (firstOld != "Secret1") {
                const auto *refusal = dialog->findChild<QLabel *>("m_labelRefusal");
                seen.refusal = refusal->isVisible() ? refusal->text() : QString();
                QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(dialog->focusWidget(), "Secret1");
                ClickAndType(dialog, "m_lineEditNewPassword", QString());
            }
            QTest::keyClicks(dialog->focusWidget(), "Better22");
            ClickAndType(dialog, "m_lineEditNewPassword_2", "Better22");
            auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    }

    // Stores ann, whose password "Secret1" is due today, and answers the login as ann.
    static void LogInWithPasswordDue(DialogAnswerer &answerer)
    {
        UserRecord ann = MakeUser("ann", UserRecord::Viewer, "Secret1");
        ann.passwordDate = QDate::currentDate();
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"), ann});
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "ann", "Secret1");
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void init() { RemoveUserFolder(); }

    void changeIsTypedByMouseAndKeys_data()
    {
        QTest::addColumn<QString>("firstOld");
        QTest::newRow("the old password right") << "Secret1";
        QTest::newRow("the old password wrong, then right") << "Secret9";
    }
    void changeIsTypedByMouseAndKeys()
    {
        QFETCH(QString, firstOld);
        DialogAnswerer answerer;
        LogInWithPasswordDue(answerer);
        Seen seen;
        AnswerByMouseAndKeys(answerer, firstOld, seen);
        auto window = OpenWindow();
        CUserAdmin *admin = PartsOf(*window).userAdmin;

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(seen.answers, 1);
        const bool right = firstOld == "Secret1";
        QCOMPARE(seen.focusAfterClick,
                 QString(right ? "m_lineEditNewPassword" : "m_lineEditOldPassword"));
        QVERIFY2(right == seen.refusal.isEmpty(), qPrintable(seen.refusal));
        QCOMPARE(admin->GetUserName(), QString("ann"));
        QVERIFY(CUserAdmin::PasswordMatches(admin->users.at(1).password, "Better22"));
        QCOMPARE(admin->users.at(1).passwordDate, QDate::currentDate().addDays(365));
        // The change's entry names its user in its header, as the login's does.
        const QStringList entries = admin->ReadAuditTrail(QDate::currentDate()).split("\n\n");
        QStringList headers;
        for (const QString &entry : entries)
            if (entry.endsWith("\nUser: ann Change password: **** --> ****") ||
                entry.endsWith("\nLogin"))
                headers << entry.section('\n', 0, 0).section(" - ", 1);
        QCOMPARE(headers, QStringList({"User: annFirst annLast", "User: annFirst annLast"}));
    }

    // A wrong old password is called wrong when OK is clicked, whatever the new entries hold. (The
    // notice asked to type the old password and the new one twice, as if nothing had been typed.)
    void wrongOldPasswordIsCalledWrong_data()
    {
        QTest::addColumn<bool>("newEntriesTyped");
        QTest::newRow("new entries left empty") << false;
        QTest::newRow("new entries typed, then the old password changed") << true;
    }
    void wrongOldPasswordIsCalledWrong()
    {
        QFETCH(bool, newEntriesTyped);
        DialogAnswerer answerer;
        LogInWithPasswordDue(answerer);
        QString refusal;
        bool keptOpen = false;
        answerer.Next<CUserAdminNewPass>([&](CUserAdminNewPass *dialog) {
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                return;
            if (newEntriesTyped) {
                ClickAndType(dialog, "m_lineEditOldPassword", "Secret1");
                ClickAndType(dialog, "m_lineEditNewPassword", "Better22");
                ClickAndType(dialog, "m_lineEditNewPassword_2", "Better22");
            }
            ClickAndType(dialog, "m_lineEditOldPassword", "Secret9");
            auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            keptOpen = dialog->isVisible();
            const auto *label = dialog->findChild<QLabel *>("m_labelRefusal");
            refusal = label->isVisible() ? label->text() : QString();
            // The change is then made, so that the window opens.
            dialog->findChild<QLineEdit *>("m_lineEditOldPassword")->setText("Secret1");
            dialog->findChild<QLineEdit *>("m_lineEditNewPassword")->setText("Better22");
            dialog->findChild<QLineEdit *>("m_lineEditNewPassword_2")->setText("Better22");
            dialog->accept();
        });
        auto window = OpenWindow();

        QCOMPARE(answerer.Pending(), 0);
        QVERIFY(keptOpen);
        QCOMPARE(refusal,
                 QString("The old password is not right: type it first, then the new one."));
    }
};

TALVERIN_TEST(ForcedPasswordChangeTest)

#include "ForcedPasswordChangeTest.moc"
