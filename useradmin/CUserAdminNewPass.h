#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CUserAdminNewPass;
}

// Asks for the old password and twice for a new one; newPassword holds the new one while both
// entries agree, else it is empty.
class CUserAdminNewPass : public QDialog
{
    Q_OBJECT

public:
    CUserAdminNewPass(QWidget *parent, const QString &userName, const QString &currentPassword);
    ~CUserAdminNewPass() override;

    QString userName;
    QString currentPassword; // as stored: a hash, or empty
    QString newPassword;

private slots:
    void on_m_lineEditOldPassword_textChanged(const QString &text);
    void on_m_lineEditNewPassword_textChanged(const QString &text);
    void on_m_lineEditNewPassword_2_textChanged(const QString &text);

private:
    void UpdateUi();

    bool oldPasswordMatches = false;

    std::unique_ptr<Ui::CUserAdminNewPass> ui;
};
