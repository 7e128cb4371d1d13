#pragma once

#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/WindowParts.h"

#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "production/ProductionTab.h"
#include "ui_MainWindow.h"
#include "ui_ProductionTab.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QUrl>
#include <functional>

inline constexpr int kChainOptions =
    (1 << ProductionOption::StressTestEnable) | (1 << ProductionOption::SaveVxl) |
    (1 << ProductionOption::SaveLoggerPdf) | (1 << ProductionOption::Configure) |
    (1 << ProductionOption::SerialNumber) | (1 << ProductionOption::ReadSensor) |
    (1 << ProductionOption::TurnOffLogger) | (1 << ProductionOption::CheckVersion) |
    (1 << ProductionOption::DoubleCheck) | (1 << ProductionOption::GetCalibration) |
    (1 << ProductionOption::CheckTime);

// A family the line makes, as its tests set it up: its volume label, production device name,
// serial beginning, firmware (minor byte and version text), whether its sensor reads humidity,
// and where its image (of imageSize bytes) keeps its battery word and description.
struct LineFamily
{
    const char *label;
    const char *deviceName;
    const char *serialBeginning;
    quint8 firmwareMinor;
    const char *version;
    bool humidity;
    int battery;
    int description;
    int imageSize;
};
inline LineFamily LineFamilyOf(quint16 model)
{
    switch (model) {
    case 16:
        return {"TakMu", "TakMu", "1M", 0x14, "1.20", true, 330, 278, 764};
    case 17:
        return {"TakLcd", "TakLcdSu", "LS", 0x14, "1.20", false, 288, 198, 512};
    default:
        return {"TakLcdMu", "TakLcdMu", "LM", 0x17, "1.23", true, 288, 198, 876};
    }
}

// The server's paths of a logger's calibration file and of its latest certificate.
inline QString CalibrationPath(const QString &serial)
{
    return "/bramo/calCert/" + serial + ".ini";
}

inline QString CertificatePath(const QString &serial)
{
    return "/bramo/calCert/CalCert_" + serial + "_Latest.pdf";
}

inline QByteArray CalibrationFile()
{
    return "[Settings]\r\nsensorId=S-41\r\ncalDate=02/03/2026\r\ncalDue=02/03/2027\r\n"
           "calNbPoint=3\r\ncalCoeff0=0.5\r\ncalCoeff1=1.25\r\ncalCoeff2=-0.75\r\n";
}

// The logger's own report, created at the given logger time.
inline QByteArray LoggerPdf(const QDateTime &created)
{
    return "%PDF-1.4\n(File Created at: " + created.toString("dd/MM/yy hh:mm:ss").toLatin1() +
           ")\n%%EOF\n";
}

// A production line: the window on the test server, a production folder, a template of the
// family and one logger volume holding its data file, report and sensor reply.
struct Line
{
    Line(TestHttpServer &server, quint16 model, const QString &serial = QString())
        : server(server), model(model), family(LineFamilyOf(model)), label(family.label),
          loggerSerial(!serial.isEmpty() ? serial : QString(family.serialBeginning) + "F30007"),
          window(StartWithServer(server)), app(PartsOf(*window).mainApp),
          production(PartsOf(*window).production), ui(window->Form()),
          tab(PartsOf(*window).productionTab), prod(tab->Form())
    {
        app->timer1Sec->stop();
        production->timer->stop();
        ui->m_tabWidget->insertTab(0, tab, "Production");
        ui->m_tabWidget->setCurrentWidget(tab);
        SettingsRecord &settings = app->settings;
        settings.HomePath = home.path();
        settings.automtion = 0;
        settings.timeZone = "UTC";
        settings.prodPath = folder.path();
        settings.prodTemplate = folder.filePath("template.vxl");
        settings.prodDeviceName = family.deviceName;
        settings.prodSerial = QString(family.serialBeginning) + "G30041";
        settings.prodVersion = family.version;
        settings.prodTempMin = "15";
        settings.prodTempMax = "25";
        settings.prodHumMin = "20";
        settings.prodHumMax = "80";
        settings.prodStatus = kChainOptions;
        VxlBuilder templateFile =
            LoggerFileBuilder(model, QByteArray(family.serialBeginning) + "000000");
        templateFile.Text(family.description, "Cold room").U32(12, 300);
        templateFile.Trailer(kLoggerFileStart, QString());
        QVERIFY(templateFile.WriteTo(settings.prodTemplate));
        server.Serve(CalibrationPath(loggerSerial), CalibrationFile());
        server.Serve(CertificatePath(loggerSerial), Certificate());
    }

    void Plug(const QDateTime &loggerClock = QDateTime::currentDateTimeUtc(), quint8 layout = 0x01)
    {
        dataFile = PlugLogger(label, loggerSerial, loggerClock, layout);
        plugged = VolumeFiles();
        app->Timer1Sec();
    }
    // A logger of the line's family on the volume label: data file, report and sensor reply; the
    // data file's path.
    QString PlugLogger(const QString &volume, const QString &serial,
                       const QDateTime &loggerClock = QDateTime::currentDateTimeUtc(),
                       quint8 layout = 0x01)
    {
        // A TakLcdMu from firmware 1.23 on keeps the calibration it is given.
        VxlBuilder file = LoggerFileBuilder(model, serial.toLatin1());
        file.U8(3, family.firmwareMinor).U8(8, 0x02).U16(6, 0xFFFF).U16(family.battery, 300);
        file.U8(11, layout);
        volumes.Plug(volume, "LOG.PDF", LoggerPdf(loggerClock));
        volumes.Plug(volume, "CMD.TXT",
                     family.humidity ? QByteArray("21.5\xB0"
                                                  "C 45%")
                                     : QByteArray("21.5\xB0"
                                                  "C  "));
        return volumes.Plug(volume, "LOG.VXL", OnVolume(file.Bytes()));
    }
    // The files of the plugged volume by name.
    QMap<QString, QByteArray> VolumeFiles() const { return FilesIn(volumes.Root(label)); }
    // Unplugs the volume: the poll drops the logger. It is kept aside, in place of one unplugged
    // before.
    void Unplug()
    {
        QDir(volumes.Path() + "/away").removeRecursively();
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
    // The server holds back its answers to path until released.
    void Stall(const QString &path)
    {
        server.Stall(path);
        stalled.insert(path);
    }
    void Release(const QString &path)
    {
        stalled.remove(path);
        server.Release(path);
    }
    // Whether a request is on its way whose answer is not held back.
    bool AwaitsReply() const
    {
        for (const QUrl &url : app->downloader->InFlight())
            if (!stalled.contains(url.path()))
                return true;
        return false;
    }
    // Ticks until done, letting a server reply arrive first when one is awaited.
    bool Run(const std::function<bool()> &done, bool awaitReplies = true)
    {
        for (int tick = 0; tick < 3 * CProduction::kWaitTicks && !done(); ++tick) {
            // A reply still outstanding after the wait leaves it to the tick to find out.
            if (awaitReplies)
                static_cast<void>(QTest::qWaitFor([this] { return !AwaitsReply(); }, 10000));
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
    // Changes a file of the volume, plugged or not.
    void ChangeFile(const QString &name, const std::function<void(QByteArray &)> &change)
    {
        const QString root = QFileInfo::exists(volumes.Root(label)) ? volumes.Root(label)
                                                                    : volumes.Path() + "/away/";
        QFile file(root + name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        change(bytes);
        QVERIFY(file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size());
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
    QString Status() const { return prod->m_labelProdInfo->text(); }
    QByteArray Image() const { return ReadWholeFile(dataFile).left(family.imageSize); }

    TestHttpServer &server;
    QSet<QString> stalled;
    quint16 model;
    LineFamily family;
    QString label;
    QString loggerSerial;
    QTemporaryDir home;
    QTemporaryDir folder;
    FakeVolumes volumes;
    std::unique_ptr<MainWindow> window;
    CMainApp *app;
    CProduction *production;
    Ui_MainWindow *ui;
    ProductionTab *tab;
    // The production tab's form.
    Ui_ProductionTab *prod;
    QString dataFile;
    // The volume's files as they were plugged.
    QMap<QString, QByteArray> plugged;
};
