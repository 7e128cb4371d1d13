#pragma once

#include "app/ServerTestSupport.h"
#include "common/LoggerFiles.h"

#include "loggers/ModelDispatch.h"

#include <QTimer>

// A main window on the test server with one logger of modelCode as the current logger.
struct CalibrationWindow
{
    explicit CalibrationWindow(const TestHttpServer &server, quint16 modelCode,
                               const QByteArray &serial = "LMG30007")
        : window(StartWithServer(server)), app(window->mainApp)
    {
        app->timer1Sec->stop();
        LoggerRecord record;
        CreateModel(record, modelCode, app);
        record.serial = QString::fromLatin1(serial);
        record.dataValid = 1;
        const QByteArray bytes = LoggerFile(modelCode, serial);
        VisitVxlModel(record, [&bytes](auto &model) {
            model.image = bytes.left(std::decay_t<decltype(model)>::imageSize);
        });
        app->loggers.append(record);
        app->currentLogger = 0;
    }
    QByteArray &Image()
    {
        QByteArray *image = nullptr;
        VisitVxlModel(app->loggers[0], [&image](auto &model) { image = &model.image; });
        return *image;
    }

    std::unique_ptr<MainWindow> window;
    CMainApp *app;
};
