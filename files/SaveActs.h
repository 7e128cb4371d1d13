#pragma once

#include "tabs/AuditLine.h"
#include "tabs/LoggerAct.h"
#include "tabs/StatusLine.h"
#include "views/GraphNoteSaver.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class CMainApp;
class CTable;
class ConfigTab;
class DataTab;
class QAction;
class QWidget;
class TabWindow;
struct LoggerRecord;

// The menu actions that save and export, which SaveActs serves.
struct SaveActions
{
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *saveText = nullptr;
    QAction *saveExcel = nullptr;
    QAction *savePdf = nullptr;
    QAction *batchText = nullptr;
    QAction *batchExcel = nullptr;
    QAction *batchPdf = nullptr;
};

// The user's acts on the files of records: Save, Save As, the text, Excel and PDF exports of the
// current logger and of the selection, the note under the graph into the loggers' own files, and
// the refusal of an output path, each behind the access gate and written in the audit trail.
class SaveActs : public QObject, public GraphNoteSaver
{
    Q_OBJECT

public:
    SaveActs(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window, StatusLine &status,
             AuditLine &audit, const SaveActions &actions, ConfigTab &shownLogger,
             DataTab &reportTab, CTable &reportTable, QObject *parent);

    // Saves the current record into the output folder; the path written, empty when none.
    QString SaveCurrentVxl();
    // The current logger's selection as text (suffix ".txt" or ".csv") into the output folder.
    void ExportText(const QString &suffix);
    // The data report of the current logger into folder (the output folder when empty); false
    // when none was written.
    bool SavePdfReport(const QString &folder);
    // The PDF data report of record from its own report rows; what it could not print of the
    // user's texts goes to unprinted (CPdf::UnprintedNote).
    bool WriteRecordPdf(LoggerRecord &record, const QString &path, QString *unprinted = nullptr);
    // Opens a saved report in the desktop's viewer; says so in the status bar when it cannot.
    void OpenPdfReport(const QString &path);
    // Whether path is refused to every save and export; the refusal is told.
    bool RefusesOutput(const QString &path);
    // The note under the graph into the selected loggers' own files; false when refused.
    bool SaveGraphNote(const QString &text) override;
    // A listed record known from now on by its file at path: the tab, the current record and the
    // selection follow it.
    void MoveRecordTo(LoggerRecord &record, const QString &path);
    // The audit line of a file saved, written once the file is, and only then: none for a write
    // that failed, so that the audit trail names no file that was not saved.
    void AuditSaved(const QString &path, bool written);
    // "Saved:" in the status bar with a note of the file (what it could not print), or a
    // warning with the reason the file was not written.
    void ReportSaved(const QString &path, bool written, const QString &reason = QString(),
                     const QString &note = QString());

private:
    void ConnectActions(const SaveActions &actions);
    // The current logger's file, or its text or PDF report, under the name the user picks.
    void SaveAs();
    // The report table's rows of the selection's loggers as text; the table is left filled for
    // the window's selection.
    bool ExportSelection(const QString &path, const QList<int> &selection);
    // Each selected logger's text or PDF report beside its own file, or in the output folder.
    void ExportBatch(const QString &suffix);
    // The record's note into its own file, where that file keeps nothing the record lacks.
    void SaveNoteInto(LoggerRecord &record);
    bool WritePdfReport(int index, const QString &path, QString *unprinted = nullptr);
    // Why record may not go into a data file with image as its configuration: its alarm levels
    // out of order (AlarmOrder), where they are not those of the data file the record was read
    // from; empty when it may.
    QString AlarmRefusal(LoggerRecord &record, const QByteArray &image) const;
    QString SavedFileBase(LoggerRecord &record);

    CMainApp *const mainApp;
    TabWindow &tabWindow;
    ShownLoggerWindow &shownWindow;
    StatusLine &statusLine;
    AuditLine &auditLine;
    ConfigTab &configTab;
    DataTab &dataTab;
    CTable &table;
};
