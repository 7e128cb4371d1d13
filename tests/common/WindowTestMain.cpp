#include "TestRegistry.h"

#include <QApplication>

// Tests of windows and dialogs.
int main(int argc, char *argv[])
{
    PrepareTestEnvironment();
    QApplication application(argc, argv);
    return RunRegisteredTests(application.arguments());
}
