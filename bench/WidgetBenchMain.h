#pragma once

#include "platform/HeapTuning.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark that needs widgets: an application on the offscreen platform unless
// another one is asked for.
inline int RunWidgetBenchmarks(int argc, char **argv)
{
    KeepFreedHeapMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
