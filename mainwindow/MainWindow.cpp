#include "MainWindow.h"

#include "app/CFile.h"
#include "app/CMainApp.h"
#include "dialogs/PreferenceDefaults.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), mainApp(new CMainApp(this))
{
    setWindowTitle(QString("Talverin Manager %1").arg(TALVERIN_VERSION));
    if (PreferenceDefaults::ApplyAtStart(&mainApp->settings))
        CFile::SaveSettings(&mainApp->settings);
}

MainWindow::~MainWindow() = default;

void MainWindow::OpenCommandLineFile(const QString &path)
{
    Q_UNUSED(path);
}
