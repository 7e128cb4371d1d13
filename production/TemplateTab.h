#pragma once

#include "app/TemplatePicture.h"
#include "tabs/AuditLine.h"
#include "tabs/TabBase.h"

class CMainApp;
class CProduction;
class QLabel;
class QPushButton;
class Ui_TemplateTab;

// The Template tab: thirty buttons, each a logger template with its caption and picture. A
// button selected sets the production line up to configure every plugged logger from its
// template; an administrator enables, disables and edits the buttons. Every selection asks the
// window's access gate.
class TemplateTab : public TabBase
{
    Q_OBJECT

public:
    TemplateTab(CMainApp *hub, CProduction *production, TabWindow &routes, AuditLine &audit,
                QWidget *parent);
    ~TemplateTab() override;

    // The form; include "ui_TemplateTab.h" only in .cpp files.
    Ui_TemplateTab *Form() const { return ui; }
    // The widgets the access table gates, each with the right it needs.
    QList<GatedWidget> GatedWidgets() override;

    // Selects template n (0..29, -1 none), redraws the panel and sets production up to configure
    // from that template.
    void UpdateTemplateButtons(int n);
    // The production's news on the panel's line; the panel's own line while it has none.
    void ShowProdStatus(const QString &text);
    // The editing ends with the user who started it.
    void LeaveAdministration();

private slots:
    void on_m_pushButtonTemplateButtonEnable_clicked();
    void on_m_pushButtonTemplateButtonDisable_clicked();
    void on_m_pushButtonTemplateButtonEdit_clicked();
    void on_m_checkBoxTemplateButtonAdmin_clicked();

private:
    // The hub whose settings and templates the tab shows.
    CMainApp *const mainApp;
    // Template buttons 0..29 and their captions.
    QPushButton *TemplateButton(int index) const;
    QLabel *TemplateLabel(int index) const;
    void ConnectTemplateButtons();
    void TemplateButtonClicked(int index);
    bool TemplateAdministrationAllowed();

    CProduction *const production;
    AuditLine &auditLine;
    Ui_TemplateTab *ui;
    bool updatingTemplates = false;
    TemplatePicture::Kept pictures;
    // The panel's own line ("Ready: Connect a ..." or "Select a Template"), shown whenever
    // production has nothing to say.
    QString templatePrompt;
};
