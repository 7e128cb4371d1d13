/*
 * Reads values out of a family's configuration image by the positions and rules its LoggerFamily
 * entry holds: text encodings, battery text, production names and the serial rename.
 */
#include "loggers/LoggerFamily.h"

ImageBytes::Encoding LoggerFamily::EncodingAt(int offset) const
{
    return offset == description.offset ? description.encoding : ImageBytes::Encoding::Latin1;
}

QString LoggerFamily::BatteryText(quint16 stored) const
{
    const int volts = qMin(int(stored), batteryScale.shownCeiling);
    // With shownCeiling 360, empty 270 and span 60, a stored 380 shows 360 and (90 * 100 / 60) =
    // 150 %, bounded to give "3.60V - 100%".
    const int percent = qBound(0, (volts - batteryScale.empty) * 100 / batteryScale.span, 100);
    return QString::asprintf("%d.%02dV - %3d%%", volts / 100, volts % 100, percent);
}

bool LoggerFamily::AcceptsProductionName(ProductionStep::Kind step, const QString &name) const
{
    for (int i = 0; i < productionNameCount; ++i) {
        const ProductionName &accepted = productionNames[i];
        const QLatin1String text(accepted.text);
        const bool matches =
            accepted.match == ProductionName::Beginning ? name.startsWith(text) : name == text;
        // An entry accepts the name only when its step bits include the asked kind and its text
        // matches wholly or as a beginning, by its match rule.
        if ((accepted.steps & step) != 0 && matches)
            return true;
    }
    return false;
}

QString LoggerFamily::SerialAsRead(const QString &stored) const
{
    if (serialRename.stored == nullptr || !stored.startsWith(QLatin1String(serialRename.stored)))
        return stored;
    return QLatin1String(serialRename.read) + stored.mid(int(qstrlen(serialRename.stored)));
}

void LoggerFamily::ReadSerial(QByteArray &image) const
{
    const QString stored = ImageBytes::Text(image, serial.offset, serial.width);
    // Only the renamed beginning's bytes are overwritten, as many as the read text holds, and the
    // rest of the stored serial is left as it is.
    if (SerialAsRead(stored) != stored)
        image.replace(serial.offset, int(qstrlen(serialRename.read)), serialRename.read);
}

QString LoggerFamily::FileSerial(const QByteArray &image) const
{
    return SerialAsRead(ImageBytes::Text(image, serial.offset, serial.width));
}
