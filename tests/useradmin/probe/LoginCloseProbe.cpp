// A child process of the login tests: it takes the program's lock as the program does, then
// builds the window, whose login gate is answered by Close, the login box's or that of the box
// of a user file that cannot be read: the gate ends the process there. It ends otherwise with 2
// when it cannot take the lock, and 3 when the gate let it go on.
#include "common/DialogAnswerer.h"

#include "app/Resources.h"
#include "mainwindow/MainWindow.h"
#include "platform/InstanceLock.h"
#include "useradmin/CUserAdminPass.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InitTalverinResources();
    InstanceLock instance;
    if (!instance.TryLock())
        return 2;
    DialogAnswerer answerer;
    answerer.PressAlways(QMessageBox::Close);
    answerer.Next<CUserAdminPass>([](CUserAdminPass *login) { login->reject(); });
    MainWindow window;
    return 3;
}
