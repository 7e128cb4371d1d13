#pragma once

#include "common/StandInWindow.h"

#include "configtab/ConfigTab.h"
#include "configtab/ConfigureRun.h"
#include "files/OpenActs.h"
#include "files/SaveActs.h"
#include "views/CTable.h"
#include "views/DataTab.h"
#include "views/GraphTab.h"

#include <QAction>

// The report window's group in the Graph tab, never shown here.
struct ReportWindowNotShown : ReportWindowEnds
{
    bool Shown() const override { return false; }
    void SetEnd(bool) override {}
};

// The window's parts that act on records, built and wired to each other as the main window does,
// around a stand-in window in its place: the menus' actions are plain actions the test triggers.
struct AloneParts
{
    explicit AloneParts(CMainApp &hub)
        : window(hub), table(hub, &window), config(&hub, window, window, window, &window),
          data(&hub, table, window, &window),
          saveActs(
              &hub, window, window, window, window,
              {&save, &saveAs, &saveText, &saveExcel, &savePdf, &batchText, &batchExcel, &batchPdf},
              config, data, table, &window),
          graph(&hub, table, window, window, saveActs, &window),
          openActs(&hub, window, window, window,
                   {&open,
                    &loadTemplate,
                    &closeFile,
                    &closeAll,
                    {&news[0], &news[1], &news[2], &news[3], &news[4], &news[5], &news[6], &news[7],
                     &news[8]},
                    &reassessment},
                   &window),
          configureRun(&hub, window, window, window, window, window, config, &programLogger,
                       &window)
    {
        graph.EditReportWindowWith(reportWindow);
    }

    StandInWindow window;
    ReportWindowNotShown reportWindow;
    QAction save, saveAs, saveText, saveExcel, savePdf, batchText, batchExcel, batchPdf;
    QAction open, loadTemplate, closeFile, closeAll, reassessment, programLogger;
    // File > New's actions, in the order of NewActions: oTub, TakLcdMuEL, TakLcdMuE, TakLcdMuH,
    // TakLcdMu, TakLcd, TakMuH, TakMu, Tak.
    QAction news[9];
    CTable table;
    ConfigTab config;
    DataTab data;
    SaveActs saveActs;
    GraphTab graph;
    OpenActs openActs;
    ConfigureRun configureRun;
};
