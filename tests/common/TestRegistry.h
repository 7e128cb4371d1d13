#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

using TestFactory = std::function<QObject *()>;

// Adds a test class to the executable's run; returns a dummy for static initialisation.
int RegisterTest(const char *name, TestFactory factory);

// Before the application object: the offscreen platform unless another is asked for, and the
// temporary files in memory where the machine allows it.
void PrepareTestEnvironment();
// Runs every registered test class; "-only Name…" restricts the run to the classes named, in
// the order named, "-skip Name,Other" leaves those out; further arguments go to Qt Test. A run
// whose -only or -skip names no registered class fails, naming it. Returns the process's exit
// code.
int RunRegisteredTests(QStringList arguments);

#define TALVERIN_TEST(Class)                                                                       \
    static const int registered##Class =                                                           \
        RegisterTest(#Class, []() -> QObject * { return new Class; });
