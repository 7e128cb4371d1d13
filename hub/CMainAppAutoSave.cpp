#include "hub/CMainApp.h"

#include "app/CFile.h"
#include "app/SafeFileName.h"
#include "app/SavedRecording.h"
#include "app/SettingsBits.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "loggers/ModelTraits.h"
#include "mainwindow/MainWindow.h"
#include "views/CTable.h"

#include <QDate>
#include <QDateTime>
#include <QDir>

namespace {

constexpr int kFailureSeconds = 10;
constexpr int kMostCopies = 999;
const char *const kOutputExtensions[] = {".vxl", ".txt", ".csv", ".pdf", ".jpg"};

bool FileSetExists(const QString &base)
{
    for (const char *extension : kOutputExtensions)
        if (QFileInfo(base + extension).isFile())
            return true;
    return false;
}

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QString CMainApp::AutoSaveBase(LoggerRecord &record, const QString &base, QString &message)
{
    const SavedRecording recording = RecordingOf(record);
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const QString candidate = copy == 1 ? base : QString("%1 (%2)").arg(base).arg(copy);
        SavedRecording saved;
        const bool exists = FileSetExists(candidate);
        if (exists && recording.samples == 0) {
            message = tr("The recording is empty and was not saved: %1 exists already.")
                          .arg(FileName(base));
            return QString();
        }
        // A set without a data file cannot be shown to hold this recording: it is kept.
        if (exists && !(ReadSavedRecording(candidate + ".vxl", this, saved) &&
                        saved.MayBeReplacedBy(recording)))
            continue;
        if (copy > 1)
            message = tr("The saved files %1 were kept; this download was saved as %2.")
                          .arg(FileName(base), FileName(candidate));
        return candidate;
    }
    message = tr("Automatic save failed: ") + FileName(base);
    return QString();
}

QString CMainApp::OutputFolder()
{
    const LoggerRecord *current = CurrentRecord();
    QString subFolder;
    if (SubFolder::IsSet(settings.subFolder, SubFolder::Date))
        subFolder = QDate::currentDate().toString("yyyyMMdd");
    else if (SubFolder::IsSet(settings.subFolder, SubFolder::DeviceName) && current != nullptr)
        subFolder = current->deviceName;
    else if (SubFolder::IsSet(settings.subFolder, SubFolder::Serial) && current != nullptr)
        subFolder = current->serial;
    else if (SubFolder::IsSet(settings.subFolder, SubFolder::Description) && current != nullptr)
        subFolder = current->description;
    // Only the sub-folder is made: a missing home path (say an unmounted drive) stays missing.
    QString folder = settings.HomePath;
    if (!subFolder.isEmpty()) {
        folder += "/" + SafeFileNameComponent(subFolder);
        if (QDir(settings.HomePath).exists() && !QDir(folder).exists())
            QDir().mkdir(folder);
    }
    return folder;
}

// The saved set holds the window's own products: its report table, the report drawn from it and
// its graph.
void CMainApp::AutoSave()
{
    auto *mainWindow = qobject_cast<MainWindow *>(window);
    LoggerRecord *current = CurrentRecord();
    if (mainWindow == nullptr || current == nullptr)
        return;
    LoggerRecord &record = *current;
    const int serialOffset = IdentityOf(record.modelCode).serial;
    QByteArray image;
    if (serialOffset < 0 || !VisitVxlModel(record, [&image](auto &model) { image = model.image; }))
        return;
    const QString serial =
        SafeFileNameComponent(ImageBytes::Text(image, serialOffset, Vxl::serialWidth));
    const quint16 trips = ImageBytes::U16(image, Vxl::tripsUsedOffset);
    const quint16 options = settings.automtion;
    const quint16 saves = Automation::SaveVxl | Automation::SaveTxt | Automation::SaveCsv |
                          Automation::SavePdf | Automation::SaveJpg;
    if (!Automation::IsSet(options, saves))
        return;
    QString base = OutputFolder() + "/" + serial + QString::asprintf("_%04d", trips);
    // One time stamp for the whole set, so that its files share one name.
    if (Automation::IsSet(options, Automation::TimeStampInNames))
        base += QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss");
    QString message;
    base = AutoSaveBase(record, base, message);
    if (base.isEmpty()) {
        mainWindow->ShowFileStatus(message, kFailureSeconds);
        return;
    }
    auto fileName = [&base](const char *extension) { return base + extension; };

    QStringList failed;
    if (Automation::IsSet(options, Automation::SaveVxl)) {
        const QString path = fileName(".vxl");
        bool written = false;
        VisitVxlModel(record, [&](auto &model) { written = model.WriteFile(path); });
        if (!written)
            failed << path;
    }
    // The report table is filled once for the exports and the report: nothing changes it in
    // between.
    if (Automation::IsSet(options, Automation::SaveTxt | Automation::SaveCsv | Automation::SavePdf))
        mainWindow->FillReportTable();
    for (const auto &[bit, extension] :
         {std::pair{Automation::SaveTxt, ".txt"}, std::pair{Automation::SaveCsv, ".csv"}}) {
        if (!Automation::IsSet(options, bit))
            continue;
        const QString path = fileName(extension);
        if (!CFile::ExportText(path, selectedLoggers, table->dataRows, settings.csvSepIndex,
                               settings.csvDecIndex))
            failed << path;
    }
    if (Automation::IsSet(options, Automation::SavePdf)) {
        const QString path = fileName(".pdf");
        if (!mainWindow->WritePdfReport(currentLogger, path, true))
            failed << path;
        else if (Automation::IsSet(options, Automation::OpenPdf))
            mainWindow->OpenPdfReport(path);
    }
    if (Automation::IsSet(options, Automation::SaveJpg)) {
        const QString path = fileName(".jpg");
        if (!mainWindow->SaveGraphJpg(path))
            failed << path;
    }
    if (!failed.isEmpty())
        message = (message.isEmpty() ? QString() : message + " ") + tr("Automatic save failed: ") +
                  failed.join(", ");
    if (!message.isEmpty())
        mainWindow->ShowFileStatus(message, kFailureSeconds);
}
