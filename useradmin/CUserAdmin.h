#pragma once

#include "app/UserStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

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

    // Saves uaFile. A change the file cannot take is given up: the users go back to what the file
    // holds (the logged-in user stays logged in), the audit trail says the change was not saved
    // and a warning box shows it; false then.
    bool SaveUserFile();
    // The access levels of users[index] as the user file holds them (those in memory while the
    // file is being read).
    quint16 StoredLevels(int index) const;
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

    // The users as the user file holds them since it was last read or written, with the hashes
    // the program made of the plain passwords it read; none while the file is being read.
    struct StoredUsers
    {
        QList<UserRecord> active;
        QList<UserRecord> removed;
        int missing = 0;
    };
    std::optional<StoredUsers> stored;
    void KeepAsStored();
    void BackToStored();

    QPointer<QMessageBox> saveWarning;
};
