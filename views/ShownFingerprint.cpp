/*
 * Hashes what a view shows of chosen records into one SHA-1 digest. The display settings are
 * written first. Then, for each index, the record's fields, bookmarks, channel ranges and alarms
 * are added, followed by its model image when there is one and its raw internal bytes. Everything
 * is streamed in a fixed order, so equal state yields equal bytes.
 */
#include "views/ShownFingerprint.h"

#include "app/AppState.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace {

void AddRecord(QDataStream &out, const LoggerRecord &record)
{
    out << record.generation << record.modelCode << record.dataValid << record.recordCount
        << record.wordsPerSample << record.interval << record.startTime << record.serial
        << record.name << record.deviceName << record.description << record.bookmarkCount;
    for (quint16 bookmark : record.bookmarks)
        out << bookmark;
    for (const ChannelInfo &channel : record.channelInfo) {
        out << channel.rangeLow << channel.rangeHigh << channel.alarmHH << channel.alarmH
            << channel.alarmL << channel.alarmLL << channel.alarmEnable;
        for (qint32 words : channel.alarmLevelWords)
            out << words;
    }
    // The const_cast only serves the ModelImage call; the image is read and streamed, never
    // changed here.
    if (const QByteArray *image = ModelImage(const_cast<LoggerRecord &>(record)))
        out << *image;
    out.writeRawData(reinterpret_cast<const char *>(record.internal.bytes),
                     loggerInternalStruct::size);
}

} // namespace

QByteArray ShownFingerprint(const AppState &state, const QList<int> &indexes)
{
    QByteArray shown;
    QDataStream out(&shown, QIODevice::WriteOnly);
    const SettingsRecord &settings = state.settings;
    out << settings.modeCelsius << settings.dataStatus << settings.alarmHHColor
        << settings.alarmHColor << settings.alarmLColor << settings.alarmLLColor;
    for (int index : indexes) {
        if (index < 0 || index >= state.loggers.size()) {
            // An out-of-range index writes -1 in place of a record, so a vanished record changes
            // the digest instead of being skipped silently.
            out << qint32(-1);
            continue;
        }
        AddRecord(out, state.loggers.at(index));
    }
    return QCryptographicHash::hash(shown, QCryptographicHash::Sha1);
}
