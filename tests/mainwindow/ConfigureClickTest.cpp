#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/Meddler.h"
#include "common/SharedWindow.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "pdf/ToolOutput.h"

#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerPdfFile.h"
#include "mainwindow/MainWindow.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <tuple>

// A configuration run writes what the click took, to the logger it took: what is typed into the
// tab while the run lets events through waits for the next run (a serial typed renames the logger,
// which the run follows), and a data file put in its logger's place since the logger was read gets
// nothing. The rows of a table share a window, in which each row plugs its logger; but a window
// started in the row's language is the row's own.
class ConfigureClickTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    TableRows tableRows;
    SharedPluggedLogger shared;

    // The row's logger, its data file as its volume holds it, plugged and read in the table's
    // window.
    PluggedLogger &Plugged(const QString &label, const QByteArray &file)
    {
        return shared.Plug(label, file);
    }

    // The device name (or the serial) typed into the tab as a user types it, ended with Return;
    // the user then goes on to the start time's box.
    static void TypeInto(PluggedLogger &logger, QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setFocus();
    }

    // The logger shown in its window, without programmed start or stop.
    static void ShowWithoutTimers(PluggedLogger &logger)
    {
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
    }

    // A text field of a data file: 17 bytes from offset.
    static QString TextIn(const QByteArray &file, int offset)
    {
        return ImageBytes::Text(file, offset, 17);
    }

    // Where a data file of the model holds its device name: offset 164 in a TakLcd or TakLcdMu,
    // 244 in a TakMu, 444 in an oTub.
    static int DeviceNameOffset(int model) { return model == 16 ? 244 : model == 33 ? 444 : 164; }

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        QVERIFY(server.Start());
    }
    // The first row of a table gets a window of its own.
    void init()
    {
        if (!tableRows.LaterRow())
            shared.logger.reset();
    }
    void cleanupTestCase() { shared.logger.reset(); }

    // Typed at each of the run's waits (its progress at 25 % and at 50 %, where events go
    // through), a device name or a serial stays in the tab and in the listed record, unwritten:
    // the logger and its logger PDF get what the click took, the next Configure what was typed.
    // A serial typed renames the record: the run goes on for it. The TakLcd and the oTub write
    // their image before the 50 % wait, the TakLcdMu and the TakMu after it. The TakMu's factory
    // serial is stored "LS…", which it reads as "1M…".
    void typedDuringTheRunWaitsForTheNextRun_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("wait");
        QTest::addColumn<bool>("typesSerial");
        const QList<std::tuple<QString, int, QByteArray>> families = {{"TakLcd", 17, "CF000000"},
                                                                      {"TakLcdMu", 18, "CF000000"},
                                                                      {"TakMu", 16, "LS000000"},
                                                                      {"oTub", 33, "CF000000"}};
        for (const auto &[label, model, serial] : families)
            for (const int wait : {25, 50})
                for (const bool typesSerial : {false, true}) {
                    // The serial typed is tried where the data file holds it at offset 181.
                    if (typesSerial && model != 17 && model != 18)
                        continue;
                    QTest::addRow("%s, %s at %d %%", qPrintable(label),
                                  typesSerial ? "serial" : "device name", wait)
                        << label << model << serial << wait << typesSerial;
                }
    }
    void typedDuringTheRunWaitsForTheNextRun()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(QByteArray, serial);
        QFETCH(int, wait);
        QFETCH(bool, typesSerial);
        // A factory serial leaves the device name and the serial editable.
        PluggedLogger &logger = Plugged(label, ReadyLoggerFile(quint16(model), serial));
        ShowWithoutTimers(logger);
        QLineEdit *edit = typesSerial ? ConfigOf(logger.ui)->m_lineEditConfDeviceSerial
                                      : ConfigOf(logger.ui)->m_lineEditConfDeviceName;
        const int offset = typesSerial ? 181 : DeviceNameOffset(model);
        const QString clicked = typesSerial ? "CF000000" : "Clicked";
        const QString later = typesSerial ? "LM777777" : "Later";
        if (!typesSerial)
            TypeInto(logger, edit, clicked);
        bool typed = false;
        QObject typing;
        connect(logger.Bar(), &QProgressBar::valueChanged, &typing, [&](int value) {
            if (value != wait || typed)
                return;
            typed = true;
            QMetaObject::invokeMethod(
                &typing, [&] { TypeInto(logger, edit, later); }, Qt::QueuedConnection);
        });

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QVERIFY(typed);
        QVERIFY2(logger.Bar()->value() == 75, qPrintable(logger.Bar()->format()));
        QCOMPARE(TextIn(ReadWholeFile(logger.dataFile), offset), clicked);
        const QString pdf = PdfText(LoggerPdfFile::ReportPath(logger.dataFile));
        QVERIFY2(pdf.contains(clicked) && !pdf.contains(later), qPrintable(pdf));
        logger.window.RefreshUi();
        QCOMPARE(edit->text(), later);

        QObject::disconnect(logger.Bar(), nullptr, &typing, nullptr);
        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QVERIFY2(logger.Bar()->value() == 75, qPrintable(logger.Bar()->format()));
        QCOMPARE(TextIn(ReadWholeFile(logger.dataFile), offset), later);
    }

    // The logger's data file overwritten in place, faster than the poll notices, by another
    // logger's (another serial; another model under the same serial): Configure writes nothing
    // to the volume and says the logger has gone. The same file written again is still the
    // logger, and is configured; so is the file holding the serial in another stored form that
    // the family reads the same. Each family, with each serial form it reads.
    void dataFileReplacedInPlaceIsNotTheLogger_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("logger");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<bool>("written");
        const QByteArray takLcd = ReadyLoggerFile(17, "CF000001");
        QTest::newRow("another serial")
            << "TakLcd" << takLcd << OnVolume(ReadyLoggerFile(17, "CF000002")) << false;
        QTest::newRow("another model")
            << "TakLcd" << takLcd << OnVolume(ReadyLoggerFile(18, "CF000001")) << false;
        QTest::newRow("the same file") << "TakLcd" << takLcd << OnVolume(takLcd) << true;
        for (const SerialForm &form : SerialForms()) {
            const QByteArray file = ReadyLoggerFile(form.model, form.stored);
            const quint16 otherModel = form.model == 17 ? 18 : 17;
            QTest::addRow("%s, another serial", form.name)
                << form.label << file << OnVolume(ReadyLoggerFile(form.model, "XY000007")) << false;
            QTest::addRow("%s, another model", form.name)
                << form.label << file << OnVolume(ReadyLoggerFile(otherModel, form.stored))
                << false;
            QTest::addRow("%s, the same file", form.name)
                << form.label << file << OnVolume(file) << true;
            if (!form.otherStored.isEmpty())
                QTest::addRow("%s, its serial in another stored form", form.name)
                    << form.label << file << OnVolume(ReadyLoggerFile(form.model, form.otherStored))
                    << true;
        }
    }
    void dataFileReplacedInPlaceIsNotTheLogger()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, logger);
        QFETCH(QByteArray, replacement);
        QFETCH(bool, written);
        PluggedLogger &plugged = Plugged(label, logger);
        ShowWithoutTimers(plugged);
        const QString name = LoggerName(PartsOf(plugged.window).mainApp->loggers.value(0));
        QVERIFY(!plugged.volumes.Plug(label, "LOG.VXL", replacement).isEmpty());
        const QMap<QString, QByteArray> before = FilesIn(plugged.volumes.Root(label));

        QTest::mouseClick(ConfigOf(plugged.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        if (written) {
            QCOMPARE(plugged.Bar()->value(), 75);
            QVERIFY(ReadWholeFile(plugged.dataFile) != replacement);
            return;
        }
        QCOMPARE(plugged.Bar()->format(), "Configuration failed: " + name +
                                              " was disconnected or closed: nothing was "
                                              "written to it.");
        QCOMPARE(FilesIn(plugged.volumes.Root(label)), before);
    }

    // A TakMu whose data file stores its serial "LS…" (read as "1M…") or "1M…" is configured in
    // every language: the logger holds the configuration and its logger PDF.
    void takMuIsConfiguredInEveryLanguage_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("language");
        for (int language = 0; language < kLanguageCount; ++language)
            QTest::addRow("LS, language %d", language) << QByteArray("LS9A0042") << language;
        QTest::newRow("1M, English") << QByteArray("1M9A0042") << kLanguageEnglish;
    }
    void takMuIsConfiguredInEveryLanguage()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, language);
        InterfaceTranslators translators;
        translators.Install(language);
        PluggedLogger logger("TakMu", ReadyLoggerFile(16, stored));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        app.settings.language = language;
        app.InitLanguageLabels();
        ShowWithoutTimers(logger);

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QCOMPARE(logger.Bar()->value(), 75);
        QCOMPARE(ImageBytes::Text(ReadWholeFile(logger.dataFile), 261, 17), QString("1M9A0042"));
        QVERIFY(ReadWholeFile(LoggerPdfFile::ReportPath(logger.dataFile)).startsWith("%PDF"));
    }

    // Configure and Program Logger on a logger of each family, with each serial form the family
    // reads: with a second logger of every family plugged at the run's first turn of events, the
    // run writes its own logger and no other; with its logger closed there and a unit of its
    // serial read in its place, it writes nothing and says its logger has gone. (Both acts start
    // the same run, whose first turn of events is inside it.)
    void runWritesItsOwnLoggerInEveryFamily_data()
    {
        QTest::addColumn<SerialForm>("form");
        QTest::addColumn<bool>("program");
        QTest::addColumn<Meddler::Meddling>("meddling");
        const QList<std::tuple<bool, Meddler::Meddling>> runs = {{false, Meddler::PlugOthers},
                                                                 {true, Meddler::PlugOthers},
                                                                 {false, Meddler::CloseDuplicate}};
        for (const SerialForm &form : SerialForms())
            for (const auto &[program, meddling] : runs)
                QTest::addRow("%s, %s, %s", form.name, program ? "Program Logger" : "Configure",
                              qPrintable(Meddler::Name(meddling)))
                    << form << program << meddling;
    }
    void runWritesItsOwnLoggerInEveryFamily()
    {
        QFETCH(SerialForm, form);
        QFETCH(bool, program);
        QFETCH(Meddler::Meddling, meddling);
        PluggedLogger &logger = Plugged(form.label, ReadyLoggerFile(form.model, form.stored));
        ShowWithoutTimers(logger);
        const LoggerRecord shown = PartsOf(logger.window).mainApp->loggers.value(0);
        QCOMPARE(shown.serial, form.read);
        const QByteArray before = ReadWholeFile(logger.dataFile);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(logger.window, logger.volumes, server, answerer);

        meddler.Run(meddling, form.label, [&] {
            if (program)
                logger.ui->m_actionProgramLogger->trigger();
            else
                QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
        });

        QVERIFY2(!meddler.Missed(), qPrintable(meddler.done.join(", ")));
        QCOMPARE(meddler.OtherVolumes(), meddler.untouched);
        if (meddling == Meddler::CloseDuplicate) {
            QCOMPARE(logger.Bar()->format(), "Configuration failed: " + LoggerName(shown) +
                                                 " was disconnected or closed: nothing was "
                                                 "written to it.");
            QCOMPARE(FilesBelow(logger.volumes.Root(form.label)), meddler.repluggedVolume);
            return;
        }
        QCOMPARE(logger.Bar()->value(), 75);
        const QByteArray written = ReadWholeFile(logger.dataFile);
        QVERIFY(written != before);
        QCOMPARE(written.left(2), before.left(2));
    }
};

TALVERIN_TEST(ConfigureClickTest)
#include "ConfigureClickTest.moc"
