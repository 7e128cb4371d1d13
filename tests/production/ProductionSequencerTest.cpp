#include "app/ServerTestSupport.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"

#include "loggers/ImageBytes.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <functional>

using namespace ProductionOption;

namespace {

constexpr int kChainOptions = (1 << StressTestEnable) | (1 << SaveVxl) | (1 << SaveLoggerPdf) |
                              (1 << Configure) | (1 << SerialNumber) | (1 << ReadSensor) |
                              (1 << TurnOffLogger) | (1 << CheckVersion) | (1 << DoubleCheck) |
                              (1 << GetCalibration) | (1 << CheckTime);

QString Label(quint16 model)
{
    return model == 17 ? "TakLcd" : "TakLcdMu";
}

QByteArray CalibrationFile()
{
    return "[Settings]\r\nsensorId=S-41\r\ncalDate=02/03/2026\r\ncalDue=02/03/2027\r\n"
           "calNbPoint=3\r\ncalCoeff0=0.5\r\ncalCoeff1=1.25\r\ncalCoeff2=-0.75\r\n";
}

// The logger's own report, created at the given logger time.
QByteArray LoggerPdf(const QDateTime &created)
{
    return "%PDF-1.4\n(File Created at: " + created.toString("dd/MM/yy hh:mm:ss").toLatin1() +
           ")\n%%EOF\n";
}

// A production line: the window on the test server, a production folder, a template of the
// family and one logger volume holding its data file, report and sensor reply.
struct Line
{
    Line(TestHttpServer &server, quint16 model)
        : model(model), label(Label(model)), window(StartWithServer(server)), app(window->mainApp),
          production(app->production), ui(window->Form())
    {
        app->timer1Sec->stop();
        production->timer->stop();
        ui->m_tabWidget->insertTab(0, ui->m_tabProduction, "Production");
        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        SettingsRecord &settings = app->settings;
        settings.HomePath = home.path();
        settings.automtion = 0;
        settings.timeZone = "UTC";
        settings.prodPath = folder.path();
        settings.prodTemplate = folder.filePath("template.vxl");
        settings.prodDeviceName = model == 17 ? "TakLcdSu" : "TakLcdMu";
        settings.prodSerial = model == 17 ? "LSG30041" : "LMG30041";
        settings.prodVersion = model == 17 ? "1.20" : "1.23";
        settings.prodTempMin = "15";
        settings.prodTempMax = "25";
        settings.prodHumMin = "20";
        settings.prodHumMax = "80";
        settings.prodStatus = kChainOptions;
        VxlBuilder templateFile = LoggerFileBuilder(model, model == 17 ? "LS000000" : "LM000000");
        templateFile.Text(198, "Cold room").U32(12, 300);
        templateFile.Trailer(kLoggerFileStart, QString());
        QVERIFY(templateFile.WriteTo(settings.prodTemplate));
        server.Serve("/bramo/calCert/" + loggerSerial + ".ini", CalibrationFile());
        server.Serve("/bramo/calCert/CalCert_" + loggerSerial + "_Latest.pdf", "%PDF-1.4\n");
    }

    void Plug(const QDateTime &loggerClock = QDateTime::currentDateTimeUtc())
    {
        // A TakLcdMu from firmware 1.23 on keeps the calibration it is given.
        VxlBuilder file = LoggerFileBuilder(model, loggerSerial.toLatin1());
        file.U8(3, model == 17 ? 0x14 : 0x17).U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
        dataFile = volumes.Plug(label, "LOG.VXL", file.Bytes());
        volumes.Plug(label, "LOG.PDF", LoggerPdf(loggerClock));
        volumes.Plug(label, "CMD.TXT",
                     model == 17 ? QByteArray("21.5\xB0"
                                              "C  ")
                                 : QByteArray("21.5\xB0"
                                              "C 45%"));
        app->Timer1Sec();
    }
    // Unplugs the volume: the poll drops the logger.
    void Unplug()
    {
        QVERIFY(QDir().rename(volumes.Root(label), volumes.Path() + "/away"));
        app->Timer1Sec();
    }
    // The restarted logger has moved its report's mark box, as a logger does when it starts.
    void PlugAgain()
    {
        QVERIFY(QDir().rename(volumes.Path() + "/away", volumes.Root(label)));
        const QString report = volumes.Root(label) + "LOG.PDF";
        QByteArray pdf = ReadWholeFile(report);
        pdf.replace("130 399 10 10 re", "100 100  0  0 re");
        QVERIFY(volumes.Plug(label, "LOG.PDF", pdf) == report);
        app->Timer1Sec();
    }

    void Tick()
    {
        production->Timer();
        window->Timer();
        QCoreApplication::processEvents();
    }
    // Ticks until done, letting a server reply arrive first when one is awaited.
    bool Run(const std::function<bool()> &done, bool awaitReplies = true)
    {
        for (int tick = 0; tick < 3 * CProduction::kWaitTicks && !done(); ++tick) {
            if (awaitReplies)
                QTest::qWaitFor([this] { return !HasRequestInFlight(*app); }, 10000);
            Tick();
        }
        return done();
    }
    bool RunTo(int state, bool awaitReplies = true)
    {
        return Run([this, state] { return production->state == state; }, awaitReplies);
    }
    // The whole chain: plug, the reset, the restart and the double check, to the result.
    void RunChain()
    {
        Plug();
        QVERIFY(RunTo(910));
        Unplug();
        QVERIFY(RunTo(920));
        PlugAgain();
        QVERIFY(RunTo(0));
    }

    QList<QStringList> LogRows() const
    {
        const QByteArray bytes =
            ReadWholeFile(CProduction::LogPath(app->settings, QDate::currentDate()));
        QList<QStringList> rows =
            CProduction::ParseLog(bytes, CsvSeparator(app->settings.csvSepIndex));
        if (!rows.isEmpty())
            rows.removeFirst();
        return rows;
    }
    QString Status() const { return ui->m_labelProdInfo->text(); }
    QByteArray Image() const { return ReadWholeFile(dataFile).left(model == 17 ? 512 : 876); }

    quint16 model;
    QString label;
    QString loggerSerial = model == 17 ? "LSF30007" : "LMF30007";
    QTemporaryDir home;
    QTemporaryDir folder;
    FakeVolumes volumes;
    std::unique_ptr<MainWindow> window;
    CMainApp *app;
    CProduction *production;
    Ui_MainWindow *ui;
    QString dataFile;
};

} // namespace

class ProductionSequencerTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void wholeChainConfiguresLogsAndMovesTheSerialOn_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("nextSerial");
        QTest::newRow("TakLcd") << 17 << "Done...T=21.5 Double Check: OK"
                                << "LSG30042";
        QTest::newRow("TakLcdMu") << 18 << "Done...T=21.5 H=45 Double Check: OK"
                                  << "LMG30042";
    }
    void wholeChainConfiguresLogsAndMovesTheSerialOn()
    {
        QFETCH(int, model);
        QFETCH(QString, result);
        QFETCH(QString, nextSerial);
        Line line(server, quint16(model));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        line.RunChain();

        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(line.Status(), result);
        const QString serial = model == 17 ? "LSG30041" : "LMG30041";
        const QByteArray image = line.Image();
        QCOMPARE(ImageBytes::Text(image, 181, 17), serial);
        QCOMPARE(ImageBytes::Text(image, 198, 17), QString("Cold room"));
        QCOMPARE(ImageBytes::U32(image, 12), 300u);
        QCOMPARE(ImageBytes::F32(image, 120), -0.75f);
        QCOMPARE(ImageBytes::F32(image, 128), 0.5f);
        QVERIFY(ImageBytes::U8(image, 119) & 0x80);
        QCOMPARE(ReadWholeFile(line.volumes.Root(line.label) + "CMD.TXT"), QByteArray(".04\r\n"));
        QVERIFY(server.targets.contains("/bramo/calCert/" + line.loggerSerial + ".ini"));

        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).value(2), serial);
        QCOMPARE(rows.at(0).value(11), result);
        QCOMPARE(rows.at(0).value(12), QString("YES"));
        QCOMPARE(line.app->settings.prodSerial, nextSerial);
        QCOMPARE(
            TestSupport::StoredSetting(model == 17 ? "latestProdSerialLS" : "latestProdSerialLM")
                .toString(),
            nextSerial);
        const QStringList saved = QDir(line.folder.path()).entryList({serial + "_*"}, QDir::Files);
        QCOMPARE(saved.size(), 2);
        QVERIFY(saved.filter(QRegularExpression("^" + serial + "_\\d{8}_\\d{6}\\.vxl$")).size() ==
                1);
        QVERIFY(saved.filter(QRegularExpression("_logger_\\d{8}_\\d{6}\\.pdf$")).size() == 1);
        QVERIFY(!QFile::exists(QDir::home().filePath("temp.pdf")));
    }
};

TALVERIN_TEST(ProductionSequencerTest)
#include "ProductionSequencerTest.moc"
