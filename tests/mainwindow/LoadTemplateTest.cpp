#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The TakLcdMu image: description (33 bytes) at 198, the temperature's High-High limit in
// hundredths of a degree at 64 + 22.
constexpr int kTemplateDescriptionAt = 198;
constexpr int kTemplateLimitAt = 86;
const QByteArray kTemplateDescription = "Template room";
constexpr quint16 kTemplateLimit = 1500;

// A TakLcdMu template of serial, as ready to configure as the plugged logger (battery, trips, a
// start delay), whose description and High-High limit are its own.
QString WriteTemplate(const QTemporaryDir &folder, const QByteArray &serial)
{
    VxlBuilder file = LoggerFileBuilder(18, serial);
    file.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
    file.Text(kTemplateDescriptionAt, kTemplateDescription).U16(kTemplateLimitAt, kTemplateLimit);
    const QString path = folder.filePath("template.vxl");
    return file.WriteTo(path) ? path : QString();
}

// Logger > Load Template with the file dialog answered with path; the window's follow-ups served.
void LoadTemplateFrom(PluggedLogger &logger, DialogAnswerer &answers, const QString &path)
{
    answers.ChooseFile(path);
    logger.ui->m_actionLoadTemplate->trigger();
    logger.window.Timer();
}

QByteArray DescriptionIn(const QByteArray &image)
{
    const QByteArray field = image.mid(kTemplateDescriptionAt, 33);
    return field.left(field.indexOf('\0'));
}

} // namespace

// Load Template changes the configuration of the record it is loaded into, never what the record
// is: a connected logger stays connected, an opened file a file and a new record new; a serial
// the template gives renames the record as the tab's own serial edit does; the tab shows, and
// Configure writes, the template; a configuration run that lets events through keeps the image
// it took.
class LoadTemplateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void templateReplacesWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("description typed") << "description";
        QTest::newRow("High-High limit typed") << "limit";
        QTest::newRow("nothing typed") << QString();
    }
    void templateReplacesWhatWasTyped()
    {
        QFETCH(QString, typed);
        PluggedLogger logger("TakLcdMu", 18);
        Ui_ConfigForm *form = ConfigOf(logger.ui);
        const QString path = WriteTemplate(logger.home, "TP000000");
        if (typed == "description") {
            form->m_lineEditConfDeviceDescription->setFocus();
            form->m_lineEditConfDeviceDescription->selectAll();
            QTest::keyClicks(form->m_lineEditConfDeviceDescription, "Typed by hand");
        } else if (typed == "limit") {
            form->m_spinBoxConfAlarm_IT_HH->setFocus();
            form->m_spinBoxConfAlarm_IT_HH->selectAll();
            QTest::keyClicks(form->m_spinBoxConfAlarm_IT_HH, "27");
            QTest::keyClick(form->m_spinBoxConfAlarm_IT_HH, Qt::Key_Enter);
        }
        DialogAnswerer answers;

        LoadTemplateFrom(logger, answers, path);

        QCOMPARE(answers.Pending(), 0);
        const QByteArray image = *ModelImage(*PartsOf(logger.window).mainApp->CurrentRecord());
        QCOMPARE(DescriptionIn(image), kTemplateDescription);
        QCOMPARE(ImageBytes::U16(image, kTemplateLimitAt), kTemplateLimit);
        QCOMPARE(form->m_lineEditConfDeviceDescription->text(), QString(kTemplateDescription));
        QVERIFY(form->m_pushButtonConfigureLogger->isEnabled());
        QTest::mouseClick(form->m_pushButtonConfigureLogger, Qt::LeftButton);
        QCOMPARE(logger.Bar()->value(), 75);
        const QByteArray written = ReadWholeFile(logger.dataFile);
        QCOMPARE(DescriptionIn(written), kTemplateDescription);
        QCOMPARE(ImageBytes::U16(written, kTemplateLimitAt), kTemplateLimit);
    }

    // The record stays what it was: the poll drops a connected logger unplugged and keeps a file
    // whose file was moved away and a new record; only a connected logger is configured, and a
    // run asked for another record says why it writes nothing. The template leaves no readings:
    // Reassessment says so and reads nothing over the template.
    void templateKeepsWhatTheRecordIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("serial");
        QTest::newRow("connected logger") << "connected"
                                          << "CF000001";
        QTest::newRow("opened file") << "file"
                                     << "FL000007";
        // A new record's serial is all zeros: it takes the template's.
        QTest::newRow("new record") << "new"
                                    << "TP000042";
    }
    void templateKeepsWhatTheRecordIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, serial);
        PluggedLogger logger("TakLcdMu", 18);
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const QString opened = logger.home.filePath("trip.vxl");
        QVERIFY(LoggerFileBuilder(18, "FL000007").WriteTo(opened));
        if (kind == "file")
            PartsOf(logger.window).openActs->OpenCommandLineFile(opened);
        else if (kind == "new")
            logger.ui->m_actionNew_TakLcdMu->trigger();
        logger.window.Timer();
        const LoggerRecord before = *app.CurrentRecord();
        const QMap<QString, QByteArray> volume = FilesIn(logger.volumes.Root("TakLcdMu"));
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);

        LoadTemplateFrom(logger, answers, WriteTemplate(logger.home, "TP000042"));

        LoggerRecord *record = RecordOfSerial(app, serial);
        QVERIFY(record != nullptr);
        QCOMPARE(app.CurrentRecord(), record);
        QCOMPARE(DescriptionIn(*ModelImage(*record)), kTemplateDescription);
        QCOMPARE(record->dataValid, before.dataValid);
        QCOMPARE(record->fromFile, before.fromFile);
        QCOMPARE(record->filePath, before.filePath);
        const bool connected = kind == "connected";
        QCOMPARE(logger.ui->m_actionProgramLogger->isEnabled(), connected);
        QCOMPARE(ConfigOf(logger.ui)->m_pushButtonConfigureLogger->isEnabled(), connected);
        if (!connected) {
            // Reached anyway, as the calibration tab's sequence reaches it.
            QVERIFY(!PartsOf(logger.window).configureRun->Run(*logger.window.TakeShownLogger()));
            QCOMPARE(logger.window.statusBar()->currentMessage(),
                     "Configuration failed: TakLcdMu " + serial +
                         " is not a connected logger; nothing was written");
            QCOMPARE(FilesIn(logger.volumes.Root("TakLcdMu")), volume);
        }

        QStringList told;
        connect(logger.window.statusBar(), &QStatusBar::messageChanged,
                [&told](const QString &text) { told << text; });
        logger.ui->m_actionReassessment->trigger();
        logger.window.Timer();
        QVERIFY2(told.contains(serial + " holds no readings: there is nothing to reassess."),
                 qPrintable(told.join(" | ")));
        QCOMPARE(DescriptionIn(*ModelImage(*record)), kTemplateDescription);
        logger.ui->m_actionReassessment->trigger();
        logger.window.Timer();
        QCOMPARE(DescriptionIn(*ModelImage(*record)), kTemplateDescription);

        if (kind == "file")
            QVERIFY(QFile::rename(opened, opened + ".moved"));
        if (connected)
            logger.volumes.Unplug("TakLcdMu");
        app.Timer1Sec();
        logger.window.Timer();
        QCOMPARE(RecordOfSerial(app, serial) != nullptr, !connected);
        QCOMPARE(app.loggers.size(), connected ? 0 : 2);
    }

    // A factory serial (its last six figures zeros) takes the template's: the record is known by
    // it from then on, the tab and the device list show it, and an act finds it. While the file
    // dialog is open a second logger plugged keeps its own image; a unit of the same serial
    // swapped in, or the logger closed and read again, takes nothing: the template is refused,
    // naming the logger.
    void factorySerialRenamesTheRecord_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing meanwhile") << QString();
        QTest::newRow("a second logger plugged meanwhile") << "second";
        QTest::newRow("a same-serial unit swapped in meanwhile") << "twin";
        QTest::newRow("File > Close meanwhile") << "close";
    }
    void factorySerialRenamesTheRecord()
    {
        QFETCH(QString, meanwhile);
        PluggedLogger logger("TakLcdMu", ReadyLoggerFile(18, "CF000000"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const QString path = WriteTemplate(logger.home, "TP000042");
        QByteArray secondImage;
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        answers.beforeAnswer = [&](QDialog *dialog) {
            if (qobject_cast<QMessageBox *>(dialog) != nullptr)
                return;
            if (meanwhile == "second") {
                logger.volumes.Plug("TakLcd", "LOG.VXL", OnVolume(ReadyLoggerFile(17, "SC000002")));
                app.Timer1Sec();
            } else if (meanwhile == "twin") {
                logger.volumes.Unplug("TakLcdMu");
                app.Timer1Sec();
                logger.volumes.Plug(
                    "TakLcdMu", "LOG.VXL",
                    OnVolume(LoggerFileBuilder(18, "CF000000", {1900, 1910}).Bytes()));
                app.Timer1Sec();
            } else if (meanwhile == "close") {
                logger.ui->m_actionCloseCurrentFile->trigger();
                app.Timer1Sec();
            }
            logger.window.Timer();
            if (meanwhile == "second")
                secondImage = *ModelImage(*RecordOfSerial(app, "SC000002"));
        };

        LoadTemplateFrom(logger, answers, path);

        QCOMPARE(answers.Pending(), 0);
        if (meanwhile == "twin" || meanwhile == "close") {
            QCOMPARE(answers.texts, QStringList{"TakLcdMu CF000000 was disconnected or closed: "
                                                "nothing was written to it."});
            QCOMPARE(app.loggers.size(), 1);
            QCOMPARE(RecordOfSerial(app, "TP000042"), nullptr);
            QVERIFY(DescriptionIn(*ModelImage(app.loggers[0])) != kTemplateDescription);
            QVERIFY(DescriptionIn(ReadWholeFile(logger.dataFile)) != kTemplateDescription);
            return;
        }
        QCOMPARE(answers.texts, QStringList());
        LoggerRecord *renamed = RecordOfSerial(app, "TP000042");
        QVERIFY(renamed != nullptr);
        QCOMPARE(RecordOfSerial(app, "CF000000"), nullptr);
        if (meanwhile == "second") {
            // The second logger, read last, is the one shown until the user picks the renamed
            // one.
            QCOMPARE(app.loggers.size(), 2);
            QCOMPARE(*ModelImage(*RecordOfSerial(app, "SC000002")), secondImage);
            logger.ui->m_treeWidgetLogger->setCurrentItem(
                logger.ui->m_treeWidgetLogger->findItems("TP000042", Qt::MatchContains, 1)
                    .value(0));
            logger.window.Timer();
        }
        QCOMPARE(app.CurrentRecord(), renamed);
        QCOMPARE(app.choice.Selected(), QList<RecordKey>{RecordKey::Of(*renamed)});
        const std::optional<LoggerAct> act = logger.window.TakeShownLogger();
        QVERIFY(act.has_value());
        QCOMPARE(act->record, RecordKey::Of(*renamed));
        QCOMPARE(ConfigOf(logger.ui)->m_lineEditConfDeviceSerial->text(), QString("TP000042"));
        QVERIFY(logger.ui->m_treeWidgetLogger->currentItem() != nullptr);
        QVERIFY(logger.ui->m_treeWidgetLogger->currentItem()->text(1).contains("TP000042"));
        logger.ui->m_actionProgramLogger->trigger();
        QCOMPARE(logger.Bar()->value(), 75);
        const QByteArray written = ReadWholeFile(logger.dataFile);
        QCOMPARE(written.mid(181, 8), QByteArray("TP000042"));
        QCOMPARE(DescriptionIn(written), kTemplateDescription);
    }

    // Load Template chosen while a configuration run lets events through is refused, naming the
    // logger: the run writes what it took, and the record keeps what the logger holds.
    void refusedWhileARunLetsEventsThrough()
    {
        PluggedLogger logger("TakLcdMu", 18);
        CMainApp &app = *PartsOf(logger.window).mainApp;
        DialogAnswerer answers;
        answers.ChooseFile(WriteTemplate(logger.home, "TP000042"));
        QStringList told;
        connect(logger.window.statusBar(), &QStatusBar::messageChanged,
                [&told](const QString &text) { told << text; });
        bool duringRun = false;
        QTimer::singleShot(0, &logger.window, [&] {
            duringRun = app.configuringLogger;
            logger.ui->m_actionLoadTemplate->trigger();
        });

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QVERIFY(duringRun);
        QCOMPARE(logger.Bar()->value(), 75);
        QCOMPARE(answers.Pending(), 1);
        QVERIFY2(told.contains("A logger is being configured: no template was loaded into "
                               "TakLcdMu CF000001."),
                 qPrintable(told.join(" | ")));
        const QByteArray written = ReadWholeFile(logger.dataFile);
        QVERIFY(DescriptionIn(written) != kTemplateDescription);
        QCOMPARE(DescriptionIn(*ModelImage(*app.CurrentRecord())), DescriptionIn(written));
    }
};

TALVERIN_TEST(LoadTemplateTest)
#include "LoadTemplateTest.moc"
