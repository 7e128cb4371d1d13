/*
 * Tests the main window's Configure button and Program Logger action on each logger family. Each
 * test builds a PluggedLogger (a volume holding a logger data file, read into a MainWindow), sets
 * up the configuration tab, runs the configuration, then checks the progress bar, the data file's
 * bytes, the logger PDF, the command file and the status line. A run that writes the logger leaves
 * the bar at 75; ticking `Timer1s` four times then brings it to 100 with a request to disconnect.
 * A failed run shows "Configuration failed: " plus the failing step in red and leaves the volume's
 * files as they were. No real timer runs in these tests: they poll the volumes by calling the
 * hub's `Timer1Sec` and then the window's `Timer`, in that order.
 */
#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LocalZone.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Widgets.h"
#include "common/WindowParts.h"
#include "pdf/ToolOutput.h"

#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "dialogs/WindowFit.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "pdf/CPdf.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <memory>
#include <sys/mount.h>

namespace {

// Configures the logger with a description that reads as one of the logger PDF's placeholders,
// typed as a user types it, without programmed start or stop: the configuration fails.
void ConfigureWithPlaceholderDescription(PluggedLogger &logger)
{
    // Both timer boxes are unchecked so the run raises no timer message box;
    // pastStartTimeStopsTheRun shows that a past start time stops the run with a box.
    ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
    ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
    QLineEdit *description = ConfigOf(logger.ui)->m_lineEditConfDeviceDescription;
    // selectAll makes the typed text replace the description the logger already holds instead of
    // being added to it.
    description->setFocus();
    description->selectAll();
    QTest::keyClicks(description, "HMax.000011");
    // The focus moves on, as when a user leaves the box, before Program Logger is triggered.
    ConfigOf(logger.ui)->m_checkBoxConfStartTime->setFocus();
    logger.ui->m_actionProgramLogger->trigger();
}

// A TakMu plugged beside the logger, then the logger, listed first, written by Program Logger
// without programmed start or stop.
void ProgramFirstOfTwo(PluggedLogger &logger)
{
    // The second logger goes on its own volume under the "TakMu" label, with serial TMU00004.
    logger.volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "TMU00004")));
    // The hub polls the volumes first and the window refreshes after it, so the tree lists both
    // loggers before an item is selected.
    PartsOf(logger.window).mainApp->Timer1Sec();
    logger.window.Timer();
    QTreeWidget *tree = logger.ui->m_treeWidgetLogger;
    // Item 0 is the logger the helper was given, so Program Logger writes that logger and not the
    // TakMu.
    tree->setCurrentItem(tree->topLevelItem(0));
    ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
    ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
    logger.ui->m_actionProgramLogger->trigger();
}

} // namespace

class ConfigureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void configureWritesPdfImageAndClock_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("chinese");
        // The size column is the expected length of the data file after configuring: 65520 bytes
        // for the three Tak families and 1024 for the oTub.
        QTest::newRow("TakLcd") << "TakLcd" << 17 << 65520 << false;
        QTest::newRow("TakLcdMu") << "TakLcdMu" << 18 << 65520 << false;
        QTest::newRow("TakLcdMu in Chinese") << "TakLcdMu" << 18 << 65520 << true;
        QTest::newRow("TakMu") << "TakMu" << 16 << 65520 << false;
        QTest::newRow("oTub") << "oTub" << 33 << 1024 << false;
    }
    // Configures each family with both timers off. It then checks the logger PDF, the image's size
    // and model byte, the command the run leaves for the logger, the cleaned-up temporary folder,
    // and the bar after the ready countdown.
    void configureWritesPdfImageAndClock()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(int, size);
        QFETCH(bool, chinese);
        PluggedLogger logger(label, quint16(model));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        QTranslator catalogue;
        // The Chinese row sets language 0 with Chinese labels and installs the catalogue. The
        // QTranslator removes itself from the application when it is destroyed at the end of the
        // test, so later rows run untranslated.
        if (chinese) {
            app.settings.language = 0;
            app.InitChineseLabels();
            QVERIFY(catalogue.load(TranslationResource(0)));
            QCoreApplication::installTranslator(&catalogue);
        }
        QCOMPARE(app.loggers.size(), 1);
        QVERIFY(ConfigOf(logger.ui)->m_pushButtonConfigureLogger->isEnabled());
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        // A value of 75 marks a finished write; 100 comes only after the ready countdown below.
        QCOMPARE(logger.Bar()->value(), 75);
        const QByteArray pdf = ReadWholeFile(LoggerPdfFile::ReportPath(logger.dataFile));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("Talverin Manager 1.20.10"));
        QVERIFY(!pdf.contains("Haru Free PDF Library"));
        QVERIFY(!pdf.contains("(xx"));
        const QByteArray image = ReadWholeFile(logger.dataFile);
        QCOMPARE(image.size(), size);
        // Byte 1 of the image, read unsigned, holds the model: 33 for the oTub row, 17 for the
        // TakLcd row.
        QCOMPARE(int(quint8(image.at(1))), model);
        // The Chinese template's texts are hexadecimal strings in the CJK fonts; the record of
        // "Total Records:" points at its blanked placeholder there.
        QCOMPARE(pdf.contains("/SimSun"), chinese);
        QVERIFY(!pdf.contains("<7878"));
        if (chinese) {
            // The offset is read from the written image with ImageBytes::U16 and used to index the
            // PDF, so the image and the PDF have to come from the same run.
            QCOMPARE(pdf.mid(ImageBytes::U16(image, 328), 11), QByteArray("2020202020>"));
            QVERIFY(pdf.contains(app.CjkLabelToHex(CPdf::tr("Maximum Temperature:")).toLatin1()));
        }
        // The oTub takes its command in the system command file and the other families take it in
        // the command file, each beside the data file; the command checked differs in the same
        // way.
        const QByteArray commands =
            ReadWholeFile(model == 33 ? LoggerCommand::SystemCommandFilePath(logger.dataFile)
                                      : LoggerCommand::CommandFilePath(logger.dataFile));
        QVERIFY2(commands.contains(model == 33 ? ".0B00\r\n" : ".31"), commands.constData());
        // The run stages its work in the temporary folder, and nothing named configure-* may
        // remain there afterwards.
        QVERIFY(QDir(LoggerVolume::TemporaryFolder()).entryList({"configure-*"}).isEmpty());

        // Four one-second ticks bring the bar from 75 to the translated ready request at 100.
        for (int second = 0; second < 4; ++second)
            logger.window.Timer1s();
        QVERIFY(
            logger.Bar()->format().startsWith(MainWindow::tr("Ready, please disconnect logger: ")));
        QCOMPARE(logger.Bar()->value(), 100);
    }

    // A description typed, then the programmed start (stop) time moved a year on with the
    // keyboard: the tab keeps the description, and Configure writes it with the new time. The
    // TakLcdMu keeps its description at 198, its start time at 24 and its stop time at 32
    // (year - 2000, day, month, hour, minute in BCD at bytes 0, 2, 3, 4 and 7), and the start
    // and stop at those times in bits 3 and 4 of byte 8.
    void timeChangeKeepsTheTypedDescription_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("start time") << true;
        QTest::newRow("stop time") << false;
    }
    void timeChangeKeepsTheTypedDescription()
    {
        QFETCH(bool, start);
        VxlBuilder file = LoggerFileBuilder(18, "CF000001");
        // Byte 8 holds the timer bits. 0x08 sets bit 3 (start at the time), and 0x12 includes bit
        // 4 (stop at the time), so the row's time box is checked when the logger is read.
        file.U8(8, start ? 0x08 : 0x12).U16(6, 0xFFFF).U16(288, 300);
        // The programmed time is written at 24 for the start row and at 32 for the stop row,
        // matching the offsets read back below.
        file.Time(start ? 24 : 32, QDateTime(QDate(2030, 6, 1), QTime(10, 0)));
        PluggedLogger logger("TakLcdMu", file.Bytes());
        MainWindow &window = logger.window;
        Ui_MainWindow *ui = logger.ui;
        const QString &dataFile = logger.dataFile;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDateTimeEdit *edit = start ? ConfigOf(ui)->m_dateTimeEditConfStartTime
                                    : ConfigOf(ui)->m_dateTimeEditConfStopTime;
        // The edit shows the time stored in the file, so the later year step starts from 2030.
        QCOMPARE(edit->dateTime(), QDateTime(QDate(2030, 6, 1), QTime(10, 0)));
        QLineEdit *description = ConfigOf(ui)->m_lineEditConfDeviceDescription;
        description->setFocus();
        description->selectAll();
        // The description is typed without Return, so the tab still holds unsaved typing when the
        // time changes. A refresh caused by that change must not reset it.
        QTest::keyClicks(description, "Typed 5");

        edit->setFocus();
        edit->setCurrentSection(QDateTimeEdit::YearSection);
        // Key_Up on the year section moves the time one year on: 2030 becomes 2031, and the day
        // and hour stay the same.
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->dateTime(), QDateTime(QDate(2031, 6, 1), QTime(10, 0)));
        QCOMPARE(description->text(), QString("Typed 5"));

        DialogAnswerer answerer;
        // Only the stop-time row expects a message box, answered with Ok. Pending() of 0 below
        // shows that every queued answer was used.
        if (!start)
            answerer.Press(QMessageBox::Ok);
        QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(window.statusBar()->findChild<QProgressBar *>()->value(), 75);
        const QByteArray written = ReadWholeFile(dataFile);
        QCOMPARE(ImageBytes::Text(written, 198, 33), QString("Typed 5"));
        const QByteArray time = written.mid(start ? 24 : 32, 8);
        // The expected bytes, in BCD: 0x31 is 2031 - 2000, 0x01 is day 1, 0x06 is June, 0x10 is 10
        // o'clock, and 0x00 is minute 0.
        QCOMPARE(time.at(0), char(0x31));
        QCOMPARE(time.at(2), char(0x01));
        QCOMPARE(time.at(3), char(0x06));
        QCOMPARE(time.at(4), char(0x10));
        QCOMPARE(time.at(7), char(0x00));
    }

    // A programmed start and stop past 2037 that Qt's own zone rules take for the hour the
    // clocks skip, 29/03/2090 02:30 in Paris (summer time since the 26th by the zone's rules), are
    // shown as the logger holds them; Configure writes them back as shown, or as typed. The
    // TakLcdMu keeps its start at 24 and its stop at 32 (year - 2000, day, month, hour, weekday
    // and minute in BCD at bytes 0, 2, 3, 4, 5 and 7), and starts and stops at them by bits 3 and
    // 4 of byte 8.
    void programmedTimesPast2037_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("hoursOn");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("written"); // bytes 0, 2, 3, 4, 5, 7
        QTest::newRow("start as shown")
            << true << 0 << "29/03/2090 02:30" << QByteArray("\x90\x29\x03\x02\x03\x30");
        QTest::newRow("start typed an hour on")
            << true << 1 << "29/03/2090 03:30" << QByteArray("\x90\x29\x03\x03\x03\x30");
        QTest::newRow("stop typed an hour on")
            << false << 1 << "29/03/2090 03:45" << QByteArray("\x90\x29\x03\x03\x03\x45");
    }
    void programmedTimesPast2037()
    {
        QFETCH(bool, start);
        QFETCH(int, hoursOn);
        QFETCH(QString, shown);
        QFETCH(QByteArray, written);
        // The Paris zone makes 02:30 on 29/03/2090 fall in the hour the zone's rules skip.
        const LocalZone paris("Europe/Paris");
        VxlBuilder file = LoggerFileBuilder(18, "CF000002");
        file.U8(8, 0x18).U16(6, 0xFFFF).U16(288, 300);
        // The times are stored as UTC wall times. The edits must show them unchanged (02:30 and
        // 02:45), not shifted past the skipped hour.
        file.Time(24, QDateTime(QDate(2090, 3, 29), QTime(2, 30), Qt::UTC));
        file.Time(32, QDateTime(QDate(2090, 3, 29), QTime(2, 45), Qt::UTC));
        PluggedLogger logger("TakLcdMu", file.Bytes());
        Ui_MainWindow *ui = logger.ui;
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        QCOMPARE(ConfigOf(ui)->m_dateTimeEditConfStartTime->text(), QString("29/03/2090 02:30"));
        QCOMPARE(ConfigOf(ui)->m_dateTimeEditConfStopTime->text(), QString("29/03/2090 02:45"));
        QVERIFY(ConfigOf(ui)->m_checkBoxConfStartTime->isChecked());
        QVERIFY(ConfigOf(ui)->m_checkBoxConfStopTime->isChecked());

        QDateTimeEdit *edit = start ? ConfigOf(ui)->m_dateTimeEditConfStartTime
                                    : ConfigOf(ui)->m_dateTimeEditConfStopTime;
        // Stepping by hoursOn: 0 leaves the start at 02:30; 1 moves the start to 03:30, or the
        // stop from 02:45 to 03:45.
        StepSection(edit, QDateTimeEdit::HourSection, hoursOn);
        QCOMPARE(edit->text(), shown);
        // A stop before the start moves the stop: the start an hour on moves it past itself.
        if (start && hoursOn > 0)
            QVERIFY(ConfigOf(ui)->m_dateTimeEditConfStopTime->dateTime() >
                    ConfigOf(ui)->m_dateTimeEditConfStartTime->dateTime());

        // No box: a time past 2037 is no past timer.
        DialogAnswerer answerer;
        // PressAlways answers any box. The empty list of texts then proves that no box was raised,
        // rather than hanging on one.
        answerer.PressAlways(QMessageBox::Ok);
        QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(logger.Bar()->value(), 75);
        const QByteArray time = ReadWholeFile(logger.dataFile).mid(start ? 24 : 32, 8);
        QByteArray fields;
        // Only bytes 0, 2, 3, 4, 5 and 7 are compared. For the first row that is 0x90 (2090 -
        // 2000), day 0x29, month 0x03, hour 0x02, 0x03 in the weekday byte, and minute 0x30.
        for (const int at : {0, 2, 3, 4, 5, 7})
            fields += time.at(at);
        QCOMPARE(fields, written);
    }

    // A description the logger already holds with letters no font of this computer prints (set
    // elsewhere, never typed here): Configure prints a mark for each in the logger PDF, keeps
    // them in its text, and says in the status line which letters of which field it could not
    // print.
    void configureTellsTheLettersItCouldNotPrint()
    {
        PluggedLogger logger("TakMu", 16);
        const QString description = QString::fromUtf8(u8"Kho \u0E44\u0E17\u0E22");
        // The description goes straight into the record's image at 278, 33 bytes, as UTF-8, with
        // no typing. RefreshUi then loads it into the tab as if the logger already held it.
        ImageBytes::SetText(ImageOf(PartsOf(logger.window).mainApp->loggers.first()), 278, 33,
                            description, ImageBytes::Encoding::Utf8);
        logger.window.RefreshUi();
        QCOMPARE(ConfigOf(logger.ui)->m_lineEditConfDeviceDescription->text(), description);
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        QCOMPARE(logger.Bar()->value(), 75);
        const QString message = logger.ui->statusBar->currentMessage();
        // The status message names the field, then each unprintable letter quoted with its code
        // point, in the order the letters appear in the text.
        QVERIFY2(
            message.startsWith(QString::fromUtf8(
                u8"Description: \"\u0E44\" (U+0E44), \"\u0E17\" (U+0E17), \"\u0E22\" (U+0E22):")),
            qPrintable(message));
        // The letters that could not be printed still remain in the PDF's text.
        QVERIFY(PdfText(LoggerPdfFile::ReportPath(logger.dataFile)).contains(description));
    }

    // The bar asks to disconnect the logger that was configured, whichever is shown by then.
    void readyNamesTheConfiguredLogger()
    {
        PluggedLogger logger("TakLcd", 17);
        // The TakLcd (serial CF000001) is configured first. Selecting the TakMu afterwards checks
        // that the ready request keeps naming the configured logger.
        ProgramFirstOfTwo(logger);
        QCOMPARE(logger.Bar()->value(), 75);
        QTreeWidget *tree = logger.ui->m_treeWidgetLogger;

        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(PartsOf(logger.window).mainApp->CurrentRecord()->serial, QString("TMU00004"));
        for (int second = 0; second < 4; ++second)
            logger.window.Timer1s();
        QCOMPARE(logger.Bar()->format(), QString("Ready, please disconnect logger: CF000001"));
    }

    // The bar's request to disconnect a configured logger goes when that logger goes, whatever
    // else stays connected (a logger of another family): pulled after the request, pulled and
    // plugged again, closed, or pulled before the request and a same-serial twin plugged in its
    // place, which is asked nothing. (The request stayed, naming the logger gone, until the list
    // of loggers was empty.)
    void readyRequestGoesWithItsLogger_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("pulled") << "pulled";
        QTest::newRow("pulled and plugged again") << "replugged";
        QTest::newRow("closed") << "closed";
        QTest::newRow("a twin in its place before the request") << "twin";
    }
    void readyRequestGoesWithItsLogger()
    {
        QFETCH(QString, meanwhile);
        PluggedLogger logger("TakLcd", 17);
        CMainApp &app = *PartsOf(logger.window).mainApp;
        ProgramFirstOfTwo(logger);
        QCOMPARE(logger.Bar()->value(), 75);
        QTreeWidget *tree = logger.ui->m_treeWidgetLogger;
        // The configured bytes are kept so that a re-plug or a twin puts back exactly the file the
        // run wrote.
        const QByteArray configured = ReadWholeFile(logger.dataFile);
        // Each pull or plug is followed by a hub poll and then a window refresh, the same order
        // ProgramFirstOfTwo uses.
        const auto pull = [&] {
            logger.volumes.Unplug("TakLcd");
            app.Timer1Sec();
            logger.window.Timer();
        };
        const auto plug = [&] {
            logger.volumes.Plug("TakLcd", "LOG.VXL", configured);
            app.Timer1Sec();
            logger.window.Timer();
        };
        // In the twin row the logger goes away and a same-serial file comes back before the
        // countdown ends, so the ready request is never shown.
        if (meanwhile == "twin") {
            pull();
            plug();
        }
        for (int second = 0; second < 4; ++second)
            logger.window.Timer1s();
        const QString asked = logger.Bar()->format();
        // The request completes the bar, green, until the logger goes; its count then stops.
        const bool completed = logger.Bar()->value() == 100 &&
                               logger.Bar()->styleSheet().contains("rgb(0,200,0)") &&
                               PartsOf(logger.window).progressBar->Countdown() == 5;
        if (meanwhile == "closed") {
            // The configured logger is selected before Close, so the close removes it and not the
            // TakMu.
            tree->setCurrentItem(tree->topLevelItem(0));
            QCOMPARE(app.CurrentRecord()->serial, QString("CF000001"));
            logger.ui->m_actionCloseCurrentFile->trigger();
            logger.window.Timer();
        } else if (meanwhile != "twin") {
            pull();
        }
        if (meanwhile == "replugged")
            plug();
        for (int second = 0; second < 6; ++second)
            logger.window.Timer1s();

        // Pulling or closing leaves only the TakMu listed. A re-plug or a twin brings back a
        // second record.
        QCOMPARE(app.loggers.size(), meanwhile == "pulled" || meanwhile == "closed" ? 1 : 2);
        QCOMPARE(asked, meanwhile == "twin" ? QString()
                                            : QString("Ready, please disconnect logger: CF000001"));
        QCOMPARE(completed, meanwhile != "twin");
        // Six more ticks after the logger goes leave no countdown, no disconnect text and no full
        // bar.
        QCOMPARE(PartsOf(logger.window).progressBar->Countdown(), 0);
        QVERIFY2(!logger.Bar()->format().contains("disconnect"),
                 qPrintable(logger.Bar()->format()));
        QVERIFY2(logger.Bar()->value() != 100, qPrintable(logger.Bar()->format()));
    }

    void configureAfterSavingGoesToTheLogger_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("TakLcd, Save") << "TakLcd" << 17 << false;
        QTest::newRow("TakLcd, automatic saving") << "TakLcd" << 17 << true;
        QTest::newRow("TakMu, Save") << "TakMu" << 16 << false;
        QTest::newRow("oTub, automatic saving") << "oTub" << 33 << true;
    }
    void configureAfterSavingGoesToTheLogger()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(bool, automatic);
        // The third argument 0x02 is what turns on automatic saving in these rows; the other rows
        // save with the Save action.
        PluggedLogger logger(label, quint16(model), automatic ? 0x02 : 0);
        if (!automatic)
            logger.ui->m_actionSave->trigger();
        // Exactly one saved .vxl may exist under the home folder, whichever way it was saved.
        QDirIterator found(logger.home.path(), {"*.vxl"}, QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY(found.hasNext());
        const QString saved = found.next();
        QVERIFY(!found.hasNext());
        const QByteArray savedBytes = ReadWholeFile(saved);
        const QByteArray volumeBytes = ReadWholeFile(logger.dataFile);
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QCOMPARE(logger.Bar()->value(), 75);
        QVERIFY(ReadWholeFile(logger.dataFile) != volumeBytes);
        QVERIFY(QFile::exists(LoggerPdfFile::ReportPath(logger.dataFile)));
        // The saved copy is untouched: the configuration goes to the volume's data file only.
        QCOMPARE(ReadWholeFile(saved), savedBytes);
        LoggerRecord &record = PartsOf(logger.window).mainApp->loggers[0];
        QCOMPARE(record.filePath, logger.dataFile);
        // After configuring, the model object still keeps both paths apart: its data file on the
        // volume and its file at the saved copy.
        VisitVxlModel(record, [&](auto &object) {
            QCOMPARE(object.dataFilePath, logger.dataFile);
            QCOMPARE(object.filePath, saved);
        });
    }

    void twinLineLoggerOffersNoFirmwareUpgradeAfterSaving_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("upgradable");
        QTest::newRow("TakLcd") << "TakLcd"
                                << "LOG.VXL" << true;
        QTest::newRow("RulLcd") << "RulLcd"
                                << "LOG.WYL" << false;
    }
    void twinLineLoggerOffersNoFirmwareUpgradeAfterSaving()
    {
        QFETCH(QString, label);
        QFETCH(QString, fileName);
        QFETCH(bool, upgradable);
        // Both rows read model 17. Only the data file's name differs, and after Save that name
        // alone decides whether firmware upgrade is offered.
        PluggedLogger logger(label, 17, 0, fileName);
        QCOMPARE(PartsOf(logger.window).mainApp->loggers.size(), 1);
        logger.ui->m_actionSave->trigger();
        logger.window.RefreshUi();
        QCOMPARE(logger.ui->m_actionFirmware->isEnabled(), upgradable);
    }

    void failedStepKeepsThePreviousImage_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("readOnlyImage");
        QTest::addColumn<QString>("step");
        QTest::newRow("TakLcd image read-only")
            << "TakLcd" << 17 << true << "writing the configuration";
        QTest::newRow("TakLcdMu image read-only")
            << "TakLcdMu" << 18 << true << "writing the configuration";
        QTest::newRow("oTub template without a folder")
            << "oTub" << 33 << false << "writing the logger PDF";
    }
    void failedStepKeepsThePreviousImage()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(bool, readOnlyImage);
        QFETCH(QString, step);
        PluggedLogger logger(label, quint16(model));
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
        const QByteArray before = ReadWholeFile(logger.dataFile);
        // A home that is a file: no private folder for the template.
        const QByteArray home = qgetenv("HOME");
        const QString homeFile = logger.home.filePath("home-file");
        QFile(homeFile).open(QIODevice::WriteOnly);
        // A read-only image makes the configuration write fail. A HOME that is a file leaves the
        // oTub's template nowhere to go, so the PDF step fails.
        if (readOnlyImage)
            QFile::setPermissions(logger.dataFile, QFile::ReadOwner);
        else
            qputenv("HOME", QFile::encodeName(homeFile));

        logger.ui->m_actionProgramLogger->trigger();

        qputenv("HOME", home);
        QFile::setPermissions(logger.dataFile, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(logger.Bar()->format(), "Configuration failed: " + step);
        // A failure leaves the bar below 75, the value of a finished write.
        QVERIFY(logger.Bar()->value() < 75);
        QVERIFY(logger.Bar()->styleSheet().contains("red"));
        QCOMPARE(ReadWholeFile(logger.dataFile), before);
        // The TakLcdMu row skips the absent-report check, since only its image write was made to
        // fail.
        if (model != 18)
            QVERIFY(!QFile::exists(LoggerPdfFile::ReportPath(logger.dataFile)));
        // Six ticks later the failure text is still shown, so no ready countdown replaces it, and
        // the logger stays listed.
        for (int second = 0; second < 6; ++second)
            logger.window.Timer1s();
        QCOMPARE(logger.Bar()->format(), "Configuration failed: " + step);
        QCOMPARE(PartsOf(logger.window).mainApp->loggers.size(), 1);
    }

    void placeholderLikeTextIsNamed()
    {
        PluggedLogger logger("TakLcd", 17);
        const QByteArray before = ReadWholeFile(logger.dataFile);

        ConfigureWithPlaceholderDescription(logger);

        // The failure names the PDF preparation step and the description that reads as a
        // placeholder, and the data file is unchanged.
        QCOMPARE(logger.Bar()->format(),
                 "Configuration failed: preparing the logger PDF: The logger PDF does not hold its "
                 "placeholders: the description \"HMax.000011\" reads as one.");
        QCOMPARE(ReadWholeFile(logger.dataFile), before);
    }

    // On the small screens users have, a failed configuration's red text stays inside its bar and
    // the bar inside the window, which stays inside the screen: a text too long for the bar is cut
    // with an ellipsis and shown whole in the bar's tool tip.
    void failureTextStaysInItsBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("available");
        // The rows pair two languages with two available screen areas, 1366 and 1024 pixels wide,
        // 728 high.
        for (const int language : {kLanguageEnglish, kLanguageDanish})
            for (const QRect &screen : {QRect(0, 0, 1366, 728), QRect(0, 0, 1024, 728)})
                QTest::addRow("language %d, %dx768", language, screen.width())
                    << language << screen;
    }
    void failureTextStaysInItsBox()
    {
        QFETCH(int, language);
        QFETCH(QRect, available);
        InterfaceTranslators translators;
        translators.Install(language);
        PluggedLogger logger("TakLcd", 17);
        MainWindow &window = logger.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is fitted into the available area before the failure is shown, and the checks
        // below test the fit against that area.
        FitWindowInto(&window, available);

        ConfigureWithPlaceholderDescription(logger);
        // Pending events are processed so the bar's cut text and tool tip are set before they are
        // read.
        QCoreApplication::processEvents();

        QProgressBar *bar = logger.Bar();
        const QString failure = bar->format();
        QVERIFY2(failure.contains("HMax.000011"), qPrintable(failure));
        QVERIFY(bar->styleSheet().contains("red"));
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QString("window %1 wide").arg(window.frameGeometry().width())));
        const QRect box(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        QVERIFY2(window.rect().contains(box),
                 qPrintable(QString("bar ends at %1 of %2").arg(box.right()).arg(window.width())));
        const QString shown = bar->text();
        // The shown text must fit the bar's width in its own font. It is either the whole failure,
        // or a prefix of it followed by the ellipsis U+2026.
        QVERIFY2(bar->fontMetrics().horizontalAdvance(shown) < bar->width(), qPrintable(shown));
        QVERIFY(shown == failure ||
                (shown.endsWith(QChar(0x2026)) && failure.startsWith(shown.chopped(1))));
        QCOMPARE(bar->toolTip(), failure);
    }

    // A configuration that cannot be written whole leaves every file of the logger as it was.
    void failedConfigurationLeavesTheVolumeAsItWas_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("step");
        QTest::newRow("TakLcd report read-only")
            << "TakLcd" << 17 << false << "copying the logger PDF";
        QTest::newRow("TakLcd volume full")
            << "TakLcd" << 17 << true << "writing the configuration";
        QTest::newRow("TakLcdMu volume full")
            << "TakLcdMu" << 18 << true << "copying the logger PDF";
    }
    void failedConfigurationLeavesTheVolumeAsItWas()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(bool, full);
        QFETCH(QString, step);
        // The last argument asks for a small mounted volume, which the full-volume rows fill
        // further.
        PluggedLogger logger(label, quint16(model), 0, "LOG.VXL", full);
        if (full && !logger.smallVolume->mounted)
            QSKIP("No small volume can be mounted here.");
        const QString root = logger.volumes.Root(label);
        // A previous report and a command file are put on the volume so the check below can prove
        // that the run does not replace either.
        QVERIFY(!logger.volumes.Plug(label, "LOG.PDF", "%PDF-1.4 previous report").isEmpty());
        QVERIFY(!logger.volumes.Plug(label, "CMD.TXT", ".2000\r\n").isEmpty());
        // A 24 KiB filler leaves too little room on the small volume for the configuration to be
        // written whole.
        if (full)
            QVERIFY(!logger.volumes.Plug(label, "FILL.BIN", QByteArray(24 * 1024, 'f')).isEmpty());
        else
            QFile::setPermissions(root + "LOG.PDF", QFile::ReadOwner);
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
        // The snapshot is taken after all set-up, so it holds the previous report, the command
        // file and any filler.
        const QMap<QString, QByteArray> before = FilesIn(root);

        logger.ui->m_actionProgramLogger->trigger();

        QFile::setPermissions(root + "LOG.PDF", QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(logger.Bar()->format(), "Configuration failed: " + step);
        QCOMPARE(FilesIn(root), before);
    }

    // An oTub takes its commands in the SYSTEM folder of its volume: without it the failure
    // names the missing folder, and the logger's files stay as they were.
    void oTubWithoutItsSystemFolderIsNamed()
    {
        PluggedLogger logger("oTub", 33);
        const QString folder = logger.volumes.Root("oTub") + "SYSTEM";
        // Only the SYSTEM folder is removed; the data file stays, so the run fails at the clock
        // step.
        QVERIFY(QDir(folder).removeRecursively());
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
        const QMap<QString, QByteArray> before = FilesIn(logger.volumes.Root("oTub"));

        logger.ui->m_actionProgramLogger->trigger();

        // The failure names the folder with native separators, so the expected text goes through
        // toNativeSeparators too.
        QCOMPARE(logger.Bar()->format(),
                 "Configuration failed: setting the clock: the logger's volume has no folder " +
                     QDir::toNativeSeparators(folder));
        QCOMPARE(FilesIn(logger.volumes.Root("oTub")), before);
    }

    void pastStartTimeStopsTheRun()
    {
        PluggedLogger logger("TakLcd", 17);
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(true);
        // The blocker keeps the edit from signalling while the past time is set, so nothing
        // reacting to the edit changes the time before Program Logger reads it.
        const QSignalBlocker blocker(ConfigOf(logger.ui)->m_dateTimeEditConfStartTime);
        ConfigOf(logger.ui)->m_dateTimeEditConfStartTime->setDateTime(
            QDateTime::currentDateTime().addSecs(-15));
        DialogAnswerer answerer;
        answerer.Press(QMessageBox::Ok);
        logger.ui->m_actionProgramLogger->trigger();
        // The single Ok answers the past-timer box. The run then stops before any logger PDF is
        // written.
        QCOMPARE(answerer.texts, QStringList{"The autostart timer is past."});
        QVERIFY(!QFile::exists(LoggerPdfFile::ReportPath(logger.dataFile)));
    }
};

TALVERIN_TEST(ConfigureTest)
#include "ConfigureTest.moc"
