// The calibration tab's report settings and the merge of temperature and humidity recordings.
#include "mainwindow/MainWindow.h"

#include "app/CFile.h"
#include "hub/CMainApp.h"
#include "ui_MainWindow.h"

#include <QFileDialog>

namespace {

// Shown in the pickers' titles.
const char *const kApplicationName = "Talverin Manager";

// The serial part of a recording's file name: the text before its first "_".
QString SerialPart(const QString &fileName)
{
    // Without a "_", indexOf gives -1 and left returns the whole name; "A12_t.vxl" gives "A12".
    return fileName.left(fileName.indexOf('_'));
}

} // namespace

void MainWindow::StoreCalReportText(QString &field, const QString &value)
{
    // Each text field is stored as typed, empty included, and the whole settings record is saved,
    // so the refreshed window shows the saved value.
    field = value;
    CFile::SaveSettings(&mainApp->settings);
    RefreshUi();
}

// A picker's choice; a cancelled dialog changes nothing.
void MainWindow::StoreCalReportField(QString &field, const QString &value)
{
    // An empty value is taken as a cancelled dialog; the stored value stays and nothing is saved.
    if (!value.isEmpty())
        StoreCalReportText(field, value);
}

void MainWindow::StoreCalReportNumber(const std::function<void()> &store)
{
    // Nothing is stored or saved while flagUpdating is non-zero.
    if (flagUpdating != 0)
        return;
    // The callback writes its field first, so the save below includes it.
    store();
    CFile::SaveSettings(&mainApp->settings);
    RefreshUi();
}

void MainWindow::on_m_lineEditCalReportLoggerPath_editingFinished()
{
    StoreCalReportText(mainApp->settings.calRepLoggerPath,
                       ui->m_lineEditCalReportLoggerPath->text());
}

void MainWindow::on_m_lineEditCalReportPdfPath_editingFinished()
{
    StoreCalReportText(mainApp->settings.calRepPdfPath, ui->m_lineEditCalReportPdfPath->text());
}

void MainWindow::on_m_lineEditCalReportRefFile_editingFinished()
{
    StoreCalReportText(mainApp->settings.calRepRefFile, ui->m_lineEditCalReportRefFile->text());
}

void MainWindow::on_m_lineEditCalReportRefFileHum_editingFinished()
{
    StoreCalReportText(mainApp->settings.calRepRefFileHum,
                       ui->m_lineEditCalReportRefFileHum->text());
}

void MainWindow::on_m_lineEditCalReportStability_editingFinished()
{
    StoreCalReportNumber([this] {
        // Text that is not a number is stored as 0.
        mainApp->settings.calRepStability = ui->m_lineEditCalReportStability->text().toDouble();
    });
}

void MainWindow::on_m_lineEditCalReportStabilityHum_editingFinished()
{
    StoreCalReportNumber([this] {
        mainApp->settings.calRepStabilityHum =
            ui->m_lineEditCalReportStabilityHum->text().toDouble();
    });
}

void MainWindow::on_m_lineEditCalReportAccuracy_editingFinished()
{
    StoreCalReportNumber([this] {
        mainApp->settings.calRepAccuracy = ui->m_lineEditCalReportAccuracy->text().toDouble();
    });
}

void MainWindow::on_m_lineEditCalReportAccuracyHum_editingFinished()
{
    StoreCalReportNumber([this] {
        mainApp->settings.calRepAccuracyHum = ui->m_lineEditCalReportAccuracyHum->text().toDouble();
    });
}

void MainWindow::on_m_lineEditCalReportNbPoints_editingFinished()
{
    StoreCalReportNumber([this] {
        // Base 10, so "08" reads as 8; text that is not a number is stored as 0.
        mainApp->settings.calRepNbPoints =
            ui->m_lineEditCalReportNbPoints->text().toInt(nullptr, 10);
    });
}

void MainWindow::on_m_lineEditCalReportNbPointsHum_editingFinished()
{
    StoreCalReportNumber([this] {
        mainApp->settings.calRepNbPointsHum =
            ui->m_lineEditCalReportNbPointsHum->text().toInt(nullptr, 10);
    });
}

void MainWindow::on_m_pushButtonCalReportLoggerPath_clicked()
{
    // The stored folder is both the dialog's starting point and where the choice goes.
    QString &field = mainApp->settings.calRepLoggerPath;
    StoreCalReportField(field,
                        QFileDialog::getExistingDirectory(
                            this, tr("%1 Logger Calibration Path").arg(kApplicationName), field,
                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
}

void MainWindow::on_m_pushButtonCalReportPdfPath_clicked()
{
    QString &field = mainApp->settings.calRepPdfPath;
    StoreCalReportField(field,
                        QFileDialog::getExistingDirectory(
                            this, tr("%1 Calibration Report Pdf Path").arg(kApplicationName), field,
                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
}

void MainWindow::on_m_pushButtonCalReportRefFile_clicked()
{
    QString &field = mainApp->settings.calRepRefFile;
    // The filter reads "*.dbf;;*.txt".
    StoreCalReportField(field,
                        QFileDialog::getOpenFileName(
                            this, tr("%1 Reference Calibration File Open").arg(kApplicationName),
                            field, QString("*%1;;*.txt").arg(".dbf")));
}

void MainWindow::on_m_pushButtonCalReportRefFileHum_clicked()
{
    QString &field = mainApp->settings.calRepRefFileHum;
    // The humidity reference offers only .log files.
    StoreCalReportField(
        field,
        QFileDialog::getOpenFileName(
            this, tr("%1 Reference Calibration File Open").arg(kApplicationName), field, "*.log"));
}

void MainWindow::on_m_pushButtonCalRepCalculate_clicked()
{
    // Only the temperature fields are read here; the humidity values stay as last stored. Settings
    // are then saved and the graphs redrawn with the new values.
    if (mainApp->CurrentRecord() == nullptr)
        return;
    SettingsRecord &settings = mainApp->settings;
    settings.calRepStability = ui->m_lineEditCalReportStability->text().toDouble();
    settings.calRepNbPoints = ui->m_lineEditCalReportNbPoints->text().toInt(nullptr, 10);
    settings.calRepAccuracy = ui->m_lineEditCalReportAccuracy->text().toDouble();
    CFile::SaveSettings(&settings);
    UpdateGraphs();
}

void MainWindow::on_m_pushButtonCalMerge_clicked()
{
    const SettingsRecord &settings = mainApp->settings;
    // A refused final folder stops the merge before any status is cleared.
    if (RefusesOutput(settings.calMergePathFinal))
        return;
    calMergeStatus.clear();
    // Files pair by index up to the shorter list: three temperature files and two humidity files
    // give two pairs, and the third is ignored.
    const int pairs = qMin(calMergeTempFiles.size(), calMergeHumFiles.size());
    for (int i = 0; i < pairs; ++i) {
        const QString &temperature = calMergeTempFiles.at(i);
        const QString &humidity = calMergeHumFiles.at(i);
        QString merged;
        // Only a pair whose serial parts match is merged; a mismatch gets a false status, like a
        // failed merge.
        if (SerialPart(temperature) == SerialPart(humidity))
            merged = CMainApp::MergeVxl(settings.calMergePathTemp + "/" + temperature,
                                        settings.calMergePathHum + "/" + humidity,
                                        settings.calMergePathFinal);
        // calMergeStatus gets one entry per pair, in order; an empty result counts as failure.
        calMergeStatus.append(!merged.isEmpty());
        if (!merged.isEmpty())
            calMergeFiles.append(merged);
    }
    // The reference files are merged once, whatever the pairs gave.
    CMainApp::MergeDbf(settings.calMergePathTemp + "/" + calMergeTempRef,
                       settings.calMergePathHum + "/" + calMergeHumRef, settings.calMergePathFinal);
}
