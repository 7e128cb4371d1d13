#include "common/AsAnyUser.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/FileSizeLimit.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Watchdog.h"
#include "common/WindowParts.h"

#include "app/ReadingText.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "views/CPlot.h"
#include "views/GraphTab.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// A downloaded logger of the given family made current and selected.
LoggerRecord &AddCurrentLogger(CMainApp &app, quint16 model)
{
    LoggerRecord record;
    CreateModel(record, model, &app);
    record.serial = "LS9A0042";
    record.deviceName = "TakLcd";
    record.description = "Fridge 4";
    record.interval = 60;
    record.wordsPerSample = 1;
    record.recordCount = 2;
    record.startTime = QDateTime(QDate(2020, 5, 19), QTime(14, 0));
    record.channelValues << QList<double>{5.25, 6.5};
    app.loggers << record;
    LoggerRecord &added = app.loggers.last();
    VisitVxlModel(added, [](auto &logger) {
        QByteArray &image = logger.image;
        ImageBytes::SetU8(image, 1, quint8(logger.modelCode));
        ImageBytes::SetU32(image, 12, 60);
        ImageBytes::SetU16(image, 64, 2);
        ImageBytes::SetU16(image, 4, 3);
        ImageBytes::SetText(image, 181, 17, "LS9A0042");
        // The description at 198, where a TakLcd's image holds it.
        ImageBytes::SetText(image, 198, 33, "Fridge 4");
    });
    // Listed whole before the window is handed it.
    app.MakeCurrent(app.loggers.size() - 1);
    app.SelectIndexes({app.CurrentIndex()});
    return added;
}

QStringList Files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Every file that automatic saving writes: the data file, text, CSV, data report and picture.
constexpr quint16 kEveryFile = 0x02 | 0x04 | 0x08 | 0x10 | 0x20;
const QStringList kEveryName{"LS9A0042_0003.csv", "LS9A0042_0003.jpg", "LS9A0042_0003.pdf",
                             "LS9A0042_0003.txt", "LS9A0042_0003.vxl"};

// A logger shown in the window, to be saved into folder as every file.
void ShowLoggerSavingEveryFile(MainWindow &window, const QString &folder)
{
    CMainApp &app = *PartsOf(window).mainApp;
    app.settings.HomePath = folder;
    app.settings.subFolder = 0;
    app.settings.automtion = kEveryFile;
    app.settings.dataStatus = 0x08;
    AddCurrentLogger(app, 17);
    // The record joined the list as a writer tells it: the graph draws it.
    app.news.TellListChanged();
}

// The graph holds no plot, as when it could draw none for the shown logger: a picture of it
// cannot be made.
void DropGraph(MainWindow &window)
{
    GraphTab &graph = *PartsOf(window).graphTab;
    delete graph.plot;
    graph.plot = nullptr;
}

// The automatic save of a download, as the window's timer serves it.
void SaveAutomatically(MainWindow &window)
{
    PartsOf(window).followUps.Ask(*PartsOf(window).mainApp->CurrentRecord(), FollowUps::AutoSave);
    window.Timer();
}

// The files of folder by name, each with the identity of what it holds (its inode): a file
// written again has another.
QMap<QString, quint64> FileIdentities(const QString &folder)
{
    QMap<QString, quint64> files;
    for (const QString &name : Files(folder)) {
        struct stat status;
        if (::stat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &status) == 0)
            files.insert(name, quint64(status.st_ino));
    }
    return files;
}

// The shown logger's samples as the downloaded file holds them (two unless told): a recording
// worth keeping.
void GiveSamples(CMainApp &app, quint16 count = 2)
{
    VisitVxlModel(app.loggers.last(), [count](auto &logger) {
        const VxlLayout layout = LayoutOf(logger);
        logger.rawFile = QByteArray(layout.sampleStart + count * layout.unitBytes, '\x01');
        ImageBytes::SetU16(logger.image, 64, count);
    });
}

} // namespace

class AutoSaveTest : public QObject
{
    Q_OBJECT

    // The window of a table whose rows share one.
    std::unique_ptr<MainWindow> tableWindow;

private slots:
    void cleanupTestCase() { tableWindow.reset(); }
    void init() { TestSupport::ClearSettingsStore(); }

    void outputFolder_data()
    {
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("expected");
        const QString today = QDate::currentDate().toString("yyyyMMdd");
        QTest::newRow("none") << 0 << true << "TakLcd"
                              << "";
        QTest::newRow("device name and serial: device name") << 6 << true << "TakLcd"
                                                             << "/TakLcd";
        QTest::newRow("date and description: date") << 9 << true << "TakLcd"
                                                    << "/" + today;
        QTest::newRow("serial without a current logger") << 4 << false << "TakLcd"
                                                         << "";
        QTest::newRow("description") << 8 << true << "TakLcd"
                                     << "/Fridge 4";
        QTest::newRow("device name with separators") << 2 << true << "../a/b"
                                                     << "/.._a_b";
        QTest::newRow("device name ..") << 2 << true << ".."
                                        << "/__";
    }
    void outputFolder()
    {
        QFETCH(int, subFolder);
        QFETCH(bool, current);
        QFETCH(QString, deviceName);
        QFETCH(QString, expected);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir("out"));
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.settings.HomePath = home.filePath("out");
        app.settings.subFolder = quint8(subFolder);
        AddCurrentLogger(app, 17).deviceName = deviceName;
        if (!current)
            app.MakeCurrent(-1);
        const QString folder = app.OutputFolder();
        QCOMPARE(folder, home.filePath("out") + expected);
        QVERIFY(QDir(folder).exists());
        QCOMPARE(QDir(home.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"out"});
    }

    void missingHomePathIsNotCreated()
    {
        QTemporaryDir mountPoint;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.settings.HomePath = mountPoint.filePath("logs");
        app.settings.subFolder = 0x01;
        const QString folder = app.OutputFolder();
        QCOMPARE(folder, mountPoint.filePath("logs/") + QDate::currentDate().toString("yyyyMMdd"));
        QVERIFY(
            QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void savesTheChosenFiles_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("automtion");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("graphShown");
        QTest::addColumn<bool>("failed");
        QTest::newRow("data file, text and CSV")
            << 17 << 0x0E
            << QStringList{"LS9A0042_0003.csv", "LS9A0042_0003.txt", "LS9A0042_0003.vxl"} << false
            << false;
        QTest::newRow("oTub data file") << 33 << 0x02 << QStringList{} << false << false;
        QTest::newRow("data report")
            << 17 << 0x10 << QStringList{"LS9A0042_0003.pdf"} << false << false;
        QTest::newRow("humidity logger's data report")
            << 18 << 0x10 << QStringList{"LS9A0042_0003.pdf"} << false << false;
        QTest::newRow("switch tab only") << 17 << 0x01 << QStringList{} << false << false;
        QTest::newRow("time stamp alone") << 17 << 0x80 << QStringList{} << false << false;
        QTest::newRow("picture of the shown graph")
            << 17 << 0x20 << QStringList{"LS9A0042_0003.jpg"} << true << false;
        QTest::newRow("picture without a graph fails")
            << 17 << 0x20 << QStringList{} << false << true;
        QTest::newRow("Tor saves nothing") << 32 << 0xFE << QStringList{} << true << false;
    }
    void savesTheChosenFiles()
    {
        QFETCH(int, model);
        QFETCH(int, automtion);
        QFETCH(QStringList, files);
        QFETCH(bool, graphShown);
        QFETCH(bool, failed);
        QTemporaryDir home;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.settings.HomePath = home.path();
        app.settings.subFolder = 0;
        app.settings.automtion = quint16(automtion);
        app.settings.dataStatus = 0x08;
        app.settings.csvSepIndex = 1;
        app.settings.csvDecIndex = 0;
        LoggerRecord &record = AddCurrentLogger(app, quint16(model));
        if (model == 33) {
            ImageBytes::SetText(record.ModelAs<CoTub>()->image, 461, 17, "OT000007");
            files = QStringList{"OT000007_0003.vxl"};
        }
        if (graphShown)
            app.news.TellListChanged();
        else
            DropGraph(window);
        SaveAutomatically(window);
        QCOMPARE(Files(home.path()), files);
        if (files.contains("LS9A0042_0003.csv")) {
            QFile csv(home.filePath("LS9A0042_0003.csv"));
            QVERIFY(csv.open(QIODevice::ReadOnly));
            QCOMPARE(csv.readAll(), QByteArray("#;Elapsed;Date;Time;Internal T.\xB0"
                                               "C;\r\n"
                                               "1;000 00:00:00;19/05/2020;14:00:00; 5.25;\r\n"
                                               "2;000 00:01:00;19/05/2020;14:01:00; 6.50;\r\n"));
            QFile vxl(home.filePath("LS9A0042_0003.vxl"));
            QVERIFY(vxl.open(QIODevice::ReadOnly));
            QCOMPARE(vxl.read(2).at(1), char(17));
        }
        if (files.contains("LS9A0042_0003.jpg")) {
            const QImage picture(home.filePath("LS9A0042_0003.jpg"), "JPG");
            QCOMPARE(picture.size(), QSize(1024, 768));
        }
        // What the save did stays in the status line: the set written, or the files it failed.
        const QString message = window.statusBar()->currentMessage();
        if (failed)
            QVERIFY2(message.startsWith("Automatic save failed: "), qPrintable(message));
        else
            QCOMPARE(message, files.isEmpty()
                                  ? QString()
                                  : "The download was saved as " +
                                        QFileInfo(files.first()).completeBaseName() + ".");
    }

    void timeStampAndSubFolder()
    {
        QTemporaryDir home;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.settings.HomePath = home.path();
        app.settings.subFolder = 4;
        app.settings.automtion = 0x80 | 0x08;
        AddCurrentLogger(app, 17);
        SaveAutomatically(window);
        const QStringList files = Files(home.filePath("LS9A0042"));
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression("^LS9A0042_0003_\\d{8}_\\d{6}\\.csv$")
                     .match(files.first())
                     .hasMatch(),
                 qPrintable(files.first()));
    }

    // A file that cannot be made (a picture without a graph) is named; the rest is saved.
    void failuresAreShownAndTheRestIsSaved()
    {
        QTemporaryDir home;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.settings.HomePath = home.path();
        app.settings.subFolder = 0;
        app.settings.automtion = 0x2E;
        AddCurrentLogger(app, 17);
        DropGraph(window);
        SaveAutomatically(window);
        QCOMPARE(Files(home.path()),
                 (QStringList{"LS9A0042_0003.csv", "LS9A0042_0003.txt", "LS9A0042_0003.vxl"}));
        QCOMPARE(window.statusBar()->currentMessage(),
                 "The download was saved as LS9A0042_0003. Automatic save failed: " +
                     home.filePath("LS9A0042_0003.jpg"));
    }

    // Whatever stands at a name of the set a download is saved as is in the way as a file is:
    // the whole set goes beside it as "(2)", the entry stays as it was, and the status line says
    // what stands there and where the download went, nothing more. One window for the table.
    void entryInTheWaySendsTheSetBeside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        for (const QString &name : kEveryName) {
            for (const Entries::HostileEntry kind :
                 {Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
                  Entries::HostileEntry::Fifo, Entries::HostileEntry::Folder,
                  Entries::HostileEntry::Device, Entries::HostileEntry::Unreadable,
                  Entries::HostileEntry::Oversized})
                QTest::addRow("%s, %s", qPrintable(name), Entries::HostileName(kind))
                    << name << int(kind);
        }
    }
    void entryInTheWaySendsTheSetBeside()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        QTemporaryDir home;
        if (!tableWindow) {
            tableWindow = std::make_unique<MainWindow>();
            ShowLoggerSavingEveryFile(*tableWindow, home.path());
            GiveSamples(*PartsOf(*tableWindow).mainApp);
        }
        PartsOf(*tableWindow).mainApp->settings.HomePath = home.path();
        QVERIFY(Entries::PlaceHostile(hostile, home.filePath(name), "a file of the user's"));
        const QString kindBefore = Entries::KindAt(home.filePath(name));
        {
            const Watchdog watchdog(QTest::currentDataTag());
            std::optional<AsAnyUser> user;
            if (hostile == Entries::HostileEntry::Unreadable)
                user.emplace();
            SaveAutomatically(*tableWindow);
        }

        QStringList beside;
        for (const QString &saved : kEveryName)
            beside << QString(saved).replace("_0003", "_0003 (2)");
        QStringList entries =
            QDir(home.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
        QVERIFY(entries.removeOne(name));
        QCOMPARE(entries, beside);
        QCOMPARE(Entries::KindAt(home.filePath(name)), kindBefore);
        // A regular file is in the way as a saved file, told as what it is only where no data
        // file can be read at the data file's name.
        const bool regular = hostile == Entries::HostileEntry::Unreadable ||
                             hostile == Entries::HostileEntry::Oversized;
        QCOMPARE(tableWindow->statusBar()->currentMessage(),
                 regular && !name.endsWith(".vxl")
                     ? QString("The saved files LS9A0042_0003 were kept; this download was saved "
                               "as LS9A0042_0003 (2).")
                     : ReadingText::Of(Entries::ReadingOf(hostile), name) +
                           " This download was saved beside it as LS9A0042_0003 (2).");
        const QByteArray vxl = ReadWholeFile(home.filePath("LS9A0042_0003 (2).vxl"));
        QVERIFY(vxl.size() > 1);
        QCOMPARE(vxl.at(1), char(17));
        Entries::RemoveAt(home.filePath(name));
    }

    // A set that holds the download already gets the files it lacks under their names; where
    // something that is no file stands at one of them, the download goes beside as a new set does
    // (the held set's files kept, none of them written again) and the status line says what
    // stands there. A save of the same download again writes nothing more. The held set is the
    // first one, or one beside a FIFO at the first one's data file.
    void entryAtAHeldSetsLackingNameSendsItBeside_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("heldBeside");
        for (const bool heldBeside : {false, true})
            for (const Entries::HostileEntry kind :
                 {Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
                  Entries::HostileEntry::Fifo, Entries::HostileEntry::Folder,
                  Entries::HostileEntry::Device})
                QTest::addRow("%s, held set %s", Entries::HostileName(kind),
                              heldBeside ? "beside" : "first")
                    << int(kind) << heldBeside;
    }
    void entryAtAHeldSetsLackingNameSendsItBeside()
    {
        QFETCH(int, kind);
        QFETCH(bool, heldBeside);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        QTemporaryDir home;
        if (!tableWindow) {
            tableWindow = std::make_unique<MainWindow>();
            ShowLoggerSavingEveryFile(*tableWindow, home.path());
            GiveSamples(*PartsOf(*tableWindow).mainApp);
        }
        CMainApp &app = *PartsOf(*tableWindow).mainApp;
        app.settings.HomePath = home.path();
        app.settings.automtion = 0x02;
        if (heldBeside)
            QVERIFY(Entries::PlaceHostile(Entries::HostileEntry::Fifo,
                                          home.filePath("LS9A0042_0003.vxl"), ""));
        SaveAutomatically(*tableWindow);
        const QString held = heldBeside ? "LS9A0042_0003 (2)" : "LS9A0042_0003";
        const QString beside = heldBeside ? "LS9A0042_0003 (3)" : "LS9A0042_0003 (2)";
        const QMap<QString, quint64> heldFiles = FileIdentities(home.path());
        QCOMPARE(heldFiles.keys(), QStringList{held + ".vxl"});
        const QString taken = held + ".txt";
        QVERIFY(Entries::PlaceHostile(hostile, home.filePath(taken), "a file of the user's"));

        app.settings.automtion = 0x02 | 0x04;
        {
            const Watchdog watchdog(QTest::currentDataTag());
            SaveAutomatically(*tableWindow);
        }
        QCOMPARE(tableWindow->statusBar()->currentMessage(),
                 ReadingText::Of(Entries::ReadingOf(hostile), taken) +
                     " This download was saved beside it as " + beside + ".");
        QMap<QString, quint64> saved = heldFiles;
        saved.insert(beside + ".txt", 0);
        const QMap<QString, quint64> now = FileIdentities(home.path());
        QCOMPARE(now.keys(), saved.keys());
        QCOMPARE(now.value(held + ".vxl"), heldFiles.value(held + ".vxl"));
        QVERIFY(ReadWholeFile(home.filePath(beside + ".txt")).size() > 0);

        SaveAutomatically(*tableWindow);
        QCOMPARE(FileIdentities(home.path()), now);
        Entries::RemoveAt(home.filePath(taken));
        if (heldBeside)
            Entries::RemoveAt(home.filePath("LS9A0042_0003.vxl"));
    }

    // File > Save keeps the same rule: an entry at its data file's name that is no data file it
    // can read sends the file beside it, and the status line says what stands there.
    void fileSaveGoesBesideAnEntry_data()
    {
        QTest::addColumn<int>("kind");
        for (const Entries::HostileEntry kind :
             {Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
              Entries::HostileEntry::Fifo, Entries::HostileEntry::Folder,
              Entries::HostileEntry::Device, Entries::HostileEntry::Unreadable,
              Entries::HostileEntry::Oversized})
            QTest::addRow("%s", Entries::HostileName(kind)) << int(kind);
    }
    void fileSaveGoesBesideAnEntry()
    {
        QFETCH(int, kind);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        QTemporaryDir home;
        if (!tableWindow) {
            tableWindow = std::make_unique<MainWindow>();
            ShowLoggerSavingEveryFile(*tableWindow, home.path());
            GiveSamples(*PartsOf(*tableWindow).mainApp);
        }
        PartsOf(*tableWindow).mainApp->settings.HomePath = home.path();
        const QString name = "LS9A0042_0003.vxl";
        QVERIFY(Entries::PlaceHostile(hostile, home.filePath(name), "a file of the user's"));
        const QString kindBefore = Entries::KindAt(home.filePath(name));
        {
            const Watchdog watchdog(QTest::currentDataTag());
            std::optional<AsAnyUser> user;
            if (hostile == Entries::HostileEntry::Unreadable)
                user.emplace();
            tableWindow->Form()->m_actionSave->trigger();
        }

        const QString beside = home.filePath("LS9A0042_0003 (2).vxl");
        QCOMPARE(tableWindow->statusBar()->currentMessage(),
                 "Saved:" + beside + " (" + ReadingText::Of(Entries::ReadingOf(hostile), name) +
                     " It was left as it is.)");
        QCOMPARE(ReadWholeFile(beside).at(1), char(17));
        QCOMPARE(Entries::KindAt(home.filePath(name)), kindBefore);
        Entries::RemoveAt(home.filePath(name));
    }

    void fullDiskKeepsTheEarlierFilesAndSaysSo()
    {
        QTemporaryDir home;
        MainWindow window;
        ShowLoggerSavingEveryFile(window, home.path());
        GiveSamples(*PartsOf(window).mainApp);
        // The earlier download of the trip, then a longer recording of it, to go beside.
        SaveAutomatically(window);
        QMap<QString, QByteArray> earlier;
        for (const QString &name : kEveryName)
            earlier[name] = ReadWholeFile(home.filePath(name));
        GiveSamples(*PartsOf(window).mainApp, 3);
        {
            const FileSizeLimit fullDisk(64);
            QVERIFY(fullDisk.active);
            SaveAutomatically(window);
        }
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kEveryName);
        const QString message = window.statusBar()->currentMessage();
        QVERIFY2(message.startsWith("Automatic save failed: "), qPrintable(message));
        for (const QString &name : kEveryName) {
            QVERIFY2(earlier[name].size() > 64, qPrintable(name));
            QCOMPARE(ReadWholeFile(home.filePath(name)), earlier[name]);
            const QString beside = QString(name).replace("_0003", "_0003 (2)");
            QVERIFY2(message.contains(home.filePath(beside)), qPrintable(message));
        }
    }

    void linkUnderTheNextNameIsNotFollowed_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kEveryName)
            QTest::newRow(qPrintable(name)) << name;
    }
    void linkUnderTheNextNameIsNotFollowed()
    {
        QFETCH(QString, name);
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QString target = WriteFileIn(elsewhere, "target", "kept");
        MainWindow window;
        ShowLoggerSavingEveryFile(window, home.path());
        GiveSamples(*PartsOf(window).mainApp);
        // A saved set of the same recording, one of whose names then becomes a link.
        SaveAutomatically(window);
        QVERIFY(QFile::remove(home.filePath(name)));
        QVERIFY(QFile::link(target, home.filePath(name)));
        SaveAutomatically(window);
        QCOMPARE(ReadWholeFile(target), QByteArray("kept"));
        QVERIFY(QFileInfo(home.filePath(name)).isSymLink());
        const QString message = window.statusBar()->currentMessage();
        // A data file that is a link proves no recording: the set is kept and the download goes
        // beside it; a link at another name of the set is in the way of that file, which goes
        // beside it as the download of a new set would.
        if (name.endsWith(".vxl"))
            QVERIFY2(message.contains("LS9A0042_0003 (2)"), qPrintable(message));
        else
            QCOMPARE(message, ReadingText::Of(WholeFile::Reading::Link, name) +
                                  " This download was saved beside it as LS9A0042_0003 (2).");
    }

    // A file whose content a file of the trip holds already is not written again, whatever the
    // files chosen; a changed file is kept and the new one goes beside it.
    void savedContentIsNotWrittenAgain_data()
    {
        QTest::addColumn<int>("automtion");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("changed");
        QTest::newRow("picture alone") << 0x20 << 1 << QString();
        QTest::newRow("picture alone, time-stamped") << 0xA0 << 1 << QString();
        QTest::newRow("text and CSV") << 0x0C << 2 << QString();
        QTest::newRow("data file, text, CSV and picture") << 0x2E << 4 << QString();
        QTest::newRow("a changed picture is kept") << 0x20 << 1 << "LS9A0042_0003.jpg";
    }
    void savedContentIsNotWrittenAgain()
    {
        QFETCH(int, automtion);
        QFETCH(int, count);
        QFETCH(QString, changed);
        QTemporaryDir home;
        MainWindow window;
        ShowLoggerSavingEveryFile(window, home.path());
        GiveSamples(*PartsOf(window).mainApp);
        PartsOf(window).mainApp->settings.automtion = quint16(automtion);
        SaveAutomatically(window);
        QMap<QString, quint64> saved = FileIdentities(home.path());
        QCOMPARE(saved.size(), count);
        if (!changed.isEmpty()) {
            QVERIFY(WriteFileIn(home, changed, "an earlier picture").size() > 0);
            saved = FileIdentities(home.path());
        }

        // Downloads of the same trip at a login or a replug.
        for (int again = 0; again < 3; ++again)
            SaveAutomatically(window);

        const QMap<QString, quint64> now = FileIdentities(home.path());
        for (auto file = saved.cbegin(); file != saved.cend(); ++file)
            QCOMPARE(now.value(file.key()), file.value());
        QCOMPARE(now.size(), changed.isEmpty() ? count : count + 1);
        if (!changed.isEmpty())
            QVERIFY(now.contains("LS9A0042_0003 (2).jpg"));
    }
};

TALVERIN_TEST(AutoSaveTest)
#include "AutoSaveTest.moc"
