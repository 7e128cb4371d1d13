/*
 * Checks that the program runs as a single instance. While the test holds an InstanceLock, a
 * started program must exit with code 1 and print the already-running line without touching the
 * settings store. The lock file is removed when the lock is released, and a file left by a killed
 * program can still be locked. The message box shows the same line, and a lock file that cannot be
 * made is reported by its path instead. Before each test, init rewrites the settings store with
 * fixed values.
 */
#include "common/DialogAnswerer.h"
#include "common/FileSizeLimit.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "hub/SecondInstance.h"
#include "platform/InstanceLock.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <optional>

namespace {

// Each wait on a started program, whether for start, lock file or exit, is given up to two
// minutes.
constexpr int kProgramMilliseconds = 120000;

// Every file below the settings store's folder with its bytes.
QMap<QString, QByteArray> StoreFolder()
{
    // Hidden files and subfolders are included; an unreadable file is stored as "?" so a
    // before/after comparison still covers it.
    QMap<QString, QByteArray> files;
    QDirIterator entries(QFileInfo(SettingsStore::FileName()).path(), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// The program itself, started on the settings store of the tests; its exit code is
// its own, not a leak report's.
void StartProgram(QProcess &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Existing sanitizer options are kept, with detect_leaks=0 appended after a ':'.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? "" : sanitizer + ":") + "detect_leaks=0");
    program.setProcessEnvironment(environment);
    program.setProgram(TALVERIN_PROGRAM);
    program.start();
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("language", 3);
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
    }

    // The test takes the lock first; the second program must then end normally with code 1, print
    // the line followed by a newline on standard error, and leave every file in the settings
    // folder byte for byte as before.
    void secondStartIsRefusedWhileTheFirstRuns()
    {
        InstanceLock first;
        QVERIFY(first.TryLock());
        const QMap<QString, QByteArray> before = StoreFolder();

        QProcess second;
        StartProgram(second);
        QVERIFY(second.waitForFinished(kProgramMilliseconds));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        const QByteArray errors = second.readAllStandardError();
        QVERIFY2(errors.contains(AlreadyRunningText().toUtf8() + "\n"), errors.constData());
        QCOMPARE(StoreFolder(), before);
    }

    void startIsAllowedAfterTheFirstEnded()
    {
        {
            InstanceLock first;
            QVERIFY(first.TryLock());
        }
        // Releasing the lock when its scope ends removes the file, and a new lock succeeds.
        QVERIFY(!QFile::exists(InstanceLock::Path()));
        InstanceLock second;
        QVERIFY(second.TryLock());
    }

    void lockLeftByACrashIsTakenOver()
    {
        QProcess crashed;
        StartProgram(crashed);
        // Waits until the program has made its lock file, proving it holds the lock before the
        // test tries to take it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(InstanceLock::Path()), kProgramMilliseconds);
        InstanceLock meanwhile;
        QVERIFY(!meanwhile.TryLock());
        crashed.kill();
        QVERIFY(crashed.waitForFinished(kProgramMilliseconds));
        QCOMPARE(crashed.exitStatus(), QProcess::CrashExit);
        // A kill leaves the file behind, yet the next TryLock succeeds.
        QVERIFY(QFile::exists(InstanceLock::Path()));

        InstanceLock next;
        QVERIFY(next.TryLock());
    }

    void messageBoxSaysTheSameLine()
    {
        DialogAnswerer answerer;
        answerer.Press(QMessageBox::Ok);
        // The answerer presses Ok and records each box text; exactly one box must appear, showing
        // the same line as the console.
        ReportLockRefusal(AlreadyRunningText(), true);
        QCOMPARE(answerer.texts, QStringList(AlreadyRunningText()));
    }

    // A lock file that cannot be written is no other run: the start says what failed.
    void lockFileThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("disk full") << true;
        QTest::newRow("folder is a file") << false;
    }
    void lockFileThatCannotBeMadeIsNamed()
    {
        QFETCH(bool, diskFull);
        const QString folder = QFileInfo(InstanceLock::Path()).path();
        // Replacing the lock folder with a plain file makes the lock file impossible to create.
        if (!diskFull) {
            QVERIFY(QDir(folder).removeRecursively());
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QProcess program;
        {
            // The program inherits the limit: the lock file's first write fails.
            std::optional<FileSizeLimit> full;
            if (diskFull)
                QVERIFY(full.emplace(0).active);
            StartProgram(program);
            QVERIFY(program.waitForStarted(kProgramMilliseconds));
        }
        QVERIFY(program.waitForFinished(kProgramMilliseconds));
        // The file is removed before any check, because a failing QVERIFY returns early and would
        // leave it in place.
        if (!diskFull)
            QVERIFY(QFile::remove(folder));
        QCOMPARE(program.exitCode(), 1);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(!errors.contains(AlreadyRunningText()), qPrintable(errors));
        QVERIFY2(errors.contains("Talverin Manager cannot start: its lock file " +
                                 InstanceLock::Path() + " cannot be created or written."),
                 qPrintable(errors));
        // A failed start leaves no lock file behind.
        QVERIFY(!QFile::exists(InstanceLock::Path()));
    }
};

TALVERIN_TEST(SingleInstanceTest)

#include "SingleInstanceTest.moc"
