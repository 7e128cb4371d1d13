#pragma once

#include "app/ServerRequests.h"
#include "configtab/ConfigWindow.h"
#include "configtab/ConfigureRun.h"
#include "dialogs/FirmwareWindow.h"
#include "files/OpenActsWindow.h"
#include "files/SaveActs.h"
#include "mainwindow/HeldNotices.h"
#include "platform/SettingsStore.h"
#include "production/ProductionWindow.h"
#include "tabs/FollowUps.h"
#include "tabs/LoggerAct.h"
#include "tabs/TabBase.h"
#include "useradmin/LoginGate.h"
#include "views/GraphTab.h"
#include "views/ReassessmentGroup.h"

#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QPointer>

class CMainApp;
class CPlot;
class CProduction;
class CalibrationActs;
class CalibrationTab;
class CTable;
class AuditTrail;
class CUserAdmin;
class OpenActs;
class DeviceTree;
struct LoggerRecord;
class QMenu;
class QMessageBox;
class QMouseEvent;
class QCheckBox;
class QLabel;
class QPushButton;
class QDateTimeEdit;
class CPdf;
class QDragEnterEvent;
class QDropEvent;
struct AccessRights;
enum class Right;
class QTimer;
class StatusMessages;
class StatusProgress;
class ConfigTab;
class Ui_MainWindow;
class DataTab;
class TemplateTab;
class DebugTab;
class ProductionTab;
class UserFolderBackup;
class UsersTab;

// The application's top-level window. Work that must not run inside a slot or a
// server reply is requested through followUps (for one logger) or the flags below and served by
// Timer().
class MainWindow : public QMainWindow,
                   public ProductionWindow,
                   public FirmwareWindow,
                   public TabWindow,
                   public ConfigWindow,
                   public OpenActsWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start refused (another run holds the lock), told in a box of no window.
    static void TellStartRefused(const QString &text);
    // The file the command line names after the program, opened as the program starts.
    void OpenStartFile(const QStringList &arguments);
    // The acts on the shown logger (ShownLoggerWindow); a record is found again with the check
    // of an act that writes (AppState::Lookup::Connected).
    std::optional<LoggerAct> TakeShownLogger() override;
    LoggerRecord *FindAgain(const RecordKey &key) override;
    QByteArray ApplyTabEdits(const LoggerAct &act, const QByteArray &image) override;
    ToldText GoneText(const QString &name) const override;
    // The form; include "ui_MainWindow.h" only in .cpp files.
    Ui_MainWindow *Form() const { return ui; }
    // Every tab the window holds, in page order, those this edition keeps out of its pages in
    // their places: the access table gates them and they are handed the current record in this
    // order.
    const QList<TabBase *> &Tabs() const { return tabs; }

    // Device tree, selection and the views rebuilt from them.
    void ConnectDeviceTree();
    void UpdateDeviceTree(int index);
    void UpdateSelectedLoggers();

    // The window shown afresh for the current record: the device tree, the menus' actions by
    // the record and the rights, every tab handed the record, the routes gated. It follows the
    // news of the records (AppState::news) and of the login.
    void RefreshUi();
    bool FillingConfigTab() const override { return flagUpdating != 0; }

    // What OpenActs asks of the window.
    void FollowListedRecord(const LoggerRecord &record, quint8 kinds) override;
    void SwitchTabForNewLogger() override;
    void FitStopToMemoryLater() override;
    void ShowTemplateLoaded(const RecordKey &before, const LoggerRecord &record) override;

    // Access: the rights of the logged-in user, and the gate every route that writes to a
    // logger, a file or the user store passes; a refused route is told in a message box.
    AccessRights CurrentAccess() const override;
    bool Permits(Right right) override;
    // The one gate of the window's routes, which every path that enables one of them ends with:
    // the logger's state (only a connected logger is configured), then the rights.
    void GateRoutes() override;
    // Enables the window's routes by the rights: those the rights alone decide, and those the
    // window enables by the logger's state, which the rights can only take away.
    static void ApplyAccessRights(Ui_MainWindow *ui, const QList<TabBase *> &tabs,
                                  const AccessRights &rights);

    // Production: the chain's status, coloured by its tone; shown on the production or template
    // tab, on the status line while another tab is shown.
    void ShowProdStatus(const QString &text, ProdStatusTone tone) override;
    void ShowFailedChain(const RecordKey &logger, const QString &outcome) override;
    void ChainStarted() override;
    void RunFirmwareUpgrade(const LoggerRecord *record, const QString &firmwareFile) override;
    QWidget *DialogParent() override { return this; }
    FollowUps &LoggerFollowUps() override { return followUps; }

public slots:
    void Timer();
    void Timer1s();

private slots:
    void on_m_actionDeviceList_toggled(bool checked);
    void on_m_tabWidget_currentChanged(int index);
    void on_m_actionQuit_triggered();
    void on_m_actionUserGuide_triggered();
    void on_m_actionHelpUJar11_triggered();
    void on_m_actionHelpUJar36_triggered();
    void on_m_actionHelpPendraSu_triggered();
    void on_m_actionHelpPendraMu_triggered();
    void on_m_actionHelpPendraMuTH_triggered();
    void on_m_actionHelpPendraRu_triggered();
    void on_m_actionHelpPendraRuTH_triggered();
    void on_m_actionHelpProductionTab_triggered();

    void on_m_pushButtonConfPassword_clicked();
    void on_m_actionPreferences_triggered();
    void on_m_actionFirmware_triggered();
    void on_m_actionAbout_triggered();
    void on_m_pushButtonConfLcdMenu_clicked();

private:
    // The tests reach the parts through it (tests/common/WindowParts.h).
    friend class WindowParts;

    CMainApp *mainApp = nullptr;
    // The user administration: the hub's user store, with its dialogs shown on this window.
    CUserAdmin *userAdmin = nullptr;
    // The users tab, in the window's tabs while user administration is on.
    UsersTab *usersTab = nullptr;
    // The audit trail's lines, shown on the users tab.
    AuditTrail *auditTrail = nullptr;
    // Backup and Restore of the user folder.
    UserFolderBackup *userFolderBackup = nullptr;
    // The login gate and the logout.
    LoginGate *loginGate = nullptr;
    // The production tab, in the window's tabs in the production edition.
    ProductionTab *productionTab = nullptr;
    // The calibration tab, out of the window's tabs in this edition.
    CalibrationTab *calibrationTab = nullptr;
    // The Configure button's and Program Logger's run.
    ConfigureRun *configureRun = nullptr;
    // The calibration routes of the Logger menu, the server's replies and the dates update.
    CalibrationActs *calibrationActs = nullptr;
    // The production chain, which the template buttons arm.
    CProduction *production = nullptr;
    // The maker's bench, out of the window's tabs in this edition.
    DebugTab *debugTab = nullptr;
    // The Data tab, which shows the report table.
    DataTab *dataTab = nullptr;
    // The Data tab's report table and the statistics table beside the graph.
    CTable *table = nullptr;
    // Save, Save As and the exports of the File menu and the device list.
    SaveActs *saveActs = nullptr;
    // The Graph tab, which draws the selection.
    GraphTab *graphTab = nullptr;
    // The Template tab, whose buttons set production up to configure from a template.
    TemplateTab *templateTab = nullptr;
    // The list of loggers and files beside the tabs, on the form's tree widget.
    DeviceTree *deviceTree = nullptr;
    // The acts on the files of records: File > Open, New, Load Template and Close.
    OpenActs *openActs = nullptr;
    StatusMessages *statusMessages = nullptr;

    FollowUps followUps;
    quint8 flagConfMax = 0;
    quint8 flagUpdating = 0;
    quint8 flagKeepTree = 0;

    // What the application object tells: its news on the status line, a logger read or removed,
    // what the server's replies brought.
    void ConnectHub();
    // The news of the records, the record choice and the settings: the window shows itself
    // afresh, before the views it makes after this hear the news.
    void ConnectRecordNews();
    // The news of the tabs that change what the window shows by: the window shows itself afresh.
    void ConnectTabsNews();
    // The current record handed to every tab (TabBase::HandRecord), then the routes gated.
    void HandTabsCurrentRecord();
    void ShowLoggerMenu(LoggerRecord *record);
    void ShowNewLogger(const LoggerRecord &record);
    void ShowLoggersLeft(const RecordKey &removed);
    void FollowSwitchByProgram(const RecordKey &from);
    void TellVolumeRepaired(const QString &root, const QString &message);
    void TellWarning(const QString &text);
    void TellDamagedPreferences(const QStringList &keys);
    void TellPreferencesNotKept(const QStringList &keys, SettingsStore::Failure failure);
    QString ServerUnreachableText(const QString &address) const;
    // Where the preference stored under key is set: the menu, the dialog, its tab and its name.
    QString PreferencePlace(const QString &key) const;
    void OfferNewVersion(const QString &version, bool newer);
    // What the hub tells waits for a login while the window waits for one.
    HeldNotices heldNotices;
    // The warning of preferences not kept while it is open, and what it names.
    QPointer<QMessageBox> notKeptWarning;
    QStringList notKeptNames;
    void MakeSaveActs();
    void AddNewRecord(quint16 modelCode, const QString &modelId);

    // The logger read or opened last while its password is pending: it is shown once the
    // password is typed, unless the user chose another logger meanwhile.
    RecordKey shownOnceAnswered;
    // The password prompt is open; the timer does not open a second one.
    bool passAskOpen = false;

    // The debug tab's acts on the shown logger, routed through the access gate.
    void ConnectDebugTab();
    void SyncShownLoggerClock();
    void CreateWorkbenchPdf();
    void SaveWorkbenchPdf();
    void SaveAllFiles();

    // Reassessment: the report window of the selected loggers, edited in the Graph tab's group.
    ReassessmentGroup *reassessment = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void TrimForm();
    // The form scrolls inside the window where the window is smaller than it.
    void ScrollForm();
    // The wanted size cut to the free area of the window's screen, frame and all.
    void FitToScreen(const QSize &wanted);
    void showEvent(QShowEvent *event) override;
    // The geometry FitToScreen gave the window until it is first shown.
    QRect openingGeometry;
    void CompleteProgress();
    // The follow-ups, one step at a time, each on its own record.
    void ServeFollowUps();
    bool ServeNextFollowUp();
    void AutoSaveDownload(LoggerRecord &record);
    void AskLoggerPassword(const LoggerRecord &record);
    // The tab, with its own title, behind the tabs added before it, and among the window's tabs.
    void AddTab(TabBase *tab);
    void RemoveTab(QWidget *page);

    Ui_MainWindow *ui;
    // The tabs in page order (Tabs()); the destructor deletes them, the last first.
    QList<TabBase *> tabs;
    ConfigTab *configTab = nullptr;
    QTimer *timer = nullptr;
    QTimer *timer1s = nullptr;
    StatusProgress *progressBar = nullptr;
};
