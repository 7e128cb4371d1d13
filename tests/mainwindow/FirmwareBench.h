#pragma once

#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/LoggerFiles.h"
#include "common/WindowParts.h"

#include "dialogs/CFirmware.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// The firmware dialog's tests: loggers on fake volumes read by a window whose poll is driven by
// hand, and the dialog stepped by hand.

// Bit 6 of byte 11: the upgrade request.
constexpr int kUpgradeRequest = 0x40;

// A logger's data file ready to be configured: full battery, trips left, a start delay.
inline VxlBuilder ReadyLogger(quint16 model, const QByteArray &serial)
{
    VxlBuilder file = LoggerFileBuilder(model, serial);
    file.U8(8, 0x02).U16(6, 0xFFFF).U16(model == 16 ? 330 : 288, 300);
    return file;
}

// The new firmware of these tests: 1.16b.
inline const FirmwareVersionBytes kNewVersion{1, 0x10, 'b'};

// TakLcdMu firmware as Intel HEX holding only its version block.
inline QByteArray TakLcdMuHex()
{
    return FirmwareHex(18, kNewVersion);
}

// A whole firmware image of the model with its checksum word.
inline QByteArray FirmwareImage(quint16 model)
{
    return FirmwareImageBytes(model, kNewVersion);
}

// The main window with its poll driven by hand, a home folder and a folder of firmware files.
struct Bench
{
    Bench() : app(*PartsOf(window).mainApp)
    {
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
    }

    QString Plug(const QString &label, const QByteArray &content)
    {
        const QString path = volumes.Plug(label, "LOG.VXL", OnVolume(content));
        QDir().mkpath(volumes.Root(label) + "SYSTEM");
        app.Timer1Sec();
        window.Timer();
        return path;
    }
    void Unplug(const QString &label)
    {
        volumes.Unplug(label);
        app.Timer1Sec();
    }
    QString Backup(const QString &serial) const { return home.filePath(serial + ".vxl"); }

    QTemporaryDir home;
    QTemporaryDir files;
    FakeVolumes volumes;
    MainWindow window;
    CMainApp &app;
};

// The dialog for the current logger, stepped by hand.
struct SteppedDialog
{
    explicit SteppedDialog(Bench &bench)
        : dialog(&bench.app, &bench.window, *PartsOf(bench.window).auditTrail,
                 &bench.app.loggers[0])
    {
        dialog.timer->stop();
        dialog.timer1s->stop();
    }
    QString Text(const char *name) const
    {
        if (auto *edit = dialog.findChild<QLineEdit *>(name))
            return edit->text();
        return dialog.findChild<QLabel *>(name)->text();
    }
    QString Info() const { return Text("m_labelInfo"); }
    int Progress() const { return dialog.findChild<QProgressBar *>()->value(); }
    QPushButton *Upgrade() const { return dialog.findChild<QPushButton *>("m_pushButtonUpgrade"); }
    void Tick1s() { QMetaObject::invokeMethod(&dialog, "Timer1s"); }
    void Start(const QString &firmware)
    {
        dialog.SetFirmwareFile(firmware);
        dialog.RunUpgrade(true);
    }
    int Step()
    {
        dialog.RunUpgrade(false);
        return dialog.state;
    }

    CFirmware dialog;
};

// A TakLcdMu whose upgrade request is already set goes to the upload at once.
inline QByteArray LoggerInUpgradeMode(const QByteArray &serial)
{
    return ReadyLogger(18, serial).U8(11, 0x01 | kUpgradeRequest).Bytes();
}

// The status line of a firmware dialog.
inline QString StatusOf(const QDialog *dialog)
{
    return dialog->findChild<QLabel *>("m_labelInfo")->text();
}

// Types path into the dialog's file field as a user does.
inline void TypeFirmwareFile(QDialog *dialog, const QString &path)
{
    auto *fileEdit = dialog->findChild<QLineEdit *>("m_lineEditNewFirmwareFile");
    fileEdit->setText(path);
    emit fileEdit->editingFinished();
}
