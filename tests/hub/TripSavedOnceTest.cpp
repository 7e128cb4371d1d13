#include "common/AsAnyUser.h"
#include "common/FakeVolumes.h"
#include "common/FileSizeLimit.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/UserFiles.h"
#include "common/ViewerStandIn.h"
#include "common/WindowParts.h"
#include "useradmin/UserAdminSupport.h"

#include "app/LanguageSetting.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// A TakLcdMu recording of trip 3 started at kLoggerFileStart, one sample a minute, described
// (at offset 198) as a cold room.
QByteArray TakLcdMuTripOf(int samples)
{
    QList<quint16> temperatures;
    for (int i = 0; i < samples; ++i)
        temperatures << quint16(2000 + i % 40);
    return OnVolume(
        LoggerFileBuilder(18, "LM123456", temperatures).U16(4, 3).Text(198, "Cold room 4").Bytes());
}

// A file as it lies on the disk: written again, it has another inode or time of change.
struct FileState
{
    quint64 inode = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;
    QByteArray bytes;

    bool operator==(const FileState &other) const
    {
        return inode == other.inode && changedSeconds == other.changedSeconds &&
               changedNanoseconds == other.changedNanoseconds && bytes == other.bytes;
    }
};

QMap<QString, FileState> FileStates(const QString &folder)
{
    QMap<QString, FileState> states;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString path = QDir(folder).filePath(name);
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        states.insert(name, {quint64(status.st_ino), qint64(status.st_mtim.tv_sec),
                             qint64(status.st_mtim.tv_nsec), ReadWholeFile(path)});
    }
    return states;
}

// The files of folder and of its sub-folders by path below it, as they lie on the disk.
QMap<QString, FileState> TreeStates(const QString &folder)
{
    QMap<QString, FileState> states = FileStates(folder);
    for (const QString &name :
         QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        const QMap<QString, FileState> inside = TreeStates(QDir(folder).filePath(name));
        for (auto file = inside.cbegin(); file != inside.cend(); ++file)
            states.insert(name + "/" + file.key(), file.value());
    }
    return states;
}

// The folders of a tree's files.
QStringList FoldersOf(const QMap<QString, FileState> &tree)
{
    QStringList folders;
    for (const QString &path : tree.keys())
        folders << QFileInfo(path).path();
    folders.removeDuplicates();
    return folders;
}

const QStringList kExtensions{".csv", ".jpg", ".pdf", ".txt", ".vxl"};

// The settings word of automatic saving: every file, and time-stamped names where asked.
int EveryFile(bool stamped)
{
    return 0x3E | (stamped ? 0x80 : 0);
}

QStringList SetNames(const QString &base)
{
    QStringList names;
    for (const QString &extension : kExtensions)
        names << base + extension;
    return names;
}

} // namespace

// A trip's files are written once: the same recording read again, whoever is logged in and in
// whichever language, writes nothing and adds no audit line; a longer recording of the trip goes
// beside the earlier files.
class TripSavedOnceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir output;
    FakeVolumes volumes;
    DialogAnswerer answerer;
    std::unique_ptr<MainWindow> window;

    // The program started and let in by the login gate as name.
    void Start(const QString &name, const QString &password)
    {
        AnswerLogin(answerer, name, password);
        window = std::make_unique<MainWindow>();
        PartsOf(*window).mainApp->timer1Sec->stop();
        QCOMPARE(PartsOf(*window).userAdmin->GetUserName(), name);
    }
    // Poll ticks until the logger on the volume is read afresh, then the window's follow-ups.
    void ReadLogger()
    {
        CMainApp &app = *PartsOf(*window).mainApp;
        const int downloads = AuditTexts(PartsOf(*window).userAdmin).count("Download: LM123456");
        for (int tick = 0;
             tick < 3 &&
             AuditTexts(PartsOf(*window).userAdmin).count("Download: LM123456") == downloads;
             ++tick)
            app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 1);
        window->Timer();
    }
    void Replug(const QByteArray &content)
    {
        volumes.Unplug("TakLcdMu");
        PartsOf(*window).mainApp->Timer1Sec();
        QVERIFY(PartsOf(*window).mainApp->loggers.isEmpty());
        volumes.Plug("TakLcdMu", "LOG.VXL", content);
        ReadLogger();
    }
    // The audit trail's lines of saved files, by name.
    QStringList SaveLines() const
    {
        QStringList lines =
            AuditTexts(PartsOf(*window).userAdmin).filter(QRegularExpression("^Save file: "));
        lines.sort();
        return lines;
    }

private slots:
    // The classes after this one start from the offline store, user administration off.
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }
    void init()
    {
        StoreUserAdminSettings(output.path());
        TestSupport::StoreSetting("automtion", 0x3E);
        TestSupport::StoreSetting("subFolder", 0);
        // The data report's sections and its data rows, which the exports hold too.
        TestSupport::StoreSetting("dataStatus", 0x8F);
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", UserRecord::Download, "Secret1")});
        answerer.PressAlways(QMessageBox::Ok);
    }
    void cleanup()
    {
        window.reset();
        volumes.Unplug("TakLcdMu");
        QDir(output.path()).removeRecursively();
        QVERIFY(QDir().mkpath(output.path()));
    }

    void sameRecordingReadAgainWritesNothing()
    {
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", TakLcdMuTripOf(500));
        ReadLogger();
        const QMap<QString, FileState> saved = FileStates(output.path());
        QCOMPARE(QStringList(saved.keys()), SetNames("LM123456_0003"));
        QCOMPARE(saved.value("LM123456_0003.csv").bytes.count("\r\n"), 501);
        QCOMPARE(window->statusBar()->currentMessage(),
                 QString("The download was saved as LM123456_0003."));
        QStringList lines;
        for (const QString &name : saved.keys())
            lines << "Save file: " + output.filePath(name);
        QCOMPARE(SaveLines(), lines);

        // The logger pulled and plugged again.
        Replug(TakLcdMuTripOf(500));
        QVERIFY(FileStates(output.path()) == saved);
        QCOMPARE(SaveLines(), lines);

        // Another user logs in: the loggers are read again for that user.
        window->Form()->m_actionUserAdminLogout->trigger();
        AnswerLogin(answerer, "admin", "Admin12");
        window->Timer();
        QCOMPARE(PartsOf(*window).userAdmin->GetUserName(), QString("admin"));
        ReadLogger();
        QVERIFY(FileStates(output.path()) == saved);
        QCOMPARE(SaveLines(), lines);

        // The program started again in another language, the logger still plugged.
        window.reset();
        TestSupport::StoreSetting("language", kLanguageVietnamese);
        QTranslator vietnamese;
        QVERIFY(vietnamese.load(TranslationResource(kLanguageVietnamese)));
        QCoreApplication::installTranslator(&vietnamese);
        Start("ann", "Secret1");
        ReadLogger();
        const QMap<QString, FileState> afterRestart = FileStates(output.path());
        const QStringList linesAfterRestart = SaveLines();
        window.reset();
        QCoreApplication::removeTranslator(&vietnamese);
        QVERIFY(afterRestart == saved);
        QCOMPARE(linesAfterRestart, lines);
    }

    // "Open PDF" hands the report to the viewer when the save writes it, once: not again when the
    // same recording is read again and its report is found saved. (The viewer got the same report
    // at every read before.)
    void reportIsOpenedOnceWhenWritten()
    {
        TestSupport::StoreSetting("automtion", 0x02 | 0x10 | 0x40);
        ViewerStandIn viewer;
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", TakLcdMuTripOf(500));
        ReadLogger();
        const QString report = output.filePath("LM123456_0003.pdf");
        QCOMPARE(viewer.opened, QStringList{report});

        Replug(TakLcdMuTripOf(500));
        Replug(TakLcdMuTripOf(500));
        window->Form()->m_actionUserAdminLogout->trigger();
        AnswerLogin(answerer, "admin", "Admin12");
        window->Timer();
        ReadLogger();
        QCOMPARE(viewer.opened, QStringList{report});

        // A longer recording of the trip writes a report of its own, which is opened.
        Replug(TakLcdMuTripOf(520));
        QCOMPARE(viewer.opened, QStringList({report, output.filePath("LM123456_0003 (2).pdf")}));
    }

    void longerRecordingGoesBeside()
    {
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", TakLcdMuTripOf(500));
        ReadLogger();
        const QMap<QString, FileState> earlier = FileStates(output.path());
        QCOMPARE(QStringList(earlier.keys()), SetNames("LM123456_0003"));

        Replug(TakLcdMuTripOf(620));

        QMap<QString, FileState> now = FileStates(output.path());
        for (const QString &name : earlier.keys())
            QVERIFY2(now.take(name) == earlier.value(name), qPrintable(name));
        QCOMPARE(QStringList(now.keys()), SetNames("LM123456_0003 (2)"));
        QCOMPARE(now.value("LM123456_0003 (2).csv").bytes.count("\r\n"), 621);
        QCOMPARE(SaveLines().size(), 10);
        for (const QString &name : now.keys())
            QVERIFY(SaveLines().contains("Save file: " + output.filePath(name)));
    }

    // The same recording read again after the save options changed, or on another day, finds
    // its set wherever the earlier options put it: nothing is written and no audit line added.
    // A longer recording of the trip still goes where the options put it now.
    void sameRecordingUnderOtherOptionsWritesNothing_data()
    {
        QTest::addColumn<int>("subFolderBefore");
        QTest::addColumn<bool>("stampedBefore");
        QTest::addColumn<int>("subFolderAfter");
        QTest::addColumn<bool>("stampedAfter");
        // The first read was a day earlier: its dated folder is yesterday's.
        QTest::addColumn<bool>("dayBefore");
        QTest::newRow("none, then date") << 0 << false << 1 << false << false;
        QTest::newRow("date, then none") << 1 << false << 0 << false << false;
        QTest::newRow("date, read again the next day") << 1 << false << 1 << false << true;
        QTest::newRow("none, then device name") << 0 << false << 2 << false << false;
        QTest::newRow("device name, then serial") << 2 << false << 4 << false << false;
        QTest::newRow("serial, then description") << 4 << false << 8 << false << false;
        QTest::newRow("description, then date") << 8 << false << 1 << false << false;
        QTest::newRow("time stamps, then none") << 0 << true << 0 << false << false;
        QTest::newRow("none, then time stamps") << 0 << false << 0 << true << false;
        QTest::newRow("time stamps and date, read again the next day")
            << 1 << true << 1 << true << true;
        QTest::newRow("time stamps and date, then device name") << 1 << true << 2 << true << false;
    }
    void sameRecordingUnderOtherOptionsWritesNothing()
    {
        QFETCH(int, subFolderBefore);
        QFETCH(bool, stampedBefore);
        QFETCH(int, subFolderAfter);
        QFETCH(bool, stampedAfter);
        QFETCH(bool, dayBefore);
        TestSupport::StoreSetting("subFolder", subFolderBefore);
        TestSupport::StoreSetting("automtion", EveryFile(stampedBefore));
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", TakLcdMuTripOf(500));
        ReadLogger();
        QMap<QString, FileState> saved = TreeStates(output.path());
        QCOMPARE(saved.size(), kExtensions.size());
        const QString today = QDate::currentDate().toString("yyyyMMdd");
        if (dayBefore) {
            QCOMPARE(FoldersOf(saved), QStringList{today});
            QVERIFY(QDir(output.path())
                        .rename(today, QDate::currentDate().addDays(-1).toString("yyyyMMdd")));
            saved = TreeStates(output.path());
        }
        const QStringList lines = SaveLines();
        QCOMPARE(lines.size(), kExtensions.size());

        CMainApp &app = *PartsOf(*window).mainApp;
        app.settings.subFolder = quint8(subFolderAfter);
        app.settings.automtion = quint16(EveryFile(stampedAfter));
        Replug(TakLcdMuTripOf(500));
        QVERIFY(TreeStates(output.path()) == saved);
        QCOMPARE(SaveLines(), lines);

        Replug(TakLcdMuTripOf(520));
        QMap<QString, FileState> now = TreeStates(output.path());
        for (auto file = saved.cbegin(); file != saved.cend(); ++file)
            QVERIFY2(now.take(file.key()) == file.value(), qPrintable(file.key()));
        QCOMPARE(now.size(), kExtensions.size());
        const QStringList expectedFolder{subFolderAfter == 1   ? today
                                         : subFolderAfter == 2 ? "TakLcdMu"
                                         : subFolderAfter == 4 ? "LM123456"
                                         : subFolderAfter == 8 ? "Cold room 4"
                                                               : "."};
        QCOMPARE(FoldersOf(now), expectedFolder);
        const QStringList csv = QStringList(now.keys()).filter(QRegularExpression("\\.csv$"));
        QCOMPARE(csv.size(), 1);
        QCOMPARE(now.value(csv.first()).bytes.count("\r\n"), 521);
        QCOMPARE(SaveLines().size(), 2 * kExtensions.size());
        // The status line names the set kept, wherever the earlier options put it, and where this
        // download went.
        QCOMPARE(window->statusBar()->currentMessage(),
                 QString("The saved files %1 were kept; this download was saved as %2.")
                     .arg(saved.firstKey().chopped(4), csv.first().chopped(4)));
    }

    // A freshly configured logger, or one not started yet, holds an empty recording: it is saved
    // while no file of its trip is found, and then not again, whatever time stamp its name
    // would carry. Read again, its data file proves it the same recording, which is saved and
    // not told; without a data file the status line names the set found.
    void emptyRecordingIsSavedOnce_data()
    {
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<int>("files");
        // Data file, text, CSV and report; text and report.
        const int withDataFile = 0x02 | 0x04 | 0x08 | 0x10;
        const int withoutDataFile = 0x04 | 0x10;
        QTest::newRow("time-stamped names") << true << 0 << withDataFile;
        QTest::newRow("time-stamped names in a dated folder") << true << 1 << withDataFile;
        QTest::newRow("plain names") << false << 0 << withDataFile;
        QTest::newRow("time-stamped names without a data file") << true << 0 << withoutDataFile;
        QTest::newRow("time-stamped names in a dated folder without a data file")
            << true << 1 << withoutDataFile;
    }
    void emptyRecordingIsSavedOnce()
    {
        QFETCH(bool, stamped);
        QFETCH(int, subFolder);
        QFETCH(int, files);
        TestSupport::StoreSetting("subFolder", subFolder);
        TestSupport::StoreSetting("automtion", files | (stamped ? 0x80 : 0));
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", TakLcdMuTripOf(0));
        ReadLogger();
        // Read some time before: its files bear another time stamp than any read now.
        const QRegularExpression stamp("_\\d{8}_\\d{6}");
        for (const QString &path : TreeStates(output.path()).keys()) {
            const QString earlier = QString(path).replace(stamp, "_20250604_101500");
            QVERIFY(earlier == path ||
                    QFile::rename(output.filePath(path), output.filePath(earlier)));
        }
        const QMap<QString, FileState> saved = TreeStates(output.path());
        const bool dataFile = (files & 0x02) != 0;
        QCOMPARE(saved.size(), dataFile ? 4 : 2);
        const QStringList lines = SaveLines();
        QCOMPARE(lines.size(), saved.size());

        for (int again = 0; again < 2; ++again) {
            // What the earlier read told has had its time.
            window->statusBar()->clearMessage();
            Replug(TakLcdMuTripOf(0));
            QVERIFY(TreeStates(output.path()) == saved);
            QCOMPARE(SaveLines(), lines);
            const QString set = QString(saved.lastKey()).chopped(4);
            QCOMPARE(window->statusBar()->currentMessage(),
                     dataFile ? QString()
                              : QString("The recording is empty and was not saved: %1 exists "
                                        "already.")
                                    .arg(set));
        }
    }

    // File > Save writes over no other recording: where its name holds another recording of the
    // trip, this one goes beside it as the automatic save puts it; a file of this very recording
    // read again is written again, and one that holds these very bytes (the automatic save wrote
    // them) is not. Every other file stays as it was, byte for byte.
    void fileSaveKeepsAnotherRecording_data()
    {
        QTest::addColumn<int>("firstSamples");
        QTest::addColumn<int>("samples");
        // Whether the second download was saved automatically.
        QTest::addColumn<bool>("savedAutomatically");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("toldKept");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("a longer recording the automatic save put beside")
            << 3 << 5 << true << "LM123456_0003 (2).vxl" << true << false;
        QTest::newRow("a longer recording not saved automatically")
            << 3 << 5 << false << "LM123456_0003 (2).vxl" << true << true;
        QTest::newRow("a shorter recording")
            << 5 << 3 << false << "LM123456_0003 (2).vxl" << true << true;
        QTest::newRow("the same recording")
            << 3 << 3 << true << "LM123456_0003.vxl" << false << true;
    }
    void fileSaveKeepsAnotherRecording()
    {
        QFETCH(int, firstSamples);
        QFETCH(int, samples);
        QFETCH(bool, savedAutomatically);
        QFETCH(QString, written);
        QFETCH(bool, toldKept);
        QFETCH(bool, rewritten);
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", TakLcdMuTripOf(firstSamples));
        ReadLogger();
        PartsOf(*window).mainApp->settings.automtion =
            quint16(savedAutomatically ? EveryFile(false) : 0);
        Replug(TakLcdMuTripOf(samples));
        QMap<QString, FileState> before = TreeStates(output.path());
        const QStringList lines = SaveLines();

        QAction *save = window->Form()->m_actionSave;
        QVERIFY(save->isEnabled());
        save->trigger();

        QMap<QString, FileState> after = TreeStates(output.path());
        const QString status = window->statusBar()->currentMessage();
        QCOMPARE(ImageBytes::U16(after.value(written).bytes, 64), quint16(samples));
        if (!rewritten) {
            QVERIFY(after == before);
            QCOMPARE(SaveLines(), lines);
            QCOMPARE(status, output.filePath(written) +
                                 " holds this recording already: nothing was written.");
            return;
        }
        after.remove(written);
        before.remove(written);
        QVERIFY(after == before);
        QCOMPARE(SaveLines().size(), lines.size() + 1);
        QVERIFY(SaveLines().contains("Save file: " + output.filePath(written)));
        QVERIFY2(status.startsWith("Saved:" + output.filePath(written)), qPrintable(status));
        QCOMPARE(status.contains("LM123456_0003.vxl holds another recording and was kept"),
                 toldKept);
    }

    // File > Save and Save As write their audit line once the file is written, and only then. A
    // note put into a saved file is never written over (the save goes beside it), the same bytes
    // are not written again, and a folder that may not be written or a full disk get a warning
    // and no line. The audit lines are compared whole.
    void fileSaveSaysOnlyWhatHappened_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QStringList>("saved"); // the files written, in the order of the lines
        // The status line after the last save, %1 standing for the output folder.
        QTest::addColumn<QString>("status");
        const QString base = "LM123456_0003";
        QTest::newRow("a note saved into the file")
            << "note" << QStringList{base + ".vxl", base + " (2).vxl"}
            << "Saved:%1" + base + " (2).vxl (" + base +
                   ".vxl holds this recording with a note or a configuration of its own and was "
                   "kept)";
        QTest::newRow("pressed twice")
            << "twice" << QStringList{base + ".vxl"}
            << "%1" + base + ".vxl holds this recording already: nothing was written.";
        QTest::newRow("read again")
            << "again" << QStringList{base + ".vxl", base + ".vxl"} << "Saved:%1" + base + ".vxl";
        QTest::newRow("read-only folder") << "read-only" << QStringList() << QString();
        QTest::newRow("full disk") << "full" << QStringList() << QString();
        QTest::newRow("Save As, read-only folder")
            << "read-only, Save As" << QStringList() << QString();
        QTest::newRow("Save As, full disk") << "full, Save As" << QStringList() << QString();
        QTest::newRow("Save As") << "Save As" << QStringList{"Trip.vxl"} << "Saved:%1Trip.vxl";
    }
    void fileSaveSaysOnlyWhatHappened()
    {
        QFETCH(QString, scene);
        QFETCH(QStringList, saved);
        QFETCH(QString, status);
        // A recording larger than the audit day, so that a limit between them fills the disk for
        // the save alone.
        const QByteArray trip = TakLcdMuTripOf(8000);
        TestSupport::StoreSetting("automtion", 0);
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", trip);
        ReadLogger();
        const QStringList before = SaveLines();
        QAction *save = scene.contains("Save As") ? window->Form()->m_actionSave_As
                                                  : window->Form()->m_actionSave;
        const QString first = output.filePath("LM123456_0003.vxl");
        if (scene == "note" || scene == "twice" || scene == "again") {
            save->trigger();
            QVERIFY(QFile::exists(first));
        }
        if (scene == "note") {
            // The note under the graph in the file's trailer: after the download time, a QString
            // (its byte count, then UTF-16 big-endian) where an empty note is 00 00 00 01 00.
            QByteArray file = ReadWholeFile(first);
            QVERIFY(file.endsWith(QByteArray("\0\0\0\1\0", 5)));
            const QString note = "Checked by QA";
            file.chop(5);
            for (int shift = 24; shift >= 0; shift -= 8)
                file.append(char((note.size() * 2) >> shift));
            for (const QChar letter : note)
                file.append(char(letter.unicode() >> 8)).append(char(letter.unicode()));
            QVERIFY(WriteAll(first, file));
        }
        if (scene == "again")
            Replug(trip);
        const QMap<QString, FileState> kept = TreeStates(output.path());
        std::optional<AsAnyUser> anyUser;
        std::optional<FileSizeLimit> full;
        if (scene.startsWith("read-only")) {
            anyUser.emplace();
            QVERIFY(QFile::setPermissions(output.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        if (scene.startsWith("full"))
            QVERIFY(full.emplace(8192).active);
        if (scene.contains("Save As"))
            answerer.ChooseFile(output.filePath("Trip.vxl"));
        answerer.texts.clear();
        save->trigger();
        full.reset();
        QVERIFY(QFile::setPermissions(output.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        anyUser.reset();

        QStringList lines = before;
        for (const QString &name : saved)
            lines << "Save file: " + output.filePath(name);
        lines.sort();
        QCOMPARE(SaveLines(), lines);
        if (saved.isEmpty()) {
            QCOMPARE(TreeStates(output.path()), kept);
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY2(answerer.texts.first().startsWith("Cannot write"),
                     qPrintable(answerer.texts.first()));
            return;
        }
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), status.arg(output.path() + "/"));
        if (scene == "twice")
            QCOMPARE(TreeStates(output.path()), kept);
        if (scene == "note")
            QCOMPARE(TreeStates(output.path()).value("LM123456_0003.vxl"),
                     kept.value("LM123456_0003.vxl"));
    }
};

TALVERIN_TEST(TripSavedOnceTest)
#include "TripSavedOnceTest.moc"
