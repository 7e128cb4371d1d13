#include "useradmin/AuditTrail.h"

#include "app/StatusSeconds.h"
#include "dialogs/DialogTitle.h"
#include "tabs/StatusLine.h"
#include "useradmin/CUserAdmin.h"

#include <QDate>
#include <QDir>
#include <QMessageBox>

AuditTrail::AuditTrail(CUserAdmin *admin, StatusLine &status, QWidget *parent)
    : QObject(parent), userAdmin(admin), statusLine(status), parentWidget(parent)
{
    userAdmin->auditFailed = [this] { ReportFailure(); };
}

void AuditTrail::Add(const QString &text)
{
    Write(text);
    emit Added();
}

void AuditTrail::AddWhileLoggedIn(const QString &text)
{
    if (userAdmin->IsLoggedIn())
        Add(text);
}

void AuditTrail::Write(const QString &text)
{
    userAdmin->AddAudit(text);
}

// One warning at a time, not waited for: a lost audit entry must be seen, but must not stop the
// timers that keep the window going.
void AuditTrail::ReportFailure()
{
    const QString path = userAdmin->AuditFilePath(QDate::currentDate());
    const QString text =
        tr("The audit trail cannot be written: %1").arg(QDir::toNativeSeparators(path));
    statusLine.ShowForAction(text, kStatusSeconds);
    if (failureWarning) {
        failureWarning->setText(text);
        return;
    }
    failureWarning =
        new QMessageBox(QMessageBox::Warning, DialogTitle(), text, QMessageBox::Ok, parentWidget);
    failureWarning->setAttribute(Qt::WA_DeleteOnClose);
    failureWarning->open();
}
