#include "PasswordEntry.h"
#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "dialogs/CPassAsk.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

// A switch of the shown logger that the user did not make (a logger read and made current, one
// made current once its password is typed, the shown logger unplugged or closed) is told on the
// status line and takes the keyboard out of the form: the keys typed next reach neither the
// configuration tab nor the other logger's record, and what was typed before stays with the
// logger it was typed for, while that logger is listed.
class ProgramSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void keysAfterASwitchReachNoOtherLogger_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("told");
        QTest::newRow("a logger read") << "read"
                                       << "TakMu 1M000002 is shown now in place of LS000001.";
        QTest::newRow("a password typed") << "password"
                                          << "TakLcdMu LM000003 is shown now in place of LS000001.";
        QTest::newRow("the shown logger unplugged")
            << "unplugged"
            << "LS000001 was disconnected or closed: TakMu 1M000002 is shown now.";
        QTest::newRow("the shown logger closed")
            << "closed"
            << "LS000001 was disconnected or closed: TakMu 1M000002 is shown now.";
    }
    void keysAfterASwitchReachNoOtherLogger()
    {
        QFETCH(QString, why);
        QFETCH(QString, told);
        PluggedLogger logger("TakLcd", ReadyLoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey typedFor = app.choice.Current();
        QTreeWidget *tree = logger.ui->m_treeWidgetLogger;
        if (why == "unplugged" || why == "closed") {
            // The other logger is read first; the user then picks the TakLcd's row.
            logger.volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "1M000002")));
            app.Timer1Sec();
            logger.window.Timer();
            tree->setCurrentItem(tree->topLevelItem(0));
            QCOMPARE(app.choice.Current(), typedFor);
        }
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        QLineEdit *description = ConfigOf(logger.ui)->m_lineEditConfDeviceDescription;
        description->setFocus();
        QTest::keyClicks(description, "Dock");

        DialogAnswerer answers;
        if (why == "read") {
            logger.volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "1M000002")));
            app.Timer1Sec();
        } else if (why == "password") {
            // The TakLcdMu's password (231) is typed in the prompt its download brings.
            QByteArray file = ReadyLoggerFile(18, "LM000003");
            const QByteArray scrambled = ScrambledPassword("Secret");
            file.replace(kPasswordOffset, scrambled.size(), scrambled);
            logger.volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(file));
            answers.Next<CPassAsk>([](CPassAsk *prompt) {
                prompt->findChild<QLineEdit *>("m_lineEditPassword")->setText("Secret");
                QTest::mouseClick(prompt->findChild<QPushButton *>("m_pushButtonOk"),
                                  Qt::LeftButton);
            });
            app.Timer1Sec();
            logger.window.Timer();
            QCOMPARE(answers.Pending(), 0);
        } else if (why == "unplugged") {
            logger.volumes.Unplug("TakLcd");
            app.Timer1Sec();
        } else {
            // File > Close, the keyboard back in the form once the menu has closed.
            logger.ui->m_actionCloseCurrentFile->trigger();
        }
        const LoggerRecord *shown = app.CurrentRecord();
        QVERIFY(shown != nullptr);
        QVERIFY(RecordKey::Of(*shown) != typedFor);
        const QString shownDescription = shown->description;

        QCOMPARE(logger.window.focusWidget(), tree);
        QTest::keyClicks(logger.window.focusWidget(), "X");
        QCOMPARE(description->text(), shownDescription);
        QCOMPARE(app.CurrentRecord()->description, shownDescription);
        QCOMPARE(logger.window.statusBar()->currentMessage(), told);
        if (const LoggerRecord *pulled = app.FindRecord(typedFor))
            QCOMPARE(pulled->description, QString("Dock"));
    }

    // Several records leaving at once (File > Close All, which the logout runs too; the volumes
    // found gone in one poll) tell the one switch left once all have gone: the record shown in
    // place of the one shown before, or nothing when no record is left; the keyboard stays in
    // the form when nothing is told.
    void severalLeavingTellTheSwitchLeft_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("unplugged");
        QTest::addColumn<QString>("told");
        const QStringList all = {"TakLcd", "TakMu", "TakLcdMu"};
        QTest::newRow("close all") << "close all" << QStringList() << "";
        QTest::newRow("the shown and another unplugged, one left")
            << "unplug" << QStringList{"TakLcd", "TakMu"}
            << "LS000001 was disconnected or closed: TakLcdMu LM000003 is shown now.";
        QTest::newRow("the shown unplugged, two left")
            << "unplug" << QStringList{"TakLcd"}
            << "LS000001 was disconnected or closed: TakMu 1M000002 is shown now.";
        QTest::newRow("another two unplugged, the shown left")
            << "unplug" << QStringList{"TakMu", "TakLcdMu"} << "";
        QTest::newRow("all unplugged") << "unplug" << all << "";
    }
    void severalLeavingTellTheSwitchLeft()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, unplugged);
        QFETCH(QString, told);
        if (!tableRows.LaterRow())
            shared.logger.reset();
        PluggedLogger &logger = shared.Plug("TakLcd", ReadyLoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        // The poll reads one new volume a tick.
        logger.volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "1M000002")));
        app.Timer1Sec();
        logger.volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(ReadyLoggerFile(18, "LM000003")));
        app.Timer1Sec();
        logger.window.Timer();
        QCOMPARE(app.loggers.size(), 3);
        QTreeWidget *tree = logger.ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(app.CurrentRecord()->serial, QString("LS000001"));
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        QLineEdit *description = ConfigOf(logger.ui)->m_lineEditConfDeviceDescription;
        description->setFocus();
        logger.window.statusBar()->clearMessage();
        QSignalSpy switches(&app.choice, &RecordChoice::SwitchedByProgram);

        if (road == "close all") {
            logger.ui->m_actionCloseAllFiles->trigger();
        } else {
            for (const QString &label : unplugged)
                logger.volumes.Unplug(label);
            app.Timer1Sec();
        }
        logger.window.Timer();

        QCOMPARE(switches.count(), told.isEmpty() ? 0 : 1);
        QCOMPARE(logger.window.statusBar()->currentMessage(), told);
        // With no record left the empty form lets the keyboard go; no switch takes it to the tree.
        QCOMPARE(logger.window.focusWidget() == tree, !told.isEmpty());
    }

private:
    TableRows tableRows;
    SharedPluggedLogger shared;
};

TALVERIN_TEST(ProgramSwitchTest)
#include "ProgramSwitchTest.moc"
