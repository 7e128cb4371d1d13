/*
 * Checks CPass, which sets or clears a password, and CPassAsk, which confirms one typed entry.
 * CPass is built with the old password and a set-only flag. Its radio buttons and two line edits
 * update the public valid and password fields as the text changes, and Cancel or Escape puts the
 * old password back. CPassAsk compares the typed text with an expected string or a matcher
 * function and shows the result in ok, its OK button and a label.
 */
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/Widgets.h"

#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QPushButton *OkOf(CPass &dialog)
{
    return Child<QDialogButtonBox>(dialog, "m_buttonBox")->button(QDialogButtonBox::Ok);
}

// Both entries are set with setText and no keystrokes; the checks that follow show the dialog
// reacts to the text change alone.
void Enter(CPass &dialog, const QString &first, const QString &second)
{
    Child<QLineEdit>(dialog, "m_lineEditPass1")->setText(first);
    Child<QLineEdit>(dialog, "m_lineEditPass2")->setText(second);
}

} // namespace

// Setting, clearing and asking for logger passwords.
class PasswordDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void noOldPasswordOffersNoPassword()
    {
        // An empty old password opens on no password with the entry group disabled, and OK accepts
        // an empty password as valid.
        CPass dialog(nullptr, QString(), false);
        QVERIFY(Child<QRadioButton>(dialog, "m_radioButtonNoPass")->isChecked());
        QVERIFY(!Child<QGroupBox>(dialog, "m_groupBoxPass")->isEnabled());
        QVERIFY(OkOf(dialog)->isEnabled());
        OkOf(dialog)->click();
        QVERIFY(dialog.valid);
        QVERIFY(dialog.password.isEmpty());
    }

    // The entries must match exactly and must not be empty: letter case counts, and two empty
    // entries are refused.
    void newPasswordNeedsTwoEqualEntries_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("match");
        QTest::newRow("equal") << "Secret1"
                               << "Secret1" << true;
        QTest::newRow("letter case differs") << "Secret1"
                                             << "secret1" << false;
        QTest::newRow("second missing") << "Secret1"
                                        << "" << false;
        QTest::newRow("both empty") << ""
                                    << "" << false;
    }

    void newPasswordNeedsTwoEqualEntries()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, match);
        CPass dialog(nullptr, "old", false);
        QVERIFY(Child<QRadioButton>(dialog, "m_radioButtonPass")->isChecked());
        Enter(dialog, first, second);
        QCOMPARE(OkOf(dialog)->isEnabled(), match);
        // The match label is shown only when the entries agree, in step with OK and valid.
        QCOMPARE(Child<QLabel>(dialog, "m_labelPass")->isHidden(), !match);
        QCOMPARE(dialog.valid, match);
        // A mismatch leaves OK disabled, so clicking it would prove nothing.
        if (!match)
            return;
        OkOf(dialog)->click();
        QCOMPARE(dialog.password, first);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void escapeAndCancelKeepTheOldPassword_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel") << false;
    }

    void escapeAndCancelKeepTheOldPassword()
    {
        QFETCH(bool, escape);
        CPass dialog(nullptr, "old", false);
        dialog.show();
        // The dialog is shown and exposed first, so both Escape and Cancel close a live window and
        // isVisible can turn false.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Choosing no password makes valid true with an empty password. Closing must undo both,
        // leaving valid false and the old password.
        Child<QRadioButton>(dialog, "m_radioButtonNoPass")->click();
        QVERIFY(dialog.valid);
        QVERIFY(dialog.password.isEmpty());
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            Child<QDialogButtonBox>(dialog, "m_buttonBox")
                ->button(QDialogButtonBox::Cancel)
                ->click();
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.valid);
        QCOMPARE(dialog.password, QString("old"));
    }

    void seventeenthCharacterEmptiesTheFirstEntry()
    {
        CPass dialog(nullptr, QString(), true);
        // The answerer presses OK on the message box that the length check raises, and records
        // that box's text.
        DialogAnswerer answers;
        answers.Press(QMessageBox::Ok);
        Child<QLineEdit>(dialog, "m_lineEditPass1")->setText(QString(16, 'a'));
        QVERIFY(answers.texts.isEmpty());
        // A 17-character second entry raises nothing, because exactly one text is recorded. Only
        // the first entry is checked and emptied, which leaves OK disabled.
        Child<QLineEdit>(dialog, "m_lineEditPass2")->setText(QString(17, 'a'));
        Child<QLineEdit>(dialog, "m_lineEditPass1")->setText(QString(17, 'a'));
        QCOMPARE(answers.texts, QStringList{"Maximum password length: 16 characters"});
        QVERIFY(Child<QLineEdit>(dialog, "m_lineEditPass1")->text().isEmpty());
        QVERIFY(!OkOf(dialog)->isEnabled());
    }

    void setOnlyModeHidesTheNoPasswordChoice()
    {
        // In set-only mode both radio buttons are hidden and the entry group is enabled from the
        // start. OK then waits for two equal entries.
        CPass dialog(nullptr, QString(), true);
        QVERIFY(Child<QRadioButton>(dialog, "m_radioButtonNoPass")->isHidden());
        QVERIFY(Child<QRadioButton>(dialog, "m_radioButtonPass")->isHidden());
        QVERIFY(Child<QGroupBox>(dialog, "m_groupBoxPass")->isEnabled());
        QVERIFY(!OkOf(dialog)->isEnabled());
        Enter(dialog, "Admin", "Admin");
        QVERIFY(OkOf(dialog)->isEnabled());
        OkOf(dialog)->click();
        QCOMPARE(dialog.password, QString("Admin"));
    }

    void promptConfirmsOnlyTheExpectedPassword_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::newRow("right") << "Pass1"
                               << "Pass1" << true;
        QTest::newRow("wrong case") << "Pass1"
                                    << "pass1" << false;
        // An empty expected password never confirms, even when the typed text is empty too.
        QTest::newRow("nothing expected") << ""
                                          << "" << false;
    }

    void promptConfirmsOnlyTheExpectedPassword()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        // Passing false keeps the title label shown, while the matcher test passes true and finds
        // it hidden.
        CPassAsk prompt(nullptr, expected, false);
        QVERIFY(!prompt.ok);
        Child<QLineEdit>(prompt, "m_lineEditPassword")->setText(typed);
        QCOMPARE(prompt.ok, ok);
        QCOMPARE(Child<QPushButton>(prompt, "m_pushButtonOk")->isEnabled(), ok);
        QCOMPARE(Child<QLabel>(prompt, "m_labelPass")->isHidden(), !ok);
        QVERIFY(!Child<QLabel>(prompt, "m_labelTitle")->isHidden());
    }

    void promptChecksAgainstAMatcherAndCanHideItsTitle()
    {
        // This overload replaces the string compare: the typed text goes to the function, and ok
        // follows its answer.
        CPassAsk prompt(
            nullptr, [](const QString &typed) { return typed == "hashed"; }, true);
        QVERIFY(Child<QLabel>(prompt, "m_labelTitle")->isHidden());
        Child<QLineEdit>(prompt, "m_lineEditPassword")->setText("hashed");
        QVERIFY(prompt.ok);
        QCOMPARE(prompt.windowTitle(), QString("Talverin Manager 1.20.10"));
    }
};

TALVERIN_TEST(PasswordDialogsTest)
#include "PasswordDialogsTest.moc"
