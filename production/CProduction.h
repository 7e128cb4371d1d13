#pragma once

#include "app/SettingsRecord.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

class CMainApp;
struct LoggerRecord;

// The production-line sequencer: serial numbers, the yearly production log and the
// chain of steps every plugged logger goes through while production runs.
class CProduction : public QObject
{
    Q_OBJECT

public:
    explicit CProduction(CMainApp *owner);

    // The serial for the next logger of the family named by prodDeviceName; empty when
    // none can be made (a year outside 2010..2045, or the month's 9999 serials issued).
    static QString GenerateSerial(SettingsRecord *settings,
                                  const QDate &today = QDate::currentDate());
    // Advances prodSerial by one and stores it as the family's next serial; false, with
    // prodSerial emptied, when the month's counter is exhausted.
    bool NextSerial();
    // Appends one row (and the header for a new file) to the year's production log.
    void WriteLog(LoggerRecord *record, const QString &results,
                  const QDateTime &now = QDateTime::currentDateTime());
    // The fields of the serial's last row in this or last year's production log; empty when
    // neither log holds one.
    static QStringList LogRow(const SettingsRecord &settings, const QString &serial,
                              const QDate &today = QDate::currentDate());
    // The rows of a production log: fields split at the separator, quotes removed.
    static QList<QStringList> ParseLog(const QByteArray &bytes, QChar separator);
    static QString LogPath(const SettingsRecord &settings, const QDate &today);

    // The production line of a logger for the rename list and the quality reports; no
    // production record is kept, so it is empty.
    static QString MakeRenameLogLine(const QString &key);

    // prodDeviceName with the twin line's words replaced by the maker's.
    static QString NormalisedDeviceName(const QString &deviceName);
    // Whether the record's family passes the production log's device-name test.
    static bool LogNameMatches(const LoggerRecord *record, const QString &deviceName);

    CMainApp *owner;
    SettingsRecord *settings;
};
