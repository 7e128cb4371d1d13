#pragma once

#include "app/CMainApp.h"
#include "loggers/LoggerRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// One application object and one scratch folder for the whole fuzzing run.
struct FuzzSupport
{
    static FuzzSupport &Get()
    {
        static FuzzSupport support;
        return support;
    }

    // Writes the input as the file that the reader under test opens.
    QString Input(const uint8_t *data, size_t size)
    {
        QFile file(inputPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
        return inputPath;
    }

    QString OutputPath() const { return folder.filePath("out.vxl"); }

    CMainApp *app;

private:
    FuzzSupport()
    {
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        application = new QCoreApplication(argc, argv);
        app = new CMainApp(nullptr);
        app->settings.mktActivationEvergy = 83.1447;
        inputPath = folder.filePath("in.vxl");
    }

    QTemporaryDir folder;
    QCoreApplication *application;
    QString inputPath;
};

// Reads the input with a .vxl model class, then runs what opening, reassessing and saving do.
template <typename Model> void FuzzVxlModel(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    const QString path = support.Input(data, size);
    for (const bool noWindow : {false, true}) {
        auto logger = std::make_shared<Model>(support.app);
        LoggerRecord record;
        if (!logger->ReadFile(path, noWindow))
            return;
        logger->ToRecording(&record);
        logger->Statistics(&record, noWindow);
        logger->Reassess(&record);
        logger->WriteFile(support.OutputPath());
        logger->LoadTemplate(path);
    }
}
