#include "hub/CMainApp.h"

#include "app/CFile.h"
#include "app/ProgramFolders.h"
#include "app/ReadingText.h"
#include "app/SafeFileName.h"
#include "app/SavedRecording.h"
#include "app/SavedSets.h"
#include "app/SettingsBits.h"
#include "app/StatusSeconds.h"
#include "app/UserStore.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "platform/DiskCalls.h"
#include "platform/WholeFile.h"
#include "platform/WholeFileSets.h"
#include "report/PrintedNotice.h"
#include "report/ReportRows.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The dated sub-folders an earlier set of a trip is looked for in: those of the last year.
constexpr int kDatedDays = 366;

using SavedSets::Kind;

// The kinds of file the automatic-saving options choose whose extension is permitted.
QList<Kind> ChosenKinds(quint16 options, const std::function<bool(const QString &)> &permitted)
{
    QList<Kind> chosen;
    for (const Kind &kind : SavedSets::kKinds)
        if (Automation::IsSet(options, kind.bit) && permitted(kind.extension))
            chosen << kind;
    return chosen;
}

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The sub-folder options in the order they are taken: the first one set wins.
constexpr SubFolder::Bit kSubFolderKinds[] = {SubFolder::Date, SubFolder::DeviceName,
                                              SubFolder::Serial, SubFolder::Description};

// The name of the sub-folder of a kind: the day for the date, else the record's text; none
// without a record.
QString SubFolderName(SubFolder::Bit kind, const LoggerRecord *record, const QDate &day)
{
    if (kind == SubFolder::Date)
        return day.toString("yyyyMMdd");
    if (record == nullptr)
        return QString();
    switch (kind) {
    case SubFolder::DeviceName:
        return record->deviceName;
    case SubFolder::Serial:
        return record->serial;
    default:
        return record->description;
    }
}

// The folders the save options give, or gave before they changed, for the record's earlier
// saves: the folder of this save first, then the home path, its sub-folders named after the
// record and those of the days of the last year, newest first; each once, those that exist.
QStringList SaveFolders(const QString &saveFolder, const QString &home, const LoggerRecord &record)
{
    QStringList folders{QDir::cleanPath(saveFolder), QDir::cleanPath(home)};
    const QDate today = QDate::currentDate();
    for (const SubFolder::Bit kind : kSubFolderKinds) {
        const int days = kind == SubFolder::Date ? kDatedDays : 1;
        for (int day = 0; day < days; ++day) {
            const QString name = SubFolderName(kind, &record, today.addDays(-day));
            if (!name.isEmpty())
                folders << QDir::cleanPath(home + "/" + SafeFileNameComponent(name));
        }
    }
    folders.removeDuplicates();
    QStringList existing;
    for (const QString &folder : folders)
        if (QFileInfo(folder).isDir())
            existing << folder;
    return existing;
}

} // namespace

QString CMainApp::ShownSet(const QString &base) const
{
    return QDir::toNativeSeparators(QDir(settings.HomePath).relativeFilePath(base));
}

QString CMainApp::PlaceOfNewSet(const SavedSets::TripFiles &tripFiles, const QString &base,
                                const SavedDataFile &dataFile, QString &message)
{
    const QFileInfoList &found = tripFiles.Found();
    const QString earlier =
        found.isEmpty() ? QString() : found.first().path() + "/" + found.first().completeBaseName();
    if (dataFile.recording.samples == 0 && !found.isEmpty()) {
        // An empty recording holds nothing a saved file of its trip could lack.
        message = tr("The recording is empty and was not saved: %1 exists already.")
                      .arg(ShownSet(earlier));
        return QString();
    }
    const SavedSets::Place place = SavedSets::PlaceFor(base, dataFile, this);
    // The earlier set kept: the one the name was taken by, else the trip's set found in the
    // folder of other options or days.
    const QString kept = place.base != base ? base : earlier;
    // What stands at the name, when it is no file: said as it is, never as a saved file.
    const QString inTheWay = place.inTheWay.isEmpty()
                                 ? QString()
                                 : ReadingText::Of(place.found, ShownSet(place.inTheWay));
    if (place.base.isEmpty())
        message = tr("Automatic save failed: ") + FileName(base);
    else if (!inTheWay.isEmpty())
        message =
            tr("%1 This download was saved beside it as %2.").arg(inTheWay, ShownSet(place.base));
    else if (!kept.isEmpty())
        message = tr("The saved files %1 were kept; this download was saved as %2.")
                      .arg(ShownSet(kept), ShownSet(place.base));
    return place.base;
}

QString CMainApp::PlaceOfLackingFiles(const QString &held, const QString &base,
                                      const QList<Kind> &chosen, const SavedDataFile &dataFile,
                                      QString &message)
{
    for (const Kind &kind : chosen) {
        const QString taken = held + kind.extension;
        if (!SavedSets::InTheWay(taken))
            continue;
        const QString place = SavedSets::PlaceFor(base, dataFile, this).base;
        if (place.isEmpty())
            message = tr("Automatic save failed: ") + FileName(taken);
        else
            message = tr("%1 This download was saved beside it as %2.")
                          .arg(ReadingText::Of(WholeFile::Probe(taken, WholeFile::kMostMadeBytes),
                                               ShownSet(taken)),
                               ShownSet(place));
        return place;
    }
    return held;
}

QString CMainApp::OutputFolder()
{
    return OutputFolder(CurrentRecord());
}

QString CMainApp::OutputFolder(const LoggerRecord *current)
{
    QString subFolder;
    for (const SubFolder::Bit kind : kSubFolderKinds)
        if (SubFolder::IsSet(settings.subFolder, kind) &&
            (kind == SubFolder::Date || current != nullptr)) {
            subFolder = SubFolderName(kind, current, QDate::currentDate());
            break;
        }
    // Only the sub-folder is made: a missing home path (say an unmounted drive) stays missing,
    // and none is made among the program's own files.
    QString folder = settings.HomePath;
    if (!subFolder.isEmpty()) {
        folder += "/" + SafeFileNameComponent(subFolder);
        if (QDir(settings.HomePath).exists() && !QDir(folder).exists() &&
            OutputRefusal(folder).IsEmpty())
            QDir().mkdir(folder);
    }
    return folder;
}

ToldText CMainApp::WhatStandsForFolder(const QString &folder) const
{
    // A link is followed where it leads, as the save follows it; one that leads nowhere is the
    // home path of a drive not connected, and in the way below it.
    for (const QString &path : {folder, settings.HomePath}) {
        const QFileInfo entry(path);
        if (entry.exists() || (entry.isSymLink() && path != settings.HomePath))
            return ReadingText::WhereFolderIs(
                WholeFile::Probe(entry.exists() ? entry.canonicalFilePath() : path, 0),
                QDir::toNativeSeparators(path));
    }
    return ToldText();
}

bool CMainApp::AutoSavesAny(const std::function<bool(const QString &)> &permitted) const
{
    return !ChosenKinds(settings.automtion, permitted).isEmpty();
}

// Every save and export asks this before it writes: the folder it may write into is rid of the
// temporary files that an earlier run's killed saves left there.
ToldText CMainApp::OutputRefusal(const QString &path) const
{
    if (const QString root = LoggerVolume::RootHolding(path); !root.isEmpty())
        return ToldText("CMainApp", QT_TR_NOOP("%1 lies on the logger volume %2: a logger's files "
                                               "are its own, and no file is saved or exported "
                                               "onto its volume."))
            .Arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(root));
    const ToldText refusal = ProgramFolders::Refusal(path, userStore->uaDir);
    if (refusal.IsEmpty())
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
    const QList<Kind> chosen = ChosenKinds(options, permitted);
    if (chosen.isEmpty())
        return {};
    const QString folder = OutputFolder(&record);
    const QString trip = SafeFileNameComponent(family->FileSerial(image)) +
                         QString::asprintf("_%04d", ImageBytes::U16(image, Vxl::tripsUsedOffset));
    QString base = folder + "/" + trip;
    // One time stamp for the whole set, so that its files share one name.
    if (Automation::IsSet(options, Automation::TimeStampInNames))
        base += QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss");
    // A set of the trip whose data file holds this recording, in whichever folder the options
    // put it, keeps its files and gets those it lacks beside them; any other download goes
    // beside the trip's sets of this folder, never over them.
    SavedSets::TripFiles tripFiles(trip);
    for (const QString &looked : SaveFolders(folder, settings.HomePath, record))
        tripFiles.LookIn(looked);
    const SavedRecording recording = RecordingOf(record);
    const QString held = tripFiles.Holding(recording, this);
    QString message;
    base = held.isEmpty() ? PlaceOfNewSet(tripFiles, base, DataFileOf(record), message)
                          : PlaceOfLackingFiles(held, base, chosen, DataFileOf(record), message);
    if (base.isEmpty()) {
        emit FileStatus(message, kStatusSeconds);
        return {};
    }
    // A set held in a folder of earlier options gets the files it lacks only where a save may
    // still write.
    const QString setFolder = QFileInfo(base).path();
    const bool mayWrite =
        setFolder == QDir::cleanPath(folder) || OutputRefusal(setFolder).IsEmpty();

    // Each file is made in a scratch folder first: one whose content a file of the trip holds
    // already is not written again.
    const QTemporaryDir scratch;
    // The text exports share one set of rows: nothing changes the record in between.
    const QList<DataRow> rows =
        Automation::IsSet(options, Automation::SaveTxt | Automation::SaveCsv)
            ? ReportRows::Of(ReportRows::Listed(record), settings, false).dataRows
            : QList<DataRow>();
    // What the report made could not print, told before the rest once it is written.
    QString unprinted;
    QString unprintedNotice;
    auto make = [&](Automation::Bit bit, const QString &path) {
        switch (bit) {
        case Automation::SaveVxl: {
            bool written = false;
            VisitVxlModel(record, [&](auto &model) { written = model.WriteFile(path); });
            return written;
        }
        case Automation::SavePdf:
            return products.pdf(record, path, &unprinted);
        case Automation::SaveJpg:
            return products.jpg(record, path);
        default:
            return CFile::ExportText(path, {0}, rows, settings.csvSepIndex, settings.csvDecIndex);
        }
    };
    QStringList written;
    QStringList failed;
    for (const Kind &kind : chosen) {
        const QString path = base + kind.extension;
        // The file that holds this output: the held set's own, one of the trip's with the same
        // content, or the one written now.
        const QString heldPath = held + kind.extension;
        QString saved = !held.isEmpty() && DiskCalls::IsFile(heldPath) ? heldPath : QString();
        if (saved.isEmpty()) {
            const QString made = scratch.filePath(QString("made") + kind.extension);
            QByteArray bytes;
            const bool madeWhole = scratch.isValid() && make(kind.bit, made) &&
                                   WholeFile::ReadBounded(made, WholeFile::kMostMadeBytes, bytes);
            saved = madeWhole ? tripFiles.HoldingBytes(kind.extension, bytes) : QString();
            if (madeWhole && saved.isEmpty() && mayWrite && WholeFile::Write(path, bytes)) {
                written << path;
                saved = path;
                if (kind.bit == Automation::SavePdf && !unprinted.isEmpty())
                    unprintedNotice = unprinted;
            }
        }
        // The model names the file it was saved in, never the scratch copy.
        if (kind.bit == Automation::SaveVxl)
            VisitVxlModel(record,
                          [&](auto &model) { model.filePath = saved.isEmpty() ? path : saved; });
        if (saved.isEmpty())
            failed << path;
        // A report is handed to the viewer when it is written, not each time it is found again.
        else if (kind.bit == Automation::SavePdf &&
                 Automation::IsSet(options, Automation::OpenPdf) && written.contains(saved))
            products.openPdf(saved);
    }
    // Where this download went tells only of files it wrote.
    if (written.isEmpty())
        message.clear();
    else if (message.isEmpty())
        message = tr("The download was saved as %1.").arg(ShownSet(base));
    if (!failed.isEmpty())
        message = (message.isEmpty() ? QString() : message + " ") + tr("Automatic save failed: ") +
                  failed.join(", ");
    message = PrintedNotice(unprintedNotice, message);
    if (!message.isEmpty())
        emit FileStatus(message, kStatusSeconds);
    return written;
}
