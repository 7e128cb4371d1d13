/*
 * Looks up a .vxl family's description by model code in Family::all and answers trait and name
 * questions from it. When no family has the code, each query falls back to null, false, empty or
 * Latin-1.
 */
#include "loggers/Families.h"

#include "loggers/LoggerRecord.h"
#include "loggers/TorImage.h"

#include <QtEndian>

const LoggerFamily *FamilyOf(int modelCode)
{
    // A linear scan; the first family with the code wins.
    for (const LoggerFamily *family : Family::all)
        if (family->modelCode == modelCode)
            return family;
    return nullptr;
}

const LoggerFamily *FamilyOf(const LoggerRecord *record)
{
    return record != nullptr ? FamilyOf(record->modelCode) : nullptr;
}

bool IsListed(const LoggerRecord &record)
{
    return FamilyHas(record.modelCode, &LoggerFamily::listed);
}

std::optional<std::pair<bool, bool>> CalibrationReportListsOf(const LoggerRecord &record)
{
    if (!FamilyHas(record.modelCode, &LoggerFamily::humidity))
        return std::nullopt;
    // The first element follows the record's first channel, the second its second channel.
    return std::make_pair(bool(record.hasChannel1), bool(record.hasChannel2));
}

bool HoldsHumidity(const LoggerRecord &record)
{
    return FamilyHas(record.modelCode, &LoggerFamily::humidity) && record.hasChannel2;
}

bool FamilyHas(int modelCode, bool LoggerFamily::*trait)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    // A pointer to a bool member lets one function test any trait.
    return family != nullptr && family->*trait;
}

QString ModelTypeName(int modelCode)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    return family == nullptr ? QString() : QString::fromLatin1(family->typeName);
}

QString ModelName(int modelCode)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    return family == nullptr ? QString() : QString::fromLatin1(family->modelName);
}

int CountPerSample(const LoggerRecord &record)
{
    return FamilyHas(record.modelCode, &LoggerFamily::countsSamples) ? 1
                                                                     : int(record.wordsPerSample);
}

bool IsTorRecord(const LoggerRecord &record)
{
    // The word is read from the internal image whatever the model code says. So a record whose
    // code differs still counts as Tor when its image carries the Tor model word.
    const quint16 word = qFromLittleEndian<quint16>(record.internal.bytes + TorImage::modelWord);
    return record.modelCode == TorImage::modelCode || word == TorImage::modelCode;
}

ImageBytes::Encoding TextEncodingAt(int modelCode, int offset)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    return family == nullptr ? ImageBytes::Encoding::Latin1 : family->EncodingAt(offset);
}
