#include "files/SaveActs.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "app/ReadingText.h"
#include "app/SafeFileName.h"
#include "app/SavedRecording.h"
#include "app/SavedSets.h"
#include "app/SettingsBits.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/QtDialogs.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "pdf/CPdf.h"
#include "report/AlarmOrder.h"
#include "report/PrintedNotice.h"
#include "tabs/TabBase.h"
#include "views/CTable.h"
#include "views/DataTab.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

constexpr int statusSeconds = 10;

QString TimeStamp()
{
    return QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss");
}

QString ImageSerial(LoggerRecord &record)
{
    QString serial;
    const LoggerFamily *family = FamilyOf(record.modelCode);
    if (family == nullptr)
        return serial;
    VisitVxlModel(record, [&](auto &model) { serial = family->FileSerial(model.image); });
    return serial;
}

quint16 TripsUsed(LoggerRecord &record)
{
    quint16 trips = 0;
    VisitVxlModel(record,
                  [&](auto &model) { trips = ImageBytes::U16(model.image, Vxl::tripsUsedOffset); });
    return trips;
}

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Why a save went beside the name base, in parentheses: what stands there that is no file, or
// what the data file kept there holds.
QString KeptText(const QString &base, const SavedSets::Place &place)
{
    const QString inTheWay = place.inTheWay.isEmpty()
                                 ? QString()
                                 : ReadingText::Of(place.found, FileName(place.inTheWay));
    if (!inTheWay.isEmpty())
        return SaveActs::tr("(%1 It was left as it is.)").arg(inTheWay);
    return (place.sameRecordingKept
                ? SaveActs::tr(
                      "(%1 holds this recording with a note or a configuration of its own and was "
                      "kept)")
                : SaveActs::tr("(%1 holds another recording and was kept)"))
        .arg(FileName(base + ".vxl"));
}

bool IsVxlFamily(LoggerRecord &record)
{
    return VisitVxlModel(record, [](auto &) {});
}

// Why a file could not be written, for the message.
QString WriteFailure(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return SaveActs::tr("the folder does not exist");
    if (!folder.isWritable())
        return SaveActs::tr("the folder is not writable");
    if (file.isSymLink())
        return SaveActs::tr("the name is a symbolic link, which is never followed");
    if (file.exists() && !file.isWritable())
        return SaveActs::tr("the file is read-only");
    return SaveActs::tr("the file could not be written");
}

} // namespace

SaveActs::SaveActs(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window, StatusLine &status,
                   AuditLine &audit, const SaveActions &actions, ConfigTab &shownLogger,
                   DataTab &reportTab, CTable &reportTable, QObject *parent)
    : QObject(parent), mainApp(hub), tabWindow(routes), shownWindow(window), statusLine(status),
      auditLine(audit), configTab(shownLogger), dataTab(reportTab), table(reportTable)
{
    ConnectActions(actions);
}

void SaveActs::ConnectActions(const SaveActions &actions)
{
    connect(actions.save, &QAction::triggered, this, [this] { SaveCurrentVxl(); });
    connect(actions.saveAs, &QAction::triggered, this, &SaveActs::SaveAs);
    connect(actions.saveText, &QAction::triggered, this, [this] { ExportText(".txt"); });
    connect(actions.saveExcel, &QAction::triggered, this, [this] { ExportText(".csv"); });
    connect(actions.savePdf, &QAction::triggered, this, [this] { SavePdfReport(QString()); });
    connect(actions.batchText, &QAction::triggered, this, [this] { ExportBatch(".txt"); });
    connect(actions.batchExcel, &QAction::triggered, this, [this] { ExportBatch(".csv"); });
    connect(actions.batchPdf, &QAction::triggered, this, [this] { ExportBatch(".pdf"); });
}

QString SaveActs::SavedFileBase(LoggerRecord &record)
{
    return mainApp->OutputFolder() + "/" + SafeFileNameComponent(ImageSerial(record));
}

void SaveActs::ReportSaved(const QString &path, bool written, const QString &reason,
                           const QString &note)
{
    if (written) {
        statusLine.ShowForAction(PrintedNotice(note, tr("Saved:") + path), statusSeconds);
        return;
    }
    QMessageBox::warning(
        shownWindow.DialogParent(), DialogTitle(),
        tr("Cannot write %1: %2")
            .arg(QDir::toNativeSeparators(path), reason.isEmpty() ? WriteFailure(path) : reason));
}

QString SaveActs::AlarmRefusal(LoggerRecord &record, const QByteArray &image) const
{
    QByteArray read;
    VisitVxlModel(record,
                  [&](auto &model) { read = model.rawFile.left(model.Description().imageSize); });
    return AlarmOrder::Refusal(record.modelCode, image, mainApp->settings.modeCelsius, read)
        .Shown();
}

void SaveActs::AuditSaved(const QString &path, bool written)
{
    if (written)
        auditLine.AddWhileLoggedIn("Save file: " + path);
}

// The refusal names the path, or the folder of the program's own that holds it.
bool SaveActs::RefusesOutput(const QString &path)
{
    const QString refusal = mainApp->OutputRefusal(path).Shown();
    if (refusal.isEmpty())
        return false;
    QMessageBox::warning(shownWindow.DialogParent(), DialogTitle(), refusal);
    return true;
}

bool SaveActs::SaveGraphNote(const QString &text)
{
    if (mainApp->CurrentRecord() == nullptr || !tabWindow.Permits(Right::Save))
        return false;
    for (int index : mainApp->SelectedIndexes()) {
        LoggerRecord &record = mainApp->loggers[index];
        // Only files opened from disk: a connected logger's own data file, and any file on a
        // logger's volume, is never rewritten.
        if (record.dataValid || record.filePath.isEmpty() || RefusesOutput(record.filePath))
            continue;
        VisitVxlModel(record, [&](auto &model) { model.note = text; });
        SaveNoteInto(record);
        // The note is read from the model where it is shown: nothing of the record follows it.
        mainApp->news.TellEdited(RecordKey::Of(record));
    }
    return true;
}

// The file takes the note as File > Save would take the record: only while it is gone or keeps
// nothing the record lacks (it holds what the record read from it or wrote there last). A file
// replaced or changed on disk since keeps what it holds, and the user is told.
void SaveActs::SaveNoteInto(LoggerRecord &record)
{
    const QString path = record.filePath;
    const QFileInfo target(path);
    if ((target.exists() || target.isSymLink()) &&
        !SavedSets::KeepsNothingMore(path, DataFileOf(record), mainApp)) {
        ReportSaved(path, false,
                    tr("it changed since it was opened (it holds another recording, or a note "
                       "of its own) and was kept as it is. File > Save saves the note with "
                       "this recording into the output folder."));
        return;
    }
    if (const QString refused = AlarmRefusal(record, *ModelImage(record)); !refused.isEmpty()) {
        ReportSaved(path, false, refused);
        return;
    }
    bool written = false;
    VisitVxlModel(record, [&](auto &model) { written = model.WriteFile(path); });
    AuditSaved(path, written);
    ReportSaved(path, written);
}

QString SaveActs::SaveCurrentVxl()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    if (!record || !IsVxlFamily(*record) || !tabWindow.Permits(Right::Save))
        return QString();
    QString base = SavedFileBase(*record) + QString::asprintf("_%04d", TripsUsed(*record));
    if (Automation::IsSet(mainApp->settings.automtion, Automation::TimeStampInNames))
        base += TimeStamp();
    if (RefusesOutput(base + ".vxl"))
        return QString();
    configTab.KeepTypedEdits();
    if (const QString refused = AlarmRefusal(*record, *ModelImage(*record)); !refused.isEmpty()) {
        ReportSaved(base + ".vxl", false, refused);
        return QString();
    }
    // A name whose data file holds anything this one lacks (another recording or configuration, a
    // note) keeps it: this one goes beside, as the automatic save puts it. A file that holds
    // these very bytes is not written again.
    const SavedSets::Place place = SavedSets::PlaceFor(base, DataFileOf(*record), mainApp);
    if (place.base.isEmpty()) {
        ReportSaved(base + ".vxl", false, tr("every copy of this name is taken"));
        return QString();
    }
    const QString path = place.base + ".vxl";
    if (place.holdsAlready) {
        statusLine.ShowForAction(
            tr("%1 holds this recording already: nothing was written.").arg(path), statusSeconds);
        return path;
    }
    bool written = false;
    VisitVxlModel(*record, [&](auto &model) { written = model.WriteFile(path); });
    AuditSaved(path, written);
    if (written && place.base != base)
        statusLine.ShowForAction(tr("Saved:") + path + " " + KeptText(base, place), statusSeconds);
    else
        ReportSaved(path, written);
    return written ? path : QString();
}

void SaveActs::ExportText(const QString &suffix)
{
    LoggerRecord *record = mainApp->CurrentRecord();
    if (!record || !IsVxlFamily(*record) || !tabWindow.Permits(Right::Export))
        return;
    const QString path = SavedFileBase(*record) + TimeStamp() + suffix;
    if (RefusesOutput(path))
        return;
    const bool written = ExportSelection(path, mainApp->SelectedIndexes());
    AuditSaved(path, written);
    ReportSaved(path, written);
}

// The logger, its configuration and the selection are those of the click: the file dialog lets
// events through.
void SaveActs::SaveAs()
{
    const std::optional<LoggerAct> act = shownWindow.TakeShownLogger();
    if (!act || !tabWindow.Permits(Right::Save))
        return;
    const QList<RecordKey> selection = mainApp->choice.Selected();
    const QString offered = mainApp->OutputFolder() + "/" +
                            SafeFileNameComponent(configTab.SerialText()) + TimeStamp() + ".vxl";
    const QString filter =
        tr("%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)")
            .arg(kApplicationName, ".vxl");
    const QString name =
        QtDialogs::SaveFile(shownWindow.DialogParent(),
                            tr("%1 File Save As...").arg(kApplicationName), offered, filter);
    if (name.isEmpty() || RefusesOutput(name) || !tabWindow.Permits(RightToWrite(name)))
        return;
    LoggerRecord *record = shownWindow.FindAgain(act->record);
    if (record == nullptr) {
        QMessageBox::warning(shownWindow.DialogParent(), DialogTitle(),
                             shownWindow.GoneText(act->name).Shown());
        return;
    }
    const QString lower = name.toLower();
    const bool text = lower.endsWith(".txt") || lower.endsWith(".csv");
    // A text export holds the selection of the click or nothing: a record of it gone, or read
    // afresh, is said by name.
    QList<int> selected;
    QStringList gone;
    for (const RecordKey &key : selection) {
        const int listed = mainApp->IndexOfRecord(key);
        if (listed >= 0 && shownWindow.FindAgain(key) != nullptr)
            selected << listed;
        else
            gone << key.logger.serial;
    }
    if (text && !gone.isEmpty()) {
        ReportSaved(name, false,
                    tr("the selection changed meanwhile: %1 was disconnected, closed or read "
                       "afresh")
                        .arg(gone.join(", ")));
        return;
    }
    const int index = mainApp->IndexOfRecord(act->record);
    const bool vxl = lower.endsWith(".vxl");
    const bool pdf = lower.endsWith(".pdf");
    bool written = false;
    bool attempted = false;
    QString refused;
    QString unprinted;
    VisitVxlModel(*record, [&](auto &model) {
        // The file holds the tab's content on the logger's image as it is now; the record keeps
        // its own image, which is put back before any event can look at it.
        const QByteArray live = model.image;
        model.image = shownWindow.ApplyTabEdits(*act, live);
        attempted = vxl || text || pdf;
        refused = vxl ? AlarmRefusal(*record, model.image) : QString();
        if (vxl)
            written = refused.isEmpty() && model.WriteFile(name);
        else if (text)
            written = ExportSelection(name, selected);
        else if (pdf)
            written = WritePdfReport(index, name, &unprinted);
        model.image = live;
    });
    AuditSaved(name, written);
    // An opened file or new record is the data file saved now; a connected logger keeps its own,
    // and an export or a write that failed leaves every record the file it had.
    if (vxl && written && !record->dataValid)
        MoveRecordTo(*record, name);
    ReportSaved(name, written, attempted ? refused : tr("no file of this type can be written"),
                unprinted);
}

// The window's selection stays as it is: the table is filled for the export, then again for
// the selection it shows.
bool SaveActs::ExportSelection(const QString &path, const QList<int> &selection)
{
    dataTab.FillFor(selection);
    const SettingsRecord &settings = mainApp->settings;
    const bool written = CFile::ExportText(path, selection, table.dataRows, settings.csvSepIndex,
                                           settings.csvDecIndex);
    dataTab.Fill();
    return written;
}

void SaveActs::ExportBatch(const QString &suffix)
{
    if (!mainApp->CurrentRecord() || !tabWindow.Permits(Right::Export))
        return;
    auto write = [&](int index, const QString &path, QString *unprinted) {
        if (suffix == ".pdf")
            return WritePdfReport(index, path, unprinted);
        dataTab.FillFor({index});
        const SettingsRecord &settings = mainApp->settings;
        return CFile::ExportText(path, {index}, table.dataRows, settings.csvSepIndex,
                                 settings.csvDecIndex);
    };
    QStringList failed;
    // The batch is told once it is written, by the one rule of an act that writes a PDF: every
    // logger's unprinted letters first, each named by its logger's serial, then the files saved.
    QStringList unprinted;
    QStringList saved;
    for (int index : mainApp->SelectedIndexes()) {
        LoggerRecord &record = mainApp->loggers[index];
        if (!IsVxlFamily(record))
            continue;
        // A file of its own is exported beside it; a connected logger, a file on a logger's
        // volume, a new record or a relative name go to the output folder instead of the logger
        // volume or working folder.
        const QFileInfo source(record.filePath);
        QString path;
        if (!record.dataValid && !record.filePath.isEmpty() && source.isAbsolute() &&
            LoggerVolume::RootHolding(record.filePath).isEmpty()) {
            const int dot = record.filePath.lastIndexOf('.');
            const int slash = record.filePath.lastIndexOf('/');
            path = (dot > slash ? record.filePath.left(dot) : record.filePath) + suffix;
        } else {
            path = SavedFileBase(record) + TimeStamp() + suffix;
        }
        const QString refusal = mainApp->OutputRefusal(path).Shown();
        QString note;
        const bool written = refusal.isEmpty() && write(index, path, &note);
        AuditSaved(path, written);
        if (written && !note.isEmpty())
            unprinted << ImageSerial(record) + ": " + note;
        if (written)
            saved << tr("Saved:") + path;
        else if (refusal.isEmpty())
            failed.append(
                tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), WriteFailure(path)));
        else
            failed.append(refusal);
    }
    dataTab.Fill();
    // Files refused in one folder of the program's own are refused once.
    failed.removeDuplicates();
    if (!saved.isEmpty())
        statusLine.ShowForAction(PrintedNotice(unprinted.join(' '), saved.join(' ')),
                                 statusSeconds);
    if (!failed.isEmpty())
        QMessageBox::warning(shownWindow.DialogParent(), DialogTitle(), failed.join("\n"));
}

bool SaveActs::WritePdfReport(int index, const QString &path, QString *unprinted)
{
    return index >= 0 && index < mainApp->loggers.size() &&
           WriteRecordPdf(mainApp->loggers[index], path, unprinted);
}

bool SaveActs::WriteRecordPdf(LoggerRecord &record, const QString &path, QString *unprinted)
{
    const ReportRows rows = ReportRows::Of(ReportRows::Listed(record), mainApp->settings, false);
    CPdf pdf(mainApp);
    const bool written =
        !rows.columns.isEmpty() && pdf.CreateDataReport(&record, rows.columns.first(), path);
    if (unprinted != nullptr)
        *unprinted = written ? pdf.UnprintedNote() : QString();
    return written;
}

bool SaveActs::SavePdfReport(const QString &folder)
{
    LoggerRecord *record = mainApp->CurrentRecord();
    if (!record || !IsVxlFamily(*record) || !tabWindow.Permits(Right::Export))
        return false;
    configTab.KeepTypedEdits();
    const QString path = (folder.isEmpty() ? mainApp->OutputFolder() : folder) + "/" +
                         SafeFileNameComponent(ImageSerial(*record)) + TimeStamp() + ".pdf";
    if (RefusesOutput(path))
        return false;
    QString unprinted;
    const bool written = WritePdfReport(mainApp->CurrentIndex(), path, &unprinted);
    AuditSaved(path, written);
    ReportSaved(path, written, QString(), unprinted);
    if (written && PdfStatus::IsSet(mainApp->settings.pdfstatus, PdfStatus::OpenPdf))
        OpenPdfReport(path);
    return written;
}

void SaveActs::OpenPdfReport(const QString &path)
{
    if (!CPdf::OpenPdf(path))
        statusLine.ShowForAction(
            tr("No PDF viewer could be started for %1").arg(QDir::toNativeSeparators(path)),
            statusSeconds);
}

void SaveActs::MoveRecordTo(LoggerRecord &record, const QString &path)
{
    const RecordKey before = RecordKey::Of(record);
    record.filePath = path;
    configTab.Rekeyed(before, record);
}
