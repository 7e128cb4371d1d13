#pragma once

#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <memory>
#include <sys/mount.h>

// A volume of 96 KiB mounted on a folder for the life of the object, where the system lets it.
class SmallVolume
{
public:
    explicit SmallVolume(const QString &folder) : folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        mounted = ::mount("tmpfs", this->folder.constData(), "tmpfs", 0, "size=96k") == 0;
    }
    ~SmallVolume()
    {
        if (mounted)
            ::umount2(folder.constData(), MNT_DETACH);
    }
    bool mounted = false;

private:
    QByteArray folder;
};

// The listed record of serial; null when none is listed.
inline LoggerRecord *RecordOfSerial(CMainApp &app, const QString &serial)
{
    for (LoggerRecord &record : app.loggers)
        if (record.serial == serial)
            return &record;
    return nullptr;
}

// A window with the logger of the family (serial "CF000001") plugged in and shown; the poll
// stopped.
struct PluggedLogger
{
    PluggedLogger(const QString &label, quint16 model, quint16 automation = 0,
                  const QString &fileName = "LOG.VXL", bool smallVolume = false)
        : smallVolume(smallVolume ? new SmallVolume(volumes.Root(label)) : nullptr),
          dataFile(volumes.Plug(label, fileName, OnVolume(ReadyLoggerFile(model, "CF000001"))))
    {
        Start(label, automation);
    }
    // The same with the data file given, as its volume holds it.
    PluggedLogger(const QString &label, const QByteArray &file)
        : dataFile(volumes.Plug(label, "LOG.VXL", OnVolume(file)))
    {
        Start(label, 0);
    }

    QProgressBar *Bar() const { return ui->statusBar->findChild<QProgressBar *>(); }

    // A later row of a table that shares the window (TableRows): every volume of the row before
    // unplugged and its logger read gone, no record left (StartRowIn), the output folder emptied;
    // then the row's data file plugged as its volume holds it, and read.
    void PlugForLaterRow(const QString &label, const QByteArray &file, const SettingsRecord &start)
    {
        CMainApp &app = *PartsOf(window).mainApp;
        for (const QString &plugged :
             QDir(volumes.Path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            volumes.Unplug(plugged);
        app.Timer1Sec();
        window.Timer();
        StartRowIn(app, start);
        QDir output(home.path());
        output.removeRecursively();
        output.mkpath(".");
        dataFile = volumes.Plug(label, "LOG.VXL", OnVolume(file));
        Start(label, 0);
    }

    QTemporaryDir home;
    FakeVolumes volumes;
    std::unique_ptr<SmallVolume> smallVolume;
    QString dataFile;
    MainWindow window;
    Ui_MainWindow *ui = nullptr;

private:
    void Start(const QString &label, quint16 automation)
    {
        QDir().mkpath(volumes.Root(label) + "SYSTEM");
        PartsOf(window).mainApp->timer1Sec->stop();
        PartsOf(window).mainApp->settings.HomePath = home.path();
        PartsOf(window).mainApp->settings.automtion = automation;
        PartsOf(window).mainApp->Timer1Sec();
        window.Timer();
        ui = window.Form();
    }
};

// The window the rows of one table share (TableRows): made for the first row, into which each
// later row plugs its logger; reset it before a table's first row.
struct SharedPluggedLogger
{
    // The row's logger, its data file as its volume holds it, plugged and read in the window.
    PluggedLogger &Plug(const QString &label, const QByteArray &file)
    {
        if (logger) {
            logger->PlugForLaterRow(label, file, rowStart);
        } else {
            logger = std::make_unique<PluggedLogger>(label, file);
            rowStart = PartsOf(logger->window).mainApp->settings;
        }
        return *logger;
    }

    std::unique_ptr<PluggedLogger> logger;
    SettingsRecord rowStart;
};
