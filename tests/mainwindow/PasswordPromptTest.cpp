#include "DownloadDesk.h"
#include "PasswordEntry.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcd.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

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

struct Protected
{
    QString label;
    quint16 model;
    QByteArray serial;
    QByteArray description;
};

// A TakLcd and a TakLcdMu protected by the password "Secret": their description at 198, their
// password at 231.
const Protected kFirst{"TakLcd", 17, "PW000001", "Cold room A"};
const Protected kSecond{"TakLcdMu", 18, "PW000002", "Cold room B"};
// A TakMu without a password.
const Protected kOpen{"TakMu", 16, "SH000003", ""};

QByteArray DataFileOf(const Protected &logger)
{
    VxlBuilder file = LoggerFileBuilder(logger.model, logger.serial);
    if (!logger.description.isEmpty()) {
        file.Text(198, logger.description);
        const QByteArray password = ScrambledPassword("Secret");
        for (int i = 0; i < password.size(); ++i)
            file.U8(231 + i, quint8(password.at(i)));
    }
    return OnVolume(file.Bytes());
}

// Looks every 10 ms of the event loop, as a user would, for a protected logger whose password
// the test has not typed yet: it must be neither the current record nor selected, not in the
// configuration tab, and in the device tree neither selectable nor opened.
class PendingWatch : public QObject
{
public:
    explicit PendingWatch(MainWindow &window) : window(window)
    {
        connect(&timer, &QTimer::timeout, this, [this] { Look(); });
        timer.start(10);
    }
    // The password of the record of that generation was typed.
    void Typed(quint64 generation) { typed.insert(generation); }
    // Until the watch has looked count times more.
    bool LookAgain(int count)
    {
        const int until = looks + count;
        return QTest::qWaitFor([this, until] { return looks >= until; }, 10000);
    }

    int looks = 0;
    QStringList shown;

private:
    void Look()
    {
        const CMainApp &app = *PartsOf(window).mainApp;
        Ui_MainWindow *ui = window.Form();
        for (int i = 0; i < app.loggers.size(); ++i) {
            const LoggerRecord &record = app.loggers.at(i);
            const Protected *logger = record.serial == kFirst.serial    ? &kFirst
                                      : record.serial == kSecond.serial ? &kSecond
                                                                        : nullptr;
            if (logger == nullptr || typed.contains(record.generation))
                continue;
            const QTreeWidgetItem *item = ui->m_treeWidgetLogger->topLevelItem(i);
            const QStringList seen = {
                app.CurrentIndex() == i ? "current" : "",
                app.SelectedIndexes().contains(i) ? "selected" : "",
                ConfigOf(ui)->m_lineEditConfDeviceSerial->text() == record.serial
                    ? "serial in the tab"
                    : "",
                ConfigOf(ui)->m_lineEditConfDeviceDescription->text() == logger->description
                    ? "description in the tab"
                    : "",
                item != nullptr && (item->childCount() > 0 || item->isSelected() ||
                                    (item->flags() & Qt::ItemIsSelectable))
                    ? "opened in the tree"
                    : ""};
            for (const QString &what : seen)
                if (!what.isEmpty())
                    shown << record.serial + ": " + what;
        }
        ++looks;
    }

    MainWindow &window;
    QTimer timer;
    QSet<quint64> typed;
};

// Where a unit with the serial of the logger whose prompt is open is plugged inside the prompt.
enum class TwinAt
{
    InItsPlace, // its volume replaced by the twin's
    Beside,     // on a volume of its own, the prompted logger staying
};

enum class Inside
{
    FirstCancelled, // two protected loggers plugged together, the first prompt cancelled
    ShownUnplugged, // the logger shown unplugged inside the prompt
    ShownReplugged, // the logger shown pulled and plugged again inside the prompt
};

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Inside)
Q_DECLARE_METATYPE(TwinAt)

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
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
        Ui_MainWindow *ui = window.Form();
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(ProtectedTakLcd("Secret")));
        app.Timer1Sec();
        QVERIFY(PartsOf(window).followUps.Waiting(FollowUps::AskPassword));

        DialogAnswerer answers;
        AnswerPrompt(answers, answer);
        window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(!PartsOf(window).followUps.Waiting(FollowUps::AskPassword));
        if (answer == Answer::Right) {
            QCOMPARE(app.loggers.size(), 1);
            QCOMPARE(ConfigOf(ui)->m_lineEditConfPassword->text(), QString("Secret"));
            QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
            QVERIFY(ConfigOf(ui)->m_groupBoxConfAlarm->isEnabled());
            return;
        }
        QVERIFY(app.loggers.isEmpty());
        QCOMPARE(app.CurrentIndex(), -1);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
        app.Timer1Sec(); // still plugged: read again and asked again
        QCOMPARE(app.loggers.size(), 1);
        QVERIFY(PartsOf(window).followUps.Waiting(app.loggers.first(), FollowUps::AskPassword));
    }

    // No record whose password is pending is ever shown, whatever happens inside its prompt:
    // the one shown unplugged or plugged again, two protected loggers plugged together and the
    // first prompt cancelled. The prompt names its logger; once its password is typed, the
    // logger is shown unless another logger was read or chosen meanwhile.
    void pendingPasswordHidesItsRecord_data()
    {
        QTest::addColumn<Inside>("inside");
        QTest::addColumn<QString>("shownAtEnd");
        QTest::newRow("two plugged together, the first cancelled")
            << Inside::FirstCancelled << QString(kSecond.serial);
        QTest::newRow("the shown logger unplugged inside the prompt")
            << Inside::ShownUnplugged << QString(kFirst.serial);
        QTest::newRow("the shown logger replugged inside the prompt")
            << Inside::ShownReplugged << QString(kOpen.serial);
    }
    void pendingPasswordHidesItsRecord()
    {
        QFETCH(Inside, inside);
        QFETCH(QString, shownAtEnd);
        QTemporaryDir home;
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
        Ui_MainWindow *ui = window.Form();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PendingWatch watch(window);
        const auto plug = [&](const Protected &logger) {
            volumes.Plug(logger.label, "LOG.VXL", DataFileOf(logger));
            app.Timer1Sec();
        };
        // The window's own timer opens the prompts while the watch looks: their answers are
        // queued before any logger is plugged.
        QStringList named;
        const auto promptFor = [&](const Protected &logger, Answer answer) {
            return [&, logger, answer](CPassAsk *prompt) {
                named << prompt->findChild<QLabel *>("m_labelProtected")->text();
                QVERIFY(watch.LookAgain(3));
                if (inside == Inside::ShownUnplugged || inside == Inside::ShownReplugged) {
                    volumes.Unplug(kOpen.label);
                    app.Timer1Sec();
                    QVERIFY(watch.LookAgain(3));
                }
                if (inside == Inside::ShownReplugged) {
                    plug(kOpen);
                    QVERIFY(watch.LookAgain(3));
                }
                for (const LoggerRecord &record : app.loggers)
                    if (answer == Answer::Right && record.serial == logger.serial)
                        watch.Typed(record.generation);
                prompt->findChild<QLineEdit *>("m_lineEditPassword")
                    ->setText(answer == Answer::Right ? "Secret" : "");
                if (answer == Answer::Right)
                    QTest::mouseClick(prompt->findChild<QPushButton *>("m_pushButtonOk"),
                                      Qt::LeftButton);
                else
                    QTest::keyClick(prompt, Qt::Key_Escape);
            };
        };
        DialogAnswerer answers;
        if (inside == Inside::FirstCancelled) {
            answers.Next<CPassAsk>(promptFor(kFirst, Answer::Escape));
            answers.Next<CPassAsk>(promptFor(kSecond, Answer::Right));
        } else {
            answers.Next<CPassAsk>(promptFor(kFirst, Answer::Right));
        }
        if (inside == Inside::FirstCancelled) {
            plug(kFirst);
            plug(kSecond);
        } else {
            plug(kOpen);
            window.Timer();
            QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString(kOpen.serial));
            plug(kFirst);
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                return answers.Pending() == 0 &&
                       !PartsOf(window).followUps.Waiting(FollowUps::AskPassword) &&
                       !PartsOf(window).followUps.Waiting(FollowUps::Refresh);
            },
            10000));
        QVERIFY(watch.LookAgain(3));

        QVERIFY2(watch.shown.isEmpty(), qPrintable(watch.shown.join("; ")));
        QStringList expectedNames = {"Logger PW000001 (" + volumes.Root(kFirst.label) + "LOG.VXL)"};
        if (inside == Inside::FirstCancelled)
            expectedNames << "Logger PW000002 (" + volumes.Root(kSecond.label) + "LOG.VXL)";
        QCOMPARE(named, expectedNames);
        QVERIFY(app.CurrentRecord() != nullptr);
        QCOMPARE(app.CurrentRecord()->serial, shownAtEnd);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), shownAtEnd);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), app.loggers.size());
    }

    // A wrong password confirmed, by Return or by a click on the closed OK, is told in the prompt,
    // whole, and the prompt stays for the right one. (Only OK stayed disabled before, without a
    // word.)
    void wrongPasswordIsToldInThePrompt_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Return") << true;
        QTest::newRow("a click on OK") << false;
    }
    void wrongPasswordIsToldInThePrompt()
    {
        QFETCH(bool, byReturn);
        DownloadDesk desk;
        QString told;
        bool whole = false;
        bool stayed = false;
        DialogAnswerer answers;
        answers.Next<CPassAsk>([&](CPassAsk *prompt) {
            auto *field = prompt->findChild<QLineEdit *>("m_lineEditPassword");
            auto *ok = prompt->findChild<QPushButton *>("m_pushButtonOk");
            const auto *wrong = prompt->findChild<QLabel *>("m_labelWrong");
            QTest::keyClicks(field, "secret");
            if (byReturn)
                QTest::keyClick(field, Qt::Key_Return);
            else
                QTest::mouseClick(ok, Qt::LeftButton);
            stayed = prompt->isVisible();
            told = wrong != nullptr && wrong->isVisible() ? wrong->text() : QString();
            whole = wrong != nullptr && wrong->height() >= wrong->heightForWidth(wrong->width()) &&
                    prompt->rect().contains(wrong->geometry());
            field->selectAll();
            QTest::keyClicks(field, "Secret");
            QTest::keyClick(field, Qt::Key_Return);
        });
        desk.Plug("TakLcd", OnVolume(ProtectedTakLcd("Secret")));

        QCOMPARE(answers.Pending(), 0);
        QVERIFY(stayed);
        QCOMPARE(told, QString("This password is not the right one."));
        QVERIFY(whole);
        QCOMPARE(desk.app.loggers.size(), 1);
        QCOMPARE(ConfigOf(desk.ui)->m_lineEditConfPassword->text(), QString("Secret"));
    }

    void refusedFileIsClosedAndNotAskedAgain()
    {
        QTemporaryDir folder;
        const QString path = WriteFileIn(folder, "LOCKED.VXL", ProtectedTakLcd("Secret"));
        MainWindow window;
        PartsOf(window).mainApp->timer1Sec->stop();
        PartsOf(window).openActs->OpenCommandLineFile(path);
        QCOMPARE(PartsOf(window).mainApp->loggers.size(), 1);
        QVERIFY(PartsOf(window).followUps.Waiting(FollowUps::AskPassword));

        DialogAnswerer answers;
        AnswerPrompt(answers, Answer::Wrong);
        window.Timer();
        window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(PartsOf(window).mainApp->loggers.isEmpty());
        QVERIFY(PartsOf(window).followUps.Entries().isEmpty());
    }

    // A prompt refused closes the record it was opened for and no other: not a same-serial twin
    // read in its place or beside it while a logger listed before it left, which then asks its
    // own password.
    void refusedPromptClosesOnlyItsOwnRecord_data()
    {
        QTest::addColumn<TwinAt>("twinAt");
        QTest::newRow("twin in its place") << TwinAt::InItsPlace;
        QTest::newRow("twin beside it") << TwinAt::Beside;
    }
    void refusedPromptClosesOnlyItsOwnRecord()
    {
        QFETCH(TwinAt, twinAt);
        DownloadDesk desk;
        FakeVolumes &volumes = desk.volumes;
        CMainApp &app = desk.app;
        volumes.Plug(kOpen.label, "LOG.VXL", DataFileOf(kOpen));
        app.Timer1Sec();
        volumes.Plug(kFirst.label, "LOG.VXL", DataFileOf(kFirst));
        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 2);
        const quint64 prompted = app.loggers.last().generation;
        // Beside it, the twin is a TakLcdMu with the same serial and password.
        const Protected twin =
            twinAt == TwinAt::InItsPlace
                ? kFirst
                : Protected{kSecond.label, kSecond.model, kFirst.serial, kFirst.description};
        const auto pathOf = [&](const Protected &logger) {
            return volumes.Root(logger.label) + "LOG.VXL";
        };

        QStringList named;
        DialogAnswerer answers;
        answers.Next<CPassAsk>([&](CPassAsk *prompt) {
            named << prompt->findChild<QLabel *>("m_labelProtected")->text();
            volumes.Unplug(kOpen.label);
            if (twinAt == TwinAt::InItsPlace)
                volumes.Unplug(kFirst.label);
            volumes.Plug(twin.label, "LOG.VXL", DataFileOf(twin));
            const auto twinRead = [&] {
                for (const LoggerRecord &record : app.loggers)
                    if (record.generation != prompted && record.filePath == pathOf(twin))
                        return true;
                return false;
            };
            for (int tick = 0; tick < 4 && !(twinRead() && app.loggers.size() == 2); ++tick)
                app.Timer1Sec();
            QTest::keyClick(prompt, Qt::Key_Escape);
        });
        answers.Next<CPassAsk>([&](CPassAsk *prompt) {
            named << prompt->findChild<QLabel *>("m_labelProtected")->text();
            prompt->findChild<QLineEdit *>("m_lineEditPassword")->setText("Secret");
            QTest::mouseClick(prompt->findChild<QPushButton *>("m_pushButtonOk"), Qt::LeftButton);
        });
        desk.window.Timer();
        QCOMPARE(answers.Pending(), 0);

        QCOMPARE(app.loggers.size(), 1);
        const LoggerRecord &left = app.loggers.first();
        QVERIFY(left.generation != prompted);
        QVERIFY(!left.passwordPending);
        QCOMPARE(left.serial + " " + left.filePath, QString(kFirst.serial) + " " + pathOf(twin));
        const QString firstName = "Logger PW000001 (" + pathOf(kFirst) + ")";
        const QString twinName = "Logger PW000001 (" + pathOf(twin) + ")";
        QCOMPARE(named, QStringList({firstName, twinName}));
        QVERIFY(!PartsOf(desk.window).followUps.Waiting(FollowUps::AskPassword));
    }

    // The tab's password field keeps what was typed while it shows the same record, also once
    // that record is known by the serial typed in the tab.
    void typedPasswordStaysWithItsRecordUnderANewSerial()
    {
        DownloadDesk desk;
        CMainApp &app = desk.app;
        Ui_ConfigForm *config = ConfigOf(desk.ui);
        DialogAnswerer answers;
        AnswerPrompt(answers, Answer::Right);
        desk.Plug(kFirst.label, DataFileOf(kFirst));
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(config->m_lineEditConfPassword->text(), QString("Secret"));

        config->m_lineEditConfPassword->setText("Secr");
        config->m_lineEditConfDeviceSerial->setText("PW000009");
        emit config->m_lineEditConfDeviceSerial->editingFinished();
        QCOMPARE(app.CurrentRecord()->serial, QString("PW000009"));
        desk.window.RefreshUi();
        QCOMPARE(config->m_lineEditConfPassword->text(), QString("Secr"));
        QVERIFY(!config->m_groupBoxConfAlarm->isEnabled());
    }

    void editButtonSetsThePasswordOfTheLogger()
    {
        MainWindow window;
        PartsOf(window).mainApp->timer1Sec->stop();
        Ui_MainWindow *ui = window.Form();
        ui->m_actionNew_TakLcd->trigger();
        window.Timer();
        DialogAnswerer answers;
        answers.Next<CPass>([](CPass *dialog) { SetPasswordIn(dialog, "Fresh1"); });
        ConfigOf(ui)->m_pushButtonConfPassword->click();
        QCOMPARE(answers.Pending(), 0);
        const LoggerRecord &record = PartsOf(window).mainApp->loggers.first();
        QCOMPARE(record.password, QString("Fresh1"));
        QCOMPARE(ConfigOf(ui)->m_lineEditConfPassword->text(), QString("Fresh1"));
        const QByteArray scrambled = CMainApp::Scramble("Fresh1");
        QCOMPARE(record.ModelAs<CTakLcd>()->image.mid(kPasswordOffset, scrambled.size() + 1),
                 scrambled + '\0');
    }
};

TALVERIN_TEST(PasswordPromptTest)
#include "PasswordPromptTest.moc"
