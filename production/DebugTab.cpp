/*
 * Writes the maker's documents as PDFs into the hub's output folder: single and batch statements
 * of accuracy, one per open logger or one for the lot, quality reports and heat treatment
 * protocols. Most go through WriteDocument, which names the file by prefix and serial, checks the
 * folder's refusal, calls the given writer and adds a line to the audit trail on success. The
 * single statement uses a fixed name and does its own checks. Five buttons only emit signals for
 * the window to route, and two of them are gated by the Configure right.
 */
#include "production/DebugTab.h"

#include "app/StatusSeconds.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "pdf/CPdf.h"
#include "production/CProduction.h"
#include "ui_DebugTab.h"

namespace {

// File-name prefix of each statement, joined to the serial by CPdf::DocumentPath.
const char *const kStatementPrefix = "TalverinStatementOfAccuracy_";
const char *const kStatementKind = "Statement of Accuracy";

} // namespace

DebugTab::DebugTab(CMainApp *hub, TabWindow &routes, StatusLine &status, AuditLine &audit,
                   QWidget *parent)
    : TabBase(routes, parent), mainApp(hub), statusLine(status), auditLine(audit),
      ui(new Ui_DebugTab)
{
    // setupUi also connects the on_<widget>_<signal> slots below by name; the five buttons
    // connected here instead re-emit as signals.
    ui->setupUi(this);
    connect(ui->m_pushButtonDebugGetFromConfig, &QPushButton::clicked, this,
            &DebugTab::batchFromConfigurationAsked);
    connect(ui->m_pushButtonDebugSyncTime, &QPushButton::clicked, this, &DebugTab::syncTimeAsked);
    connect(ui->m_pushButtonDebugCreatePDF, &QPushButton::clicked, this,
            &DebugTab::createLoggerPdfAsked);
    connect(ui->m_pushButtonDebugSavePDF, &QPushButton::clicked, this,
            &DebugTab::saveLoggerPdfAsked);
    connect(ui->m_pushButtonDebugSaveAllFiles, &QPushButton::clicked, this,
            &DebugTab::saveAllFilesAsked);
}

DebugTab::~DebugTab()
{
    delete ui;
}

void DebugTab::FillBatch(const QString &name, const QString &serial)
{
    ui->m_lineEditDebugStatementBatchName->setText(name);
    // The date is set to today on each fill, whatever was shown before.
    ui->m_dateEditDebugStatementBatchDate->setDate(QDate::currentDate());
    ui->m_lineEditDebugStatementBatchSerial->setText(serial);
}

void DebugTab::ShowInfo(const QString &line)
{
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(line);
}

bool DebugTab::RefusesFile(const QString &path)
{
    // An empty refusal means the folder accepts path; otherwise the refusal is shown for
    // kStatusSeconds.
    const QString refusal = mainApp->OutputRefusal(path).Shown();
    if (!refusal.isEmpty())
        statusLine.ShowForAction(refusal, kStatusSeconds);
    return !refusal.isEmpty();
}

bool DebugTab::WriteDocument(const QString &kind, const QString &prefix, const QString &serial,
                             const std::function<bool(const QString &path)> &write)
{
    const QString path = CPdf::DocumentPath(mainApp->OutputFolder(), prefix, serial);
    // An empty path is told as a serial that gives no file name, and nothing is written.
    if (path.isEmpty()) {
        statusLine.ShowForAction(
            tr("No file written: the serial \"%1\" gives no file name.").arg(serial),
            kStatusSeconds);
        return false;
    }
    if (RefusesFile(path))
        return false;
    if (!write(path)) {
        statusLine.ShowForAction(tr("Could not write %1").arg(path), kStatusSeconds);
        return false;
    }
    // Audited only after write succeeded, as kind and serial, such as "Quality Report: A17".
    auditLine.AddWhileLoggedIn(kind + ": " + serial);
    return true;
}

QString DebugTab::BatchDate() const
{
    return ui->m_dateEditDebugStatementBatchDate->date().toString("dd/MM/yyyy");
}

void DebugTab::on_m_pushButtonDebugCreateStatement_clicked()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    const LoggerFamily *family = FamilyOf(record);
    // A null current record leaves image null, so the statement is skipped with no message.
    const QByteArray *image = record != nullptr ? ModelImage(*record) : nullptr;
    if (family == nullptr || !family->statementOfAccuracy || image == nullptr)
        return;
    const QString serial =
        QString::fromLatin1(ImageBytes::TextBytes(*image, family->serial.offset, Vxl::serialWidth));
    // A fixed name, unlike WriteDocument's, so each statement goes to the same file.
    const QString path = mainApp->OutputFolder() + "/Statement.pdf";
    if (RefusesFile(path))
        return;
    CPdf pdf(mainApp);
    if (!pdf.CreateStatement(record->deviceName, serial,
                             QDate::currentDate().toString("dd/MM/yyyy"), path))
        statusLine.ShowForAction(tr("Could not write %1").arg(path), kStatusSeconds);
    else
        auditLine.AddWhileLoggedIn(QString(kStatementKind) + ": " + serial);
}

void DebugTab::on_m_pushButtonDebugCreateStatementBatch_clicked()
{
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = BatchDate();
    // Text that is not a number gives 0, which is passed on to BatchSerials as the count.
    const int count = ui->m_lineEditDebugStatementBatchNumber->text().toInt();
    CPdf pdf(mainApp);
    for (const QString &serial :
         CPdf::BatchSerials(ui->m_lineEditDebugStatementBatchSerial->text(), count)) {
        // Each serial is written on its own; a refused or failed one does not stop the rest.
        WriteDocument(kStatementKind, kStatementPrefix, serial, [&](const QString &path) {
            return pdf.CreateStatement(name, serial, date, path);
        });
    }
}

void DebugTab::on_m_pushButtonDebugCreateStatementFromVxl_clicked()
{
    // The current record only gates the act: a statement is written for every logger in the hub's
    // list.
    if (mainApp->CurrentRecord() == nullptr)
        return;
    const QString date = BatchDate();
    for (const LoggerRecord &record : mainApp->loggers) {
        CPdf pdf(mainApp);
        WriteDocument(kStatementKind, kStatementPrefix, record.serial, [&](const QString &path) {
            return pdf.CreateStatement(record.deviceName, record.serial, date, path);
        });
    }
}

void DebugTab::on_m_pushButtonDebugCreateStatementForLot_clicked()
{
    if (mainApp->CurrentRecord() == nullptr || mainApp->loggers.isEmpty())
        return;
    QString serials;
    for (const LoggerRecord &record : mainApp->loggers)
        serials += record.serial + ",";
    const QString lot = ui->m_lineEditDebugStatementBatchSerial->text();
    const QString date = BatchDate();
    CPdf pdf(mainApp);
    // The lot file is named after the batch serial field, and the device name is taken from the
    // first logger, which the check above ensures exists.
    WriteDocument("Statement of Accuracy for Lot", kStatementPrefix, lot, [&](const QString &path) {
        return pdf.CreateStatementForLot(mainApp->loggers.first().deviceName, serials, date, path);
    });
}

void DebugTab::on_m_pushButtonDebugCreateQualityReport_clicked()
{
    if (mainApp->CurrentRecord() == nullptr)
        return;
    for (LoggerRecord &record : mainApp->loggers) {
        // The logger's row of the production log, looked up by serial, goes into its report.
        const QStringList row = CProduction::LogRow(mainApp->settings, record.serial);
        CPdf pdf(mainApp);
        WriteDocument("Quality Report", "QualityReport_", record.serial, [&](const QString &path) {
            return pdf.CreateQualityReport(&record, row, path);
        });
    }
}

void DebugTab::on_m_pushButtonDebugCreateHeatReport_clicked()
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

void DebugTab::on_m_pushButtonDebugShow_clicked()
{
    ShowInfo(QString("loggerInternalStruct:%1").arg(loggerInternalStruct::size));
}

void DebugTab::on_m_pushButtonDebugCHeckUpgrade_clicked()
{
    mainApp->CheckUpdate();
}

QList<GatedWidget> DebugTab::GatedWidgets()
{
    using Gating = GatedWidget::Gating;
    // Both buttons are listed under Configure; no other widget of the tab is gated here.
    return {
        {Right::Configure, ui->m_pushButtonDebugSyncTime, Gating::OwnedByRight},
        {Right::Configure, ui->m_pushButtonDebugSavePDF, Gating::OwnedByRight},
    };
}
