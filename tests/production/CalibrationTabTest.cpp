/*
 * Tests the calibration tab by driving its widgets on a CalibrationBench or PluggedDesk and
 * checking what reaches the settings' calibration record, the calibration files in a temporary
 * folder, and the logger images. Every test builds its own bench or desk on the one
 * TestHttpServer, so the server must be started in initTestCase first. File dialogs and message
 * boxes are answered ahead of time by a DialogAnswerer, whose Pending count shows whether every
 * queued answer was used.
 */
#include "CalibrationFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"

#include "app/CFile.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class CalibrationTabTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    // A failing QVERIFY in initTestCase makes Qt skip every test function, so no bench is built
    // without a running server.
    void initTestCase() { QVERIFY(server.Start()); }

    void pointCountRaisesToThreeAndZeroesNewPoints_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("count");
        // A temperature count of 1 or 2 is raised to 3, while 0 and 5 are kept as they are;
        // humidity 6 checks the second channel's count and values.
        QTest::newRow("one") << true << 1 << 3;
        QTest::newRow("two") << true << 2 << 3;
        QTest::newRow("zero") << true << 0 << 0;
        QTest::newRow("five") << true << 5 << 5;
        QTest::newRow("humidity six") << false << 6 << 6;
    }
    void pointCountRaisesToThreeAndZeroesNewPoints()
    {
        QFETCH(bool, temperature);
        QFETCH(int, value);
        QFETCH(int, count);
        CalibrationBench bench(server, 17);
        Ui_CalibrationTab *ui = bench.Tab();
        CalibrationRecord &cal = bench.app->settings.cal;
        (temperature ? ui->m_radioButtonCalTemp : ui->m_radioButtonCalHum)->setChecked(true);
        // The spin box first gets a different value, so the later setValue really changes it and
        // the tab reacts; 0 is preceded by 1 and any other value by 0.
        ui->m_spinBoxCalNbPoints->setValue(value == 0 ? 1 : 0);
        // The counts and values are set after that first change, so whatever it did is overwritten
        // before the change under test.
        cal.calNbPoint = cal.calNbPointHum = 1;
        // 7.0 marks the old points, so the points the tab zeroes can be told apart from those it
        // leaves alone.
        std::fill(std::begin(cal.calRef), std::end(cal.calRef), 7.0);
        std::fill(std::begin(cal.calLoggHum), std::end(cal.calLoggHum), 7.0);
        ui->m_spinBoxCalNbPoints->setValue(value);
        QCOMPARE(temperature ? cal.calNbPoint : cal.calNbPointHum, count);
        const double *values = temperature ? cal.calRef : cal.calLoggHum;
        for (int i = 0; i < 8; ++i)
            QCOMPARE(values[i], i >= 1 && i < count ? 0.0 : 7.0);
    }

    void editedValueGoesToTheCheckedChannel()
    {
        CalibrationBench bench(server, 17);
        Ui_CalibrationTab *ui = bench.Tab();
        ui->m_radioButtonCalHum->setChecked(true);
        QTableWidget *table = ui->m_tableWidgetCal;
        table->setRowCount(3);
        table->setColumnCount(2);
        // Column 0 feeds the reference values and column 1 the logger values, at the row's index,
        // in the channel whose radio button is checked; the temperature reference calRef[2] must
        // stay 0.
        table->setItem(2, 0, new QTableWidgetItem("45.5"));
        table->setItem(1, 1, new QTableWidgetItem("44.25"));
        QCOMPARE(bench.app->settings.cal.calRefHum[2], 45.5);
        QCOMPARE(bench.app->settings.cal.calLoggHum[1], 44.25);
        QCOMPARE(bench.app->settings.cal.calRef[2], 0.0);
    }

    void saveWritesIntoTheCalibrationFolder()
    {
        QTemporaryDir folder;
        CalibrationBench bench(server, 17);
        Ui_CalibrationTab *ui = bench.Tab();
        bench.app->settings.CalHomePath = folder.path();
        // The report path points somewhere else, so the file can only be in the folder because
        // Save uses CalHomePath.
        ui->m_lineEditCalReportPdfPath->setText("/elsewhere");
        bench.app->settings.cal.sensorId = "ABC";
        ui->m_dateEditCalDate->setDate(QDate(2026, 1, 9));
        ui->m_pushButtonCalSet->setChecked(true);
        ui->m_pushButtonCalSave->setEnabled(true);
        ui->m_pushButtonCalSave->click();
        const QStringList files = QDir(folder.path()).entryList({"ABC_*.ini"});
        QCOMPARE(files.size(), 1);
        // The name is the sensor id followed by 8 digits and 6 digits.
        QVERIFY(files.first().contains(QRegularExpression("^ABC_\\d{8}_\\d{6}\\.ini$")));
        QCOMPARE(bench.app->settings.CalHomePath, folder.path());
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        SettingsRecord read;
        QVERIFY(CFile::ReadCalibration(folder.filePath(files.first()), &read));
        QCOMPARE(read.cal.calDate, QDate(2026, 1, 9));
    }

    void openReadsAFileAndCancelChangesNothing()
    {
        QTemporaryDir folder;
        CalibrationBench bench(server, 17);
        SettingsRecord &settings = bench.app->settings;
        settings.CalHomePath = folder.path();
        settings.cal.sensorId = "ABC";
        settings.cal.calNbPoint = 4;
        // The saved file is named after the sensor id, which is why ABC.ini is chosen below.
        QVERIFY(CFile::SaveCalibration(&settings, false));
        settings.cal.sensorId = "other";
        settings.calFileName = "before";
        DialogAnswerer answerer;
        // A cancelled dialog must leave both the record and calFileName untouched.
        answerer.CancelFile();
        bench.Tab()->m_pushButtonCalOpen->click();
        QCOMPARE(settings.cal.sensorId, QString("other"));
        QCOMPARE(settings.calFileName, QString("before"));

        answerer.ChooseFile(folder.filePath("ABC.ini"));
        bench.Tab()->m_pushButtonCalOpen->click();
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(settings.cal.sensorId, QString("ABC"));
        QCOMPARE(settings.cal.calNbPoint, 4);
        // calFileName gets the base name of the chosen file, without .ini.
        QCOMPARE(settings.calFileName, QString("ABC"));
    }

    // While the file dialog of Open Calibration File is open, another logger is plugged (and
    // shown), or the logger the action was asked for is unplugged: the file goes into that
    // logger alone, or into none, and the status line says so.
    void openedCalibrationFileGoesToTheLoggerAskedFor_data()
    {
        QTest::addColumn<bool>("askedUnplugged");
        QTest::newRow("another logger plugged") << false;
        QTest::newRow("the logger unplugged") << true;
    }
    void openedCalibrationFileGoesToTheLoggerAskedFor()
    {
        QFETCH(bool, askedUnplugged);
        QTemporaryDir folder;
        PluggedDesk desk(server);
        SettingsRecord &settings = desk.app->settings;
        settings.CalHomePath = folder.path();
        settings.cal.sensorId = "TKA00009";
        settings.cal.calNbPoint = 3;
        settings.cal.calCoeff[0] = 1;
        settings.cal.calCoeff[1] = 2;
        settings.cal.calCoeff[2] = 3;
        QVERIFY(CFile::SaveCalibration(&settings, false));
        settings.cal = CalibrationRecord();
        // Plugging TKB00009 before the asked logger leaves it connected once TKA00009 is unplugged
        // inside the dialog.
        if (askedUnplugged)
            QVERIFY(desk.Plug("TakLcdMu", LoggerFile(18, "TKB00009"), "TKB00009"));
        QVERIFY(desk.Plug("TakLcd", LoggerFile(17, "TKA00009"), "TKA00009"));
        QVERIFY(ClickLoggerRow(*desk.window, "TKA00009"));
        DialogAnswerer answerer;
        answerer.Next<QFileDialog>([&](QFileDialog *dialog) {
            if (askedUnplugged) {
                desk.volumes.Unplug("TakLcd");
                // The wait's result is ignored; the checks below show whether the unplug was seen.
                static_cast<void>(
                    QTest::qWaitFor([&desk] { return desk.Find("TKA00009") == nullptr; }, 10000));
            } else {
                desk.Plug("TakLcdMu", LoggerFile(18, "TKB00009"), "TKB00009");
            }
            dialog->findChild<QLineEdit *>("fileNameEdit")
                ->setText(folder.filePath("TKA00009.ini"));
            static_cast<QDialog *>(dialog)->accept();
        });
        answerer.PressAlways(QMessageBox::Ok);
        desk.Trigger("m_actionOpenCalibrationFile");
        QCOMPARE(answerer.Pending(), 0);
        // In both rows TKB00009 ends up current, but its coefficients must stay zero.
        QCOMPARE(desk.app->CurrentRecord()->serial, QString("TKB00009"));
        QCOMPARE(TakCoefficients(desk.Image("TKB00009")), QList<float>({0, 0, 0}));
        if (askedUnplugged) {
            // An unplugged target gets no message box, only the status line text.
            QVERIFY(answerer.texts.isEmpty());
            QVERIFY(desk.Shown(
                "The logger TKA00009 is no longer connected: nothing was written to it."));
        } else {
            QCOMPARE(TakCoefficients(desk.Image("TKA00009")), QList<float>({1, 2, 3}));
            QCOMPARE(answerer.texts.size(), 1);
        }
    }

    void clearOnOTubKeepsTheRestOfTheImage()
    {
        CalibrationBench bench(server, 33);
        QByteArray &image = bench.Image();
        // Bytes 119 to 247 are set to 0xFF, so every byte the clear touches shows up against the
        // copy.
        image.replace(119, 129, QByteArray(129, char(0xFF)));
        const QByteArray before = image;
        bench.app->settings.cal.calNbPoint = 5;
        bench.Tab()->m_pushButtonCalClear->click();
        // The checks expect byte 119 to become 0x7F, byte 120 to become 0, bytes 121 to 127 to be
        // kept, bytes 136 to 247 to be zeroed and everything from 248 on to be unchanged.
        QCOMPARE(quint8(image.at(119)), quint8(0x7F));
        QCOMPARE(image.mid(120, 1), QByteArray(1, 0));
        QCOMPARE(image.mid(121, 7), before.mid(121, 7));
        QCOMPARE(image.mid(136, 112), QByteArray(112, 0));
        QCOMPARE(image.mid(248), before.mid(248));
        QCOMPARE(bench.app->settings.cal.calNbPoint, 0);
        QVERIFY(StatusText(*bench.window).endsWith(": LMG30007"));
    }
};

TALVERIN_TEST(CalibrationTabTest)
#include "CalibrationTabTest.moc"
