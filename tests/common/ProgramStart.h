#pragma once

#include <QProcess>
#include <QProcessEnvironment>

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
