#include "common/ConfigTabForm.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "mainwindow/DownloadDesk.h"

#include "dialogs/CFirmware.h"
#include "pdf/CPdf.h"
#include "production/CProduction.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

namespace {

// Where a family keeps its firmware's release letter, as its image map documents it.
struct VersionFamily
{
    const char *label;
    quint16 model;
    int letterOffset;
};

const VersionFamily kVersionFamilies[] = {
    {"TakLcd", 17, 286},
    {"TakLcdMu", 18, 286},
    {"TakMu", 16, 328},
    {"oTub", 33, 566},
};

// The value beside "Firmware Version:" on the first page of a PDF: the words of its line that
// pdftotext finds within the box's width to the right of the label.
QString VersionOnPaper(const QString &pdf)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", "-l", "1", pdf, "-"});
    process.waitForFinished(60000);
    const QString page = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>");
    struct Placed
    {
        double x, y;
        QString text;
    };
    QList<Placed> words;
    for (auto it = word.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        words << Placed{match.captured(1).toDouble(), match.captured(2).toDouble(),
                        match.captured(3)};
    }
    for (int i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i).text != "Firmware" || words.at(i + 1).text != "Version:")
            continue;
        QStringList value;
        for (const Placed &other : qAsConst(words))
            if (qAbs(other.y - words.at(i).y) < 1 && other.x > words.at(i + 1).x &&
                other.x < words.at(i).x + 200 && other.text != "|")
                value << other.text;
        return value.join(' ');
    }
    return "<no row>";
}

// The value of the Data tab's row of label.
QString VersionInDataTab(const QTableWidget &table)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem *label = table.item(row, 0);
        const QTableWidgetItem *value = table.item(row, 3);
        if (label != nullptr && label->text() == "Firmware Version:")
            return value != nullptr ? value->text() : QString();
    }
    return "<no row>";
}

} // namespace

// The firmware version is one figure: every surface that shows it (the configuration tab, the
// Data tab, the data report, the logger PDF, the production log and the firmware upgrade dialog)
// shows one text of the image's version bytes and its release letter, whatever the letter byte
// holds: none, a letter, unwritten flash or a control character.
class FirmwareVersionTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void oneTextOnEverySurface_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TakLcd, no letter") << 0 << 0x00 << "1.20";
        QTest::newRow("TakLcdMu, unwritten flash") << 1 << 0xFF << "1.20";
        QTest::newRow("TakMu, a letter") << 2 << int('b') << "1.20b";
        QTest::newRow("oTub, unwritten flash") << 3 << 0xFF << "1.20";
        QTest::newRow("TakLcd, a control character") << 0 << 0x07 << "1.20";
    }
    void oneTextOnEverySurface()
    {
        QFETCH(int, family);
        QFETCH(int, letter);
        QFETCH(QString, shown);
        const VersionFamily &logger = kVersionFamilies[family];
        DownloadDesk desk;
        // Version bytes 1 and 20 (0x14) at offsets 2 and 3.
        desk.Plug(logger.label, OnVolume(LoggerFileBuilder(logger.model, "FW000001")
                                             .U8(logger.letterOffset, quint8(letter))
                                             .Bytes()));
        QCOMPARE(desk.app.loggers.size(), 1);
        LoggerRecord &record = desk.app.loggers.first();

        QCOMPARE(ConfigOf(desk.ui)->m_lineEditConfFirmwareVersion->text(), shown);

        desk.ui->m_tabWidget->setCurrentWidget(DataPageOf(desk.ui));
        QCOMPARE(VersionInDataTab(*DataTableOf(desk.ui)), shown);

        desk.ui->m_actionSavePdfFile->trigger();
        const QStringList reports = desk.Saved("*.pdf");
        QCOMPARE(reports.size(), 1);
        QCOMPARE(VersionOnPaper(reports.first()), shown);

        const QString loggerPdf = desk.home.filePath("logger.pdf");
        CPdf writer(&desk.app);
        QCOMPARE(writer.CreateLoggerPdf(&record, loggerPdf), QString());
        QCOMPARE(VersionOnPaper(loggerPdf), shown);

        desk.app.settings.prodPath = desk.home.path();
        desk.app.settings.csvSepIndex = 1;
        QVERIFY(PartsOf(desk.window).production->WriteLog(&record, "OK"));
        const QStringList row = CProduction::LogRow(desk.app.settings, "FW000001");
        // Date, name, serial, description, firmware, ...: a Tak family's row names its version.
        if (logger.model != 33)
            QCOMPARE(row.value(4), shown);

        CFirmware dialog(&desk.app, &desk.window, *PartsOf(desk.window).auditTrail, &record);
        QCOMPARE(dialog.findChild<QLineEdit *>("m_lineEditCurrentFirmwareVersion")->text(), shown);
    }
};

TALVERIN_TEST(FirmwareVersionTest)
#include "FirmwareVersionTest.moc"
