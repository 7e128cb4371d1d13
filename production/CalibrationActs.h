#pragma once

#include "app/ServerRequests.h"
#include "loggers/RecordKey.h"
#include "production/CalibrationWriter.h"

#include <QObject>

class CMainApp;
class CalibrationTab;
class ConfigTab;
class ConfigureRun;
class QAction;
class QDate;
class QWidget;
class ShownLoggerWindow;
class StatusLine;
class TabWindow;
struct CalibrationRecord;
struct LoggerRecord;

// The window's calibration routes: calibration into a logger's image, what the server's replies
// bring for a logger, the Logger menu's calibration actions and the configuration tab's
// certificate dates update. What writes to a logger passes the access gate and finds its logger
// again by its key; a logger is configured by the configuration run.
class CalibrationActs : public QObject, public CalibrationWriter
{
    Q_OBJECT

public:
    // The Logger menu's actions these routes answer.
    struct Actions
    {
        QAction *getDates = nullptr;
        QAction *getFromCloud = nullptr;
        QAction *openFile = nullptr;
    };

    // Message boxes belong to parent.
    CalibrationActs(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window, StatusLine &status,
                    ConfigureRun &configureRun, ConfigTab &configTab,
                    CalibrationTab &calibrationTab, const Actions &actions, QWidget *parent);

    // A calibration into a logger's image; false when it is refused or has more points than a
    // logger holds.
    bool SetCalibrationToLogger(LoggerRecord &record,
                                const CalibrationRecord &calibration) override;
    // What the replies of the server bring for a logger, as its request asked; nothing, said in
    // the status line, when its record has gone since.
    void TakeCalibrationFile(const RecordKey &key, const CalibrationRecord &calibration,
                             ServerRequests::FollowUps followUps);
    void TakeCoefficients(const RecordKey &key, const CalibrationRecord &calibration);
    // A logger's certificate dates into the configuration tab while it shows that record: all of
    // them when the user asked for the certificate (ShowDates), else those the user has not
    // edited. The logger is then configured when its request asks for it
    // (ConfigureAfterDates); while the tab shows another record, or when the record has gone,
    // nothing is configured, and the status line says so.
    void SetCalibrationDates(const RecordKey &key, const QDate &calibrated, const QDate &due,
                             ServerRequests::FollowUps followUps);
    // One second of every dates update's count.
    void CountSecond();
    // Counts the dates update of the record: its certificate is asked for once seconds have
    // passed. Each record counts on its own; an update of a record already counting counts again.
    void CountDatesUpdate(const RecordKey &record, int seconds);
    // The records whose dates update is counting, in the order their counts began.
    QList<RecordKey> DatesUpdatesCounting() const;
    // A record renamed while its dates update counts: the dates were sent for its old serial,
    // whose certificate is not the renamed logger's. The count ends, and the status line says so.
    void Rekeyed(const RecordKey &before, const RecordKey &after);

private:
    void GetCalibrationDates();
    void GetCalibrationFromCloud();
    void OpenCalibrationFile();
    void UpdateCertificateDates();
    // The end of a dates update's count: the certificate of its record is asked for, and the
    // logger configured after its dates; nothing, and the status line says why, naming the logger,
    // when the record has gone.
    void FollowDatesUpdate(const RecordKey &record);
    // A configuration that was to follow for the logger so named was not run: another logger
    // is shown.
    void ShowNotConfigured(const QString &name);

    CMainApp *const mainApp;
    TabWindow &tabWindow;
    ShownLoggerWindow &window;
    StatusLine &statusLine;
    ConfigureRun &configureRun;
    ConfigTab &configTab;
    CalibrationTab &calibrationTab;
    QWidget *const dialogParent;
    // A dates update counting: the record whose dates were sent, and the seconds left.
    struct DatesUpdate
    {
        RecordKey record;
        int secondsLeft;
    };
    QList<DatesUpdate> datesUpdates;
};
