/*
 * Starts the window test executable: zone and environment are set before QApplication exists, then
 * every registered class runs.
 */
#include "TestRegistry.h"

#include "app/ComputerZone.h"
#include "dialogs/PlainTexts.h"

#include <QApplication>

// Tests of windows and dialogs.
int main(int argc, char *argv[])
{
    ComputerZone::KeepReadableZone();
    PrepareTestEnvironment();
    QApplication application(argc, argv);
    KeepTextsPlain(application);
    return RunRegisteredTests(application.arguments());
}
