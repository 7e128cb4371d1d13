#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "app/SettingsBits.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/CoTub.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "loggers/form/ConfigTab.h"
#include "production/ProductionTab.h"
#include "ui_MainWindow.h"
#include "views/CTable.h"
#include "views/DataTab.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

namespace {

const char *const applicationName = "Talverin Manager";
const char *const dataFileSuffix = ".vxl";
constexpr int statusSeconds = 10;

template <typename Model> void NewImage(Model &model, const QString &modelId)
{
    model.NewFile(modelId);
}

void NewImage(CTakLcd &model, const QString &)
{
    model.NewFile();
}

void NewImage(CoTub &model, const QString &)
{
    model.NewFile();
}

bool IsDataFile(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1).right(4).toLower() == dataFileSuffix;
}

} // namespace

void MainWindow::OpenLoggerFiles(const QStringList &paths)
{
    const bool reassessment = ui->m_actionReassessment->isChecked();
    for (const QString &path : paths) {
        if (path.isEmpty() || !IsDataFile(path))
            continue;
        // Opening a FIFO or a device would wait for ever: only regular files are read.
        if (!QFileInfo(path).isFile()) {
            ShowStatus(
                tr("Not opened: %1 is not a regular file.").arg(QDir::toNativeSeparators(path)),
                statusSeconds);
            continue;
        }
        const quint16 code = static_cast<quint16>(CFile::ReadVxlModel(path));
        LoggerRecord record;
        if (!CreateModel(record, code, mainApp))
            continue;
        if (record.tor) {
            if (!record.tor->ReadFile(path, record.internal))
                continue;
            record.fileName = path;
            record.filePath = path;
            record.fromFile = 1;
            int shown = -1;
            for (int i = 0; i < mainApp->loggers.size(); ++i)
                if (mainApp->loggers.at(i).tor && mainApp->loggers.at(i).fileName == path)
                    shown = i;
            if (shown < 0) {
                mainApp->loggers.append(record);
                shown = mainApp->loggers.size() - 1;
            }
            mainApp->MakeCurrent(shown);
            RefreshUi();
            UpdateDeviceTree(shown);
            continue;
        }
        bool read = false;
        VisitVxlModel(record, [&](auto &model) {
            read = model.ReadFile(path, reassessment);
            if (!read)
                return;
            model.ToRecording(&record);
            record.modelCode = ImageBytes::U8(model.image, Vxl::modelCodeOffset);
        });
        if (!read)
            continue;
        record.filePath = path;
        record.dataValid = 0;
        record.fromFile = 1;
        record.passwordPending = !record.password.isEmpty();
        mainApp->loggers.append(record);
        if (!record.passwordPending)
            mainApp->MakeCurrent(mainApp->loggers.size() - 1);
        LoggerRecord &added = mainApp->loggers.last();
        followUps.Ask(added, FollowUps::Refresh |
                                 (added.password.isEmpty() ? 0 : int(FollowUps::AskPassword)));
        shownOnceAnswered = added.passwordPending ? RecordKey::Of(added) : RecordKey();
        VisitVxlModel(added, [&](auto &model) { model.Statistics(&added, reassessment); });
        if (added.oTub)
            added.oTub->FetchCalCoef(added);
        graphTab->PlotSelected(true);
        UpdateReportTable(mainApp->CurrentIndex());
        const SettingsRecord &settings = mainApp->settings;
        if (Automation::IsSet(settings.automtion, Automation::SelectTab) && !IsCalReportMode() &&
            mainApp->currentTemplateButton == -1 && !productionTab->Armed()) {
            QWidget *const pages[] = {configTab, graphTab, dataTab};
            if (settings.autoSetTab >= 0 && settings.autoSetTab < 3)
                ui->m_tabWidget->setCurrentWidget(pages[settings.autoSetTab]);
        }
    }
}

void MainWindow::on_m_actionOpen_triggered()
{
    if (!Permits(Right::Open))
        return;
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, tr("%1 File Open").arg(applicationName),
                                      mainApp->OutputFolder(), QString("*") + dataFileSuffix);
    OpenLoggerFiles(paths);
}

// Called once the login gate has let somebody in: the file opens for a user with the Open right.
void MainWindow::OpenCommandLineFile(const QString &path)
{
    commandLineFile = path;
    if (Permits(Right::Open))
        OpenLoggerFiles({path});
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths.append(url.toLocalFile());
    if (!paths.isEmpty() && ui->m_actionOpen->isEnabled() && Permits(Right::Open))
        OpenLoggerFiles(paths);
}

// A logger takes a template of its own model only, as production does.
void MainWindow::on_m_actionLoadTemplate_triggered()
{
    const std::optional<LoggerAct> act = TakeShownLogger();
    LoggerRecord *asked = act ? FindAgain(*act) : nullptr;
    if (asked == nullptr || ModelImage(*asked) == nullptr || !Permits(Right::Configure))
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(applicationName),
                                     mainApp->OutputFolder(), QString("*") + dataFileSuffix);
    if (path.isEmpty())
        return;
    LoggerRecord *record = FindAgain(*act);
    if (record == nullptr)
        return SayGone(*act);
    int model = 0;
    if (!CFile::TemplateFits(path, record->modelCode, &model)) {
        const QString templateModel = ModelTypeName(model);
        QMessageBox::warning(
            this, DialogTitle(),
            tr("The template %1 is for model %2, but %3 is model %4: nothing was loaded.")
                .arg(QDir::toNativeSeparators(path),
                     templateModel.isEmpty() ? tr("unknown") : templateModel, act->name,
                     ModelTypeName(record->modelCode)));
        return;
    }
    VisitVxlModel(*record, [&](auto &model) {
        model.LoadTemplate(path);
        model.ToRecording(record);
        record->modelCode = ImageBytes::U8(model.image, Vxl::modelCodeOffset);
    });
    record->fromFile = 0;
    followUps.Drop(*record, FollowUps::AskPassword);
    followUps.Ask(*record, FollowUps::Refresh);
}

void MainWindow::AddNewRecord(quint16 modelCode, const QString &modelId)
{
    LoggerRecord record;
    if (!CreateModel(record, modelCode, mainApp))
        return;
    VisitVxlModel(record, [&](auto &model) {
        NewImage(model, modelId);
        model.ToRecording(&record);
        record.modelCode = ImageBytes::U8(model.image, Vxl::modelCodeOffset);
    });
    record.filePath.clear();
    record.dataValid = 0;
    record.fromFile = 0;
    mainApp->loggers.append(record);
    mainApp->MakeCurrent(mainApp->loggers.size() - 1);
    followUps.Ask(mainApp->loggers.last(), FollowUps::Refresh);
    if (FamilyHas(modelCode, &LoggerFamily::autoMaxDuration))
        flagConfMax = 1;
}

void MainWindow::on_m_actionNew_oTub_triggered()
{
    AddNewRecord(CoTub::modelCode, QString());
}

void MainWindow::on_m_actionNew_TakLcdMuEL_triggered()
{
    AddNewRecord(CTakLcdMu::modelCode, "TakLcdMuEL");
}

void MainWindow::on_m_actionNew_TakLcdMuE_triggered()
{
    AddNewRecord(CTakLcdMu::modelCode, "TakLcdMuE");
}

void MainWindow::on_m_actionNew_TakLcdMuH_triggered()
{
    AddNewRecord(CTakLcdMu::modelCode, "TakLcdMuH");
}

void MainWindow::on_m_actionNew_TakLcdMu_triggered()
{
    AddNewRecord(CTakLcdMu::modelCode, "TakLcdMu");
}

void MainWindow::on_m_actionNew_TakLcd_triggered()
{
    AddNewRecord(CTakLcd::modelCode, QString());
}

void MainWindow::on_m_actionNew_TakMuH_triggered()
{
    AddNewRecord(CTakMu::modelCode, "TakMuH");
}

void MainWindow::on_m_actionNew_TakMu_triggered()
{
    AddNewRecord(CTakMu::modelCode, "TakMu");
}

void MainWindow::on_m_actionNew_Tak_triggered()
{
    AddNewRecord(CTakMu::modelCode, "Tak");
}

void MainWindow::on_m_actionNew_Tor_triggered() {}

// A record closed leaves as an unplugged one does: its server requests and follow-ups end with
// it. A logger still plugged in is read again by the next poll tick, as another record.
void MainWindow::on_m_actionCloseCurrentFile_triggered()
{
    if (mainApp->CurrentRecord() == nullptr || !Permits(Right::Open))
        return;
    mainApp->RemoveRecord(mainApp->CurrentIndex());
    mainApp->selected.clear();
    if (!mainApp->current.IsEmpty())
        mainApp->selected = {mainApp->current};
    RefreshUi();
    UpdateGraphs();
    dataTab->Fill();
}

void MainWindow::on_m_actionCloseAllFiles_triggered()
{
    if (Permits(Right::Open))
        CloseAllFiles();
}

void MainWindow::CloseAllFiles()
{
    while (!mainApp->loggers.isEmpty())
        mainApp->RemoveRecord(mainApp->loggers.size() - 1);
    mainApp->current = RecordKey();
    mainApp->selected.clear();
    RefreshUi();
    UpdateGraphs();
    dataTab->Fill();
}
