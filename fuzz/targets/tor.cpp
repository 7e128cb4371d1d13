// Fuzz target: CTor reading a Tor file and the clock records of its image.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CTor.h"

#include <QtEndian>

namespace {

void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    CTor tor(support.app);
    LoggerRecord record;
    if (!tor.ReadFile(support.Input(data, size), record.internal))
        return;
    const auto word = [&](int offset) {
        return qFromLittleEndian<quint32>(record.internal.bytes + offset);
    };
    CTor::RtcToDateTime(word(28), word(32));
    CTor::RtcToDateTime(word(36), word(40));
}

// A Tor image: model code 32, start and stop clock records.
QList<QByteArray> Seeds()
{
    QByteArray image(loggerInternalStruct::size, '\0');
    image[1] = char(CTor::modelCode);
    quint8 *bytes = reinterpret_cast<quint8 *>(image.data());
    const QDateTime start(QDate(2025, 6, 1), QTime(8, 0, 0));
    CTor::DateTimeToRtc(bytes + 28, start);
    CTor::DateTimeToRtc(bytes + 36, start.addDays(3));
    return {image, image.left(40)};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"tor", Run, Seeds});

} // namespace
