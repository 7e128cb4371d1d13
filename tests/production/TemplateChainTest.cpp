#include "ProductionLine.h"
#include "common/AlarmLevels.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"

#include "production/ProductionStates.h"
#include "production/TemplateTab.h"
#include "ui_TemplateTab.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>

using namespace ProductionOption;

namespace {

const QString kTabLeft = "Production stopped: the Template tab was left.";

QPushButton *FirstTemplateButton(Line &line)
{
    return line.window->findChild<QPushButton *>("m_pushButtonTemplate_1");
}

// The Template tab shown, its first button standing for templateFile (the line's template when
// empty), pressed: production configures each logger plugged, with its calibration from the
// server and its clock checked (the line's other options are the ones a button clears).
void PressTemplateButton(Line &line, const QString &templateFile = QString())
{
    SettingsRecord &settings = line.app->settings;
    TemplateButtonRecord &button = settings.templateButtons[0];
    button.enable = 1;
    button.text = "Line";
    button.file = templateFile.isEmpty() ? settings.prodTemplate : templateFile;
    QWidget *page = TemplatePageOf(line.ui);
    line.ui->m_tabWidget->insertTab(0, page, "Template");
    line.ui->m_tabWidget->setCurrentWidget(page);
    PartsOf(*line.window).templateTab->UpdateTemplateButtons(-1);
    line.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(line.window.get()));
    QTest::mouseClick(FirstTemplateButton(line), Qt::LeftButton);
    QVERIFY(IsSet(settings.prodStatus, StressTestEnable));
}

// What production tells on the Template tab.
QString Heading(Line &line)
{
    return TemplateOf(line.ui)->m_labelTemplateButtonInfo->text();
}

// Another page shown by a click on its tab.
void ClickTab(Line &line, QWidget *page)
{
    QTabBar *bar = line.ui->m_tabWidget->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(line.ui->m_tabWidget->indexOf(page)).center());
    QCOMPARE(line.ui->m_tabWidget->currentWidget(), page);
}

} // namespace

// A template button's production, as an operator lives it on the Template tab: a logger any step
// failed for is never told "Done": the heading's first word and the progress bar say ERROR, in
// red, and the bar keeps saying it instead of asking for the logger to be disconnected. A box the
// chain opens has the heading name its logger's fault, not the one before. Leaving the tab ends
// the production and says why, on the status line and in the row of the logger in hand.
class TemplateChainTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void everyFailedStepSaysError_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("told");
        // The heading while the step's box is open; none for a step without a box.
        QTest::addColumn<QString>("boxHeading");
        QTest::newRow("template whose alarm levels are out of order")
            << "alarm order"
            << "ERROR... Configure Logger (the alarm levels of Int. Temp. are out of order: "
               "Extra high (50.0 °F) must be above High (86.0 °F))"
            << QString();
        // The configuration run's own reason is the step's cause.
        QTest::newRow("logger PDF not copied")
            << "pdf copy"
            << "ERROR... Configure Logger (copying the logger PDF)" << QString();
        QTest::newRow("template of another model")
            << "model"
            << "ERROR... Logger Type Error. Template=TakLcd Logger=TakLcdMu LMF30007"
            << "Logger Type Error. Template=TakLcd Logger=TakLcdMu LMF30007";
        QTest::newRow("clock 700 s behind") << "clock"
                                            << "ERROR... Check Time ("
                                            << "Check Time: ERROR (";
        QTest::newRow("calibration file refused")
            << "calibration 403"
            << "ERROR... Get Calibration (HTTP status 403)" << QString();
        QTest::newRow("calibration file missing")
            << "calibration 404"
            << "ERROR... Get Calibration (not found: HTTP status 404)" << QString();
        QTest::newRow("certificate refused")
            << "certificate 403"
            << "ERROR... Get Calibration Dates (HTTP status 403)" << QString();
        QTest::newRow("certificate failed")
            << "certificate 500"
            << "ERROR... Get Calibration Dates (HTTP status 500)" << QString();
        QTest::newRow("certificate not in time")
            << "certificate stalled"
            << "ERROR... Get Calibration Dates (time-out)" << QString();
        QTest::newRow("logger unplugged")
            << "unplugged"
            << "ERROR... Logger removed at Get Calibration Dates" << QString();
        // The logger is made; its row is what failed, and is told first.
        QTest::newRow("production log lost")
            << "log"
            << "Production log: ERROR, the row of TakLcdMu LMF30007 was not written." << QString();
    }
    void everyFailedStepSaysError()
    {
        QFETCH(QString, failure);
        QFETCH(QString, told);
        QFETCH(QString, boxHeading);
        Line line(server, 18);
        const QString calibration = CalibrationPath(line.loggerSerial);
        const QString certificate = CertificatePath(line.loggerSerial);
        QString templateFile;
        SettingsRecord &settings = line.app->settings;
        if (failure == "log") {
            settings.prodPath = line.folder.filePath("production");
            QVERIFY(QDir().mkpath(settings.prodPath));
        } else if (failure == "alarm order") {
            QByteArray levels = ReadWholeFile(settings.prodTemplate);
            AlarmLevels{{1000, 3000, 200, -100}}.WriteInto(levels, AlarmLevels::temperatureBlock);
            templateFile = WriteFileIn(line.folder, "levels.vxl", levels);
        } else if (failure == "model") {
            templateFile = line.folder.filePath("pendra.vxl");
            QVERIFY(LoggerFileBuilder(17, "LS000000").WriteTo(templateFile));
        } else if (failure.startsWith("calibration ")) {
            server.Serve(calibration, "refused", failure.mid(12).toInt());
        } else if (failure == "certificate stalled" || failure == "unplugged") {
            line.Stall(certificate);
        } else if (failure.startsWith("certificate ")) {
            server.Serve(certificate, "refused", failure.mid(12).toInt());
        }
        PressTemplateButton(line, templateFile);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QStringList headingsAtBoxes;
        answerer.beforeAnswer = [&](QDialog *) { headingsAtBoxes << Heading(line); };

        line.Plug(failure == "clock" ? QDateTime::currentDateTimeUtc().addSecs(-700)
                                     : QDateTime::currentDateTimeUtc());
        if (failure == "pdf copy")
            QVERIFY(QFile::setPermissions(line.volumes.Root(line.label) + "LOG.PDF",
                                          QFile::ReadOwner | QFile::ReadUser));
        const QByteArray plugged = ReadWholeFile(line.dataFile);
        if (failure == "unplugged") {
            QVERIFY(line.RunTo(ProductionState::WaitForCalibrationDates));
            line.Unplug();
        } else if (failure == "log") {
            QVERIFY(line.RunTo(ProductionState::Configured));
            QVERIFY(QDir().rename(settings.prodPath, line.folder.filePath("gone")));
        }
        QVERIFY(line.Run([&line] { return !line.production->HasLoggerInHand(); }));
        if (line.stalled.contains(certificate))
            line.Release(certificate);

        const QString heading = Heading(line);
        QVERIFY2(heading.startsWith(told), qPrintable(heading));
        if (boxHeading.isEmpty()) {
            QCOMPARE(headingsAtBoxes, QStringList());
        } else {
            QCOMPARE(headingsAtBoxes.size(), 1);
            QVERIFY2(headingsAtBoxes.first().startsWith(boxHeading),
                     qPrintable(headingsAtBoxes.first()));
        }
        // The bar's count after a configuration runs out: it stays red, telling the failure.
        for (int second = 0; second < 10; ++second)
            line.window->Timer1s();
        const StatusProgress *bar = PartsOf(*line.window).progressBar;
        QCOMPARE(bar->format(), heading);
        QVERIFY2(bar->styleSheet().contains("background: red"), qPrintable(bar->styleSheet()));
        QVERIFY2(bar->value() > 0 && bar->value() < 100, qPrintable(QString::number(bar->value())));
        // A logger that left mid-chain keeps its result told, on the heading and the bar, over the
        // polls and ticks that follow, until the next logger starts a chain.
        for (int poll = 0; failure == "unplugged" && poll < 3; ++poll) {
            line.app->Timer1Sec();
            line.Tick();
            line.Tick();
            QCOMPARE(Heading(line), heading);
            QCOMPARE(bar->format(), heading);
        }
        if (failure == "alarm order")
            QCOMPARE(ReadWholeFile(line.dataFile), plugged);
        const QList<QStringList> rows = line.LogRows();
        if (failure != "log") {
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().last(), QString("ERROR"));
        }
    }

    // Whatever the chain is doing when the operator clicks another tab, production ends there:
    // the button is released, the status line says why, a logger in the chain gets its row
    // saying why (a step under way, the configuration, ends first), and the next logger plugged
    // is only downloaded.
    void leavingTheTemplateTabEndsProductionSayingWhy_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<bool>("rowOfItsOwn");
        QTest::addColumn<bool>("byKeys"); // Ctrl+Shift+Tab, else a click on the tab
        QTest::newRow("armed, no logger yet") << "armed" << false << false;
        QTest::newRow("armed, left by the keyboard") << "armed" << false << true;
        QTest::newRow("calibration file awaited") << "calibration" << true << false;
        QTest::newRow("certificate awaited") << "certificate" << true << true;
        QTest::newRow("configuring") << "configuring" << true << false;
        QTest::newRow("logger done, still plugged") << "done" << false << false;
    }
    void leavingTheTemplateTabEndsProductionSayingWhy()
    {
        QFETCH(QString, chain);
        QFETCH(bool, rowOfItsOwn);
        QFETCH(bool, byKeys);
        Line line(server, 18);
        PressTemplateButton(line);
        QWidget *configPage = ConfigPageOf(line.ui);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const QString calibration = CalibrationPath(line.loggerSerial);
        const QString certificate = CertificatePath(line.loggerSerial);
        int rowsBefore = 0;
        if (chain == "calibration") {
            line.Stall(calibration);
            line.Plug();
            QVERIFY(line.RunTo(ProductionState::WaitForCalibrationFile));
        } else if (chain == "certificate") {
            line.Stall(certificate);
            line.Plug();
            QVERIFY(line.RunTo(ProductionState::WaitForCalibrationDates));
        } else if (chain == "done") {
            line.Plug();
            QVERIFY(line.RunTo(ProductionState::Finished));
            rowsBefore = 1;
        }
        if (chain == "configuring") {
            // The click comes while the configuration lets events through.
            bool clicked = false;
            QObject context;
            connect(PartsOf(*line.window).progressBar, &QProgressBar::valueChanged, &context,
                    [&](int value) {
                        if (value != 25 || clicked)
                            return;
                        clicked = true;
                        ClickTab(line, configPage);
                    });
            line.Plug();
            QVERIFY(line.Run([&clicked] { return clicked; }));
            QVERIFY(line.production->HasLoggerInHand());
        } else if (byKeys) {
            // The previous tab, from the first: the last one.
            QTest::keyClick(line.ui->m_tabWidget, Qt::Key_Tab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(line.ui->m_tabWidget->currentIndex(), line.ui->m_tabWidget->count() - 1);
        } else {
            ClickTab(line, configPage);
        }
        QVERIFY(line.Run([&line] { return !line.production->HasLoggerInHand(); }));
        for (const QString &path : {calibration, certificate})
            if (line.stalled.contains(path))
                line.Release(path);

        // Part of the tab change: the selection is dropped.
        QCOMPARE(line.app->currentTemplateButton, -1);
        QVERIFY(!FirstTemplateButton(line)->isChecked());
        QVERIFY(!IsSet(line.app->settings.prodStatus, StressTestEnable));
        const QString told = line.window->statusBar()->currentMessage();
        QVERIFY2(told.contains(kTabLeft), qPrintable(told));
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), rowsBefore + (rowOfItsOwn ? 1 : 0));
        if (rowOfItsOwn) {
            QVERIFY2(rows.last().value(11).contains(kTabLeft), qPrintable(rows.last().join('|')));
            QCOMPARE(rows.last().last(), QString("ERROR"));
        }
        if (chain == "configuring")
            QVERIFY(line.VolumeFiles() != line.plugged);

        // The next logger is downloaded, and nothing more.
        if (chain != "armed")
            line.Unplug();
        line.PlugLogger("Qv7-ML", "LMF30008");
        line.app->Timer1Sec();
        for (int tick = 0; tick < 5; ++tick)
            line.Tick();
        QVERIFY(!line.production->HasLoggerInHand());
        QCOMPARE(line.LogRows().size(), rows.size());
    }
};

TALVERIN_TEST(TemplateChainTest)
#include "TemplateChainTest.moc"
