#pragma once

#include <QObject>
#include <QPointer>

class CUserAdmin;
class QMessageBox;
class TabWindow;
class UsersTab;

// The window's writing of the audit trail: each line into the user store's trail, which the users
// tab then shows, and a line that could not be written told at once.
class AuditTrail : public QObject
{
    Q_OBJECT

public:
    AuditTrail(CUserAdmin *admin, UsersTab *view, TabWindow &window, QWidget *parent);

    // The line into the audit trail, which the users tab then shows.
    void Add(const QString &text);
    // Add while a user is logged in; nothing otherwise.
    void AddWhileLoggedIn(const QString &text);
    // The line into the audit trail; the users tab is left as it is.
    void Write(const QString &text);

private:
    void ReportFailure();

    CUserAdmin *const userAdmin;
    UsersTab *const usersTab;
    TabWindow &tabWindow;
    QWidget *const parentWidget;
    QPointer<QMessageBox> failureWarning;
};
