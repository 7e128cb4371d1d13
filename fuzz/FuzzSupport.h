#pragma once

#include "common/StartedState.h"
#include "loggers/LoggerRecord.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// What every target shares for the whole run: the core's state and the user store as the program
// starts them, and one scratch folder, also holding the fake logger volumes.
class FuzzSupport
{
public:
    static FuzzSupport &Get();

    // The activation energy the mean kinetic temperature is computed with (kJ/mol).
    static constexpr double kActivationEnergy = 83.1447;

    // Writes bytes as the file name in the scratch folder, each time with a later
    // modification time; returns its path.
    QString Write(const QString &name, const QByteArray &bytes);
    // Writes the input as the file name in the scratch folder; returns its path.
    QString Input(const uint8_t *data, size_t size, const QString &name = "in.vxl");
    // The path of name in the scratch folder; name itself when absolute.
    QString Path(const QString &name) const;
    // The folder standing for the mounted volumes (TALVERIN_VOLUMES_DIR).
    QString VolumesPath() const;

    StartedState *app;
    UserStore *users;

private:
    FuzzSupport();

    QTemporaryDir folder;
};

inline QByteArray InputBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
}

// Reads the input with a .vxl model class, then runs what opening, reassessing and
// saving do; inputs of odd size are opened without the reassessment window.
template <typename Model> void FuzzVxlModel(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    const QString path = support.Input(data, size);
    const bool noWindow = size % 2 == 1;
    auto logger = std::make_shared<Model>(support.app);
    LoggerRecord record;
    if (!logger->ReadFile(path, noWindow))
        return;
    logger->ToRecording(&record);
    logger->Statistics(&record, noWindow);
    logger->Reassess(&record);
    logger->WriteFile(support.Path("out.vxl"));
    logger->LoadTemplate(path);
}
