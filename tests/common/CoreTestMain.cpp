#include "TestRegistry.h"

#include <QGuiApplication>

// Tests of the widget-free core.
int main(int argc, char *argv[])
{
    PrepareTestEnvironment();
    QGuiApplication application(argc, argv);
    return RunRegisteredTests(application.arguments());
}
