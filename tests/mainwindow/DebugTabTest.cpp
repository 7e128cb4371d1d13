#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString PdfText(const QString &path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The debug tab's document buttons write into the output folder, named after safe serials.
class DebugTabTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;

    CMainApp &App() { return *window->mainApp; }
    QStringList Written() const
    {
        return QDir(folder.filePath("out")).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }
    // Opens a TakLcdMu recording with the serial; the first one opened is current.
    void Open(const QString &name)
    {
        const QString path = folder.filePath(name + ".VXL");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LoggerFile(18, "AB123456"));
        file.close();
        window->OpenCommandLineFile(path);
        window->Timer();
    }

private slots:
    void initTestCase()
    {
        TestSupport::StoreSetting("serverUrl", "http://127.0.0.1:9");
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
    }
    void init()
    {
        window = std::make_unique<MainWindow>();
        App().timer1Sec->stop();
        App().settings.HomePath = folder.filePath("out");
        App().settings.subFolder = 0;
        QDir(folder.filePath("out")).removeRecursively();
        QDir().mkpath(folder.filePath("out"));
    }
    void cleanup() { window.reset(); }

    void statementBatchNumbersTheSerials()
    {
        auto *ui = window->Form();
        ui->m_lineEditDebugStatementBatchName->setText("TakLcdMu");
        ui->m_dateEditDebugStatementBatchDate->setDate(QDate(2026, 3, 5));
        ui->m_lineEditDebugStatementBatchSerial->setText("1S3C0005");
        ui->m_lineEditDebugStatementBatchNumber->setText("3");
        ui->m_pushButtonDebugCreateStatementBatch->click();
        QCOMPARE(Written(), (QStringList{"TalverinStatementOfAccuracy_1S3C0005.pdf",
                                         "TalverinStatementOfAccuracy_1S3C0006.pdf",
                                         "TalverinStatementOfAccuracy_1S3C0007.pdf"}));
        const QString text =
            PdfText(folder.filePath("out/TalverinStatementOfAccuracy_1S3C0006.pdf"));
        QVERIFY(text.contains("Serial:      1S3C0006"));
        QVERIFY(text.contains("Date:        05/03/2026"));
        ui->m_lineEditDebugStatementBatchNumber->setText("x");
        QDir(folder.filePath("out")).removeRecursively();
        QDir().mkpath(folder.filePath("out"));
        ui->m_pushButtonDebugCreateStatementBatch->click();
        QVERIFY(Written().isEmpty());
    }

    void reportsNeedACurrentLogger()
    {
        window->Form()->m_pushButtonDebugCreateQualityReport->click();
        window->Form()->m_pushButtonDebugCreateHeatReport->click();
        window->Form()->m_pushButtonDebugCreateStatementForLot->click();
        QVERIFY(Written().isEmpty());
    }

    void hostileSerialsStayInTheOutputFolder()
    {
        Open("TRIP");
        QCOMPARE(App().loggers.size(), 1);
        App().loggers[0].serial = "../../evil";
        window->Form()->m_pushButtonDebugCreateHeatReport->click();
        window->Form()->m_pushButtonDebugCreateQualityReport->click();
        QCOMPARE(Written(), (QStringList{"QualityReport_.._.._evil.pdf",
                                         "VorixVirusHeatTreatProtocolReport_.._.._evil.pdf"}));
        QVERIFY(PdfText(folder.filePath("out/QualityReport_.._.._evil.pdf")).contains("no record"));

        App().loggers[0].serial = "";
        window->Form()->m_lineEditDebugStatementBatchSerial->clear();
        window->Form()->m_pushButtonDebugCreateStatementForLot->click();
        window->Form()->m_pushButtonDebugCreateHeatReport->click();
        QCOMPARE(Written().size(), 2);
        QVERIFY(window->statusBar()->currentMessage().startsWith("No file written"));
    }

    void lotStatementNamesEveryLogger()
    {
        Open("TRIP");
        App().loggers[0].serial = "LS0001";
        App().loggers << App().loggers.first();
        App().loggers[1].serial = "LS0002";
        window->Form()->m_lineEditDebugStatementBatchSerial->setText("Lot 7");
        window->Form()->m_pushButtonDebugCreateStatementForLot->click();
        QCOMPARE(Written(), QStringList{"TalverinStatementOfAccuracy_Lot 7.pdf"});
        QVERIFY(PdfText(folder.filePath("out/TalverinStatementOfAccuracy_Lot 7.pdf"))
                    .contains("LS0001,LS0002"));
    }
};

TALVERIN_TEST(DebugTabTest)
#include "DebugTabTest.moc"
