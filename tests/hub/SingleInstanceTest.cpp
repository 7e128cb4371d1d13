#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/FileSizeLimit.h"
#include "common/ProgramStart.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "hub/SecondInstance.h"
#include "mainwindow/MainWindow.h"
#include "platform/InstanceLock.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace {

// Every file below the settings store's folder with its bytes.
QMap<QString, QByteArray> StoreFolder()
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(QFileInfo(SettingsStore::FileName()).path(), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// The settings store's own lock, which QSettings takes while it writes the store.
QString SettingsLockPath()
{
    return SettingsStore::FileName() + ".lock";
}

// Whether the instance lock names the process.
bool LockNames(qint64 process)
{
    QFile lock(InstanceLock::Path());
    return lock.open(QIODevice::ReadOnly) &&
           lock.readLine().trimmed() == QByteArray::number(process);
}

// A process of its own that takes and frees the lock at each word it is told.
struct LockProbe
{
    QProcess process;

    bool Start()
    {
        process.start(TALVERIN_LOCK_PROBE, QStringList());
        return process.waitForStarted(kProgramMilliseconds);
    }
    void Tell(const QByteArray &word) { process.write(word + "\n"); }
    QByteArray Answer()
    {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(kProgramMilliseconds))
                return process.readAllStandardError();
        return process.readLine().trimmed();
    }
};

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    // A program killed by a test leaves its locks: the next test starts without them.
    void cleanup()
    {
        QFile::remove(SettingsLockPath());
        QFile::remove(InstanceLock::Path());
        QDir().rmdir(InstanceLock::Path());
    }

    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("language", 3);
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
    }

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
        QVERIFY(!QFile::exists(InstanceLock::Path()));
        InstanceLock second;
        QVERIFY(second.TryLock());
    }

    void lockLeftByACrashIsTakenOver()
    {
        QProcess crashed;
        StartProgram(crashed);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(InstanceLock::Path()), kProgramMilliseconds);
        InstanceLock meanwhile;
        QVERIFY(!meanwhile.TryLock());
        crashed.kill();
        QVERIFY(crashed.waitForFinished(kProgramMilliseconds));
        QCOMPARE(crashed.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(InstanceLock::Path()));

        InstanceLock next;
        QVERIFY(next.TryLock());
    }

    // A crash between the lock file's creation and the writing of the process id leaves it
    // naming no process: the next start takes it over. So does a start that gets the process id
    // of the crashed one, as in a container restarted on the same system.
    void lockThatNamesNoProcessIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no process id") << QByteArray("\nTalverin Manager\n");
        QTest::newRow("process id 0") << QByteArray("0\nTalverin Manager\n");
        QTest::newRow("this process's own id")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                   QCoreApplication::applicationName().toUtf8() + "\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n";
    }
    void lockThatNamesNoProcessIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QVERIFY(Entries::PlaceFile(InstanceLock::Path(), content));
        InstanceLock next;
        QVERIFY(next.TryLock());
        QVERIFY(LockNames(QCoreApplication::applicationPid()));
    }

    // A crash inside a save made in place by QSettings leaves its lock beside the store: once the
    // program holds its lock, that one is gone, and the next such save needs no wait for it to
    // grow stale.
    void leftoverSettingsLockIsRemovedOnceTheLockIsTaken()
    {
        QVERIFY(Entries::PlaceFile(SettingsLockPath(), QByteArray()));
        InstanceLock instance;
        QVERIFY(instance.TryLock());
        QLockFile settingsLock(SettingsLockPath());
        QVERIFY(settingsLock.tryLock(0));
        settingsLock.unlock();
        const auto store = TestSupport::OpenStore();
        store->setValue("language", 2);
        store->sync();
        QCOMPARE(store->status(), QSettings::NoError);
    }

    // The program itself, after a crash at its start left both locks empty.
    void programStartsOverEmptyLocks()
    {
        QVERIFY(Entries::PlaceFile(InstanceLock::Path(), QByteArray()));
        QVERIFY(Entries::PlaceFile(SettingsLockPath(), QByteArray()));
        QProcess program;
        StartProgram(program);
        QVERIFY(program.waitForStarted(kProgramMilliseconds));
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning ||
                                     LockNames(program.processId()),
                                 kProgramMilliseconds);
        QVERIFY2(LockNames(program.processId()), program.readAllStandardError().constData());
        QTRY_VERIFY(!QFile::exists(SettingsLockPath()));
        program.kill();
        QVERIFY(program.waitForFinished(kProgramMilliseconds));
    }

    // Two processes told to take the lock at the same moment, again and again, over no lock,
    // an empty one and one left by a crash: exactly one holds it each time.
    void simultaneousStartsHoldOneLockBetweenThem()
    {
        constexpr int kRounds = 1000;
        LockProbe probes[2];
        for (LockProbe &probe : probes)
            QVERIFY(probe.Start());
        for (int round = 0; round < kRounds; ++round) {
            if (round % 3 == 1)
                QVERIFY(Entries::PlaceFile(InstanceLock::Path(), QByteArray()));
            else if (round % 3 == 2)
                QVERIFY(Entries::PlaceFile(InstanceLock::Path(), "999999\nTalverin Manager\n"));
            for (LockProbe &probe : probes)
                probe.Tell("take");
            QByteArrayList answers;
            for (LockProbe &probe : probes)
                answers << probe.Answer();
            std::sort(answers.begin(), answers.end());
            QCOMPARE(answers, QByteArrayList({"held", "refused"}));
            for (LockProbe &probe : probes) {
                probe.Tell("free");
                QCOMPARE(probe.Answer(), QByteArray("freed"));
            }
        }
        for (LockProbe &probe : probes) {
            probe.process.closeWriteChannel();
            QVERIFY(probe.process.waitForFinished(kProgramMilliseconds));
            QCOMPARE(probe.process.exitCode(), 0);
        }
    }

    // An entry at the lock's name that is no file is not another run: the start says the lock
    // cannot be made, and the entry stays as it was.
    void lockThatIsNoFileCannotBeMade_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a file elsewhere") << "link";
    }
    void lockThatIsNoFileCannotBeMade()
    {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(InstanceLock::Path());
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target");
        QVERIFY(Entries::PlaceFile(target, "kept\n"));
        if (kind == "directory")
            QVERIFY(QDir().mkdir(InstanceLock::Path()));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, InstanceLock::Path()));

        InstanceLock lock;
        QVERIFY(!lock.TryLock());
        const QString text = LockRefusalText(lock.Error(), InstanceLock::Path());
        QVERIFY2(text.startsWith("Talverin Manager cannot start: its lock file " +
                                 InstanceLock::Path() + " cannot be created"),
                 qPrintable(text));
        const QFileInfo entry(InstanceLock::Path());
        QCOMPARE(entry.isDir(), kind == "directory");
        QCOMPARE(entry.isSymLink(), kind == "link");
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    }

    void messageBoxSaysTheSameLine()
    {
        DialogAnswerer answerer;
        answerer.Press(QMessageBox::Ok);
        MainWindow::TellStartRefused(AlreadyRunningText());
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
        if (!diskFull)
            QVERIFY(QFile::remove(folder));
        QCOMPARE(program.exitCode(), 1);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(!errors.contains(AlreadyRunningText()), qPrintable(errors));
        QVERIFY2(errors.contains("Talverin Manager cannot start: its lock file " +
                                 InstanceLock::Path() + " cannot be created or written."),
                 qPrintable(errors));
        QVERIFY(!QFile::exists(InstanceLock::Path()));
    }
};

TALVERIN_TEST(SingleInstanceTest)

#include "SingleInstanceTest.moc"
