/*
 * Drives the production tab through its widgets and checks the outcome in settings, the settings
 * store and the labels. Option boxes are bits of prodStatus, and some of them clear others. The
 * run switch generates a serial only when none was entered. A typed serial becomes the latest of
 * its family. Status text takes its colour from a tone but changes only while the tab is shown.
 * The chosen device type survives a start. Each test builds its bench over the one HTTP server
 * started in initTestCase.
 */
#include "CalibrationFixture.h"
#include "common/ConfigTabForm.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "configtab/ConfigTab.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "production/ProductionTab.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"
#include "ui_ProductionTab.h"

#include <QComboBox>
#include <QTest>

using namespace ProductionOption;

// Registering the enum lets statusLineColourAndPage use it as a data column.
Q_DECLARE_METATYPE(ProdStatusTone)

class ProductionTabTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    // One server serves every bench in the class, and a failed start stops the whole run.
    void initTestCase() { QVERIFY(server.Start()); }

    void getCalibrationExcludesCleanCalibrationAndStatement()
    {
        CalibrationBench bench(server, 17);
        Ui_ProductionTab *prod = PartsOf(*bench.window).productionTab->Form();
        int &status = bench.app->settings.prodStatus;
        status = (1 << CleanCalibration) | (1 << StatementOfAccuracy);
        // The bits were written straight into settings, so the tab is refreshed to show them
        // before anything is clicked.
        bench.window->RefreshUi();
        // Starting from Clean Calibration plus Statement of Accuracy, checking Get Calibration
        // leaves only its own bit. Checking Statement then clears Get Calibration, and unchecking
        // it leaves 0, which the store also holds.
        prod->m_checkBoxProdGetCalibration->click();
        QCOMPARE(status, 1 << GetCalibration);
        QVERIFY(!prod->m_checkBoxProdCleanCalibration->isChecked());
        prod->m_checkBoxProdStatementOfAccuracy->click();
        QCOMPARE(status, 1 << StatementOfAccuracy);
        prod->m_checkBoxProdStatementOfAccuracy->click();
        QCOMPARE(status, 0);
        QCOMPARE(TestSupport::StoredSetting("prodStatus").toInt(), 0);
    }

    void unavailableOptionsAreDisabled()
    {
        CalibrationBench bench(server, 17);
        Ui_ProductionTab *prod = PartsOf(*bench.window).productionTab->Form();
        // Both bits are set, yet each box must show disabled and unchecked with a non-empty
        // tooltip.
        bench.app->settings.prodStatus = (1 << CheckHistory) | (1 << RenameVxl);
        bench.window->RefreshUi();
        for (QCheckBox *box : {prod->m_checkBoxProdCheckHistory, prod->m_checkBoxProdRenameVxl}) {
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
        // The run switch uses today's date, so the expected serial is built the same way: year
        // minus 2010 in base 36, then the month in hex. April 2026, for example, gives G4.
        const QString yearMonth =
            QString::number(QDate::currentDate().year() - 2010, 36).toUpper() +
            QString::number(QDate::currentDate().month(), 16).toUpper();
        QTest::newRow("empty field") << ""
                                     << ""
                                     << "LM" + yearMonth + "0001" << false;
        QTest::newRow("serial entered") << "LMX"
                                        << ""
                                        << "LMX" << false;
        // A stored counter of 10000 for this month leaves none to issue. The switch still turns
        // on, but the serial stays empty and the info line says ERROR.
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
        CalibrationBench bench(server, 18);
        Ui_MainWindow *ui = bench.window->Form();
        Ui_ProductionTab *prod = PartsOf(*bench.window).productionTab->Form();
        // The tab is made the current page because ShowProdStatus writes its text only while the
        // tab is shown, which the error column relies on.
        ui->m_tabWidget->insertTab(0, PartsOf(*bench.window).productionTab, "Production");
        ui->m_tabWidget->setCurrentWidget(PartsOf(*bench.window).productionTab);
        SettingsRecord &settings = bench.app->settings;
        settings.prodDeviceName = "TakLcdMu";
        // The log can be written: only the serial may be told.
        settings.prodPath = bench.folder.path();
        settings.latestProdSerialLM = stored;
        settings.prodSerial = entered;
        bench.window->RefreshUi();
        // This box is bit 0 of prodStatus. Turning it on fills the serial only when the field was
        // empty.
        prod->m_checkBoxProdStressTestEnable->click();
        QVERIFY(settings.prodStatus & 1);
        QCOMPARE(settings.prodSerial, serial);
        QCOMPARE(prod->m_lineEditProdSerial->text(), serial);
        QCOMPARE(prod->m_labelProdInfo->text().contains("ERROR"), error);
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
        CalibrationBench bench(server, 16);
        Ui_ProductionTab *prod = PartsOf(*bench.window).productionTab->Form();
        prod->m_lineEditProdSerial->setText(typed);
        // setText does not emit editingFinished, so the signal is emitted by hand. The typed
        // serial then becomes the latest of the family its prefix names, in both settings and
        // store, while the other family stays empty.
        emit prod->m_lineEditProdSerial->editingFinished();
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
        CalibrationBench bench(server, 17);
        Ui_MainWindow *ui = bench.window->Form();
        Ui_ProductionTab *prod = PartsOf(*bench.window).productionTab->Form();
        prod->m_labelProdInfo->setText("old");
        // Before the tab is shown, only the colour follows the tone and the text keeps "old". Once
        // the tab is current, the same call replaces the text too.
        bench.window->ShowProdStatus(text, tone);
        QCOMPARE(prod->m_labelProdInfo->styleSheet(), style);
        QCOMPARE(prod->m_labelProdInfo->text(), QString("old"));
        ui->m_tabWidget->insertTab(0, PartsOf(*bench.window).productionTab, "Production");
        ui->m_tabWidget->setCurrentWidget(PartsOf(*bench.window).productionTab);
        bench.window->ShowProdStatus(text, tone);
        QCOMPARE(prod->m_labelProdInfo->text(), text);
    }

    // The list of device types is filled at start: that selects no type, and the saved one,
    // whichever entry it is, stays saved and shown; a type the list lacks stays saved too, and
    // settings that name none take the entry shown. A type the user then picks is saved at once.
    void savedDeviceTypeSurvivesAStart_data()
    {
        // The keys imply the list order. Up from TakMu gives Tak, Up from uJar gives TakLcdMu, and
        // Down from Tak gives TakMu, so an unlisted or missing saved type shows the first entry,
        // Tak.
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("picked");
        QTest::newRow("second entry") << "TakMu"
                                      << "TakMu" << int(Qt::Key_Up) << "Tak";
        QTest::newRow("last entry") << "uJar"
                                    << "uJar" << int(Qt::Key_Up) << "TakLcdMu";
        QTest::newRow("not listed") << "Qv7Lcd"
                                    << "Tak" << int(Qt::Key_Down) << "TakMu";
        QTest::newRow("fresh store") << ""
                                     << "Tak" << int(Qt::Key_Down) << "TakMu";
    }
    void savedDeviceTypeSurvivesAStart()
    {
        QFETCH(QString, saved);
        QFETCH(QString, shown);
        QFETCH(int, key);
        QFETCH(QString, picked);
        std::unique_ptr<MainWindow> window =
            StartWithServer(server, false, {{"prodDeviceName", saved}});
        QComboBox *types = PartsOf(*window).productionTab->Form()->m_comboBoxProdDeviceType;
        // An empty saved name is replaced by the entry shown. Any other name is kept, even one the
        // list lacks.
        const QString kept = saved.isEmpty() ? shown : saved;
        QCOMPARE(PartsOf(*window).mainApp->settings.prodDeviceName, kept);
        QCOMPARE(TestSupport::StoredSetting("prodDeviceName").toString(), kept);
        QCOMPARE(types->currentText(), shown);

        window->Form()->m_tabWidget->insertTab(0, PartsOf(*window).productionTab, "Production");
        window->Form()->m_tabWidget->setCurrentWidget(PartsOf(*window).productionTab);
        // The window is shown and exposed before the key click is sent to the combo box.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::keyClick(types, Qt::Key(key));
        QCOMPARE(types->currentText(), picked);
        // The new pick is saved at once, in settings and in the store.
        QCOMPARE(PartsOf(*window).mainApp->settings.prodDeviceName, picked);
        QCOMPARE(TestSupport::StoredSetting("prodDeviceName").toString(), picked);
    }

    void versionCheckComparesBothFields()
    {
        CalibrationBench bench(server, 17);
        Ui_MainWindow *ui = bench.window->Form();
        Ui_ProductionTab *prod = PartsOf(*bench.window).productionTab->Form();
        // An empty firmware field against production version 1.20 fails the check, while 1.20
        // against 1.20 passes.
        ConfigOf(ui)->m_lineEditConfFirmwareVersion->clear();
        prod->m_lineEditProdVersion->setText("1.20");
        QVERIFY(!PartsOf(*bench.window).production->CheckProdVersion());
        ConfigOf(ui)->m_lineEditConfFirmwareVersion->setText("1.20");
        QVERIFY(PartsOf(*bench.window).production->CheckProdVersion());
        // SetSerialText and SetTypedPassword write straight into the configuration tab's serial
        // and password fields.
        PartsOf(*bench.window).configTab->SetSerialText("LSG40001");
        PartsOf(*bench.window).configTab->SetTypedPassword("pw");
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString("LSG40001"));
        QCOMPARE(ConfigOf(ui)->m_lineEditConfPassword->text(), QString("pw"));
    }
};

TALVERIN_TEST(ProductionTabTest)
#include "ProductionTabTest.moc"
