#include "CalibrationFixture.h"
#include "common/ConfigTabForm.h"
#include "common/TestRegistry.h"

#include "production/ProductionOptions.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QTest>

using namespace ProductionOption;

Q_DECLARE_METATYPE(ProdStatusTone)

class ProductionTabTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void getCalibrationExcludesCleanCalibrationAndStatement()
    {
        CalibrationWindow bench(server, 17);
        Ui_MainWindow *ui = bench.window->Form();
        int &status = bench.app->settings.prodStatus;
        status = (1 << CleanCalibration) | (1 << StatementOfAccuracy);
        bench.window->RefreshUi();
        ui->m_checkBoxProdGetCalibration->click();
        QCOMPARE(status, 1 << GetCalibration);
        QVERIFY(!ui->m_checkBoxProdCleanCalibration->isChecked());
        ui->m_checkBoxProdStatementOfAccuracy->click();
        QCOMPARE(status, 1 << StatementOfAccuracy);
        ui->m_checkBoxProdStatementOfAccuracy->click();
        QCOMPARE(status, 0);
        QCOMPARE(TestSupport::StoredSetting("prodStatus").toInt(), 0);
    }

    void unavailableOptionsAreDisabled()
    {
        CalibrationWindow bench(server, 17);
        Ui_MainWindow *ui = bench.window->Form();
        bench.app->settings.prodStatus = (1 << CheckHistory) | (1 << RenameVxl);
        bench.window->RefreshUi();
        for (QCheckBox *box : {ui->m_checkBoxProdCheckHistory, ui->m_checkBoxProdRenameVxl}) {
            QVERIFY(!box->isEnabled());
            QVERIFY(!box->isChecked());
            QVERIFY(!box->toolTip().isEmpty());
        }
    }

    void runSwitchGeneratesASerialOnlyWhenNoneIsEntered_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("error");
        const QString yearMonth =
            QString::number(QDate::currentDate().year() - 2010, 36).toUpper() +
            QString::number(QDate::currentDate().month(), 16).toUpper();
        QTest::newRow("empty field") << ""
                                     << ""
                                     << "LM" + yearMonth + "0001" << false;
        QTest::newRow("serial entered") << "LMX"
                                        << ""
                                        << "LMX" << false;
        QTest::newRow("month exhausted") << ""
                                         << "LM" + yearMonth + "10000"
                                         << "" << true;
    }
    void runSwitchGeneratesASerialOnlyWhenNoneIsEntered()
    {
        QFETCH(QString, entered);
        QFETCH(QString, stored);
        QFETCH(QString, serial);
        QFETCH(bool, error);
        CalibrationWindow bench(server, 18);
        Ui_MainWindow *ui = bench.window->Form();
        ui->m_tabWidget->insertTab(0, ui->m_tabProduction, "Production");
        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        SettingsRecord &settings = bench.app->settings;
        settings.prodDeviceName = "TakLcdMu";
        // The log can be written: only the serial may be told.
        settings.prodPath = bench.folder.path();
        settings.latestProdSerialLM = stored;
        settings.prodSerial = entered;
        bench.window->RefreshUi();
        ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(settings.prodStatus & 1);
        QCOMPARE(settings.prodSerial, serial);
        QCOMPARE(ui->m_lineEditProdSerial->text(), serial);
        QCOMPARE(ui->m_labelProdInfo->text().contains("ERROR"), error);
    }

    void typedSerialContinuesItsFamily_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("latest1M");
        QTest::addColumn<QString>("latestUJ");
        QTest::newRow("1M") << "1MG40042"
                            << "1MG40042"
                            << "";
        QTest::newRow("UJ") << "UJG40042"
                            << ""
                            << "UJG40042";
    }
    void typedSerialContinuesItsFamily()
    {
        QFETCH(QString, typed);
        QFETCH(QString, latest1M);
        QFETCH(QString, latestUJ);
        CalibrationWindow bench(server, 16);
        Ui_MainWindow *ui = bench.window->Form();
        ui->m_lineEditProdSerial->setText(typed);
        emit ui->m_lineEditProdSerial->editingFinished();
        QCOMPARE(bench.app->settings.prodSerial, typed);
        QCOMPARE(bench.app->settings.latestProdSerial1M, latest1M);
        QCOMPARE(TestSupport::StoredSetting("latestProdSerial1M").toString(), latest1M);
        QCOMPARE(TestSupport::StoredSetting("latestProdSerialUJ").toString(), latestUJ);
    }

    // The colour follows what the chain tells (an error, a logger done), whatever the language
    // of the text.
    void statusLineColourAndPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ProdStatusTone>("tone");
        QTest::addColumn<QString>("style");
        QTest::newRow("error") << "Check Version: ERROR" << ProdStatusTone::Error
                               << "color: rgb(200, 0, 0);";
        QTest::newRow("error in German")
            << "Versionsprüfung: FEHLER" << ProdStatusTone::Error << "color: rgb(200, 0, 0);";
        QTest::newRow("done") << "Done..." << ProdStatusTone::Done << "color: rgb(0, 160, 0);";
        QTest::newRow("done in Vietnamese")
            << "Xong..." << ProdStatusTone::Done << "color: rgb(0, 160, 0);";
        QTest::newRow("plain") << "Save TXT" << ProdStatusTone::Plain << "color: rgb(0, 0, 0);";
    }
    void statusLineColourAndPage()
    {
        QFETCH(QString, text);
        QFETCH(ProdStatusTone, tone);
        QFETCH(QString, style);
        CalibrationWindow bench(server, 17);
        Ui_MainWindow *ui = bench.window->Form();
        ui->m_labelProdInfo->setText("old");
        bench.window->ShowProdStatus(text, tone);
        QCOMPARE(ui->m_labelProdInfo->styleSheet(), style);
        QCOMPARE(ui->m_labelProdInfo->text(), QString("old"));
        ui->m_tabWidget->insertTab(0, ui->m_tabProduction, "Production");
        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        bench.window->ShowProdStatus(text, tone);
        QCOMPARE(ui->m_labelProdInfo->text(), text);
    }

    void versionCheckComparesBothFields()
    {
        CalibrationWindow bench(server, 17);
        Ui_MainWindow *ui = bench.window->Form();
        ConfigOf(ui)->m_lineEditConfFirmwareVersion->clear();
        ui->m_lineEditProdVersion->setText("1.20");
        QVERIFY(!bench.window->CheckProdVersion());
        ConfigOf(ui)->m_lineEditConfFirmwareVersion->setText("1.20");
        QVERIFY(bench.window->CheckProdVersion());
        bench.window->SetConfDeviceSerial("LSG40001");
        bench.window->SetConfPassword("pw");
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString("LSG40001"));
        QCOMPARE(ConfigOf(ui)->m_lineEditConfPassword->text(), QString("pw"));
    }
};

TALVERIN_TEST(ProductionTabTest)
#include "ProductionTabTest.moc"
