#include "common/TestRegistry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Set in the runs this class starts of its own executable: there it runs nothing, so that a
// runner that let a run through would pass it quickly instead of starting runs of its own.
constexpr char kChildVariable[] = "TALVERIN_RUNNER_CHILD";
constexpr int kRunMilliseconds = 120000;

// This executable run with arguments, until it ends; its output and error output together.
QString RunOwnExecutable(QProcess &run, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, "1");
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? "" : sanitizer + ":") + "detect_leaks=0");
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    if (!run.waitForFinished(kRunMilliseconds))
        return run.errorString();
    return QString::fromLocal8Bit(run.readAllStandardOutput() + run.readAllStandardError());
}

} // namespace

// The test runner of every executable refuses a run that names a class it does not hold, as a
// CTest command left behind by a renamed class would: such a run fails, naming the class, rather
// than passing having run nothing or every class.
class TestRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (qEnvironmentVariableIsSet(kChildVariable))
            QSKIP("a run started by this class to be refused");
    }

    void refusesAClassItDoesNotHold_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("-only a class gone")
            << QStringList{"-only", "GoneTest"}
            << "-only names no test class of this executable: \"GoneTest\"";
        QTest::newRow("-only naming nothing")
            << QStringList{"-only"} << "-only names no test class of this executable: \"\"";
        QTest::newRow("-skip a class gone beside one held")
            << QStringList{"-only", "TestRunnerTest", "-skip", "TestRunnerTest,GoneTest"}
            << "-skip names no test class of this executable: \"GoneTest\"";
        QTest::newRow("-skip naming nothing")
            << QStringList{"-only", "TestRunnerTest", "-skip"}
            << "-skip names no test class of this executable: \"\"";
        QTest::newRow("-only a class and a function it does not have")
            << QStringList{"-only", "TestRunnerTest", "goneFunction"} << "goneFunction";
    }
    void refusesAClassItDoesNotHold()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refusal);
        QProcess run;
        const QString output = RunOwnExecutable(run, arguments);
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(refusal), qPrintable(output));
    }

    void runsAClassItHolds()
    {
        QProcess run;
        const QString output = RunOwnExecutable(run, {"-only", "TestRunnerTest"});
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("Start testing of TestRunnerTest"), qPrintable(output));
    }
};

TALVERIN_TEST(TestRunnerTest)
#include "TestRunnerTest.moc"
