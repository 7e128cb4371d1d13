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
// tab while the run lets events through waits for the next run, and a data file put in its
// logger's place since the logger was read gets nothing.
class ConfigureClickTest : public QObject
{
    Q_OBJECT

    // The device name typed into the tab as a user types it, ended with Return; the user then
    // goes on to the start time's box.
    static void TypeDeviceName(PluggedLogger &logger, const QString &name)
    {
        QLineEdit *edit = ConfigOf(logger.ui)->m_lineEditConfDeviceName;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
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

    // The device name a TakLcd or TakLcdMu data file holds: 17 bytes from offset 164.
    static QString DeviceNameIn(const QByteArray &file) { return ImageBytes::Text(file, 164, 17); }

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    // Typed at each of the run's waits (its progress at 25 % and at 50 %, where events go
    // through), a device name stays in the tab and in the listed record, unwritten: the logger
    // and its logger PDF get the name the click took, the next Configure the one typed. The
    // TakLcd writes its image before the 50 % wait, the TakLcdMu after it.
    void typedDuringTheRunWaitsForTheNextRun_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("wait");
        const QList<std::pair<QString, int>> families = {{"TakLcd", 17}, {"TakLcdMu", 18}};
        for (const auto &[label, model] : families)
            for (const int wait : {25, 50})
                QTest::addRow("%s, at %d %%", qPrintable(label), wait) << label << model << wait;
    }
    void typedDuringTheRunWaitsForTheNextRun()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(int, wait);
        // A factory serial leaves the device name editable.
        PluggedLogger logger(label, ReadyLoggerFile(quint16(model), "CF000000"));
        ShowWithoutTimers(logger);
        TypeDeviceName(logger, "Clicked");
        bool typed = false;
        QObject typing;
        connect(logger.Bar(), &QProgressBar::valueChanged, &typing, [&](int value) {
            if (value != wait || typed)
                return;
            typed = true;
            QMetaObject::invokeMethod(
                &typing, [&] { TypeDeviceName(logger, "Later"); }, Qt::QueuedConnection);
        });

        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QVERIFY(typed);
        QCOMPARE(logger.Bar()->value(), 75);
        QCOMPARE(DeviceNameIn(ReadWholeFile(logger.dataFile)), QString("Clicked"));
        const QString pdf = PdfText(LoggerPdfFile::ReportPath(logger.dataFile, true));
        QVERIFY2(pdf.contains("Clicked") && !pdf.contains("Later"), qPrintable(pdf));
        logger.window.RefreshUi();
        QCOMPARE(ConfigOf(logger.ui)->m_lineEditConfDeviceName->text(), QString("Later"));

        QObject::disconnect(logger.Bar(), nullptr, &typing, nullptr);
        QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        QCOMPARE(logger.Bar()->value(), 75);
        QCOMPARE(DeviceNameIn(ReadWholeFile(logger.dataFile)), QString("Later"));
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
