#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/UserFiles.h"
#include "useradmin/UserAdminSupport.h"

#include "app/LanguageSetting.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <sys/stat.h>

namespace {

// A TakLcdMu recording of trip 3 started at kLoggerFileStart, one sample a minute.
QByteArray TakLcdMuTripOf(int samples)
{
    QList<quint16> temperatures;
    for (int i = 0; i < samples; ++i)
        temperatures << quint16(2000 + i % 40);
    return OnVolume(LoggerFileBuilder(18, "LM123456", temperatures).U16(4, 3).Bytes());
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

const QStringList kExtensions{".csv", ".jpg", ".pdf", ".txt", ".vxl"};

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
        window->mainApp->timer1Sec->stop();
        QCOMPARE(window->userAdmin->GetUserName(), name);
    }
    // Poll ticks until the logger on the volume is read afresh, then the window's follow-ups.
    void ReadLogger()
    {
        CMainApp &app = *window->mainApp;
        const int downloads = AuditTexts(window->userAdmin).count("Download: LM123456");
        for (int tick = 0;
             tick < 3 && AuditTexts(window->userAdmin).count("Download: LM123456") == downloads;
             ++tick)
            app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 1);
        window->Timer();
    }
    void Replug(const QByteArray &content)
    {
        volumes.Unplug("TakLcdMu");
        window->mainApp->Timer1Sec();
        QVERIFY(window->mainApp->loggers.isEmpty());
        volumes.Plug("TakLcdMu", "LOG.VXL", content);
        ReadLogger();
    }
    // The audit trail's lines of saved files, by name.
    QStringList SaveLines() const
    {
        QStringList lines =
            AuditTexts(window->userAdmin).filter(QRegularExpression("^Save file: "));
        lines.sort();
        return lines;
    }

private slots:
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
        for (const QString &name : QDir(output.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(output.filePath(name));
    }

    void sameRecordingReadAgainWritesNothing()
    {
        Start("ann", "Secret1");
        volumes.Plug("TakLcdMu", "LOG.VXL", TakLcdMuTripOf(500));
        ReadLogger();
        const QMap<QString, FileState> saved = FileStates(output.path());
        QCOMPARE(QStringList(saved.keys()), SetNames("LM123456_0003"));
        QCOMPARE(saved.value("LM123456_0003.csv").bytes.count("\r\n"), 501);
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
        QCOMPARE(window->userAdmin->GetUserName(), QString("admin"));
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
};

TALVERIN_TEST(TripSavedOnceTest)
#include "TripSavedOnceTest.moc"
