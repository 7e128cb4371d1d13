#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/ModelDispatch.h"
#include "pdf/CPdf.h"
#include "production/CProduction.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QtDebug>

namespace {

const char *const kStatementPrefix = "TalverinStatementOfAccuracy_";
constexpr int kStatusSeconds = 10;

// The logger PDF the workbench makes and puts on the logger, in the output folder.
QString WorkbenchPdfPath(CMainApp *app)
{
    return app->OutputFolder() + "/abcd.pdf";
}

} // namespace

bool MainWindow::RefusesDebugFile(const QString &path)
{
    const QString refusal = mainApp->OutputRefusal(path);
    if (!refusal.isEmpty())
        ShowStatus(refusal, kStatusSeconds);
    return !refusal.isEmpty();
}

bool MainWindow::WriteDocument(const QString &kind, const QString &prefix, const QString &serial,
                               const std::function<bool(const QString &path)> &write)
{
    const QString path = CPdf::DocumentPath(mainApp->OutputFolder(), prefix, serial);
    if (path.isEmpty()) {
        ShowStatus(tr("No file written: the serial \"%1\" gives no file name.").arg(serial), 10);
        return false;
    }
    if (RefusesDebugFile(path))
        return false;
    if (!write(path)) {
        ShowStatus(tr("Could not write %1").arg(path), 10);
        return false;
    }
    AuditUserAction(kind + ": " + serial);
    return true;
}

void MainWindow::on_m_pushButtonDebugGetFromConfig_clicked()
{
    ui->m_lineEditDebugStatementBatchName->setText(configUi->m_lineEditConfDeviceName->text());
    ui->m_dateEditDebugStatementBatchDate->setDate(QDate::currentDate());
    ui->m_lineEditDebugStatementBatchSerial->setText(configUi->m_lineEditConfDeviceSerial->text());
}

void MainWindow::on_m_pushButtonDebugCreateStatement_clicked()
{
    const LoggerRecord *record = mainApp->CurrentRecord();
    const CTakLcdMu *model = record != nullptr ? TakLcdMuOf(*record) : nullptr;
    if (model == nullptr)
        return;
    const QString serial = QString::fromLatin1(
        ImageBytes::TextBytes(model->image, TakLcdMuImage::serial, Vxl::serialWidth));
    const QString path = mainApp->OutputFolder() + "/Statement.pdf";
    if (RefusesDebugFile(path))
        return;
    CPdf pdf(mainApp);
    if (!pdf.CreateStatement(record->deviceName, serial,
                             QDate::currentDate().toString("dd/MM/yyyy"), path))
        ShowStatus(tr("Could not write %1").arg(path), 10);
    else
        AuditUserAction("Statement of Accuracy: " + serial);
}

void MainWindow::on_m_pushButtonDebugCreateStatementBatch_clicked()
{
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString("dd/MM/yyyy");
    const int count = ui->m_lineEditDebugStatementBatchNumber->text().toInt();
    CPdf pdf(mainApp);
    for (const QString &serial :
         CPdf::BatchSerials(ui->m_lineEditDebugStatementBatchSerial->text(), count)) {
        WriteDocument("Statement of Accuracy", kStatementPrefix, serial, [&](const QString &path) {
            return pdf.CreateStatement(name, serial, date, path);
        });
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementFromVxl_clicked()
{
    if (mainApp->CurrentRecord() == nullptr)
        return;
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString("dd/MM/yyyy");
    for (const LoggerRecord &record : mainApp->loggers) {
        CPdf pdf(mainApp);
        WriteDocument("Statement of Accuracy", kStatementPrefix, record.serial,
                      [&](const QString &path) {
                          return pdf.CreateStatement(record.deviceName, record.serial, date, path);
                      });
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementForLot_clicked()
{
    if (mainApp->CurrentRecord() == nullptr || mainApp->loggers.isEmpty())
        return;
    QString serials;
    for (const LoggerRecord &record : mainApp->loggers)
        serials += record.serial + ",";
    const QString lot = ui->m_lineEditDebugStatementBatchSerial->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString("dd/MM/yyyy");
    CPdf pdf(mainApp);
    WriteDocument("Statement of Accuracy for Lot", kStatementPrefix, lot, [&](const QString &path) {
        return pdf.CreateStatementForLot(mainApp->loggers.first().deviceName, serials, date, path);
    });
}

void MainWindow::on_m_pushButtonDebugCreateQualityReport_clicked()
{
    if (mainApp->CurrentRecord() == nullptr)
        return;
    for (LoggerRecord &record : mainApp->loggers) {
        const QStringList row = CProduction::LogRow(mainApp->settings, record.serial);
        CPdf pdf(mainApp);
        WriteDocument("Quality Report", "QualityReport_", record.serial, [&](const QString &path) {
            return pdf.CreateQualityReport(&record, row, path);
        });
    }
}

void MainWindow::on_m_pushButtonDebugCreateHeatReport_clicked()
{
    if (mainApp->CurrentRecord() == nullptr)
        return;
    for (LoggerRecord &record : mainApp->loggers) {
        CPdf pdf(mainApp);
        WriteDocument("Heat Treatment Protocol", "VorixVirusHeatTreatProtocolReport_",
                      record.serial,
                      [&](const QString &path) { return pdf.CreateHeatReport(&record, path); });
    }
}

void MainWindow::ShowLoggerInternalStruct()
{
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(
        QString("loggerInternalStruct:%1").arg(loggerInternalStruct::size));
}

void MainWindow::on_m_pushButtonDebugShow_clicked()
{
    ShowLoggerInternalStruct();
}

// Sets the current logger's clock to the computer's local time, whatever the chosen zone.
void MainWindow::on_m_pushButtonDebugSyncTime_clicked()
{
    const std::optional<LoggerAct> act = TakeShownLogger();
    if (!act || !Permits(Right::Configure))
        return;
    const LoggerRecord *record = FindAgain(*act);
    if (record == nullptr)
        return SayGone(*act);
    AuditUserAction("Set clock: " + record->serial);
    const QString command = LoggerCommand::ClockLine(QDateTime::currentDateTime());
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(command.trimmed());
    if (!LoggerCommand::Send(record->filePath, command))
        ShowStatus(tr("Could not write %1").arg(LoggerCommand::CommandFilePath(record->filePath)),
                   kStatusSeconds);
}

void MainWindow::on_m_pushButtonDebugCreatePDF_clicked()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    if (record == nullptr)
        return;
    const QString path = WorkbenchPdfPath(mainApp);
    if (RefusesDebugFile(path))
        return;
    StoreConfiguration();
    VisitVxlModel(*record, [&](auto &model) {
        model.PrepareConfiguration();
        CPdf pdf(mainApp);
        QString failure = pdf.CreateLoggerPdf(record, path);
        if (failure.isEmpty() && model.SetPdfFile(path) <= 0)
            failure = tr("Could not read %1").arg(path);
        if (failure.isEmpty())
            failure = model.PatchPdf(path);
        if (!failure.isEmpty()) {
            ShowStatus(failure, kStatusSeconds);
            return;
        }
        OpenPdfReport(path);
    });
}

void MainWindow::on_m_pushButtonDebugSavePDF_clicked()
{
    const std::optional<LoggerAct> act = TakeShownLogger();
    if (!act || !Permits(Right::Configure))
        return;
    LoggerRecord *record = FindAgain(*act);
    if (record == nullptr)
        return SayGone(*act);
    AuditUserAction("Logger PDF: " + record->serial);
    const QString path = WorkbenchPdfPath(mainApp);
    VisitVxlModel(*record, [&](auto &model) {
        using Model = std::decay_t<decltype(model)>;
        const bool clockSet = model.SetClock(record);
        if (!Model::CopyPdfToLogger(path, model.dataFilePath))
            ShowStatus(tr("Could not copy %1 to the logger.").arg(path), kStatusSeconds);
        else if (!clockSet)
            ShowStatus(tr("Could not set the logger's clock."), kStatusSeconds);
    });
}

void MainWindow::on_m_pushButtonDebugCHeckUpgrade_clicked()
{
    mainApp->CheckUpdate();
}

// Makes each open logger current in turn through the device tree and saves it.
void MainWindow::on_m_pushButtonDebugSaveAllFiles_clicked()
{
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    for (int i = 0; i < mainApp->loggers.size() && i < tree->topLevelItemCount(); ++i) {
        tree->setCurrentItem(tree->topLevelItem(i));
        qDebug("Save: %d", i);
        on_m_actionSave_triggered();
    }
}

// The button has no action yet.
void MainWindow::on_m_pushButtonDebugCheckCSV_clicked() {}

void MainWindow::on_m_actionDebug_triggered()
{
    OpenLoggerFiles(QStringList());
}
