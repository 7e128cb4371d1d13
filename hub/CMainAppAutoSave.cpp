#include "hub/CMainApp.h"

#include "app/CFile.h"
#include "app/ProgramFolders.h"
#include "app/SafeFileName.h"
#include "app/SavedRecording.h"
#include "app/SettingsBits.h"
#include "app/UserStore.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "platform/WholeFile.h"
#include "platform/WholeFileSets.h"
#include "report/ReportRows.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr int kFailureSeconds = 10;
constexpr int kMostCopies = 999;

// The files automatic saving writes, in their order.
struct Output
{
    Automation::Bit bit;
    const char *extension;
};
constexpr Output kOutputs[] = {{Automation::SaveVxl, ".vxl"},
                               {Automation::SaveTxt, ".txt"},
                               {Automation::SaveCsv, ".csv"},
                               {Automation::SavePdf, ".pdf"},
                               {Automation::SaveJpg, ".jpg"}};

// The outputs the automatic-saving options choose whose extension is permitted.
QList<Output> ChosenOutputs(quint16 options, const std::function<bool(const QString &)> &permitted)
{
    QList<Output> chosen;
    for (const Output &output : kOutputs)
        if (Automation::IsSet(options, output.bit) && permitted(output.extension))
            chosen << output;
    return chosen;
}

bool FileSetExists(const QString &base)
{
    for (const Output &output : kOutputs)
        if (QFileInfo(base + output.extension).isFile())
            return true;
    return false;
}

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The regular files of a trip in folder: named as the trip, with or without a time stamp and a
// copy number, with an extension automatic saving writes.
QFileInfoList TripFiles(const QString &folder, const QString &trip)
{
    QStringList extensions;
    for (const Output &output : kOutputs)
        extensions << QRegularExpression::escape(output.extension);
    const QRegularExpression name("^" + QRegularExpression::escape(trip) +
                                  "(_\\d{8}_\\d{6})?( \\(\\d+\\))?(" + extensions.join('|') + ")$");
    QFileInfoList files;
    for (const QFileInfo &file :
         QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        if (name.match(file.fileName()).hasMatch())
            files << file;
    return files;
}

// The trip's set whose data file holds recording already, without its extension; empty when
// there is none.
QString SetHolding(const QFileInfoList &tripFiles, const SavedRecording &recording, AppState *owner)
{
    for (const QFileInfo &file : tripFiles) {
        SavedRecording saved;
        if (file.fileName().endsWith(".vxl") && ReadSavedRecording(file.filePath(), owner, saved) &&
            saved.SameReadingsAs(recording))
            return file.filePath().chopped(int(qstrlen(".vxl")));
    }
    return QString();
}

// The trip's file with the extension that holds bytes already; empty when there is none.
QString SavedCopy(const QFileInfoList &tripFiles, const QString &extension, const QByteArray &bytes)
{
    for (const QFileInfo &file : tripFiles) {
        QByteArray saved;
        if (file.fileName().endsWith(extension) && file.size() == bytes.size() &&
            WholeFile::Read(file.filePath(), saved) && saved == bytes)
            return file.filePath();
    }
    return QString();
}

} // namespace

QString CMainApp::AutoSaveBase(bool empty, const QString &base, QString &message)
{
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const QString candidate = copy == 1 ? base : QString("%1 (%2)").arg(base).arg(copy);
        const bool exists = FileSetExists(candidate);
        if (exists && empty) {
            message = tr("The recording is empty and was not saved: %1 exists already.")
                          .arg(FileName(base));
            return QString();
        }
        if (exists)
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
    return OutputFolder(CurrentRecord());
}

QString CMainApp::OutputFolder(const LoggerRecord *current)
{
    QString subFolder;
    if (SubFolder::IsSet(settings.subFolder, SubFolder::Date))
        subFolder = QDate::currentDate().toString("yyyyMMdd");
    else if (SubFolder::IsSet(settings.subFolder, SubFolder::DeviceName) && current != nullptr)
        subFolder = current->deviceName;
    else if (SubFolder::IsSet(settings.subFolder, SubFolder::Serial) && current != nullptr)
        subFolder = current->serial;
    else if (SubFolder::IsSet(settings.subFolder, SubFolder::Description) && current != nullptr)
        subFolder = current->description;
    // Only the sub-folder is made: a missing home path (say an unmounted drive) stays missing,
    // and none is made among the program's own files.
    QString folder = settings.HomePath;
    if (!subFolder.isEmpty()) {
        folder += "/" + SafeFileNameComponent(subFolder);
        if (QDir(settings.HomePath).exists() && !QDir(folder).exists() &&
            OutputRefusal(folder).isEmpty())
            QDir().mkdir(folder);
    }
    return folder;
}

bool CMainApp::AutoSavesAny(const std::function<bool(const QString &)> &permitted) const
{
    return !ChosenOutputs(settings.automtion, permitted).isEmpty();
}

// Every save and export asks this before it writes: the folder it may write into is rid of the
// temporary files that an earlier run's killed saves left there.
QString CMainApp::OutputRefusal(const QString &path) const
{
    const QString refusal = ProgramFolders::Refusal(path, userStore->uaDir);
    if (refusal.isEmpty())
        WholeFile::SweepLeftovers(QFileInfo(path).isDir() ? path : QFileInfo(path).path());
    return refusal;
}

// The saved set holds the record's own report rows, and the report and graph the window draws of
// it.
QStringList CMainApp::AutoSave(LoggerRecord &record,
                               const std::function<bool(const QString &)> &permitted,
                               const AutoSaveProducts &products)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    QByteArray image;
    if (family == nullptr || !VisitVxlModel(record, [&image](auto &model) { image = model.image; }))
        return {};
    const quint16 options = settings.automtion;
    const QList<Output> chosen = ChosenOutputs(options, permitted);
    if (chosen.isEmpty())
        return {};
    const QString folder = OutputFolder(&record);
    const QString trip = SafeFileNameComponent(
                             ImageBytes::Text(image, family->serial.offset, family->serial.width)) +
                         QString::asprintf("_%04d", ImageBytes::U16(image, Vxl::tripsUsedOffset));
    QString base = folder + "/" + trip;
    // One time stamp for the whole set, so that its files share one name.
    if (Automation::IsSet(options, Automation::TimeStampInNames))
        base += QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss");
    // A set of the trip whose data file holds this recording keeps its files and gets those it
    // lacks; any other download goes beside the trip's sets, never over them.
    const QFileInfoList tripFiles = TripFiles(folder, trip);
    const SavedRecording recording = RecordingOf(record);
    const QString held = SetHolding(tripFiles, recording, this);
    QString message;
    base = held.isEmpty() ? AutoSaveBase(recording.samples == 0, base, message) : held;
    if (base.isEmpty()) {
        emit FileStatus(message, kFailureSeconds);
        return {};
    }
    QStringList heldFiles;
    if (!held.isEmpty())
        for (const QFileInfo &file : tripFiles)
            heldFiles << file.filePath();

    // Each file is made in a scratch folder first: one whose content a file of the trip holds
    // already is not written again.
    const QTemporaryDir scratch;
    // The text exports share one set of rows: nothing changes the record in between.
    const QList<DataRow> rows =
        Automation::IsSet(options, Automation::SaveTxt | Automation::SaveCsv)
            ? ReportRows::Of(ReportRows::Listed(record), settings, false).dataRows
            : QList<DataRow>();
    auto make = [&](Automation::Bit bit, const QString &path) {
        switch (bit) {
        case Automation::SaveVxl: {
            bool written = false;
            VisitVxlModel(record, [&](auto &model) { written = model.WriteFile(path); });
            return written;
        }
        case Automation::SavePdf:
            return products.pdf(record, path);
        case Automation::SaveJpg:
            return products.jpg(record, path);
        default:
            return CFile::ExportText(path, {0}, rows, settings.csvSepIndex, settings.csvDecIndex);
        }
    };
    QStringList written;
    QStringList failed;
    for (const Output &output : chosen) {
        const QString path = base + output.extension;
        // The file that holds this output: the held set's own, one of the trip's with the same
        // content, or the one written now.
        QString saved = heldFiles.contains(path) ? path : QString();
        if (saved.isEmpty()) {
            const QString made = scratch.filePath(QString("made") + output.extension);
            QByteArray bytes;
            const bool madeWhole =
                scratch.isValid() && make(output.bit, made) && WholeFile::Read(made, bytes);
            saved = madeWhole ? SavedCopy(tripFiles, output.extension, bytes) : QString();
            if (madeWhole && saved.isEmpty() && WholeFile::Write(path, bytes)) {
                written << path;
                saved = path;
            }
        }
        // The model names the file it was saved in, never the scratch copy.
        if (output.bit == Automation::SaveVxl)
            VisitVxlModel(record,
                          [&](auto &model) { model.filePath = saved.isEmpty() ? path : saved; });
        if (saved.isEmpty())
            failed << path;
        else if (output.bit == Automation::SavePdf &&
                 Automation::IsSet(options, Automation::OpenPdf))
            products.openPdf(saved);
    }
    // Where this download went tells only of files it wrote.
    if (written.isEmpty())
        message.clear();
    if (!failed.isEmpty())
        message = (message.isEmpty() ? QString() : message + " ") + tr("Automatic save failed: ") +
                  failed.join(", ");
    if (!message.isEmpty())
        emit FileStatus(message, kFailureSeconds);
    return written;
}
