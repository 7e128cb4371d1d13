#pragma once

#include <QObject>
#include <functional>

using TestFactory = std::function<QObject *()>;

// Adds a test class to the executable's run; returns a dummy for static initialisation.
int RegisterTest(const char *name, TestFactory factory);

#define TALVERIN_TEST(Class)                                                                       \
    static const int registered##Class =                                                           \
        RegisterTest(#Class, []() -> QObject * { return new Class; });
