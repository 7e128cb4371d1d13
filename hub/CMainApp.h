#pragma once

#include "app/AppState.h"
#include "app/CDownloader.h"
#include "app/ToldText.h"
#include "loggers/RecordKey.h"
#include "platform/SettingsStore.h"

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QStringList>
#include <functional>

namespace SavedSets {
class TripFiles;
struct Kind;
} // namespace SavedSets
struct SavedDataFile;
struct SavedRecording;
class CCipher;
class CFile;
class QTimer;
class SoundPlayer;

// The application object: the state every window shares and the long-lived
// objects that work on it. Created once by the main window, its parent. It opens no box and
// knows no window: what a user must be told or asked it emits, and whoever listens (the window)
// tells or asks it. Of the user store, which whoever builds the hub gives it and keeps until the
// hub has gone, it takes the logout's count, whether a user is logged in, the logout's audit
// line and the user folder that no save may write into.
class CMainApp : public QObject, public AppState
{
    Q_OBJECT

public:
    CMainApp(QObject *parent, UserStore *userStore);
    ~CMainApp() override;

    void PlaySound(const QString &path);

    bool MacAddress();

    void CheckUpdate();
    void CheckVersion(const QByteArray &body);
    // Sends the logger's calibration dates (calibrated days ago, due a year later).
    void UpdateCalCertDates(const LoggerRecord &record, int days);
    // Sends the record's description to the server.
    void UpdateCalCertDescription(const LoggerRecord &record);
    // Asks for the certificate record of a logger; false when its serial cannot be sent.
    bool RequestCalCertRecord(const LoggerRecord &record);
    // Asks for a Tak logger's calibration file, or for its latest calibration certificate; the
    // request's ticket.
    quint64 RequestCalibrationFile(const LoggerRecord &record,
                                   ServerRequests::FollowUps followUps = {});
    quint64 RequestCalCertificate(const LoggerRecord &record,
                                  ServerRequests::FollowUps followUps = {});
    // Private folder where earlier versions kept a downloaded upgrade tool.
    static QString UpgradeFolder();

    // Drops the records whose data file is gone, whose volume's root was removed, moved or
    // replaced since they were read, or whose removal flag is set.
    void CheckDisconnected();
    // The one way a record leaves the list (a close, an unplug, a volume replaced, a refused
    // password): its server requests are given up, the window drops its follow-ups, and it leaves
    // the selection. The current record stays current unless it is the one leaving; then the
    // first record that may be shown becomes current, or none.
    void RemoveRecord(int index);
    // The records of keys leave the list together, each as RemoveRecord takes one out; the list's
    // news and the switch of the current record are told once, when all have left.
    void RemoveRecords(const QList<RecordKey> &keys);

    // The folder for saved files: the home path plus the chosen sub-folder (named after record
    // where the sub-folder option asks for it), created when missing unless it lies among the
    // program's own folders.
    QString OutputFolder(const LoggerRecord *record);
    // The output folder of the current logger.
    QString OutputFolder();
    // What stands where the output folder folder should be, when no folder is there: the entry at
    // folder, else at the home path above it (a file, a FIFO...), as told; empty when nothing
    // is there (a drive not connected).
    ToldText WhatStandsForFolder(const QString &folder) const;
    // Why no save or export may write path (a folder of the program's own files, or a logger's
    // volume); empty when it may.
    ToldText OutputRefusal(const QString &path) const;
    // What automatic saving takes from the window: a record's data report (with what it could not
    // print of the user's texts, CPdf::UnprintedNote) and graph written to a path, and the opening
    // of a saved report.
    struct AutoSaveProducts
    {
        std::function<bool(LoggerRecord &record, const QString &path, QString *unprinted)> pdf;
        std::function<bool(LoggerRecord &record, const QString &path)> jpg;
        std::function<void(const QString &path)> openPdf;
    };
    // Saves the record's files chosen by the automatic-saving options whose extension (".vxl",
    // ".txt", ".csv", ".pdf", ".jpg") is permitted; the files written. Every file holds this
    // record alone, whichever logger is shown. A set of the logger's trip whose data file holds
    // the same recording is not written again (it only gets the files it lacks), nor is a file
    // whose bytes a file of the trip holds already; nothing is ever written over a saved file.
    QStringList AutoSave(LoggerRecord &record,
                         const std::function<bool(const QString &extension)> &permitted,
                         const AutoSaveProducts &products);
    // Whether the automatic-saving options choose a file whose extension is permitted.
    bool AutoSavesAny(const std::function<bool(const QString &extension)> &permitted) const;
    // The data file at which a step awaits the restart of its logger of a family; empty for none.
    std::function<QString(quint16 modelCode)> awaitedRestart;
    // The data file awaitedRestart names for the family; empty when no step awaits a restart.
    QString AwaitedRestart(quint16 modelCode) const;

    QTimer *timer = nullptr;
    QTimer *timer1Sec = nullptr;
    CFile *file = nullptr;
    CDownloader *downloader = nullptr;
    SoundPlayer *sound = nullptr;
    CCipher *cipher = nullptr;
    QStringList updateLines;
    int appVersionNumber = 0;
    int serverVersionNumber = 0;
    // Set while a configuration run writes to a logger: the poll keeps every record.
    bool configuringLogger = false;
    QStringList soundQueue;
    int currentTemplateButton = -1;
    QString networkName;
    QString networkAddress;
    QString macAddress;

signals:
    // Status-line news: a routine one (a server's reply), about what was just done, or about
    // the user's files.
    void RoutineStatus(const QString &text, int seconds);
    void ActionStatus(const QString &text, int seconds);
    void FileStatus(const QString &text, int seconds);
    // The poll read a newly plugged logger, now listed and the current one unless its password
    // is pending (the list's news is told first).
    void LoggerRead(const LoggerRecord &record);
    // The record key names was removed, and the list's news told; when it was the current one
    // (wasCurrent), another one, or none, is current.
    void LoggerRemoved(const RecordKey &key, bool wasCurrent);
    // A warning a user must read: the settings store's problem at the start, a reply that
    // cannot be used. Told once the emitter has returned, so that no box opens inside a reply's
    // handler.
    void Warning(const QString &text);
    // The settings store held damaged values for these keys; their defaults were taken. Emitted
    // once the event loop runs, after whoever built the hub has connected to it.
    void PreferencesDamaged(const QStringList &keys);
    // The settings store could not be written (failure says why): the values of these keys are
    // not kept (a start would not find them). Told once the emitter has returned.
    void PreferencesNotKept(const QStringList &keys, SettingsStore::Failure failure);
    // Nothing answered a request at address that the program sends by itself (the update check,
    // what a logger asks when it is read): told once to each login, until a reply comes.
    void ServerUnreachable(const QString &address);
    // The server announces another version than this one, newer or older; the user may ask how
    // to get it.
    void NewVersionAnnounced(const QString &version, bool newer);
    // A calibration file found for the record's logger, with what its request asked of it.
    void CalibrationFileArrived(const RecordKey &record, const CalibrationRecord &calibration,
                                ServerRequests::FollowUps followUps);
    // Coefficients found for the record's oTub, to go into its image.
    void CoefficientsArrived(const RecordKey &record, const CalibrationRecord &calibration);
    // An interrupted write had left a logger volume's files incomplete; they were made whole.
    void VolumeRepaired(const QString &root, const QString &message);
    // A certificate's dates, written into the record's image, with what its request asked of
    // them (shown in the configuration tab, the logger configured after them).
    void CertificateDatesArrived(const RecordKey &record, const QDate &calibrated, const QDate &due,
                                 ServerRequests::FollowUps followUps);

public slots:
    void Timer();
    void Timer1Sec();
    void ReceivedData(const CDownloader::Reply &reply);

private:
    void TellOnceRunning(const std::function<void()> &tell);
    // A warning of the start: on standard error at once, to the window once the event loop runs.
    void WarnOnceRunning(const QString &text);
    void KeepUserAdministration();
    void ShowServerStatus(const QString &text);
    // Says that the server cannot be reached, once to each login until it answers again.
    void TellServerUnreachable();
    // Why the downloader dropped the reply, unless its request was given up.
    void ShowDropReason(const CDownloader::Reply &dropped);
    // Drops the reply; gone: the record whose removal or rename (to renamedTo) gave up its request.
    void DropReply(const CDownloader::Reply &dropped, const RecordKey *gone = nullptr,
                   const RecordKey &renamedTo = RecordKey());
    void RemoveLeftoverUpgradeTool();
    bool ReadCalibrationReply(const QString &text, const LoggerRecord &record,
                              CalibrationRecord *calibration);
    void ReceivedCalCoef(const CDownloader::Reply &reply, bool ok, LoggerRecord &record,
                         const ServerRequests::Request &request);
    void ReceivedCalCertificate(const CDownloader::Reply &reply, bool ok, LoggerRecord &record,
                                const ServerRequests::Request &request);
    void ReceivedCalFile(const CDownloader::Reply &reply, LoggerRecord &record,
                         const ServerRequests::Request &request);
    void ReceivedCalCertRecord(const CDownloader::Reply &reply, bool ok,
                               const LoggerRecord &record);
    void ReceivedCalCertUpdate(const CDownloader::Reply &reply, bool ok, const LoggerRecord &record,
                               const ServerRequests::Request &request);
    void SendCalCertUpdate(const LoggerRecord &record, const QString &fields,
                           ServerRequests::FollowUps sent);
    void AskServerAboutCalibration(const LoggerRecord &record);
    // Where an automatic save writes the files of a recording that no saved set holds: base, or
    // base with " (2)", " (3)"... beside the sets there; message says which earlier set of the
    // trip was kept, in whichever folder it was found. Empty, with message, when nothing is to be
    // saved (an empty recording whose trip has files already).
    QString PlaceOfNewSet(const SavedSets::TripFiles &tripFiles, const QString &base,
                          const SavedDataFile &dataFile, QString &message);
    // Where the files the held set lacks go when something that is no file stands at the name of
    // one of them: base placed as a new set is (see SavedSets::PlaceFor), message saying what
    // stands there. The held set itself when nothing is in the way of the kinds chosen.
    QString PlaceOfLackingFiles(const QString &held, const QString &base,
                                const QList<SavedSets::Kind> &chosen, const SavedDataFile &dataFile,
                                QString &message);
    // A saved set (its path without extension) as the status line names it: below the home path.
    QString ShownSet(const QString &base) const;
    // One logger of a family is read at a time: a volume of a family whose logger is connected
    // waits, and the status line says so once, naming it, until it no longer waits.
    void TellWaitingLoggers();
    void SaveLegendIfMoved();

    // The ticket of the last reply that came for a request given up, or that is left untold
    // (ServerRequests::Untold): nothing more is told of it.
    quint64 givenUpTicket = 0;
    // The last reply taken for its open request: its ticket and the record it was asked for,
    // whose logger the reason the downloader dropped that reply names.
    quint64 takenTicket = 0;
    RecordKey takenFor;
    // The login (UserStore::Audience) told that the server cannot be reached, which has not
    // answered since; kToldNobody for none.
    static constexpr int kToldNobody = -1;
    int serverUnreachableToldTo = kToldNobody;
    // The roots of the volumes told as waiting for a logger of their family to leave.
    QStringList waitingTold;
};

// What the signals carry to a listener that takes them once the hub's handler has returned.
Q_DECLARE_METATYPE(RecordKey)
Q_DECLARE_METATYPE(CalibrationRecord)
Q_DECLARE_METATYPE(ServerRequests::FollowUps)
