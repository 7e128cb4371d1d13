#include "PasswordEntry.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcd.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kPasswordOffset = 231;

QByteArray ProtectedTakLcd(const QString &password)
{
    QByteArray content = LoggerFile(17, "AB123456");
    const QByteArray scrambled = CMainApp::Scramble(password);
    content.replace(kPasswordOffset, scrambled.size(), scrambled);
    return content;
}

enum class Answer
{
    Right,
    Wrong,
    Escape
};

void AnswerPrompt(DialogAnswerer &answers, Answer answer)
{
    answers.Next<CPassAsk>([answer](CPassAsk *prompt) {
        prompt->findChild<QLineEdit *>("m_lineEditPassword")
            ->setText(answer == Answer::Right ? "Secret" : "secret");
        if (answer == Answer::Right)
            QTest::mouseClick(prompt->findChild<QPushButton *>("m_pushButtonOk"), Qt::LeftButton);
        else if (answer == Answer::Escape)
            QTest::keyClick(prompt, Qt::Key_Escape);
        else
            prompt->close();
    });
}

} // namespace

Q_DECLARE_METATYPE(Answer)

// A password-protected logger or file is shown only after its password is typed.
class PasswordPromptTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void pluggedLoggerNeedsItsPassword_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("right password") << Answer::Right;
        QTest::newRow("wrong password") << Answer::Wrong;
        QTest::newRow("cancelled") << Answer::Escape;
    }

    void pluggedLoggerNeedsItsPassword()
    {
        QFETCH(Answer, answer);
        QTemporaryDir home;
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *window.mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
        Ui_MainWindow *ui = window.Form();
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(ProtectedTakLcd("Secret")));
        app.Timer1Sec();
        QVERIFY(window.followUps.Waiting(FollowUps::AskPassword));

        DialogAnswerer answers;
        AnswerPrompt(answers, answer);
        window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(!window.followUps.Waiting(FollowUps::AskPassword));
        if (answer == Answer::Right) {
            QCOMPARE(app.loggers.size(), 1);
            QCOMPARE(ui->m_lineEditConfPassword->text(), QString("Secret"));
            QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
            QVERIFY(ui->m_groupBoxConfAlarm->isEnabled());
            return;
        }
        QVERIFY(app.loggers.isEmpty());
        QCOMPARE(app.currentLogger, -1);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
        app.Timer1Sec(); // still plugged: read again and asked again
        QCOMPARE(app.loggers.size(), 1);
        QVERIFY(window.followUps.Waiting(app.loggers.first(), FollowUps::AskPassword));
    }

    void refusedFileIsClosedAndNotAskedAgain()
    {
        QTemporaryDir folder;
        const QString path = WriteFileIn(folder, "LOCKED.VXL", ProtectedTakLcd("Secret"));
        MainWindow window;
        window.mainApp->timer1Sec->stop();
        window.OpenCommandLineFile(path);
        QCOMPARE(window.mainApp->loggers.size(), 1);
        QVERIFY(window.followUps.Waiting(FollowUps::AskPassword));

        DialogAnswerer answers;
        AnswerPrompt(answers, Answer::Wrong);
        window.Timer();
        window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(window.mainApp->loggers.isEmpty());
        QVERIFY(window.followUps.Entries().isEmpty());
    }

    void editButtonSetsThePasswordOfTheLogger()
    {
        MainWindow window;
        window.mainApp->timer1Sec->stop();
        Ui_MainWindow *ui = window.Form();
        ui->m_actionNew_TakLcd->trigger();
        window.Timer();
        DialogAnswerer answers;
        answers.Next<CPass>([](CPass *dialog) { SetPasswordIn(dialog, "Fresh1"); });
        ui->m_pushButtonConfPassword->click();
        QCOMPARE(answers.Pending(), 0);
        const LoggerRecord &record = window.mainApp->loggers.first();
        QCOMPARE(record.password, QString("Fresh1"));
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString("Fresh1"));
        const QByteArray scrambled = CMainApp::Scramble("Fresh1");
        QCOMPARE(record.takLcd->image.mid(kPasswordOffset, scrambled.size() + 1), scrambled + '\0');
    }
};

TALVERIN_TEST(PasswordPromptTest)
#include "PasswordPromptTest.moc"
