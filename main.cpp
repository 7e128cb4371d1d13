/*
 * Starts the program. It prepares the zone and the heap, limits plug-in search to the executable's
 * folder, then builds the application, its texts, resources and language. When the instance lock
 * cannot be taken, the error is reported, shown when a screen exists, and the program exits with
 * 1. Otherwise the main window opens the files named in the arguments and the event loop runs.
 */
#include "app/ComputerZone.h"
#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "app/Resources.h"
#include "dialogs/PlainTexts.h"
#include "files/OpenActs.h"
#include "hub/SecondInstance.h"
#include "mainwindow/MainWindow.h"
#include "platform/HeapTuning.h"
#include "platform/InstanceLock.h"
#include "platform/QtDialogState.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    ComputerZone::KeepReadableZone();
    KeepFreedHeapMemory();
    // Plug-in folders beside the executable, never the working folder.
    const QString programFolder = QFileInfo("/proc/self/exe").canonicalPath();
    QCoreApplication::addLibraryPath(programFolder + "/");
    QCoreApplication::addLibraryPath(programFolder + "/platforms");
    // Qt reads this attribute only when it is set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtDialogState::KeepInProgramFolder();

    QApplication application(argc, argv);
    KeepTextsPlain(application);
    InitTalverinResources();
    InterfaceTranslators language;
    language.Install(ReadLanguageSetting());
    InstanceLock instance;
    if (!instance.TryLock()) {
        const QString refusal = LockRefusalText(instance.Error(), InstanceLock::Path());
        ReportLockRefusal(refusal);
        if (HasScreen())
            MainWindow::TellStartRefused(refusal);
        return 1;
    }

    MainWindow window;
    window.show();
    window.OpenStartFile(application.arguments());
    return application.exec();
}
