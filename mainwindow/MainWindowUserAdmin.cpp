// The main window's routing to the user administration: the audit trail and the login gate.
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

void MainWindow::ReleaseHeldNotices()
{
    heldNotices.Release();
}
