#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The logger the user types for, between two others: a TakLcdMu, whose description is the 33
// bytes at 198 of its image.
const char *const kTypedFor = "MID00002";
constexpr int kMiddleDescription = 198;
constexpr int kMiddleDescriptionWidth = 33;
const char *const kTypedDescription = "Typed for the middle";

// A volume label and the logger plugged on it.
struct BesideLogger
{
    const char *label;
    quint16 model;
    const char *serial;
};
// Read in this order, one a poll tick: the families are looked for in the order 17, 18, 16, 33.
const BesideLogger kBefore{"Pendra", 17, "LSA00001"};
const BesideLogger kTypedLogger{"TakLcdMu", 18, kTypedFor};
const BesideLogger kAfter{"PendraMu", 16, "LST00003"};
const BesideLogger kPluggedOTub{"uJar", 33, "OTB00004"};

// Three loggers plugged and read, the window shown, the poll stopped; the user has clicked the
// middle one in the device tree and typed a description for it, the edit still focused.
struct ThreeLoggers
{
    ThreeLoggers()
    {
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
        for (const BesideLogger &logger : {kBefore, kTypedLogger, kAfter}) {
            Plug(logger);
            app.Timer1Sec();
        }
        window.Timer();
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        ui = window.Form();
        Click(kTypedFor);
        QLineEdit *description = ConfigOf(ui)->m_lineEditConfDeviceDescription;
        description->setFocus();
        description->selectAll();
        QTest::keyClicks(description, kTypedDescription);
    }

    void Plug(const BesideLogger &logger)
    {
        volumes.Plug(logger.label, "LOG.VXL",
                     OnVolume(ReadyLoggerFile(logger.model, logger.serial)));
        QDir().mkpath(volumes.Root(logger.label) + "SYSTEM");
    }

    // The logger with serial clicked in the device tree, as the user clicks it.
    void Click(const QString &serial)
    {
        CMainApp &app = *PartsOf(window).mainApp;
        int index = 0;
        while (index < app.loggers.size() && app.loggers.at(index).serial != serial)
            ++index;
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        QTreeWidgetItem *item = tree->topLevelItem(index);
        QVERIFY(item != nullptr);
        const QPoint inName(tree->header()->sectionViewportPosition(0) + 40,
                            tree->visualItemRect(item).center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, inName);
        window.Timer();
        QCOMPARE(app.CurrentRecord()->serial, serial);
    }

    // Every volume's files, by label.
    QMap<QString, QMap<QString, QByteArray>> Volumes() const
    {
        QMap<QString, QMap<QString, QByteArray>> files;
        for (const QString &label :
             QDir(volumes.Path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            files.insert(label, FilesIn(volumes.Root(label)));
        return files;
    }

    QTemporaryDir home;
    FakeVolumes volumes;
    MainWindow window;
    Ui_MainWindow *ui = nullptr;
};

} // namespace

// The configuration tab shows a record, not a place in the list: a logger plugged or unplugged
// beside it never makes the tab show a third logger nor loses what the user typed; a logger
// plugged takes the tab, and the typed edits come back with their logger.
class ShownLoggerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::StoreOfflineSettings(); }

    // A description typed for the middle of three loggers, and then another logger unplugged or
    // plugged: the tab shows the middle one with the typed text (after a click on it where a
    // logger plugged took the tab), and Configure writes that text onto the middle one's volume
    // alone.
    void typedEditsOutliveAnotherLoggerArrivingOrLeaving_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("shown"); // the serial the tab shows afterwards
        QTest::newRow("the last logger unplugged") << kAfter.label << kTypedFor;
        QTest::newRow("the first logger unplugged") << kBefore.label << kTypedFor;
        QTest::newRow("an oTub plugged") << kPluggedOTub.label << kPluggedOTub.serial;
    }
    void typedEditsOutliveAnotherLoggerArrivingOrLeaving()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, shown);
        ThreeLoggers bench;
        CMainApp &app = *PartsOf(bench.window).mainApp;
        Ui_MainWindow *ui = bench.ui;
        if (meanwhile == kPluggedOTub.label)
            bench.Plug(kPluggedOTub);
        else
            bench.volumes.Unplug(meanwhile);

        app.Timer1Sec();
        bench.window.Timer();

        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), shown);
        QCOMPARE(app.CurrentRecord()->serial, shown);
        if (shown != kTypedFor)
            bench.Click(kTypedFor);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceDescription->text(), QString(kTypedDescription));
        auto volumes = bench.Volumes();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QCOMPARE(ui->statusBar->findChild<QProgressBar *>()->value(), 75);
        const QByteArray middle = ReadWholeFile(bench.volumes.Root(kTypedLogger.label) + "LOG.VXL");
        QCOMPARE(ImageBytes::Text(middle, kMiddleDescription, kMiddleDescriptionWidth),
                 QString(kTypedDescription));
        volumes.remove(kTypedLogger.label);
        auto after = bench.Volumes();
        after.remove(kTypedLogger.label);
        QCOMPARE(after, volumes);
    }

    // The logger the tab shows unplugged: the tab shows the first logger left, the status line
    // says which logger left and which is shown, and what was typed for the logger that left
    // reaches no other.
    void shownLoggerLeavingShowsAnotherAndSaysSo()
    {
        ThreeLoggers bench;
        CMainApp &app = *PartsOf(bench.window).mainApp;
        Ui_MainWindow *ui = bench.ui;
        bench.volumes.Unplug(kTypedLogger.label);

        app.Timer1Sec();
        bench.window.Timer();

        QCOMPARE(app.loggers.size(), 2);
        QCOMPARE(app.CurrentRecord()->serial, QString(kBefore.serial));
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString(kBefore.serial));
        QCOMPARE(bench.window.statusBar()->currentMessage(),
                 QString("MID00002 was disconnected or closed: TakLcd LSA00001 is shown now."));
        QVERIFY(ConfigOf(ui)->m_lineEditConfDeviceDescription->text() != kTypedDescription);
        for (LoggerRecord &record : app.loggers)
            QVERIFY(!ImageOf(record).contains(kTypedDescription));
    }

    // Two loggers selected in the tree (the second Ctrl-clicked), then a record made current
    // beside them: a file opened, a File > New record, a logger plugged and read. That record is
    // shown, alone selected. The window shown afresh keeps the two selected and the one shown.
    void recordMadeCurrentBesideASelectionIsShownAlone_data()
    {
        QTest::addColumn<QString>("made");
        QTest::newRow("file opened") << "file";
        QTest::newRow("new record") << "new";
        QTest::newRow("logger plugged") << "plugged";
        QTest::newRow("nothing, the window shown afresh") << "";
    }
    void recordMadeCurrentBesideASelectionIsShownAlone()
    {
        QFETCH(QString, made);
        ThreeLoggers bench;
        CMainApp &app = *PartsOf(bench.window).mainApp;
        Ui_MainWindow *ui = bench.ui;
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        const QPoint first(tree->header()->sectionViewportPosition(0) + 40,
                           tree->visualItemRect(tree->topLevelItem(0)).center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
        bench.window.Timer();
        QCOMPARE(app.SelectedIndexes().size(), 2);
        const RecordKey shownBefore = app.choice.Current();
        const QString file = bench.home.filePath("trip.vxl");
        QVERIFY(LoggerFileBuilder(16, "FILE0001").WriteTo(file));
        DialogAnswerer answerer;
        if (made == "file") {
            answerer.ChooseFile(file);
            ui->m_actionOpen->trigger();
        } else if (made == "new") {
            ui->m_actionNew_TakLcd->trigger();
        } else if (made == "plugged") {
            bench.Plug(kPluggedOTub);
            app.Timer1Sec();
        } else {
            bench.window.RefreshUi();
        }
        bench.window.Timer();

        if (made.isEmpty()) {
            QCOMPARE(app.choice.Current(), shownBefore);
            QCOMPARE(app.SelectedIndexes().size(), 2);
            return;
        }
        QCOMPARE(app.CurrentIndex(), app.loggers.size() - 1);
        QCOMPARE(app.SelectedIndexes(), QList<int>{app.loggers.size() - 1});
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), app.loggers.last().serial);
    }

    // A unit of the shown logger's serial waits on another volume of its family; File > Close of
    // the logger lets the poll read that unit. What the window tells names the volumes, so that
    // the two are told apart: first the unit's volume waits for the logger on its own, then the
    // closed logger's volume waits for the unit read on the other.
    void closedLoggersTwinIsToldApartByItsVolume()
    {
        ThreeLoggers bench;
        CMainApp &app = *PartsOf(bench.window).mainApp;
        QStringList told;
        connect(bench.window.statusBar(), &QStatusBar::messageChanged, this,
                [&told](const QString &text) { told << text; });
        const auto volume = [&bench](const char *label) {
            return QDir::toNativeSeparators(QDir::cleanPath(bench.volumes.Root(label)));
        };
        bench.volumes.Plug("Qv7-ML", "LOG.VXL",
                           OnVolume(LoggerFileBuilder(18, kTypedFor, {1900, 1910}).Bytes()));
        app.Timer1Sec();
        bench.window.Timer();
        const QString waits = "The logger on %1 waits until TakLcdMu MID00002 on %2 is "
                              "disconnected: one logger of a family is read at a time.";
        QVERIFY2(told.contains(waits.arg(volume("Qv7-ML"), volume("TakLcdMu"))),
                 qPrintable(told.join('\n')));

        bench.ui->m_actionCloseCurrentFile->trigger();
        for (int tick = 0; tick < 2; ++tick)
            app.Timer1Sec();
        bench.window.Timer();

        const LoggerRecord *read = app.CurrentRecord();
        QVERIFY(read != nullptr);
        QCOMPARE(read->serial, QString(kTypedFor));
        QCOMPARE(QDir::toNativeSeparators(QFileInfo(read->filePath).path()), volume("Qv7-ML"));
        QVERIFY2(told.contains(waits.arg(volume("TakLcdMu"), volume("Qv7-ML"))),
                 qPrintable(told.join('\n')));
    }
};

TALVERIN_TEST(ShownLoggerTest)
#include "ShownLoggerTest.moc"
