#include "FirmwareBench.h"
#include "PluggedLogger.h"
#include "common/AlarmLevels.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TabPages.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Widgets.h"

#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "production/CalibrationActs.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

// Extra high 32, High 30, Low 2, Extra low -1 °C, every level ticked, in a TakLcdMu ready to
// configure (a start delay, a full battery, trips left) recording temperature (layout byte 11:
// 0x01).
QByteArray HeldTakLcdMu()
{
    QByteArray file = ReadyLoggerFile(18, "CF000001");
    file[11] = 0x01;
    AlarmLevels{{3200, 3000, 200, -100}}.WriteInto(file, AlarmLevels::temperatureBlock);
    return file;
}

const QString kRefusal = "the alarm levels of Int. Temp. are out of order: Extra high (10.0 °C) "
                         "must be above High (30.0 °C)";

// Extra high typed below High, as a user types it on the temperature page and leaves the field.
void TypeExtraHighBelowHigh(Ui_MainWindow *ui)
{
    ClickWindowTab(ui, ConfigPageOf(ui));
    QDoubleSpinBox *box = ConfigOf(ui)->m_spinBoxConfAlarm_IT_HH;
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "10");
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->value(), 10.0);
    QVERIFY(!box->hasFocus());
}

} // namespace

// Every road that writes a configuration, to a logger or into a data file, asks the one check of
// its alarm levels: with Extra high typed below High, each writes nothing and says which levels
// and values, where it tells its outcome. The levels a logger holds out of order reach no logger
// again, but a data file keeps them as the logger holds them.
class AlarmOrderRoadsTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    TableRows tableRows;
    SharedPluggedLogger shared;

    PluggedLogger &Plugged(const QString &label, const QByteArray &file)
    {
        PluggedLogger &logger = shared.Plug(label, file);
        PartsOf(logger.window).mainApp->settings.flagAutoUpgradeDisable = false;
        logger.window.show();
        logger.window.activateWindow();
        [&logger] { QVERIFY(QTest::qWaitForWindowActive(&logger.window)); }();
        return logger;
    }

    // The road taken with the shown logger; what it told of its outcome.
    QString TakeRoad(const QString &road, PluggedLogger &logger, DialogAnswerer &answers)
    {
        Ui_MainWindow *ui = logger.ui;
        if (road == "Configure") {
            QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        } else if (road == "Program Logger") {
            ui->m_actionProgramLogger->trigger();
        } else if (road == "Date Update") {
            QTest::mouseClick(ConfigOf(ui)->m_pushButtonCalDateUpdate, Qt::LeftButton);
            // The window's second ticks until the dates' count ends: the certificate is asked for.
            CalibrationActs &acts = *PartsOf(logger.window).calibrationActs;
            while (!acts.DatesUpdatesCounting().isEmpty())
                logger.window.Timer1s();
            [&logger] {
                QTRY_VERIFY(logger.Bar()->format().startsWith("Configuration failed: "));
            }();
        } else if (road == "Save") {
            ui->m_actionSave->trigger();
        } else if (road == "Save As") {
            answers.ChooseFile(logger.home.filePath("chosen.vxl"));
            ui->m_actionSave_As->trigger();
        } else if (road == "Save and Update Data") {
            ClickWindowTab(ui, GraphPageOf(ui));
            QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        } else if (road == "Graph note") {
            ClickWindowTab(ui, GraphPageOf(ui));
            emit GraphOf(ui)->m_widgetGraph->customContextMenuRequested(QPoint(100, 100));
            for (QAction *action : OpenMenu(&logger.window)->actions())
                if (action->text() == "Add / Edit Text")
                    action->trigger();
            QTest::keyClicks(GraphOf(ui)->m_lineEditAddEditText2Graph, "Pallet 4");
            QTest::mouseClick(GraphOf(ui)->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        } else if (road == "Firmware upgrade") {
            const QString firmware = WriteFileIn(logger.home, "firmware.hex", TakLcdMuHex());
            QString status;
            answers.Next<CFirmware>([&](CFirmware *dialog) {
                TypeFirmwareFile(dialog, firmware);
                QTest::mouseClick(dialog->findChild<QPushButton *>("m_pushButtonUpgrade"),
                                  Qt::LeftButton);
                status = StatusOf(dialog);
                dialog->close();
            });
            ui->m_actionFirmware->trigger();
            QFile::remove(firmware);
            return status;
        }
        return answers.texts.join('\n') + logger.Bar()->format();
    }

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        QVERIFY(server.Start());
        TestSupport::StoreSetting("serverUrl", server.BaseUrl());
        server.Serve("/bramo/calCert/CalCert_CF000001_Latest.pdf",
                     "%PDF-1.4\n(Calibrated:) Tj (01-02-2024) Tj (Due:) Tj (01-02-2025) Tj\n");
        QLocale::setDefault(QLocale::c());
    }
    void init()
    {
        if (!tableRows.LaterRow())
            shared.logger.reset();
    }
    void cleanupTestCase()
    {
        shared.logger.reset();
        QLocale::setDefault(QLocale::system());
    }

    void typedOutOfOrderIsWrittenNowhere_data()
    {
        QTest::addColumn<QString>("road");
        for (const char *road : {"Configure", "Program Logger", "Date Update", "Save", "Save As",
                                 "Save and Update Data", "Firmware upgrade", "Graph note"})
            QTest::newRow(road) << road;
    }
    void typedOutOfOrderIsWrittenNowhere()
    {
        QFETCH(QString, road);
        PluggedLogger &logger = Plugged("TakLcdMu", HeldTakLcdMu());
        CMainApp &app = *PartsOf(logger.window).mainApp;
        QTemporaryDir opened;
        QString openedFile;
        if (road == "Graph note") {
            // The note goes into files opened from disk.
            openedFile = WriteFileIn(opened, "trip.vxl", HeldTakLcdMu());
            PartsOf(logger.window).openActs->OpenCommandLineFile(openedFile);
            logger.window.Timer();
            QCOMPARE(app.CurrentRecord()->filePath, openedFile);
        } else if (road == "Date Update") {
            app.settings.modeCalDateUpdateEnable = 1;
            logger.window.RefreshUi();
        } else if (road == "Save and Update Data") {
            logger.ui->m_actionReassessment->trigger();
        }
        TypeExtraHighBelowHigh(logger.ui);
        const QMap<QString, QByteArray> volume = FilesBelow(logger.volumes.Path());
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);

        const QString told = TakeRoad(road, logger, answers);

        QVERIFY2(told.contains(kRefusal), qPrintable(told));
        QCOMPARE(FilesBelow(logger.volumes.Path()), volume);
        QCOMPARE(FilesBelow(logger.home.path()), (QMap<QString, QByteArray>()));
        if (!openedFile.isEmpty())
            QCOMPARE(ReadWholeFile(openedFile), HeldTakLcdMu());
        if (road == "Save and Update Data")
            QTest::mouseClick(GraphOf(logger.ui)->m_pushButtonReassessmentOK, Qt::LeftButton);
    }

    // A logger holding levels out of order, untouched, over each family and each channel it
    // holds: Configure refuses a channel the tab lets the user edit, naming it, and writes
    // nothing; a channel on a page the tab does not let the user edit (the oTub's second
    // temperature, humidity its layout does not record) is the unit's own and is written back as
    // held. Save keeps the levels in the data file as the logger holds them.
    void heldOutOfOrder_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("refusal");
        const QString outOfOrder = "the alarm levels of %1 are out of order: Extra high (%2) "
                                   "must be above High (%3)";
        const QString temperature = outOfOrder.arg("Int. Temp.", "10.0 °C", "30.0 °C");
        const int first = AlarmLevels::temperatureBlock;
        for (const auto &[label, model] : {std::pair("TakLcd", 17), std::pair("TakLcdMu", 18),
                                           std::pair("TakMu", 16), std::pair("oTub", 33)})
            QTest::addRow("%s, Int. Temp.", label)
                << label << model << quint8(0x01) << first << false << temperature;
        for (const auto &[label, model] : {std::pair("TakLcdMu", 18), std::pair("TakMu", 16)}) {
            const int humidity = AlarmLevels::SecondBlockOf(model);
            QTest::addRow("%s, Int. Hum.", label)
                << label << model << quint8(0x05) << humidity << false
                << outOfOrder.arg("Int. Hum.", "10.0 %RH", "30.0 %RH");
            QTest::addRow("%s, humidity not recorded", label)
                << label << model << quint8(0x01) << humidity << false << QString();
        }
        for (const quint8 layout : {quint8(0x01), quint8(0x03)})
            QTest::addRow("oTub, Ext. Temp., layout %02x", layout)
                << "oTub" << 33 << layout << AlarmLevels::SecondBlockOf(33) << false << QString();
        QTest::newRow("TakLcd, Save")
            << "TakLcd" << 17 << quint8(0x01) << first << true << QString();
        QTest::newRow("oTub, Ext. Temp., Save")
            << "oTub" << 33 << quint8(0x03) << AlarmLevels::SecondBlockOf(33) << true << QString();
    }
    void heldOutOfOrder()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(quint8, layout);
        QFETCH(int, block);
        QFETCH(bool, save);
        QFETCH(QString, refusal);
        const AlarmLevels held{{1000, 3000, 200, -100}};
        QByteArray file = ReadyLoggerFile(quint16(model), "CF000001");
        file[11] = char(layout);
        AlarmLevels{{3200, 3000, 200, -100}}.WriteInto(file, AlarmLevels::temperatureBlock);
        held.WriteInto(file, block);
        PluggedLogger &logger = Plugged(label, file);
        const QMap<QString, QByteArray> volume = FilesBelow(logger.volumes.Path());
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);

        if (save) {
            logger.ui->m_actionSave->trigger();
            QCOMPARE(answers.texts, QStringList());
            const QString saved = logger.home.filePath("CF000001_0000.vxl");
            QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(saved), block), held);
            return;
        }
        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        if (!refusal.isEmpty()) {
            QCOMPARE(logger.Bar()->format(), "Configuration failed: " + refusal);
            QCOMPARE(FilesBelow(logger.volumes.Path()), volume);
            return;
        }
        QVERIFY2(logger.Bar()->value() == 75, qPrintable(logger.Bar()->format()));
        QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(logger.dataFile), block), held);
    }

    // A firmware upgrade gives the logger back the levels it holds, out of order as they are: the
    // upgrade starts and its backup keeps them; levels typed out of order stop it.
    void heldOutOfOrderGoesBackThroughAnUpgrade_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("held by the logger") << false;
        QTest::newRow("typed over them") << true;
    }
    void heldOutOfOrderGoesBackThroughAnUpgrade()
    {
        QFETCH(bool, typed);
        const AlarmLevels held{{1000, 3000, 200, -100}};
        QByteArray file = ReadyLogger(18, "AB123456").U8(11, 0x01).Bytes();
        held.WriteInto(file, AlarmLevels::temperatureBlock);
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", file);
        if (typed) {
            // Low typed above High: the channel is no longer the logger's own.
            bench.window.show();
            bench.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&bench.window));
            Ui_MainWindow *ui = bench.window.Form();
            ClickWindowTab(ui, ConfigPageOf(ui));
            QDoubleSpinBox *low = ConfigOf(ui)->m_spinBoxConfAlarm_IT_L;
            QTest::mouseClick(low, Qt::LeftButton, Qt::NoModifier, QPoint(4, low->height() / 2));
            QTest::keyClick(low, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(low, "35");
            QTest::keyClick(low, Qt::Key_Tab);
            QCOMPARE(low->value(), 35.0);
        }
        const QByteArray before = ReadWholeFile(dataFile);
        const QString hex = WriteFileIn(bench.files, "FW_1_16.hex", TakLcdMuHex());
        SteppedDialog stepped(bench);
        stepped.Start(hex);

        if (typed) {
            QVERIFY2(StatusOf(&stepped.dialog)
                         .contains("Extra high (10.0 °C) must be above "
                                   "High (30.0 °C)"),
                     qPrintable(StatusOf(&stepped.dialog)));
            QVERIFY(!QFile::exists(bench.Backup("AB123456")));
            QCOMPARE(ReadWholeFile(dataFile), before);
            return;
        }
        QCOMPARE(stepped.Info(), QString("Reboot Logger"));
        QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(bench.Backup("AB123456")),
                                       AlarmLevels::temperatureBlock),
                 held);
        QCOMPARE(stepped.Step(), 6);
        QCOMPARE(AlarmLevels::ReadFrom(ReadWholeFile(dataFile), AlarmLevels::temperatureBlock),
                 held);
    }
};

TALVERIN_TEST(AlarmOrderRoadsTest)

#include "AlarmOrderRoadsTest.moc"
