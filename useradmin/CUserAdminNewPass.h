#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CUserAdminNewPass;
}

// Asks for the old password and twice for a new one; newPassword holds the new one while both
// entries agree, else it is empty. The new entries are open while the old password matches; it
// is checked when its field is left or the dialog confirmed, not at every key: a hash takes a
// good part of a second to verify.
class CUserAdminNewPass : public QDialog
{
    Q_OBJECT

public:
    CUserAdminNewPass(QWidget *parent, const QString &userName, const QString &currentPassword);
    ~CUserAdminNewPass() override;

    QString userName;
    QString currentPassword; // as stored: a hash, or empty
    QString newPassword;

public slots:
    void accept() override;

protected:
    bool focusNextPrevChild(bool next) override;

private slots:
    void on_m_lineEditOldPassword_textChanged(const QString &text);
    void on_m_lineEditOldPassword_editingFinished();
    void on_m_lineEditNewPassword_textChanged(const QString &text);
    void on_m_lineEditNewPassword_2_textChanged(const QString &text);

private:
    void UpdateUi();
    void CheckOldPassword();

    bool oldPasswordMatches = false;
    bool oldPasswordChecked = true;

    std::unique_ptr<Ui::CUserAdminNewPass> ui;
};
