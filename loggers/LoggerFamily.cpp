#include "loggers/LoggerFamily.h"

#include "loggers/CTor.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/TorImage.h"

#include <QtEndian>

ImageBytes::Encoding LoggerFamily::EncodingAt(int offset) const
{
    return offset == description.offset ? description.encoding : ImageBytes::Encoding::Latin1;
}

QString LoggerFamily::BatteryText(quint16 stored) const
{
    const int volts = qMin(int(stored), batteryScale.shownCeiling);
    const int percent = qBound(0, (volts - batteryScale.empty) * 100 / batteryScale.span, 100);
    return QString::asprintf("%d.%02dV - %3d%%", volts / 100, volts % 100, percent);
}

const LoggerFamily *FamilyOf(int modelCode)
{
    for (const LoggerFamily *family : Family::all)
        if (family->modelCode == modelCode)
            return family;
    return nullptr;
}

bool FamilyHas(int modelCode, bool LoggerFamily::*trait)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    return family != nullptr && family->*trait;
}

QString ModelTypeName(int modelCode)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    return family == nullptr ? QString() : QString::fromLatin1(family->typeName);
}

bool IsTorRecord(const LoggerRecord &record)
{
    const quint16 word = qFromLittleEndian<quint16>(record.internal.bytes + TorImage::modelWord);
    return record.modelCode == CTor::modelCode || word == CTor::modelCode;
}

ImageBytes::Encoding TextEncodingAt(int modelCode, int offset)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    return family == nullptr ? ImageBytes::Encoding::Latin1 : family->EncodingAt(offset);
}
