// The main window's routing to the user administration: the audit trail.
#include "mainwindow/MainWindow.h"

#include "useradmin/AuditTrail.h"

void MainWindow::AddAudit(const QString &text)
{
    auditTrail->Add(text);
}

void MainWindow::AuditUserAction(const QString &text)
{
    auditTrail->AddWhileLoggedIn(text);
}
