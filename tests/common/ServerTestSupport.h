#pragma once

#include "common/TestHttpServer.h"
#include "common/TestSupport.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"

#include <QStatusBar>
#include <QTest>

#include <memory>

// Counts the replies that the application object has handled.
class ReplyCounter : public QObject
{
public:
    explicit ReplyCounter(CDownloader *downloader)
    {
        connect(downloader, &CDownloader::ReplyArrived, this, [this]() { ++count; });
    }
    // Once the replies are handled, what the hub told of them is taken too: the window takes it
    // after the hub's handler has returned (its boxes, its acts), from the events posted then.
    bool WaitFor(int replies) const
    {
        const bool handled = QTest::qWaitFor([this, replies]() { return count >= replies; }, 10000);
        QCoreApplication::sendPostedEvents();
        return handled;
    }
    int count = 0;
};

// The update check's file on the server.
const char *const kVersionPath = "/app/Windows/TalverinUpdate.txt";

// The kinds of a server request.
using Request = CDownloader::Request;

// A main window whose application object talks to the test server; the update
// check at start only when asked for. The settings store holds stored besides.
inline std::unique_ptr<MainWindow> StartWithServer(const TestHttpServer &server,
                                                   bool checkUpdate = false,
                                                   const QVariantMap &stored = {})
{
    TestSupport::ClearSettingsStore();
    TestSupport::StoreSetting("appVersion", "1.20.10");
    TestSupport::StoreSetting("serverUrl", server.BaseUrl());
    TestSupport::StoreSetting("flagAutoUpgradeDisable", !checkUpdate);
    for (auto setting = stored.begin(); setting != stored.end(); ++setting)
        TestSupport::StoreSetting(setting.key(), setting.value());
    return std::make_unique<MainWindow>();
}

inline bool HasRequestInFlight(const CMainApp &app)
{
    return !app.downloader->InFlight().isEmpty();
}

inline QString StatusText(MainWindow &window)
{
    return window.statusBar()->currentMessage();
}

// The status text of a reply that came after its request for logger (empty: none) was given up.
inline QString DroppedText(const QString &file, const QString &logger = QString())
{
    return "The server's reply " + file + (logger.isEmpty() ? "" : " for logger " + logger) +
           " came after its request was given up and was dropped.";
}

// A latest calibration certificate: calibrated on 15/06/2025, due on 15/06/2026.
inline QByteArray Certificate()
{
    return "%PDF-1.4\n(Calibrated:) Tj (15-06-2025) Tj (Due:) Tj (15-06-2026) Tj\n";
}

// Another logger's latest certificate: calibrated on 01/02/2024, due on 01/02/2025.
inline QByteArray OtherCertificate()
{
    return "%PDF-1.4\n(Calibrated:) Tj (01-02-2024) Tj (Due:) Tj (01-02-2025) Tj\n";
}
