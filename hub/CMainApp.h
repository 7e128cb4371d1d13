#pragma once

#include "app/AppState.h"
#include "app/CDownloader.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <functional>

class CCipher;
class CFile;
class CProduction;
class CTable;
class CUserAdmin;
class MainWindow;
class QTimer;
class SoundPlayer;

// The application object: the state every window shares and the long-lived
// objects that work on it. Created once by the main window, its parent.
class CMainApp : public QObject, public AppState
{
    Q_OBJECT

public:
    explicit CMainApp(MainWindow *parent);
    ~CMainApp() override;

    void PlaySound(const QString &path);

    bool MacAddress();

    void CheckUpdate();
    void CheckVersion(const QByteArray &body);
    void UpdateCalCertDates(int days);
    // Sends the record's description to the server.
    void UpdateCalCertDescription(const LoggerRecord &record);
    // Asks for the certificate record of a logger; false when its serial cannot be sent.
    bool RequestCalCertRecord(const LoggerRecord &record);
    // Private folder where earlier versions kept a downloaded upgrade tool.
    static QString UpgradeFolder();

    // Drops the records whose data file is gone or whose removal flag is set.
    void CheckDisconnected();
    // Drops record index; the first remaining record becomes current.
    void RemoveRecord(int index);
    void DropFromSelection(int index);

    // The folder for saved files: the home path plus the chosen sub-folder, created when missing
    // unless it lies among the program's own folders.
    QString OutputFolder();
    // Why no save or export may write path (a folder of the program's own files); empty when
    // it may.
    QString OutputRefusal(const QString &path) const;
    // Saves the current logger's files chosen by the automatic-saving options whose extension
    // (".vxl", ".txt", ".csv", ".pdf", ".jpg") is permitted; the files written. A file whose
    // content a file of the logger's trip holds already is not written again.
    QStringList AutoSave(const std::function<bool(const QString &extension)> &permitted);

    MainWindow *mainWindow;
    QTimer *timer = nullptr;
    QTimer *timer1Sec = nullptr;
    CFile *file = nullptr;
    CDownloader *downloader = nullptr;
    SoundPlayer *sound = nullptr;
    CCipher *cipher = nullptr;
    CTable *table = nullptr;
    CProduction *production = nullptr;
    CUserAdmin *userAdmin = nullptr;
    QStringList updateLines;
    int appVersionNumber = 0;
    int serverVersionNumber = 0;
    // Set while a configuration run writes to a logger: the poll keeps every record.
    bool configuringLogger = false;
    quint8 applyCalFile = 0;
    quint8 calCertDescUpdate = 0;
    quint8 calCertDatesUpdate = 0;
    // Why the last calibration file was not loaded: 0 it was, kCalFileMissing the server has
    // none, kCalFileUnusable no usable reply came (failed, timed out or unreadable).
    static constexpr quint8 kCalFileMissing = 1;
    static constexpr quint8 kCalFileUnusable = 2;
    quint8 calFileNotFound = 0;
    QStringList soundQueue;
    int currentTemplateButton = -1;
    QString networkName;
    QString networkAddress;
    QString macAddress;

public slots:
    void Timer();
    void Timer1Sec();
    void ReceivedData(QByteArray *body, CDownloader::Request request, int status);

private:
    void ShowServerStatus(const QString &text);
    // Why the downloader dropped the last reply, unless that reply's request was given up.
    void ShowDropReason(const QString &reason);
    void DropReply();
    void RemoveLeftoverUpgradeTool();
    void ReceivedCalCoef(const QByteArray &body, bool ok, LoggerRecord &record);
    void ReceivedCalCertificate(const QByteArray &body, bool ok, LoggerRecord &record);
    void ReceivedCalFile(const QByteArray &body, int status, LoggerRecord &record);
    void ReceivedCalCertRecord(const QByteArray &body, bool ok, const LoggerRecord &record);
    void ReceivedCalCertUpdate(bool ok, const LoggerRecord &record);
    void SendCalCertUpdate(const LoggerRecord &record, const QString &fields);
    void AskServerAboutCalibration(const LoggerRecord &record);
    // The tab the preferences choose for a newly read logger.
    void SwitchTabForNewLogger();
    void SaveLegendIfMoved();
    // Where an automatic save of record writes its files: base, or base with " (2)", " (3)"...
    // beside a set that holds another recording (message then says so); empty, with message,
    // when nothing is to be saved.
    QString AutoSaveBase(LoggerRecord &record, const QString &base, QString &message);

    // The ticket of the last reply that came for a request given up.
    quint64 givenUpTicket = 0;
};
