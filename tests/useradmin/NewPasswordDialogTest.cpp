#include "UserAdminSupport.h"

#include "common/TestRegistry.h"

#include "useradmin/CUserAdminNewPass.h"

#include <QLineEdit>
#include <QTest>

// The change-password dialog checks the old password once, when its field is left or the dialog
// confirmed, never while it is typed: the keys go through real key events and focus changes.
class NewPasswordDialogTest : public QObject
{
    Q_OBJECT

private:
    static QLineEdit *Field(CUserAdminNewPass &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(name);
    }

    // Shows the dialog as a window of its own, the old password's field in focus.
    static bool Show(CUserAdminNewPass &dialog)
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog) && QTest::qWaitFor([&dialog] {
                   return Field(dialog, "m_lineEditOldPassword")->hasFocus();
               });
    }

private slots:
    void oldPasswordIsCheckedWhenItsFieldIsLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave"); // Tab, a click on the user name, or Return
        QTest::addColumn<bool>("matches");
        QTest::newRow("right, Tab") << "Secret1"
                                    << "tab" << true;
        QTest::newRow("wrong, Tab") << "Secret2"
                                    << "tab" << false;
        QTest::newRow("right, click") << "Secret1"
                                      << "click" << true;
        QTest::newRow("wrong, click") << "secret1"
                                      << "click" << false;
        QTest::newRow("right, Return") << "Secret1"
                                       << "return" << true;
    }
    void oldPasswordIsCheckedWhenItsFieldIsLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        QFETCH(bool, matches);
        CUserAdminNewPass dialog(nullptr, "ann", HashOf("Secret1"));
        QVERIFY(Show(dialog));
        QLineEdit *old = Field(dialog, "m_lineEditOldPassword");
        QLineEdit *first = Field(dialog, "m_lineEditNewPassword");
        QLineEdit *second = Field(dialog, "m_lineEditNewPassword_2");
        QVERIFY(!first->isEnabled());

        QTest::keyClicks(old, typed);
        QCOMPARE(old->text(), typed);
        QVERIFY(!first->isEnabled());
        QVERIFY(!second->isEnabled());

        if (leave == "tab")
            QTest::keyClick(old, Qt::Key_Tab);
        else if (leave == "click")
            QTest::mouseClick(Field(dialog, "m_lineEditUserName"), Qt::LeftButton);
        else
            QTest::keyClick(old, Qt::Key_Return);
        QCOMPARE(first->isEnabled(), matches);
        QCOMPARE(second->isEnabled(), matches);
        if (leave == "return") {
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            return;
        }
        QTRY_VERIFY(!old->hasFocus());
        if (leave == "tab")
            QCOMPARE(first->hasFocus(), matches);
        if (!matches)
            return;

        // The new entries, typed and confirmed with Return.
        QTest::mouseClick(first, Qt::LeftButton);
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClicks(first, "Better22");
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_VERIFY(second->hasFocus());
        QTest::keyClicks(second, "Better22");
        QTest::keyClick(second, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.newPassword, QString("Better22"));
    }

    // Typing the old password again closes the new entries until it is checked once more; what
    // they hold stays, and counts only when the old password still matches.
    void changedOldPasswordIsCheckedAgainOnConfirm_data()
    {
        QTest::addColumn<int>("lastKey");
        QTest::addColumn<bool>("matches");
        QTest::newRow("retyped") << int(Qt::Key_1) << true;
        QTest::newRow("changed") << int(Qt::Key_2) << false;
    }
    void changedOldPasswordIsCheckedAgainOnConfirm()
    {
        QFETCH(int, lastKey);
        QFETCH(bool, matches);
        CUserAdminNewPass dialog(nullptr, "ann", HashOf("Secret1"));
        QVERIFY(Show(dialog));
        QLineEdit *old = Field(dialog, "m_lineEditOldPassword");
        QLineEdit *first = Field(dialog, "m_lineEditNewPassword");
        QLineEdit *second = Field(dialog, "m_lineEditNewPassword_2");
        QTest::keyClicks(old, "Secret1");
        QTest::keyClick(old, Qt::Key_Tab);
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClicks(first, "Better22");
        QTest::keyClick(first, Qt::Key_Tab);
        QTest::keyClicks(second, "Better22");
        QTest::mouseClick(old, Qt::LeftButton);
        QTRY_VERIFY(old->hasFocus());
        QTest::keyClick(old, Qt::Key_Backspace);
        QVERIFY(!first->isEnabled());
        QTest::keyClick(old, Qt::Key(lastKey));
        QVERIFY(!first->isEnabled());
        QTest::keyClick(old, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(first->isEnabled(), matches);
        QCOMPARE(dialog.newPassword, matches ? QString("Better22") : QString());
    }
};

TALVERIN_TEST(NewPasswordDialogTest)

#include "NewPasswordDialogTest.moc"
