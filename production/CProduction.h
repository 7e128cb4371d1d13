#pragma once

#include "app/ServerRequests.h"
#include "app/SettingsRecord.h"
#include "loggers/LoggerFamily.h"
#include "loggers/LoggerRecord.h"
#include "loggers/RecordKey.h"
#include "production/ChainText.h"
#include "production/ProductionOptions.h"
#include "production/ProductionStates.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class AuditLine;
class CMainApp;
class CalibrationActs;
class ConfigTab;
class ConfigureRun;
class DataTab;
class ExpectedVersion;
class GraphTab;
class ProductionWindow;
class ServerAnswer;
class QTimer;
enum class ProdStatusTone;
class SaveActs;

// The window's parts whose acts the chain's steps run on the logger in hand: its configuration
// tab's edits stored and its password and serial typed in, the configuration run, the calibration
// written into its image, its report PDF, its graph's picture and the report table's rows of its
// text exports; and the audit trail, which keeps each logger's entry into the chain and its end.
struct ProductionParts
{
    ConfigTab *config = nullptr;
    ConfigureRun *configure = nullptr;
    CalibrationActs *calibration = nullptr;
    SaveActs *save = nullptr;
    GraphTab *graph = nullptr;
    DataTab *data = nullptr;
    AuditLine *audit = nullptr;
};

// The production-line sequencer: serial numbers, the yearly production log and the
// chain of steps every plugged logger goes through while production runs.
class CProduction : public QObject
{
    Q_OBJECT

public:
    // window: the window whose form the chain's steps fill and read, and parts its parts; null
    // and none for a chain that runs no step.
    CProduction(CMainApp *owner, ProductionWindow *window, const ProductionParts &parts = {});
    // The version the production tab asks for, which is made after the chain; handed once,
    // before the chain runs.
    void CheckVersionWith(const ExpectedVersion &expected);
    // Whether the firmware version the configuration tab shows of its logger is the one asked
    // for.
    bool CheckProdVersion() const;

    // One step of the chain; newState Start tells it of a newly found logger (the current one),
    // which enters the chain once the logger in hand has left it; Idle keeps the chain where it
    // is.
    void Step(int newState);

    // The serial for the next logger of the family named by prodDeviceName; empty when
    // none can be made (a year outside 2010..2045, or the month's 9999 serials issued).
    static QString GenerateSerial(SettingsRecord *settings,
                                  const QDate &today = QDate::currentDate());
    // Advances prodSerial by one and stores it as the family's next serial; false, with
    // prodSerial emptied, when the month's counter is exhausted.
    bool NextSerial();
    // Appends one row (and the header for a new file) to the year's production log; false
    // when it could not be written.
    bool WriteLog(LoggerRecord *record, const QString &results,
                  const QDateTime &now = QDateTime::currentDateTime());
    // Writes the logger's row where LogRefusal allows it; why the row was lost, empty when it
    // was written.
    ChainText WriteRow(LoggerRecord *record, const QString &results);
    // The fields of the serial's last row in this or last year's production log; empty when
    // neither log holds one.
    static QStringList LogRow(const SettingsRecord &settings, const QString &serial,
                              const QDate &today = QDate::currentDate());
    // The rows of a production log: fields split at the separator, quotes removed.
    static QList<QStringList> ParseLog(const QByteArray &bytes, QChar separator);
    static QString LogPath(const SettingsRecord &settings, const QDate &today);

    // prodDeviceName with the twin line's words replaced by the maker's.
    static QString NormalisedDeviceName(const QString &deviceName);

    // A logger is in the chain, from its start to its log row.
    bool HasLoggerInHand() const { return loggerInHand; }
    // The chain acts on its logger: it has one in hand and waits for nobody to answer a box.
    bool ActsOnLogger() const { return loggerInHand && !awaitingAnswer; }
    // Why no production log can be written: no folder is set, or it is missing, no folder, one
    // of the program's own or may not be written, or the year's log is no file that may be
    // written. Empty when it can. No chain starts while it says why.
    ChainText LogRefusal() const;
    // What the window tells as production is armed: that no logger will be configured, and why;
    // empty when chains will start.
    QString ArmingRefusal() const;

    // Why a production run stops before it is switched off.
    enum class StopCause
    {
        NoConfigureRight, // the user logged in may not configure loggers
        Logout,           // the user logged out
        AutomaticLogout,  // the automatic logout ended the user's session
        TemplateTabLeft,  // another tab than the Template tab was shown
    };
    // Stops a running production: the logger in hand gets its error row naming the cause (at the
    // end of a step under way, whose run let the stop in), the template buttons are released and
    // the run switch is cleared; the status line says why in the interface's language, and a box
    // too when the user may no longer configure. Returns why, in that language; empty, and
    // nothing happens, while production is off.
    QString Stop(StopCause cause);
    // The data file of the logger in hand while the chain awaits its restart and it is back on
    // its volume but not read yet, when it is of the family of modelCode; empty otherwise. The
    // poll reads it there, whatever else of its family is connected.
    QString AwaitedDataFile(quint16 modelCode) const;

    // Timer ticks a step waits for a reply, a refresh or a logger before it fails.
    static constexpr int kWaitTicks = 600;

    CMainApp *owner;
    ProductionWindow *const window;
    const ProductionParts parts;
    const ExpectedVersion *expectedVersion = nullptr;
    SettingsRecord *settings;
    QTimer *timer = nullptr;
    // A ProductionState::State.
    int state = ProductionState::Idle;
    // Countdown in timer ticks.
    int delay = 0;
    bool clearStatusPending = true;

    // Results of the logger in hand.
    bool productionError = false;
    bool versionError = false;
    bool doubleCheckOk = false;
    // Not a number until the sensor of the logger in hand has been read.
    double lastTemperature;
    double lastHumidity;
    // Why the chain went to the error state, when it is not one of the results above, and the
    // failed steps it went on after.
    ChainText failure;

signals:
    // A logger's chain has ended: its result and a row not written, naming the logger, in the
    // interface's language and in the audit trail's English.
    void ChainEnded(const ChainText &outcome);
    // The template panel is to show template n selected (-1 none).
    void TemplateChosen(int n);
    // The logger in hand's clock checked: its time and how far it is off, as the tab shows them.
    void CheckTimeMeasured(const QString &text);

public slots:
    void Timer();

private:
    // Whether a step of the kind accepts the production device name for the logger's family.
    bool FamilyMatches(ProductionStep::Kind step, const LoggerRecord *record) const;
    // The logger as the operator knows it on the bench: its model and serial.
    static QString BenchName(const LoggerRecord &record);
    // The logger as the chain leaves it: its model and the serial its image holds as its family
    // reads it, and the serial it entered the chain with where the chain gave it another.
    ChainText LeavingName(const LoggerRecord &record) const;
    // The production status line; its colour follows the English (ToneOf).
    void Show(const ChainText &text);
    // Red for an "ERROR", green for a "Done".
    static ProdStatusTone ToneOf(const ChainText &text);
    // Shows a warning box; the chain is parked at Idle while it is open.
    void Warn(const ChainText &text);
    // A step that failed, and what happened (none where the step's name says it all), as the
    // chain tells it: on its line "<step>: ERROR (<cause>)" (inResult false); in the result,
    // after the result's one "ERROR...", "<step> (<cause>)".
    static ChainText FailedStep(ProductionState::State step, const ChainText &cause, bool inResult);
    // The step failed: its line says so, the result names it, and the chain goes to its error
    // state (Fail) or on (NoteFailure).
    void Fail(ProductionState::State step, const ChainText &cause = ChainText());
    void NoteFailure(ProductionState::State step, const ChainText &cause = ChainText());
    // A reason the result names after its "ERROR..." as it is.
    void AddFailure(const ChainText &reason);
    // What happened to the awaited request that brought nothing: what the server answered, or
    // why it was given up.
    ChainText RequestFailure(ServerRequests::Outcome outcome, const ServerAnswer &answer) const;
    // Why the double check was not run: the production device name does not take the logger.
    ChainText DoubleCheckNotRun() const;
    bool WaitTimedOut();
    // prodPath + "/" + serial + infix + time stamp + extension; empty without a serial.
    QString FilePath(const QString &infix, const QString &extension) const;
    bool FolderExists() const;
    static ChainText UnwritableLog(const QString &path);
    // Why nothing may be written into the production folder (one of the program's own); empty
    // when it may or when there is none.
    ChainText FolderRefusal() const;
    bool Option(ProductionOption::Bit option) const;
    void RunState(LoggerRecord *record);

    // The logger in the chain and the loggers waiting for it, known by their records' keys: a
    // unit read afresh in the place of the one in hand is another logger, but for its restart
    // while one is awaited (its reset, a firmware upgrade): a record read with the identity it
    // restarts with once its own has gone.
    void NoteArrival();
    bool IsInHand(const RecordKey &key) const;
    // A record renamed: the logger in hand, or waiting, stays in the chain under its new key.
    void Rekeyed(const RecordKey &before, const RecordKey &after);
    // Takes the first waiting logger still connected into the chain; false when none is.
    bool TakeArrival();
    // The record of the logger in hand and its index; null (-1) while it is not connected.
    LoggerRecord *InHand();
    int IndexInHand() const;
    // The logger in hand as it was last known: its image as read when it entered the chain, or
    // the configuration written to it.
    LoggerRecord AsLastKnown() const;
    // Makes the logger in hand the one the window shows; the window's steps act on it.
    void ShowInHand();
    void GiveUpRequests();

    // States up to the rename (the checks and the saved files).
    void StartLogger(LoggerRecord *record);
    void WaitForBarcode();
    void TakeLoggerSerial(LoggerRecord *record);
    void StopLogger(LoggerRecord *record);
    void SaveVxl(LoggerRecord *record);
    // Whether a file step runs for the logger: its option, the folder and the family. A folder
    // refused to every save fails the chain.
    bool FileStepRuns(LoggerRecord *record, ProductionState::State step,
                      ProductionOption::Bit option);
    // Save TXT or Save CSV.
    void SaveText(LoggerRecord *record, ProductionState::State step);
    void SaveLoggerPdf(LoggerRecord *record);
    void SavePdf(LoggerRecord *record);
    void SaveJpg(LoggerRecord *record);
    void ReadSensor(LoggerRecord *record);
    void CheckClock(LoggerRecord *record);
    void CheckVersion(LoggerRecord *record);
    void UpgradeFirmware(LoggerRecord *record);
    void RecheckVersion();

    // States from the template on (configuration, double check and result).
    bool RefusesTemplate(const LoggerRecord &record);
    void LoadTemplate(LoggerRecord *record);
    void GetCalibration(LoggerRecord *record);
    void WaitForCalibrationFile(LoggerRecord *record);
    void WaitForCalibrationDates();
    void WriteConfiguration(LoggerRecord *record);
    // The logger PDF written to the logger in hand, the double check's reference; empty before.
    QString ReferencePdf() const;
    // The restarted logger configured once more; false, with why where its run told it, when not.
    bool ConfigureAgain(ChainText *why);
    // Why the configuration run failed, in its own words.
    ChainText ConfigureFailure() const;
    void ResetLogger(LoggerRecord *record);
    void WaitForLoggerToLeave(LoggerRecord *record);
    void CheckRestartedLogger(LoggerRecord *record);
    void TurnOff(LoggerRecord *record);
    void Complete(LoggerRecord *record);
    void Abandon(const ChainText &reason);
    // Whether a step of the logger in hand failed: the chain went to its error state, a check
    // failed, or a step named its failure and went on.
    bool Failed() const;
    ChainText ResultText(LoggerRecord *record);
    bool HoldsConfiguration(LoggerRecord *record);

    // Set while a step runs: a box or dialog it opens lets the timers in, which must not step.
    bool stepping = false;
    // Set while the state's own step runs (not the chain's prologue): a stop let in by the events
    // of its write ends the chain at the next step, with stopReason.
    bool midStep = false;
    ChainText stopReason;
    // Set while a box of the chain waits for its answer: nothing is written to a logger meanwhile.
    bool awaitingAnswer = false;
    int waitedTicks = 0;
    // The production serial went into the logger in hand and its configuration was written.
    bool serialWritten = false;
    // The logger in the chain, from its start to its log row: its record (as it entered, or as
    // read since its latest restart), and the identity it restarts with (its configuration's
    // serial once written), while a restart is awaited.
    bool loggerInHand = false;
    RecordKey inHandKey;
    LoggerIdentity restarted;
    bool awaitingRestart = false;
    LoggerRecord inHand;
    QByteArray enteredImage;
    // Loggers found while another was in the chain, in the order they came.
    QList<RecordKey> arrivals;
    // The image written to the logger in hand, which its restart must give back.
    QByteArray configuredImage;
    // The private folder of the logger in hand's reference PDF, from its configuration to its
    // log row.
    std::unique_ptr<QTemporaryDir> reference;
    // The result the last chain ended with, and whether it stays shown (its logger had gone, so
    // nobody saw it): until the next logger starts a chain, whatever the template panel tells.
    ChainText ended;
    bool endedStaysShown = false;
    // The ticket of the server request the chain waits for.
    quint64 awaited = 0;
};
