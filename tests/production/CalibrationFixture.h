#pragma once

#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/WindowParts.h"

#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "production/CalibrationTab.h"
#include "ui_CalibrationTab.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

// A main window on the test server with one logger of modelCode as the current logger, shown in
// the configuration tab; its data file lies in a folder of its own.
struct CalibrationBench
{
    explicit CalibrationBench(const TestHttpServer &server, quint16 modelCode,
                              const QByteArray &serial = "LMG30007")
        : window(StartWithServer(server)), app(PartsOf(*window).mainApp)
    {
        app->timer1Sec->stop();
        LoggerRecord record;
        CreateModel(record, modelCode, app);
        record.serial = QString::fromLatin1(serial);
        record.dataValid = 1;
        const QByteArray bytes = LoggerFile(modelCode, serial);
        record.filePath = folder.filePath("LOG.VXL");
        QFile file(record.filePath);
        if (file.open(QIODevice::WriteOnly))
            file.write(OnVolume(bytes));
        VisitVxlModel(record, [&bytes](auto &model) {
            model.image = bytes.left(std::decay_t<decltype(model)>::imageSize);
        });
        app->loggers.append(record);
        app->MakeCurrent(0);
        window->RefreshUi();
    }
    Ui_CalibrationTab *Tab() const { return PartsOf(*window).calibrationTab->Form(); }
    QByteArray &Image()
    {
        QByteArray *image = nullptr;
        VisitVxlModel(app->loggers[0], [&image](auto &model) { image = &model.image; });
        return *image;
    }

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    CMainApp *app;
};

// A calibration file for sensorId holding the coefficients given (calCoeff0, calCoeff1, ...).
inline QByteArray CoefficientFile(const QByteArray &sensorId, const QList<double> &coefficients)
{
    QByteArray file = "[Settings]\r\nsensorId=" + sensorId +
                      "\r\ncalDate=02/03/2026\r\ncalDue=02/03/2027\r\ncalNbPoint=" +
                      QByteArray::number(coefficients.size()) + "\r\n";
    for (int i = 0; i < coefficients.size(); ++i)
        file += "calCoeff" + QByteArray::number(i) + "=" + QByteArray::number(coefficients.at(i)) +
                "\r\n";
    return file;
}

// The temperature coefficients in a Tak image (from byte 120, the file's last one first), in the
// order the calibration file lists them.
inline QList<float> TakCoefficients(const QByteArray &image, int count = 3)
{
    QList<float> coefficients;
    for (int k = count - 1; k >= 0; --k)
        coefficients << ImageBytes::F32(image, 120 + 4 * k);
    return coefficients;
}

// Clicks the logger's row of the device tree, as a user picks a logger; false when no row
// names it. The window is shown.
inline bool ClickLoggerRow(MainWindow &window, const QString &serial)
{
    QTreeWidget *tree = window.Form()->m_treeWidgetLogger;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = tree->topLevelItem(i);
        if (row->text(1) != serial)
            continue;
        tree->scrollToItem(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(row).intersected(tree->viewport()->rect()).center());
        const LoggerRecord *current = PartsOf(window).mainApp->CurrentRecord();
        return current != nullptr && current->serial == serial;
    }
    return false;
}

// A shown window on the test server whose timers run: its poll reads the loggers plugged as
// fake volumes. Every status message is kept.
struct PluggedDesk
{
    explicit PluggedDesk(const TestHttpServer &server)
        : window(StartWithServer(server)), app(PartsOf(*window).mainApp),
          statuses(window->statusBar(), &QStatusBar::messageChanged)
    {
        app->settings.HomePath = home.path();
        // The poll ticks every tenth of a second: a plugged logger is read without waiting a
        // whole second, and the timers still run as the window's do.
        app->timer1Sec->setInterval(100);
        window->show();
        static_cast<void>(QTest::qWaitForWindowExposed(window.get()));
    }
    // Plugs a logger's data file and waits until the poll has read it and the device tree
    // shows it; its record.
    LoggerRecord *Plug(const QString &label, const QByteArray &file, const QString &serial)
    {
        volumes.Plug(label, "LOG.VXL", OnVolume(file));
        const QTreeWidget *tree = window->Form()->m_treeWidgetLogger;
        static_cast<void>(QTest::qWaitFor(
            [this, serial, tree] {
                return Find(serial) != nullptr &&
                       !PartsOf(*window).followUps.Waiting(FollowUps::Refresh) &&
                       tree->topLevelItemCount() == app->loggers.size();
            },
            10000));
        return Find(serial);
    }
    LoggerRecord *Find(const QString &serial)
    {
        for (LoggerRecord &record : app->loggers) {
            if (record.serial == serial)
                return &record;
        }
        return nullptr;
    }
    QByteArray VolumeFile(const QString &label) const
    {
        return ReadWholeFile(volumes.Root(label) + "LOG.VXL");
    }
    // The image held for the logger; empty when it is not connected.
    QByteArray Image(const QString &serial)
    {
        LoggerRecord *record = Find(serial);
        const QByteArray *image = record != nullptr ? ModelImage(*record) : nullptr;
        return image != nullptr ? *image : QByteArray();
    }
    bool Shown(const QString &text) const
    {
        for (const QList<QVariant> &message : statuses)
            if (message.value(0).toString() == text)
                return true;
        return false;
    }
    // The configuration tab writes no start or stop time.
    void NoStartOrStopTime()
    {
        ConfigOf(window->Form())->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(window->Form())->m_checkBoxConfStopTime->setChecked(false);
    }
    void Trigger(const char *action) { window->findChild<QAction *>(action)->trigger(); }

    FakeVolumes volumes;
    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
    CMainApp *app;
    QSignalSpy statuses;
};
