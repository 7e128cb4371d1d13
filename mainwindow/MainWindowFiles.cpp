// What the window keeps of the acts on the files of records, which OpenActs does: files dropped
// on the window, the configuration tab's stop
// fitted after a new record, and the tab after a template.
#include "mainwindow/MainWindow.h"

#include "configtab/ConfigTab.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"

void MainWindow::OpenStartFile(const QStringList &arguments)
{
    if (arguments.size() > 1)
        openActs->OpenCommandLineFile(arguments.at(1));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    openActs->DragEntered(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    openActs->Dropped(event);
}

void MainWindow::FitStopToMemoryLater()
{
    flagConfMax = 1;
}

// A serial the template gave the record renames it as the tab's own serial edit does. What was
// typed in the tab for the record is dropped: the tab shows, and Configure writes, the template.
void MainWindow::ShowTemplateLoaded(const RecordKey &before, const LoggerRecord &record)
{
    if (RecordKey::Of(record) != before)
        configTab->Rekeyed(before, record);
    configTab->DropTypedEdits(record);
    // LoadTemplateInto made the record whole: its readings are those the template leaves.
    mainApp->news.TellEdited(RecordKey::Of(record), RecordNews::Written::Recording);
}
