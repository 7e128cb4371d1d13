#pragma once

#include <QMainWindow>

class CMainApp;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void OpenCommandLineFile(const QString &path);

    CMainApp *mainApp;
};
