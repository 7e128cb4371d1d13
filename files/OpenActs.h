#pragma once

#include "tabs/StatusLine.h"

#include <QObject>

class CMainApp;
class OpenActsWindow;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QWidget;
class RightsGate;

// The menu actions of File > New, one per model it makes.
struct NewActions
{
    QAction *oTub = nullptr;
    QAction *takLcdMuEL = nullptr;
    QAction *takLcdMuE = nullptr;
    QAction *takLcdMuH = nullptr;
    QAction *takLcdMu = nullptr;
    QAction *takLcd = nullptr;
    QAction *takMuH = nullptr;
    QAction *takMu = nullptr;
    QAction *tak = nullptr;
};

// The window's actions OpenActs answers, and the report window's, whose state it reads.
struct OpenActions
{
    QAction *open = nullptr;
    QAction *loadTemplate = nullptr;
    QAction *closeFile = nullptr;
    QAction *closeAll = nullptr;
    NewActions news;
    const QAction *reassessment = nullptr;
};

// The user's acts on the files of records: opening .vxl files (File > Open, the command line,
// files dropped on the window), a template loaded into the shown logger, a new record of one
// model, and closing one record or all of them.
class OpenActs : public QObject
{
    Q_OBJECT

public:
    OpenActs(CMainApp *hub, RightsGate &gate, OpenActsWindow &window, StatusLine &status,
             const OpenActions &actions, QWidget *parent);

    // Opens each .vxl file of paths in turn as a record; what is no regular file is told and
    // skipped.
    void OpenLoggerFiles(const QStringList &paths);
    // The file named on the command line, opened for a user with the Open right.
    void OpenCommandLineFile(const QString &path);
    void DragEntered(QDragEnterEvent *event);
    void Dropped(QDropEvent *event);
    void CloseAllFiles();

    // The file named on the command line.
    QString commandLineFile;

private:
    void ConnectNewActions(const NewActions &news);
    void Open();
    void LoadTemplate();
    void AddNewRecord(quint16 modelCode, const QString &modelId);
    void CloseCurrentFile();

    CMainApp *const mainApp;
    RightsGate &rightsGate;
    OpenActsWindow &openWindow;
    StatusLine &statusLine;
    const OpenActions actions;
    QWidget *const dialogParent;
};
