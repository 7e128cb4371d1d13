#pragma once

#include "common/FakeVolumes.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QTemporaryDir>

// The window as a download meets it: its poll stopped (each tick is called by hand), output into
// a temporary home folder without sub-folder or automatic saving, every section of the Data tab
// shown, in degrees Celsius; loggers are plugged as fake volumes.
struct DownloadDesk
{
    QTemporaryDir home;
    FakeVolumes volumes;
    MainWindow window;
    CMainApp &app = *PartsOf(window).mainApp;
    Ui_MainWindow *ui = window.Form();

    DownloadDesk()
    {
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.subFolder = 0;
        app.settings.automtion = 0;
        app.settings.pdfstatus = 0;
        app.settings.dataStatus = 0x0F;
        app.settings.modeCelsius = true;
    }

    // Plugs a logger whose data file holds bytes; the poll reads it and the window shows it.
    void Plug(const QString &label, const QByteArray &bytes)
    {
        volumes.Plug(label, "LOG.VXL", bytes);
        app.Timer1Sec();
        window.Timer();
    }

    // Paths of the files of the home folder whose names match pattern.
    QStringList Saved(const QString &pattern) const
    {
        const QDir folder(home.path());
        QStringList paths;
        for (const QString &name : folder.entryList({pattern}, QDir::Files))
            paths << folder.filePath(name);
        return paths;
    }
};
