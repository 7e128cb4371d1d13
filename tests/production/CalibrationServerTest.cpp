#include "CalibrationFixture.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "loggers/ImageBytes.h"
#include "ui_MainWindow.h"

#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class CalibrationServerTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    static QByteArray CalibrationFile(const QByteArray &idLine, int points)
    {
        QByteArray file = "[Settings]\r\n" + idLine +
                          "\r\ncalDate=02/03/2026\r\n"
                          "calDue=02/03/2027\r\ncalNbPoint=" +
                          QByteArray::number(points) + "\r\n";
        for (int i = 0; i < points; ++i)
            file += "calCoeff" + QByteArray::number(i) + "=" + QByteArray::number(i + 1) + "\r\n";
        return file;
    }

    // Asks for the current logger's calibration file and waits for the reply.
    static void Fetch(CalibrationWindow &bench)
    {
        ReplyCounter replies(bench.app->downloader);
        bench.window->GetCalibrationFromServer();
        QVERIFY(replies.WaitFor(1));
    }

    // A window on the test server that has read the plugged logger and shows it, ready to
    // configure it without a start or stop time.
    std::unique_ptr<MainWindow> ReadPluggedLogger(const QTemporaryDir &home)
    {
        std::unique_ptr<MainWindow> window = StartWithServer(server);
        window->mainApp->timer1Sec->stop();
        window->mainApp->settings.HomePath = home.path();
        window->mainApp->Timer1Sec();
        window->Timer();
        window->Form()->m_checkBoxConfStartTime->setChecked(false);
        window->Form()->m_checkBoxConfStopTime->setChecked(false);
        return window;
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void fileFromServerIsLoadedAndLeavesNothingBehind()
    {
        server.Serve("/bramo/calCert/LMG30007.ini", CalibrationFile("sensorId=1234567", 3));
        CalibrationWindow bench(server, 18);
        bench.app->settings.calFileName.clear();
        Fetch(bench);
        const CalibrationRecord &cal = bench.app->settings.cal;
        QCOMPARE(server.targets.last(), QString("/bramo/calCert/LMG30007.ini"));
        QCOMPARE(cal.sensorId, QString("1234567"));
        QCOMPARE(cal.calNbPoint, 3);
        QCOMPARE(cal.calCoeff[2], 3.0);
        QCOMPARE(bench.app->settings.calFileName, QString("1234567.ini"));
        QCOMPARE(int(bench.app->calFileNotFound), 0);
        QVERIFY(!QFile::exists(QDir::home().filePath("1234567.ini")));
    }

    void refusedReplies_data()
    {
        QTest::addColumn<QByteArray>("idLine");
        QTest::addColumn<int>("points");
        QTest::newRow("path in sensor id") << QByteArray("sensorId=../../etc/x") << 3;
        QTest::newRow("absolute path") << QByteArray("sensorId=/tmp/evil") << 3;
        QTest::newRow("33 characters") << QByteArray("sensorId=" + QByteArray(33, 'A')) << 3;
        QTest::newRow("blank inside") << QByteArray("sensorId=AB CD") << 3;
        QTest::newRow("eight points") << QByteArray("sensorId=S8") << 8;
    }
    void refusedReplies()
    {
        QFETCH(QByteArray, idLine);
        QFETCH(int, points);
        server.Serve("/bramo/calCert/TK9.ini", CalibrationFile(idLine, points));
        CalibrationWindow bench(server, 17, "TK9");
        const QByteArray image = bench.Image();
        bench.app->settings.cal.sensorId = "kept";
        bench.app->settings.calFileName = "before";
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        bench.window->Form()->m_pushButtonCalSet->setChecked(true);
        bench.app->applyCalFile = 0;
        ReplyCounter replies(bench.app->downloader);
        bench.window->findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
        QVERIFY(replies.WaitFor(1));
        QVERIFY(!bench.window->Form()->m_pushButtonCalSet->isChecked());
        QCOMPARE(bench.app->settings.cal.sensorId, QString("kept"));
        QCOMPARE(bench.app->settings.calFileName, QString("before"));
        QCOMPARE(int(bench.app->calFileNotFound), int(CMainApp::kCalFileUnusable));
        QCOMPARE(bench.Image(), image);
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(QDir::home().entryList({"*.ini"}, QDir::Files).isEmpty());
    }

    void cloudActionPutsTheFileIntoTheLogger()
    {
        server.Serve("/bramo/calCert/TK5.ini", CalibrationFile("sensorId=TK5-a_1", 3));
        CalibrationWindow bench(server, 17, "TK5");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        ReplyCounter replies(bench.app->downloader);
        bench.window->findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().startsWith("New calibration coeficient have been"));
        QCOMPARE(ImageBytes::F32(bench.Image(), 120), 3.0f);
        QVERIFY(ImageBytes::U8(bench.Image(), 119) & 0x80);
    }

    void getSetSequenceSetsOnlyALoadedCalibration_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("file on server") << "TK6" << true;
        QTest::newRow("file missing") << "TK404" << false;
    }
    void getSetSequenceSetsOnlyALoadedCalibration()
    {
        QFETCH(QString, serial);
        QFETCH(bool, loaded);
        server.Serve("/bramo/calCert/TK6.ini", CalibrationFile("sensorId=S6", 4));
        CalibrationWindow bench(server, 17, serial.toLatin1());
        bench.window->Form()->m_pushButtonCalGetSetConf->click();
        QCOMPARE(bench.window->calState, 10);
        QVERIFY(QTest::qWaitFor([&bench] { return bench.window->calState == 0; }, 10000));
        QCOMPARE(bench.window->Form()->m_pushButtonCalSet->isChecked(), loaded);
        QCOMPARE(ImageBytes::F32(bench.Image(), 120), loaded ? 4.0f : 0.0f);
        QCOMPARE(int(bench.app->calFileNotFound), loaded ? 0 : 1);
    }

    // The get-set sequence ends by configuring the plugged logger with the calibration.
    void getSetSequenceConfiguresThePluggedLogger()
    {
        server.Serve("/bramo/calCert/TK7.ini", CalibrationFile("sensorId=S7", 3));
        FakeVolumes volumes;
        VxlBuilder file = LoggerFileBuilder(17, "TK7");
        const QString dataFile =
            volumes.Plug("TakLcd", "LOG.VXL", OnVolume(file.U8(8, 0x02).U16(6, 0xFFFF).Bytes()));
        QTemporaryDir home;
        std::unique_ptr<MainWindow> window = ReadPluggedLogger(home);
        Ui_MainWindow *ui = window->Form();
        ui->m_pushButtonCalGetSetConf->click();
        QVERIFY(QTest::qWaitFor([&window] { return window->calState == 0; }, 10000));
        const QByteArray image = ReadWholeFile(dataFile);
        QCOMPARE(ImageBytes::F32(image, 120), 3.0f);
        QVERIFY(ImageBytes::U8(image, 119) & 0x80);
    }

    void certificateCountdownAsksForTheLatestCertificate()
    {
        CalibrationWindow bench(server, 18, "LM/1");
        bench.window->calDateLogger = LoggerIdentity::Of(*bench.app->CurrentRecord());
        bench.window->calDateCountdown = 2;
        bench.window->Timer1s();
        QVERIFY(server.targets.isEmpty() || !server.targets.last().contains("CalCert_"));
        ReplyCounter replies(bench.app->downloader);
        bench.window->Timer1s();
        QCOMPARE(int(bench.window->flagConfigureAfterCalDates), 1);
        QVERIFY(bench.app->requests->IsOpen(CDownloader::Request::CalCertificate,
                                            LoggerIdentity::Of(bench.app->loggers[0])));
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(server.targets.last(), QString("/bramo/calCert/CalCert_LM_1_Latest.pdf"));
    }

    // The latest certificate's dates go to the configuration tab; after a dates update they are
    // configured into the logger (image bytes 153..158: day, month, year - 2000, twice).
    void certificateDatesReachTheLogger_data()
    {
        QTest::addColumn<bool>("configure");
        QTest::newRow("dates shown") << false;
        QTest::newRow("dates configured") << true;
    }
    void certificateDatesReachTheLogger()
    {
        QFETCH(bool, configure);
        server.Serve("/bramo/calCert/CalCert_TK8_Latest.pdf", Certificate());
        FakeVolumes volumes;
        const QString dataFile =
            volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(ReadyLoggerFile(18, "TK8")));
        QTemporaryDir home;
        std::unique_ptr<MainWindow> window = ReadPluggedLogger(home);
        Ui_MainWindow *ui = window->Form();
        const QByteArray before = ReadWholeFile(dataFile);
        window->flagConfigureAfterCalDates = configure ? 1 : 0;
        ReplyCounter replies(window->mainApp->downloader);
        window->GetCalibrationCertificate();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(ui->m_dateEditConfCalDate->date(), QDate(2025, 6, 15));
        QCOMPARE(ui->m_dateEditConfCalDue->date(), QDate(2026, 6, 15));
        const QByteArray after = ReadWholeFile(dataFile);
        if (configure)
            QCOMPARE(after.mid(153, 6), QByteArray::fromHex("0f06190f061a"));
        else
            QCOMPARE(after, before);
    }

    // The coefficients downloaded for a plugged oTub go into its image with the file's point
    // count and dates, and its next configuration writes them; plugged again, it asks nothing.
    void oTubCoefficientsReachTheLoggerOnce()
    {
        server.Serve("/Talverin/calCoef/0000ABCD12345678.ini",
                     "[Settings]\nsensorId=0000ABCD12345678\ncalDate=06/15/2025\n"
                     "calDue=06/15/2040\ncalNbPoint=2\ncalCoeff0=0.5\ncalCoeff1=1.25\n");
        FakeVolumes volumes;
        VxlBuilder file = LoggerFileBuilder(33, "OT000001");
        file.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
        file.U8(120, 0).U32(128, 0x0000ABCD).U32(132, 0x12345678);
        const QString dataFile = volumes.Plug("oTub", "LOG.VXL", OnVolume(file.Bytes()));
        QVERIFY(QDir().mkpath(volumes.Root("oTub") + "SYSTEM"));
        QTemporaryDir home;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        std::unique_ptr<MainWindow> window = StartWithServer(server);
        CMainApp *app = window->mainApp;
        app->timer1Sec->stop();
        app->settings.HomePath = home.path();
        ReplyCounter replies(app->downloader);
        app->Timer1Sec();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains("The due calibration date is: 15/06/2040"));
        window->Timer();
        Ui_MainWindow *ui = window->Form();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());
        QTest::mouseClick(ui->m_pushButtonConfigureLogger, Qt::LeftButton);

        const QByteArray image = ReadWholeFile(dataFile);
        QCOMPARE(int(quint8(image.at(120))), 2);
        QVERIFY(quint8(image.at(119)) & 0x80);
        QCOMPARE(image.mid(121, 6), QByteArray::fromHex("0f06190f0628"));
        QCOMPARE(ImageBytes::F32(image, 136), 0.5f);
        QCOMPARE(ImageBytes::F32(image, 140), 1.25f);

        QVERIFY(QDir().rename(volumes.Root("oTub"), volumes.Path() + "/away"));
        app->Timer1Sec();
        QVERIFY(app->loggers.isEmpty());
        QVERIFY(QDir().rename(volumes.Path() + "/away", volumes.Root("oTub")));
        const int asked = server.targets.size();
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QVERIFY(!HasRequestInFlight(*app));
        QCOMPARE(server.targets.size(), asked);
        QCOMPARE(answerer.texts.size(), 1);
    }
};

TALVERIN_TEST(CalibrationServerTest)
#include "CalibrationServerTest.moc"
