#pragma once

#include "tabs/AuditLine.h"

#include <QObject>
#include <QPointer>

class CUserAdmin;
class QMessageBox;
class StatusLine;

// The window's writing of the audit trail: each line into the user store's trail, told as added
// for the users tab to show, and a line that could not be written told at once.
class AuditTrail : public QObject, public AuditLine
{
    Q_OBJECT

public:
    AuditTrail(CUserAdmin *admin, StatusLine &status, QWidget *parent);

    // The line into the audit trail, then Added.
    void Add(const QString &text) override;
    void AddWhileLoggedIn(const QString &text) override;
    // The line into the audit trail, not told as added.
    void Write(const QString &text);

signals:
    // A line was added: the users tab shows the trail again.
    void Added();

private:
    void ReportFailure();

    CUserAdmin *const userAdmin;
    StatusLine &statusLine;
    QWidget *const parentWidget;
    QPointer<QMessageBox> failureWarning;
};
