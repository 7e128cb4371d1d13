/*
 * Drives a real MainWindow against fake logger volumes to check that a logger whose data file is
 * damaged saves nothing and leaves earlier saves untouched. Start builds the window with its
 * one-second timer stopped, so Plug advances the program by calling the app's poll and then the
 * window's timer once each, and Unplug polls again and expects the logger list empty. SavedFiles
 * reads back every file in the home folder, so two saves can be compared byte for byte.
 */
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/CMainApp.h"
#include "mainwindow/MainWindow.h"

#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A TakLcd recording of trip 3 started at kLoggerFileStart, one sample a minute.
VxlBuilder TakLcdTrip(int samples)
{
    QList<quint16> temperatures;
    for (int i = 0; i < samples; ++i)
        temperatures << quint16(2000 + i % 50);
    // The 3 written at offset 4 is what the saved names in damagedDataFileSavesNothing expect as
    // their _0003 suffix.
    return LoggerFileBuilder(17, "AB123456", temperatures).U16(4, 3);
}

} // namespace

// Downloads of a plugged logger, read by the poll and saved by the window's automatic save.
class DownloadSaveTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<FakeVolumes> volumes;
    std::unique_ptr<MainWindow> window;

    CMainApp &App() { return *window->mainApp; }

    // A fresh start of the program with automatic saving of the data file, text and CSV.
    void Start()
    {
        window = std::make_unique<MainWindow>();
        // Stopped so that polling happens only when the test calls Timer1Sec itself.
        App().timer1Sec->stop();
        App().settings.HomePath = home.path();
        App().settings.subFolder = 0;
        App().settings.automtion = 0x0E;
    }
    void Plug(const QByteArray &content)
    {
        volumes->Plug("TakLcd", "LOG.VXL", content);
        App().Timer1Sec();
        window->Timer();
    }
    void Unplug()
    {
        volumes->Unplug("TakLcd");
        App().Timer1Sec();
        QVERIFY(App().loggers.isEmpty());
    }
    QMap<QString, QByteArray> SavedFiles() const
    {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(home.path()).entryList(QDir::Files))
            files.insert(name, ReadWholeFile(home.filePath(name)));
        return files;
    }
    QString Status() const { return window->statusBar()->currentMessage(); }

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        QDir(home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(home.path()));
        volumes = std::make_unique<FakeVolumes>();
        Start();
    }
    void cleanup()
    {
        window.reset();
        volumes.reset();
    }

    void damagedDataFileSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray whole = OnVolume(TakLcdTrip(500).Bytes());
        QTest::newRow("cut at 1400 bytes") << whole.left(1400);
        QTest::newRow("empty") << QByteArray();
        // Writes 40000 at offset 64, the count the row name calls beyond the file, which holds
        // only 500 samples.
        QTest::newRow("count beyond the file") << OnVolume(TakLcdTrip(500).U16(64, 40000).Bytes());
    }
    void damagedDataFileSavesNothing()
    {
        QFETCH(QByteArray, content);
        Plug(OnVolume(TakLcdTrip(500).Bytes()));
        const QMap<QString, QByteArray> saved = SavedFiles();
        QCOMPARE(saved.keys(),
                 (QStringList{"AB123456_0003.csv", "AB123456_0003.txt", "AB123456_0003.vxl"}));
        // 501 line ends for 500 samples: one line more than the samples.
        QCOMPARE(saved.value("AB123456_0003.csv").count("\r\n"), 501);
        Unplug();

        Plug(content);
        QVERIFY(App().loggers.isEmpty());
        // The damaged file is refused by its full path on the volume, and the files of the first
        // download remain exactly as saved.
        QCOMPARE(Status(), QString("The logger's data file %1 cannot be read.")
                               .arg(volumes->Root("TakLcd") + "LOG.VXL"));
        QCOMPARE(SavedFiles(), saved);
    }
};

TALVERIN_TEST(DownloadSaveTest)
#include "DownloadSaveTest.moc"
