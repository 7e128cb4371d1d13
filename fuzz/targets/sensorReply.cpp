// Fuzz target: the sensor reading a logger writes back into its command file.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/LoggerCommand.h"

namespace {

void Run(const uint8_t *data, size_t size)
{
    const QByteArray reply = InputBytes(data, size);
    LoggerCommand::ParseSensorReply(reply, false);
    LoggerCommand::ParseSensorReply(reply, true);
}

QList<QByteArray> Seeds()
{
    return {"23.5\\260C  ", "-12.25\\260C\t45.5%\r\n", "74.3\\260F  ", "21.0C  ", "21.0C 55.1%"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"sensorReply", Run, Seeds});

} // namespace
