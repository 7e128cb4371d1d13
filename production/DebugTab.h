#pragma once

#include "tabs/AuditLine.h"
#include "tabs/StatusLine.h"
#include "tabs/TabBase.h"

#include <functional>

class CMainApp;
class Ui_DebugTab;

// The maker's bench: statements of accuracy, quality reports and heat treatment protocols into
// the output folder, the size of the configuration image, and the check for an upgrade. The acts
// on the shown logger (its clock, its PDF, saving every open logger) are asked of the window,
// which routes them through its access gate.
class DebugTab : public TabBase
{
    Q_OBJECT

public:
    DebugTab(CMainApp *hub, TabWindow &routes, StatusLine &status, AuditLine &audit,
             QWidget *parent);
    ~DebugTab() override;

    // The form; include "ui_DebugTab.h" only in .cpp files.
    Ui_DebugTab *Form() const { return ui; }
    // The widgets the access table gates, each with the right it needs.
    QList<GatedWidget> GatedWidgets() override;

    // The batch fields take name and serial, dated today.
    void FillBatch(const QString &name, const QString &serial);
    // The information list shows line alone.
    void ShowInfo(const QString &line);
    // Whether the output folder refuses path, told on the status line.
    bool RefusesFile(const QString &path);

signals:
    // The batch fields want the configuration tab's name and serial (FillBatch).
    void batchFromConfigurationAsked();
    void syncTimeAsked();
    void createLoggerPdfAsked();
    void saveLoggerPdfAsked();
    void saveAllFilesAsked();

private slots:
    void on_m_pushButtonDebugCreateStatement_clicked();
    void on_m_pushButtonDebugCreateStatementBatch_clicked();
    void on_m_pushButtonDebugCreateStatementFromVxl_clicked();
    void on_m_pushButtonDebugCreateStatementForLot_clicked();
    void on_m_pushButtonDebugCreateQualityReport_clicked();
    void on_m_pushButtonDebugCreateHeatReport_clicked();
    void on_m_pushButtonDebugShow_clicked();
    void on_m_pushButtonDebugCHeckUpgrade_clicked();

private:
    // The hub whose records the tab works on.
    CMainApp *const mainApp;
    // Writes one document of kind for serial through write into the output folder, named by
    // prefix and serial; the status line tells a refusal or failure, the audit trail a success.
    bool WriteDocument(const QString &kind, const QString &prefix, const QString &serial,
                       const std::function<bool(const QString &path)> &write);
    QString BatchDate() const;

    StatusLine &statusLine;
    AuditLine &auditLine;
    Ui_DebugTab *ui;
};
