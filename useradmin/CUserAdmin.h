#pragma once

#include "app/UserStore.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QMessageBox;
class QWidget;

// The user administration of the window: the user store with the warning of a user file that
// cannot be written and the progress of hashing an older file's passwords, both shown on the
// window (null for none).
class CUserAdmin : public QObject, public UserStore
{
    Q_OBJECT

public:
    explicit CUserAdmin(QWidget *window, QObject *owner = nullptr);
    ~CUserAdmin() override;

    static const char *const kPasswordRuleText;
    // The password rule in the interface language.
    static QString PasswordRuleText();

    // Saves uaFile; a failure is shown in a warning box.
    bool SaveUserFile();
    // Loads the user file at start (again after a restore); see damagedUserFile and
    // missingUsers. Plain passwords of an older file become hashes at once.
    void LoadUserFile();
    // Adds the user and saves the user file.
    bool NewUser(const QString &name);
    int FillEmployeeCombo(int index, QComboBox *combo);

    // Login and passwords.
    int Login(const QString &name, const QString &password);

private:
    QWidget *const window;

    void HashPlainPasswords();
    void ReportSaveFailure();

    QPointer<QMessageBox> saveWarning;
};
