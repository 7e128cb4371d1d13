#pragma once

#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerModel.h"
#include "loggers/TorImage.h"

#include <QDateTime>
#include <QObject>
#include <optional>

class AppState;
struct LoggerRecord;
struct loggerInternalStruct;

// Model class of the Tor family (model code 32): files only; the 760-byte image lives in the
// record. Its clock records are binary and its durations count days modulo 100.
class CTor : public QObject, public LoggerModel
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = TorImage::modelCode;

    explicit CTor(AppState *owner);

    const LoggerFamily *FamilyDescription() const override { return nullptr; }

    // Reads the first 760 bytes of the file (zero past the end of a short file) and keeps the
    // file's size in fileBytes. False, with the destination unchanged, when it is no regular file
    // of a data file's size or cannot be read (VxlFile::ReadBytes).
    bool ReadFile(const QString &path, loggerInternalStruct &destination);

    // Writes bytes 0 and 2..7 of a binary clock record (byte 1 keeps its value); returns out.
    static quint8 *DateTimeToRtc(quint8 *out, const QDateTime &dateTime);
    // Reads a binary clock record given as its two little-endian words, by the given clock (on its
    // own without one, LoggerLocalTime); invalid when a field is out of range.
    static QDateTime RtcToDateTime(quint32 word0, quint32 word1,
                                   const std::optional<LoggerClock> &clock = std::nullopt);
    // The clock that shows the record; none when a field is out of range.
    static std::optional<LoggerClock> RtcClock(quint32 word0, quint32 word1);
    // Seconds of a duration date-time, days counted modulo 100.
    static quint32 DateTimeToSeconds(const QDateTime &duration);

    AppState *owner;
    // The size of the file ReadFile read last.
    qint64 fileBytes = 0;
};
