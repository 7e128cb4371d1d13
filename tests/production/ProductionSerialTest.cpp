/*
 * Checks how production serials are made and advanced. CProduction::GenerateSerial builds a serial
 * from the settings' device name, a date and the latest serial stored for that name's family.
 * NextSerial steps the current serial and writes it to the store at once. init gives each test
 * function a fresh CMainApp and cleanup drops it, so settings from one row never reach the next.
 * The restart test builds a second CMainApp over the same users to show what is read back after a
 * restart.
 */
#include "ProductionFixture.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/CFile.h"
#include "hub/CMainApp.h"
#include "production/CProduction.h"

#include <QTest>
#include <QTimer>
#include <memory>

class ProductionSerialTest : public QObject
{
    Q_OBJECT

    UserStore users;
    // Replaced by init before each test function; the restart test also replaces it by hand
    // partway through.
    std::unique_ptr<CMainApp> app;

private slots:
    void init() { app = FreshApp(users); }
    void cleanup() { app.reset(); }

    // An expected serial is a family prefix from the device name, a year digit (year minus 2010 in
    // base 36), the month in hex and a four-digit counter. May 2020 gives 10 → "A" and 5, so a
    // fresh Tak serial is 1SA50001. 2046 would need "10", two digits, so no serial is made that
    // year.
    void generatesFromDeviceNameDateAndStoredSerial_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("serial");
        const QDate may2020(2020, 5, 14);
        QTest::newRow("fresh") << "Tak"
                               << "" << may2020 << "1SA50001";
        // A stored serial of the current month comes back unchanged, not stepped. One from an
        // earlier month restarts the counter at 0001, and one dated after today is kept.
        QTest::newRow("stored ahead in month") << "Tak"
                                               << "1SA50007" << may2020 << "1SA50007";
        QTest::newRow("stored first counter") << "Tak"
                                              << "1SA50001" << may2020 << "1SA50001";
        QTest::newRow("stored earlier month") << "Tak"
                                              << "1SA40009" << may2020 << "1SA50001";
        QTest::newRow("stored later year") << "Tak"
                                           << "1SB10003" << may2020 << "1SB10003";
        QTest::newRow("twin line name") << "RulLcdSu"
                                        << "" << may2020 << "LSA50001";
        // TakLcd has no prefix, so its serial starts with the year digit.
        QTest::newRow("no prefix") << "TakLcd"
                                   << "" << may2020 << "A50001";
        QTest::newRow("uJar") << "uJar"
                              << "" << QDate(2024, 12, 1) << "UJEC0001";
        QTest::newRow("2025 hex digit") << "TakMu"
                                        << "" << QDate(2025, 10, 3) << "1MFA0001";
        QTest::newRow("2026 base-36 digit") << "TakMu"
                                            << "" << QDate(2026, 1, 3) << "1MG10001";
        QTest::newRow("2045 last digit") << "TakLcdMu"
                                         << "" << QDate(2045, 2, 3) << "LMZ20001";
        QTest::newRow("2046 none") << "TakLcdMu"
                                   << "" << QDate(2046, 2, 3) << "";
        QTest::newRow("2025 serial in 2026") << "TakLcdMu"
                                             << "LMFC0042" << QDate(2026, 1, 3) << "LMG10001";
        QTest::newRow("2026 serial read back") << "TakLcdMu"
                                               << "LMG10042" << QDate(2026, 1, 3) << "LMG10042";
        // An unreadable stored counter restarts at 0001. A five-digit 10000 marks its month as
        // used up and yields an empty serial, but only within that same month.
        QTest::newRow("garbage stored") << "Tor"
                                        << "2L??ABCD" << QDate(2026, 3, 3) << "2LG30001";
        QTest::newRow("month exhausted") << "Tor"
                                         << "2LG310000" << QDate(2026, 3, 3) << "";
        QTest::newRow("exhausted last month") << "Tor"
                                              << "2LG210000" << QDate(2026, 3, 3) << "2LG30001";
    }
    void generatesFromDeviceNameDateAndStoredSerial()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, stored);
        QFETCH(QDate, today);
        QFETCH(QString, serial);
        SettingsRecord &settings = app->settings;
        settings.prodDeviceName = deviceName;
        // The stored value goes into every family field, so whichever field the device name
        // selects sees it.
        settings.latestProdSerial1S = settings.latestProdSerial1M = stored;
        settings.latestProdSerialLM = settings.latestProdSerial2L = stored;
        QCOMPARE(CProduction::GenerateSerial(&settings, today), serial);
        QCOMPARE(settings.prodDeviceName, deviceName);
    }

    // 9 steps to 10 and keeps four digits. A non-numeric counter becomes 0001. A serial without a
    // prefix steps but is not stored in the LS family. 9999 cannot step, so the serial is cleared
    // and 10000 is stored, the value GenerateSerial treats as exhausted.
    void nextSerialAdvancesAndStoresAtOnce_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("stored");
        QTest::newRow("counter") << "LSA50009"
                                 << "LSA50010"
                                 << "LSA50010";
        QTest::newRow("not a number") << "LSA5ABCD"
                                      << "LSA50001"
                                      << "LSA50001";
        QTest::newRow("no prefix") << "A50001"
                                   << "A50002"
                                   << "";
        QTest::newRow("exhausted") << "LSG59999"
                                   << ""
                                   << "LSG510000";
    }
    void nextSerialAdvancesAndStoresAtOnce()
    {
        QFETCH(QString, serial);
        QFETCH(QString, next);
        QFETCH(QString, stored);
        CProduction production(app.get(), nullptr);
        app->settings.prodSerial = serial;
        // NextSerial reports success exactly when a next serial exists.
        QCOMPARE(production.NextSerial(), !next.isEmpty());
        QCOMPARE(app->settings.prodSerial, next);
        QCOMPARE(app->settings.latestProdSerialLS, stored);
        // Reading the store proves the new value is written at once.
        QCOMPARE(TestSupport::StoredSetting("latestProdSerialLS").toString(), stored);
    }

    void restartNeverIssuesASerialTwice_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("TakLcdMu") << "TakLcdMu"
                                  << "LM";
        QTest::newRow("uJar") << "uJar"
                              << "UJ";
    }
    void restartNeverIssuesASerialTwice()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, prefix);
        // April 2026 gives G4, so each family starts at G40001, and two NextSerial calls leave
        // G40003 stored.
        const QDate today(2026, 4, 20);
        app->settings.prodDeviceName = deviceName;
        {
            CProduction production(app.get(), nullptr);
            app->settings.prodSerial = CProduction::GenerateSerial(&app->settings, today);
            QCOMPARE(app->settings.prodSerial, prefix + "G40001");
            production.NextSerial();
            production.NextSerial();
        }
        // The first app is destroyed before a new one is built over the same users. Its 1-second
        // timer is stopped so it cannot fire during the checks.
        app.reset();
        app = std::make_unique<CMainApp>(nullptr, &users);
        app->timer1Sec->stop();
        app->settings.prodDeviceName = deviceName;
        // The restarted app reads back G40003, the last serial stepped to, not the G40001 first
        // generated. A month later the counter starts again at 0001.
        QCOMPARE(CProduction::GenerateSerial(&app->settings, today), prefix + "G40003");
        QCOMPARE(CProduction::GenerateSerial(&app->settings, today.addMonths(1)),
                 prefix + "G50001");
    }
};

TALVERIN_TEST(ProductionSerialTest)
#include "ProductionSerialTest.moc"
