#include "MainWindow.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QString("Talverin Manager %1").arg(TALVERIN_VERSION));
}

MainWindow::~MainWindow() = default;

void MainWindow::OpenCommandLineFile(const QString &path)
{
    Q_UNUSED(path);
}
