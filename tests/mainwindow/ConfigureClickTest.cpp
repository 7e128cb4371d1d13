#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "pdf/ToolOutput.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerPdfFile.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <utility>

// A configuration run writes what the click took, to the logger it took: what is typed into the
// tab while the run lets events through waits for the next run (a serial typed renames the logger,
// which the run follows), and a data file put in its logger's place since the logger was read gets
// nothing.
class ConfigureClickTest : public QObject
{
    Q_OBJECT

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

    // A text field of a TakLcd or TakLcdMu data file: 17 bytes from offset (the device name at 164,
    // the serial at 181).
    static QString TextIn(const QByteArray &file, int offset)
    {
        return ImageBytes::Text(file, offset, 17);
    }

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    // Typed at each of the run's waits (its progress at 25 % and at 50 %, where events go
    // through), a device name or a serial stays in the tab and in the listed record, unwritten:
    // the logger and its logger PDF get what the click took, the next Configure what was typed.
    // A serial typed renames the record: the run goes on for it. The TakLcd writes its image
    // before the 50 % wait, the TakLcdMu after it.
    void typedDuringTheRunWaitsForTheNextRun_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("wait");
        QTest::addColumn<bool>("serial");
        const QList<std::pair<QString, int>> families = {{"TakLcd", 17}, {"TakLcdMu", 18}};
        for (const auto &[label, model] : families)
            for (const int wait : {25, 50})
                for (const bool serial : {false, true})
                    QTest::addRow("%s, %s at %d %%", qPrintable(label),
                                  serial ? "serial" : "device name", wait)
                        << label << model << wait << serial;
    }
    void typedDuringTheRunWaitsForTheNextRun()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(int, wait);
        QFETCH(bool, serial);
        // A factory serial leaves the device name and the serial editable.
        PluggedLogger logger(label, ReadyLoggerFile(quint16(model), "CF000000"));
        ShowWithoutTimers(logger);
        QLineEdit *edit = serial ? ConfigOf(logger.ui)->m_lineEditConfDeviceSerial
                                 : ConfigOf(logger.ui)->m_lineEditConfDeviceName;
        const int offset = serial ? 181 : 164;
        const QString clicked = serial ? "CF000000" : "Clicked";
        const QString later = serial ? "LM777777" : "Later";
        if (!serial)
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
        const QString pdf = PdfText(LoggerPdfFile::ReportPath(logger.dataFile, true));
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
    // logger, and is configured.
    void dataFileReplacedInPlaceIsNotTheLogger_data()
    {
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<bool>("written");
        QTest::newRow("another serial") << OnVolume(ReadyLoggerFile(17, "CF000002")) << false;
        QTest::newRow("another model") << OnVolume(ReadyLoggerFile(18, "CF000001")) << false;
        QTest::newRow("the same file") << OnVolume(ReadyLoggerFile(17, "CF000001")) << true;
    }
    void dataFileReplacedInPlaceIsNotTheLogger()
    {
        QFETCH(QByteArray, replacement);
        QFETCH(bool, written);
        PluggedLogger logger("TakLcd", 17);
        ShowWithoutTimers(logger);
        QVERIFY(!logger.volumes.Plug("TakLcd", "LOG.VXL", replacement).isEmpty());
        const QMap<QString, QByteArray> before = FilesIn(logger.volumes.Root("TakLcd"));

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        if (written) {
            QCOMPARE(logger.Bar()->value(), 75);
            QVERIFY(ReadWholeFile(logger.dataFile) != replacement);
            return;
        }
        QCOMPARE(logger.Bar()->format(),
                 QString("Configuration failed: TakLcd CF000001 was disconnected or closed: "
                         "nothing was written to it."));
        QCOMPARE(FilesIn(logger.volumes.Root("TakLcd")), before);
    }
};

TALVERIN_TEST(ConfigureClickTest)
#include "ConfigureClickTest.moc"
