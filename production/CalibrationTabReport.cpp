// The calibration tab's report settings and the merge of temperature and humidity recordings.
#include "production/CalibrationTab.h"

#include "app/CFile.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/QtDialogs.h"
#include "files/SaveActs.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "ui_CalibrationTab.h"

#include <QFileInfo>

namespace {

// The serial part of a recording's file name: the text before its first "_".
QString SerialPart(const QString &fileName)
{
    // Without "_", indexOf gives -1 and left(-1) keeps the whole name; "A123_temp.vxl" gives
    // "A123".
    return fileName.left(fileName.indexOf('_'));
}

} // namespace

void CalibrationTab::ShowRecord(LoggerRecord *record)
{
    // A record whose family gives no lists leaves the lists as they were shown before.
    if (record == nullptr)
        ForgetLogger();
    else if (const std::optional<std::pair<bool, bool>> lists = CalibrationReportListsOf(*record))
        ShowReportLists(*lists);
    ShowSettings();
}

void CalibrationTab::ShowSettings()
{
    // While set, StoreReportNumber ignores the fields' signals, so filling the page does not store
    // or announce anything.
    showing = true;
    // Saving needs a sensor id in the id field.
    ui->m_pushButtonCalSave->setEnabled(!ui->m_lineEditCalId->text().isEmpty());
    ShowReportFields();
    ShowMergeFolders();
    showing = false;
}

void CalibrationTab::ShowReportFields()
{
    const SettingsRecord &settings = mainApp->settings;
    ui->m_lineEditCalReportLoggerPath->setText(settings.calRepLoggerPath);
    ui->m_lineEditCalReportPdfPath->setText(settings.calRepPdfPath);
    // The PDF button is enabled only when the path names a folder that exists.
    ui->m_pushButtonCalRepPdf->setEnabled(!settings.calRepPdfPath.isEmpty() &&
                                          QFileInfo(settings.calRepPdfPath).isDir());
    ui->m_lineEditCalReportRefFile->setText(settings.calRepRefFile);
    ui->m_lineEditCalReportRefFileHum->setText(settings.calRepRefFileHum);
    // Stability shows three decimals and accuracy two: 0.1 shows as "0.100" and "0.10".
    ui->m_lineEditCalReportStability->setText(QString::number(settings.calRepStability, 'f', 3));
    ui->m_lineEditCalReportNbPoints->setText(QString::number(settings.calRepNbPoints));
    ui->m_lineEditCalReportAccuracy->setText(QString::number(settings.calRepAccuracy, 'f', 2));
    ui->m_lineEditCalReportStabilityHum->setText(
        QString::number(settings.calRepStabilityHum, 'f', 3));
    ui->m_lineEditCalReportNbPointsHum->setText(QString::number(settings.calRepNbPointsHum));
    ui->m_lineEditCalReportAccuracyHum->setText(
        QString::number(settings.calRepAccuracyHum, 'f', 2));
    ui->m_checkBoxCalReportAutoSync->setChecked(settings.calRepAutoSync);
}

void CalibrationTab::ShowMergeFolders()
{
    const SettingsRecord &settings = mainApp->settings;
    ui->m_lineEditCalMergePathTemp->setText(settings.calMergePathTemp);
    ui->m_lineEditCalMergePathHum->setText(settings.calMergePathHum);
    ui->m_lineEditCalMergePathFinal->setText(settings.calMergePathFinal);
}

void CalibrationTab::StoreReportText(QString &field, const QString &value)
{
    // Each text edit is stored, written to the settings file and announced at once.
    field = value;
    CFile::SaveSettings(&mainApp->settings);
    mainApp->news.TellSettingsEdited();
}

// A picker's choice; a cancelled dialog changes nothing.
void CalibrationTab::StoreReportField(QString &field, const QString &value)
{
    // A cancelled picker returns empty text, which would otherwise wipe the stored path.
    if (!value.isEmpty())
        StoreReportText(field, value);
}

void CalibrationTab::StoreReportNumber(const std::function<void()> &store)
{
    // Values the page set itself are not stored again.
    if (showing)
        return;
    store();
    CFile::SaveSettings(&mainApp->settings);
    mainApp->news.TellSettingsEdited();
}

void CalibrationTab::on_m_lineEditCalReportLoggerPath_editingFinished()
{
    StoreReportText(mainApp->settings.calRepLoggerPath, ui->m_lineEditCalReportLoggerPath->text());
}

void CalibrationTab::on_m_lineEditCalReportPdfPath_editingFinished()
{
    StoreReportText(mainApp->settings.calRepPdfPath, ui->m_lineEditCalReportPdfPath->text());
}

void CalibrationTab::on_m_lineEditCalReportRefFile_editingFinished()
{
    StoreReportText(mainApp->settings.calRepRefFile, ui->m_lineEditCalReportRefFile->text());
}

void CalibrationTab::on_m_lineEditCalReportRefFileHum_editingFinished()
{
    StoreReportText(mainApp->settings.calRepRefFileHum, ui->m_lineEditCalReportRefFileHum->text());
}

void CalibrationTab::on_m_lineEditCalReportStability_editingFinished()
{
    StoreReportNumber([this] {
        // Text that is not a number stores 0.
        mainApp->settings.calRepStability = ui->m_lineEditCalReportStability->text().toDouble();
    });
}

void CalibrationTab::on_m_lineEditCalReportStabilityHum_editingFinished()
{
    StoreReportNumber([this] {
        mainApp->settings.calRepStabilityHum =
            ui->m_lineEditCalReportStabilityHum->text().toDouble();
    });
}

void CalibrationTab::on_m_lineEditCalReportAccuracy_editingFinished()
{
    StoreReportNumber([this] {
        mainApp->settings.calRepAccuracy = ui->m_lineEditCalReportAccuracy->text().toDouble();
    });
}

void CalibrationTab::on_m_lineEditCalReportAccuracyHum_editingFinished()
{
    StoreReportNumber([this] {
        mainApp->settings.calRepAccuracyHum = ui->m_lineEditCalReportAccuracyHum->text().toDouble();
    });
}

void CalibrationTab::on_m_lineEditCalReportNbPoints_editingFinished()
{
    StoreReportNumber([this] {
        // Decimal only; text that is not a whole number stores 0.
        mainApp->settings.calRepNbPoints =
            ui->m_lineEditCalReportNbPoints->text().toInt(nullptr, 10);
    });
}

void CalibrationTab::on_m_lineEditCalReportNbPointsHum_editingFinished()
{
    StoreReportNumber([this] {
        mainApp->settings.calRepNbPointsHum =
            ui->m_lineEditCalReportNbPointsHum->text().toInt(nullptr, 10);
    });
}

void CalibrationTab::on_m_pushButtonCalReportLoggerPath_clicked()
{
    QString &field = mainApp->settings.calRepLoggerPath;
    StoreReportField(
        field,
        QtDialogs::Folder(this, tr("%1 Logger Calibration Path").arg(kApplicationName), field));
}

void CalibrationTab::on_m_pushButtonCalReportPdfPath_clicked()
{
    QString &field = mainApp->settings.calRepPdfPath;
    StoreReportField(
        field,
        QtDialogs::Folder(this, tr("%1 Calibration Report Pdf Path").arg(kApplicationName), field));
}

void CalibrationTab::on_m_pushButtonCalReportRefFile_clicked()
{
    QString &field = mainApp->settings.calRepRefFile;
    StoreReportField(
        field,
        QtDialogs::OpenFile(this, tr("%1 Reference Calibration File Open").arg(kApplicationName),
                            field, QString("*%1;;*.txt").arg(".dbf")));
}

void CalibrationTab::on_m_pushButtonCalReportRefFileHum_clicked()
{
    QString &field = mainApp->settings.calRepRefFileHum;
    StoreReportField(
        field,
        QtDialogs::OpenFile(this, tr("%1 Reference Calibration File Open").arg(kApplicationName),
                            field, "*.log"));
}

void CalibrationTab::on_m_pushButtonCalRepCalculate_clicked()
{
    // With no current record nothing is stored.
    if (mainApp->CurrentRecord() == nullptr)
        return;
    SettingsRecord &settings = mainApp->settings;
    // Only the temperature fields are read here; the humidity ones keep what their own edits
    // stored.
    settings.calRepStability = ui->m_lineEditCalReportStability->text().toDouble();
    settings.calRepNbPoints = ui->m_lineEditCalReportNbPoints->text().toInt(nullptr, 10);
    settings.calRepAccuracy = ui->m_lineEditCalReportAccuracy->text().toDouble();
    CFile::SaveSettings(&settings);
    mainApp->news.TellSettingsEdited();
}

void CalibrationTab::on_m_pushButtonCalMerge_clicked()
{
    const SettingsRecord &settings = mainApp->settings;
    // A refused final folder stops the merge before the status list is reset.
    if (parts.save.RefusesOutput(settings.calMergePathFinal))
        return;
    // The status list starts over at each merge, while mergeFiles keeps the names of earlier
    // merges.
    mergeStatus.clear();
    // Files are paired by index up to the shorter list: 3 temperature and 2 humidity recordings
    // make 2 pairs, and the third is left out.
    const int pairs = qMin(mergeTempFiles.size(), mergeHumFiles.size());
    for (int i = 0; i < pairs; ++i) {
        const QString &temperature = mergeTempFiles.at(i);
        const QString &humidity = mergeHumFiles.at(i);
        QString merged;
        // A pair is merged only when both names begin with the same serial; otherwise its status
        // is false.
        if (SerialPart(temperature) == SerialPart(humidity))
            merged = CMainApp::MergeVxl(settings.calMergePathTemp + "/" + temperature,
                                        settings.calMergePathHum + "/" + humidity,
                                        settings.calMergePathFinal);
        // One status per pair: true when MergeVxl returned a file name.
        mergeStatus.append(!merged.isEmpty());
        if (!merged.isEmpty())
            mergeFiles.append(merged);
    }
    // The reference files are merged after the pairs, whatever the pairs' outcome.
    CMainApp::MergeDbf(settings.calMergePathTemp + "/" + mergeTempRef,
                       settings.calMergePathHum + "/" + mergeHumRef, settings.calMergePathFinal);
}
