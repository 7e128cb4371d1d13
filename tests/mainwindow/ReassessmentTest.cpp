#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LocalZone.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/VxlBuilder.h"
#include "common/Widgets.h"
#include "common/WindowParts.h"

#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcd.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "platform/WholeFile.h"
#include "report/RecordGraphInfo.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <qcustomplot.h>

#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QDateTime recordingStart(QDate(2025, 6, 1), QTime(8, 0, 0));
constexpr int interval = 60;
constexpr int base = 64; // temperature channel block
constexpr int highCounter = base + 46 + 2;
constexpr int reached = base + 55;
constexpr int minimum = base + 14;
constexpr int maximum = base + 18;
constexpr int windowFlags = 276;
constexpr int windowStart = 280;
constexpr int windowStop = 282;

// Ten TakLcd samples: 30 degrees, 20 degrees from sample 3 to 6, 30 again; alarm H at 25
// degrees after one sample.
QByteArray Recording(int flags = 0, int start = 0, int stop = 0,
                     const QDateTime &begin = recordingStart)
{
    VxlBuilder file(512, 512);
    file.U8(1, 17).U8(2, 0x01).U8(3, 0x14).U32(12, interval).Time(48, begin);
    file.U16(64, 10).U16(base + 22 + 2, 2500).U16(base + 30 + 2, 1).U8(base + 54, 0x02);
    file.U8(windowFlags, quint8(flags)).U16(windowStart, quint16(start));
    file.U16(windowStop, quint16(stop));
    file.Text(164, "TakLcd").Text(181, "RA0001");
    file.Words({3000, 3000, 3000, 2000, 2000, 2000, 2000, 3000, 3000, 3000});
    return file.Trailer(begin.addDays(1), QString()).Bytes();
}

// A data file with its description (image bytes 198, 33 wide) set.
QByteArray DescribedAs(QByteArray file, const QByteArray &description)
{
    file.replace(198, description.size() + 1, description + '\0');
    return file;
}

} // namespace

class ReassessmentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    CMainApp *app = nullptr;

    QString Path(const QString &name) const { return folder.filePath(name); }

    LoggerRecord &Record() { return app->loggers[0]; }
    QByteArray &Image() { return Record().ModelAs<CTakLcd>()->image; }

    void OpenRecording(const QByteArray &bytes)
    {
        QFile file(Path("trip.vxl"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(bytes) == bytes.size());
        file.close();
        PartsOf(*window).openActs->OpenLoggerFiles({Path("trip.vxl")});
        QCOMPARE(app->loggers.size(), 1);
        window->UpdateDeviceTree(0);
        QCOMPARE(app->SelectedIndexes(), QList<int>{0});
    }

    // The graph's context menu opened over sample index, and its entry text chosen.
    void PickFromGraph(int index, const QString &entry)
    {
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        const double t = Record().timeValues.at(0).first() + index * interval + interval / 3.0;
        PartsOf(*window).graphTab->mousePos =
            QPoint(int(graph->xAxis->coordToPixel(t)), graph->height() / 2);
        emit graph->customContextMenuRequested(PartsOf(*window).graphTab->mousePos);
        QMenu *menu = OpenMenu(window.get());
        QVERIFY(menu);
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == entry)
                chosen = action;
        QVERIFY(chosen);
        chosen->trigger();
        menu->close();
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("HomePath", folder.filePath("out"));
        QDir(folder.path()).mkpath("out");
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        app = PartsOf(*window).mainApp;
        app->settings.modeCelsius = true;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }
    // Before a record's window is shown the time edits show their first day's figures, whatever
    // the computer's zone.
    void timesBeforeAnyWindowAreNotShiftedByTheZone()
    {
        window.reset();
        const LocalZone paris("Europe/Paris");
        window = std::make_unique<MainWindow>();
        for (QDateTimeEdit *edit : {GraphOf(window->Form())->m_dateTimeEditReassessmentStart,
                                    GraphOf(window->Form())->m_dateTimeEditReassessmentStop})
            QCOMPARE(edit->text(), QString("01/01/2000 00:00:00"));
    }
    // The classes after this one start from the offline store, as at a first start.
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void windowFromTheGraphIsReassessedSavedAndReadBack()
    {
        OpenRecording(Recording());
        // Whole recording: the H alarm is reached.
        ui->m_actionReassessment->trigger();
        ui->m_actionReassessment->trigger();
        QVERIFY(ImageBytes::U16(Image(), highCounter) > 0);
        QCOMPARE(ImageBytes::U8(Image(), reached) & 0x02, 0x02);
        QCOMPARE(ImageBytes::I16(Image(), maximum), qint16(3000));

        ui->m_actionReassessment->trigger();
        QVERIFY(ui->m_actionReassessment->isChecked());
        QCOMPARE(ui->m_tabWidget->currentWidget(), GraphPageOf(ui));
        QVERIFY(GraphOf(ui)->m_groupBoxReassessment->isVisible());
        QCOMPARE(Record().recordCount, 10u);
        PickFromGraph(3, "Set Report Start");
        PickFromGraph(6, "Set Report Stop");
        const ReassessmentWindow picked = ReassessmentWindowOf(Record());
        QVERIFY(picked.enabled);
        QCOMPARE(picked.start, 3);
        QCOMPARE(picked.stop, 6);
        QVERIFY(GraphOf(ui)->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(GraphOf(ui)->m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(GraphOf(ui)->m_dateTimeEditReassessmentStart->dateTime(),
                 recordingStart.addSecs(180));
        QCOMPARE(GraphOf(ui)->m_dateTimeEditReassessmentStop->dateTime(),
                 recordingStart.addSecs(360));

        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        const QString saved = Path("out/RA0001_0000.vxl");
        QCOMPARE(ui->statusBar->currentMessage(), "Saved:" + saved);
        QVERIFY(!ui->m_actionReassessment->isChecked());
        QVERIFY(!GraphOf(ui)->m_groupBoxReassessment->isVisible());
        QCOMPARE(Record().filePath, saved);
        QCOMPARE(Record().dataValid, quint8(0));
        // Statistics and alarms of the window only.
        QCOMPARE(Record().recordCount, 4u);
        QCOMPARE(Record().startTime, recordingStart.addSecs(180));
        QCOMPARE(ImageBytes::I16(Image(), minimum), qint16(2000));
        QCOMPARE(ImageBytes::I16(Image(), maximum), qint16(2000));
        QCOMPARE(ImageBytes::U16(Image(), highCounter), quint16(0));
        QCOMPARE(ImageBytes::U8(Image(), reached) & 0x02, 0);

        // The file keeps the whole recording with its window and the window's statistics.
        CTakLcd readBack(app);
        QVERIFY(readBack.ReadFile(saved, true));
        QCOMPARE(ImageBytes::U16(readBack.image, 64), quint16(10));
        QCOMPARE(ImageBytes::U8(readBack.image, windowFlags) & 1, 1);
        QCOMPARE(ImageBytes::U16(readBack.image, windowStart), quint16(3));
        QCOMPARE(ImageBytes::U16(readBack.image, windowStop), quint16(6));
        QCOMPARE(ImageBytes::I16(readBack.image, maximum), qint16(2000));
        QCOMPARE(ImageBytes::U16(readBack.image, highCounter), quint16(0));
        QVERIFY(readBack.ReadFile(saved, false));
        QCOMPARE(ImageBytes::U16(readBack.image, 64), quint16(4));
    }

    // A recording past 2037 started at 02:25 on 29/03/2090 in Paris: Qt's own zone rules take
    // 02:30 that day for the hour the clocks skip, the zone's rules for summer time since the 26th.
    // The window's edits show its ends as the logger's clock did, picked from the graph, typed
    // (the typed time picks its sample) or kept inside the recording.
    void windowPast2037()
    {
        const LocalZone paris("Europe/Paris");
        const QDateTime begin(QDate(2090, 3, 29), QTime(2, 25), Qt::UTC); // the clock's figures
        OpenRecording(Recording(0, 0, 0, begin));
        ui->m_actionReassessment->trigger();
        PickFromGraph(5, "Set Report Start");
        PickFromGraph(8, "Set Report Stop");
        QDateTimeEdit *start = GraphOf(ui)->m_dateTimeEditReassessmentStart;
        QDateTimeEdit *stop = GraphOf(ui)->m_dateTimeEditReassessmentStop;
        QCOMPARE(start->text(), QString("29/03/2090 02:30:00"));
        QCOMPARE(stop->text(), QString("29/03/2090 02:33:00"));

        StepSection(start, QDateTimeEdit::MinuteSection, 1);
        QCOMPARE(start->text(), QString("29/03/2090 02:31:00"));
        QCOMPARE(ReassessmentWindowOf(Record()).start, 6);

        // A stop typed before the start is kept at the start, and shown there.
        StepSection(stop, QDateTimeEdit::HourSection, -1);
        QCOMPARE(ReassessmentWindowOf(Record()).stop, 6);
        QCOMPARE(stop->text(), QString("29/03/2090 02:31:00"));
    }

    void typedTimesAreKeptInsideTheRecording_data()
    {
        QTest::addColumn<int>("startOffset"); // seconds from the recording's start
        QTest::addColumn<int>("stopOffset");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::newRow("inside") << 120 << 420 << 2 << 7;
        QTest::newRow("before the start") << -3600 << 420 << 0 << 7;
        QTest::newRow("after the end") << 120 << 86400 << 2 << 9;
        QTest::newRow("start after stop") << 480 << 300 << 5 << 5;
        QTest::newRow("far past 16 bits") << 120 << 60 * 70000 << 2 << 9;
    }
    void typedTimesAreKeptInsideTheRecording()
    {
        QFETCH(int, startOffset);
        QFETCH(int, stopOffset);
        QFETCH(int, start);
        QFETCH(int, stop);
        OpenRecording(Recording());
        ui->m_actionReassessment->trigger();
        GraphOf(ui)->m_checkBoxReassessmentStop->click();
        QCOMPARE(ReassessmentWindowOf(Record()).stop, 9);
        GraphOf(ui)->m_checkBoxReassessmentStart->click();
        GraphOf(ui)->m_dateTimeEditReassessmentStop->setDateTime(
            recordingStart.addSecs(stopOffset));
        GraphOf(ui)->m_dateTimeEditReassessmentStart->setDateTime(
            recordingStart.addSecs(startOffset));
        const ReassessmentWindow window = ReassessmentWindowOf(Record());
        QVERIFY(window.enabled);
        QCOMPARE(window.start, start);
        QCOMPARE(window.stop, stop);
        QCOMPARE(GraphOf(ui)->m_dateTimeEditReassessmentStart->dateTime(),
                 recordingStart.addSecs(start * interval));
        QCOMPARE(GraphOf(ui)->m_dateTimeEditReassessmentStop->dateTime(),
                 recordingStart.addSecs(stop * interval));
    }

    void boxesAndEditsFollowTheWindow()
    {
        OpenRecording(Recording());
        ui->m_actionReassessment->trigger();
        // An edit whose box is cleared changes nothing.
        GraphOf(ui)->m_dateTimeEditReassessmentStart->setDateTime(recordingStart.addSecs(300));
        QVERIFY(!ReassessmentWindowOf(Record()).enabled);
        QCOMPARE(ReassessmentWindowOf(Record()).start, 0);
        GraphOf(ui)->m_checkBoxReassessmentStart->click();
        GraphOf(ui)->m_dateTimeEditReassessmentStart->setDateTime(recordingStart.addSecs(300));
        QCOMPARE(ReassessmentWindowOf(Record()).start, 5);
        // Clearing Stop sets its index to 0 and shows the last sample's time.
        GraphOf(ui)->m_checkBoxReassessmentStop->click();
        GraphOf(ui)->m_checkBoxReassessmentStop->click();
        QCOMPARE(ReassessmentWindowOf(Record()).stop, 0);
        QCOMPARE(GraphOf(ui)->m_dateTimeEditReassessmentStop->dateTime(),
                 recordingStart.addSecs(540));
        // Start alone: Save and Update Data stops the window at the last sample.
        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        QVERIFY(GraphOf(ui)->m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(Record().recordCount, 5u);
        QCOMPARE(Record().startTime, recordingStart.addSecs(300));
        // OK leaves the mode without reading the recording again.
        ui->m_actionReassessment->trigger();
        QCOMPARE(Record().recordCount, 10u);
        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentOK, Qt::LeftButton);
        QVERIFY(!ui->m_actionReassessment->isChecked());
        QVERIFY(!GraphOf(ui)->m_groupBoxReassessment->isVisible());
        QCOMPARE(Record().recordCount, 10u);
    }

    void storedWindowIsClampedWhenRead_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("count");
        QTest::newRow("reversed") << 7 << 2 << 1;
        QTest::newRow("stop past the end") << 4 << 500 << 6;
        QTest::newRow("both past the end") << 300 << 500 << 1;
    }
    void storedWindowIsClampedWhenRead()
    {
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(int, count);
        OpenRecording(Recording(1, start, stop));
        QCOMPARE(Record().recordCount, quint32(count));
        const ReassessmentWindow window = ReassessmentWindowOf(Record());
        QVERIFY(window.start <= window.stop);
        QVERIFY(window.stop <= 9);
        QCOMPARE(window.stop - window.start + 1, count);
    }

    void connectedLoggerStaysConnected()
    {
        OpenRecording(Recording());
        Record().dataValid = 1; // as the poll leaves a plugged logger
        const QString volumeFile = Record().filePath;
        ui->m_actionReassessment->trigger();
        QCOMPARE(Record().dataValid, quint8(1));
        PickFromGraph(3, "Set Report Start");
        PickFromGraph(6, "Set Report Stop");
        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        QCOMPARE(Record().recordCount, 4u);
        QCOMPARE(Record().dataValid, quint8(1));
        QCOMPARE(Record().filePath, volumeFile);
        // Unplugged: the record goes.
        QVERIFY(QFile::remove(volumeFile));
        app->CheckDisconnected();
        QVERIFY(app->loggers.isEmpty());
    }

    void pluggedLoggerWindowIsReadBackFromTheSavedFile()
    {
        FakeVolumes volumes;
        const QString volumeFile = volumes.Plug("TakLcd", "LOG.VXL", OnVolume(Recording()));
        app->timer1Sec->stop();
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(Record().dataValid, quint8(1));
        window->Timer();
        window->UpdateDeviceTree(0);
        ui->m_actionReassessment->trigger();
        PickFromGraph(3, "Set Report Start");
        PickFromGraph(6, "Set Report Stop");
        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        QCOMPARE(Record().recordCount, 4u);
        QCOMPARE(Record().filePath, volumeFile);
        QString saved;
        VisitVxlModel(Record(), [&](auto &model) { saved = model.filePath; });
        QVERIFY(saved.startsWith(Path("out/")));

        ui->m_actionReassessment->trigger();
        QCOMPARE(Record().recordCount, 10u); // the whole recording, from the logger
        ui->m_actionReassessment->trigger();
        QCOMPARE(Record().recordCount, 4u); // the window, from the saved file
        QCOMPARE(Record().filePath, volumeFile);
        QCOMPARE(Record().dataValid, quint8(1));
    }

    // The same in every family, with every serial form the family reads: the logger's saved
    // file and its volume are read back as its family reads them, and hold its recording.
    void windowIsReadBackInEverySerialForm_data()
    {
        QTest::addColumn<SerialForm>("form");
        for (const SerialForm &form : SerialForms() + UnwrittenSerials())
            QTest::newRow(form.name) << form;
    }
    void windowIsReadBackInEverySerialForm()
    {
        QFETCH(SerialForm, form);
        FakeVolumes volumes;
        const QList<quint16> readings = {3000, 3000, 3000, 2000, 2000,
                                         2000, 2000, 3000, 3000, 3000};
        volumes.Plug(form.label, "LOG.VXL",
                     OnVolume(LoggerFileBuilder(form.model, form.stored, readings).Bytes()));
        app->timer1Sec->stop();
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(Record().serial, form.read);
        window->Timer();
        window->UpdateDeviceTree(0);
        ui->m_actionReassessment->trigger();
        PickFromGraph(3, "Set Report Start");
        PickFromGraph(6, "Set Report Stop");
        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        QCOMPARE(Record().recordCount, 4u);

        ui->m_actionReassessment->trigger();
        QCOMPARE(Record().recordCount, 10u);
        ui->m_actionReassessment->trigger();
        QCOMPARE(Record().recordCount, 4u);
        QVERIFY2(!ui->statusBar->currentMessage().contains("not read"),
                 qPrintable(ui->statusBar->currentMessage()));
    }

    // A plugged logger is read back only from a file that holds its own recording: the file it
    // was last saved to, replaced by another unit's file of the same name, is passed over for
    // its volume; its volume replaced by a unit with the same serial, or its data file
    // rewritten with other readings, before the poll's tick, is not read. The record stays the
    // logger it was read as, with its readings, and the status line says which file was not
    // read.
    void pluggedLoggerIsReadBackOnlyFromItsOwnRecording_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("another unit's file saved under its saved file's name") << "saved file";
        QTest::newRow("its volume replaced by a unit with the same serial") << "volume";
        QTest::newRow("its data file rewritten with other readings") << "data file";
    }
    void pluggedLoggerIsReadBackOnlyFromItsOwnRecording()
    {
        QFETCH(QString, meanwhile);
        FakeVolumes volumes;
        const QString volumeFile = volumes.Plug("TakLcd", "LOG.VXL", OnVolume(Recording()));
        app->timer1Sec->stop();
        app->Timer1Sec();
        window->Timer();
        window->UpdateDeviceTree(0);
        const RecordKey key = RecordKey::Of(Record());
        QString saved;
        if (meanwhile == "saved file") {
            ui->m_actionSave->trigger();
            VisitVxlModel(Record(), [&](auto &model) { saved = model.filePath; });
            QVERIFY(saved.startsWith(Path("out/")));
            QFile::remove(saved);
            QVERIFY(LoggerFileBuilder(17, "CC000007", {1900, 1910}).WriteTo(saved));
        } else {
            const QByteArray other =
                OnVolume(LoggerFileBuilder(17, "RA0001", {1900, 1910}).Bytes());
            if (meanwhile == "volume")
                volumes.Unplug("TakLcd");
            volumes.Plug("TakLcd", "LOG.VXL", other);
        }

        ui->m_actionReassessment->trigger();
        ui->m_actionReassessment->trigger();

        QVERIFY(app->CurrentRecord() == app->FindRecord(key));
        QCOMPARE(ImageBytes::Text(Image(), 181, 17), QString("RA0001"));
        QCOMPARE(Record().recordCount, 10u);
        QCOMPARE(Record().channelValues.value(0).value(0), 30.0);
        const QString notRead = meanwhile == "saved file"
                                    ? QDir::toNativeSeparators(saved) +
                                          " does not hold the recording of RA0001: it was not read."
                                    : "The recording of RA0001 was not read again: " +
                                          QDir::toNativeSeparators(volumeFile) +
                                          " no longer holds it.";
        QCOMPARE(ui->statusBar->currentMessage(), notRead);
    }

    // Leaving, a plugged logger takes only the window from the file it was last saved to, even
    // when that file, replaced by another unit's of the same readings (unconfigured twins share
    // a factory serial and an empty recording), holds the same recording: its configuration and
    // identity stay its own, and a configuration writes them.
    void pluggedLoggerTakesOnlyTheWindowOfItsSavedFile_data()
    {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<quint32>("count");
        QTest::newRow("unconfigured twins, no readings")
            << OnVolume(LoggerFileBuilder(17, "00000000", {}).Text(198, "First unit").Bytes())
            << LoggerFileBuilder(17, "00000000", {}).Text(198, "Other unit").Bytes() << 0u;
        QTest::newRow("the same readings under a window")
            << OnVolume(DescribedAs(Recording(), "First unit"))
            << DescribedAs(Recording(1, 3, 6), "Other unit") << 4u;
    }
    void pluggedLoggerTakesOnlyTheWindowOfItsSavedFile()
    {
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, other);
        QFETCH(quint32, count);
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", own);
        app->timer1Sec->stop();
        app->Timer1Sec();
        window->Timer();
        window->UpdateDeviceTree(0);
        const RecordKey key = RecordKey::Of(Record());
        const QString serial = Record().serial;
        ui->m_actionSave->trigger();
        QString saved;
        VisitVxlModel(Record(), [&](auto &model) { saved = model.filePath; });
        QVERIFY(saved.startsWith(Path("out/")));
        QVERIFY(QFile::remove(saved));
        QVERIFY(WholeFile::Write(saved, other));

        ui->m_actionReassessment->trigger();
        ui->m_actionReassessment->trigger();

        QVERIFY(app->CurrentRecord() == app->FindRecord(key));
        QCOMPARE(Record().recordCount, count);
        QCOMPARE(Record().description, QString("First unit"));
        QCOMPARE(ImageBytes::Text(Image(), 198, 33), QString("First unit"));
        QCOMPARE(Record().serial, serial);
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceDescription->text(), QString("First unit"));
    }

    void failedSaveStopsTheUpdate()
    {
        OpenRecording(Recording());
        QFile blocker(Path("notAFolder")); // the output folder cannot be made
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        app->settings.HomePath = Path("notAFolder");
        ui->m_actionReassessment->trigger();
        PickFromGraph(3, "Set Report Start");
        PickFromGraph(6, "Set Report Stop");
        DialogAnswerer warning;
        warning.Press(QMessageBox::Ok);
        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        QCOMPARE(warning.Pending(), 0);
        const QString shown = warning.texts.value(0);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(shown.contains("notAFolder"));
        QVERIFY(ui->m_actionReassessment->isChecked());
        QCOMPARE(Record().recordCount, 10u);
        QCOMPARE(Record().filePath, Path("trip.vxl"));
    }
};

TALVERIN_TEST(ReassessmentTest)
#include "ReassessmentTest.moc"
