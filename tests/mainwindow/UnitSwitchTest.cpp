#include "common/DialogAnswerer.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "mainwindow/DownloadDesk.h"
#include "pdf/PdfFixture.h"

#include "dialogs/CSettings.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <qcustomplot.h>

#include <QComboBox>
#include <QTest>

namespace {

// The readings of every logger below, in hundredths of a degree Celsius, and the same readings
// in degrees Fahrenheit (x 9 / 5 + 32), worked out by hand.
const QList<quint16> kReadings{2150, 2160, 2170};
const QList<double> kFahrenheit{70.70, 70.88, 71.06};

// A stopped trip of the family with the readings and a sensor range of -40 to 80 degC.
QByteArray TripOf(quint16 modelCode, const QByteArray &serial)
{
    VxlBuilder file = LoggerFileBuilder(modelCode, serial, kReadings);
    file.U8(8, 0x40).U16(74, quint16(-40)).U16(76, 80);
    return file.Bytes();
}

// The text of the report table's cell right of the label, in the first value column.
QString FigureOf(const QTableWidget &table, const QString &label)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem *item = table.item(row, 0);
        if (item != nullptr && item->text() == label && table.item(row, 3) != nullptr)
            return table.item(row, 3)->text().trimmed();
    }
    return QString("<no %1>").arg(label);
}

} // namespace

// A change of the temperature unit in the preferences reaches every record, opened files and
// connected loggers, current or not, and every place a temperature is shown.
class UnitSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    // The unit chosen below is stored: the classes run after this one read degrees Celsius.
    void cleanupTestCase() { TestSupport::StoreSetting("modeCelsius", true); }

    void everyRecordAndFigureFollowsTheUnit()
    {
        DownloadDesk desk;
        CMainApp &app = desk.app;
        MainWindow &window = desk.window;
        Ui_MainWindow *ui = desk.ui;
        app.settings.pdfstatus = 0x01;
        app.settings.showStatisticsTable = true;
        desk.Plug("TakLcdMu", OnVolume(TripOf(18, "MU000001")));
        desk.Plug("oTub", OnVolume(TripOf(33, "OT000001")));
        const QString opened = WriteFileIn(desk.home, "opened.vxl", TripOf(17, "FILE0001"));
        PartsOf(window).openActs->OpenLoggerFiles({opened});
        window.Timer();
        QCOMPARE(app.loggers.size(), 3);
        QCOMPARE(app.loggers.at(app.CurrentIndex()).serial, QString("FILE0001"));
        QCOMPARE(app.loggers.at(app.CurrentIndex()).channelValues.value(0).value(0), 21.5);

        DialogAnswerer answers;
        answers.Next<CSettings>([](CSettings *dialog) {
            auto *unit = dialog->findChild<QComboBox *>("m_comboBoxTemperatureUnit");
            unit->setFocus();
            QTest::keyClick(unit, Qt::Key_Down);
            dialog->accept();
        });
        ui->m_actionPreferences->trigger();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(!app.settings.modeCelsius);

        QCOMPARE(app.loggers.size(), 3);
        for (const LoggerRecord &record : qAsConst(app.loggers)) {
            const QList<double> values = record.channelValues.value(0);
            QCOMPARE(values.size(), kFahrenheit.size());
            for (int i = 0; i < values.size(); ++i)
                QVERIFY2(qAbs(values.at(i) - kFahrenheit.at(i)) < 1e-9,
                         qPrintable(record.serial + ": " + QString::number(values.at(i))));
            if (record.modelCode == 33) // the second temperature: 10.00 degC
                QVERIFY(qAbs(record.channelValues.value(1).value(0) - 50.0) < 1e-9);
        }

        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        QCOMPARE(graph->yAxis->label(), QString("Temperature (°F)"));
        QCOMPARE(graph->graph(0)->data()->constBegin()->value, kFahrenheit.first());
        QCOMPARE(GraphOf(ui)->m_tableWidgetMultiStat->horizontalHeaderItem(1)->text(),
                 QString("Max.T.°F"));

        ui->m_tabWidget->setCurrentWidget(DataPageOf(ui));
        const QTableWidget &table = *DataTableOf(ui);
        QCOMPARE(FigureOf(table, "Temp. Unit:"), QString("Fahrenheit"));
        QCOMPARE(FigureOf(table, "Temp. Range:"), QString("-40 to +176°F"));
        QCOMPARE(table.horizontalHeaderItem(3)->text(), QString("Internal T.°F"));

        ui->m_actionSaveExcelFile->trigger();
        ui->m_actionSavePdfFile->trigger();
        const QStringList csv = desk.Saved("*.csv");
        QCOMPARE(csv.size(), 1);
        const QByteArray exported = ReadWholeFile(csv.first());
        QVERIFY2(QString::fromLatin1(exported).contains("Internal T.°F"),
                 exported.left(200).constData());
        QVERIFY(exported.contains("70.70"));
        QVERIFY(!exported.contains("21.50"));
        const QStringList pdf = desk.Saved("*.pdf");
        QCOMPARE(pdf.size(), 1);
        const QString report = PdfFixture::Text(pdf.first());
        QVERIFY(report.contains("Fahrenheit"));
        QVERIFY(report.contains("70.70"));
        QVERIFY(!report.contains("21.50"));
    }
};

TALVERIN_TEST(UnitSwitchTest)
#include "UnitSwitchTest.moc"
