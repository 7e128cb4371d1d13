#pragma once

#include "common/Entries.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// How long a test waits for the program, or a process of its own, to start, answer or end.
constexpr int kProgramMilliseconds = 120000;

// The program itself, started on the settings store of the tests (and with the variables of
// extra); its exit code is its own, not a leak report's.
inline void StartProgram(QProcess &program,
                         const QProcessEnvironment &extra = QProcessEnvironment())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? "" : sanitizer + ":") + "detect_leaks=0");
    environment.insert(extra);
    program.setProcessEnvironment(environment);
    program.setProgram(TALVERIN_PROGRAM);
    program.start();
}

// One start of the program over the settings store as it stands (and with the variables of
// extra), until its window runs: the poll of a running window removes what a write cut short left
// on a logger's volume. What the start said on its standard error; empty with a failure recorded
// when the program ended or never got that far within kProgramMilliseconds (a window thread that
// waits for ever).
inline QString StartUntilTheWindowRuns(const QProcessEnvironment &extra = QProcessEnvironment())
{
    QTemporaryDir volumes;
    const QString leftover = volumes.filePath("Pendra/.talverin-0000000a");
    if (!QDir().mkpath(volumes.filePath("Pendra")) ||
        !Entries::PlaceFile(leftover, "cut short\n")) {
        QTest::qFail("no logger volume", __FILE__, __LINE__);
        return QString();
    }
    QProcessEnvironment environment = extra;
    environment.insert("TALVERIN_VOLUMES_DIR", volumes.path());
    QProcess program;
    StartProgram(program, environment);
    if (!program.waitForStarted(kProgramMilliseconds)) {
        QTest::qFail("the program did not start", __FILE__, __LINE__);
        return QString();
    }
    const bool settled = QTest::qWaitFor(
        [&] { return !QFile::exists(leftover) || program.state() != QProcess::Running; },
        kProgramMilliseconds);
    const bool running = settled && program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(kProgramMilliseconds);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    if (!running) {
        QTest::qFail(qPrintable("the window never ran: " + errors), __FILE__, __LINE__);
        return QString();
    }
    return errors;
}
