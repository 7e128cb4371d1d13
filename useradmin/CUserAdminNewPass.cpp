#include "CUserAdminNewPass.h"

#include "dialogs/DialogTitle.h"
#include "useradmin/CUserAdmin.h"

#include "ui_CUserAdminNewPass.h"

CUserAdminNewPass::CUserAdminNewPass(QWidget *parent, const QString &userName,
                                     const QString &currentPassword)
    : QDialog(parent), userName(userName), currentPassword(currentPassword),
      ui(std::make_unique<Ui::CUserAdminNewPass>())
{
    ui->setupUi(this);
    setWindowTitle(DialogTitle());
    oldPasswordMatches = CUserAdmin::PasswordMatches(currentPassword, QString());
    UpdateUi();
}

CUserAdminNewPass::~CUserAdminNewPass() = default;

// The old password is checked only when it changes: a hash costs time to verify.
void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged(const QString &text)
{
    oldPasswordMatches = CUserAdmin::PasswordMatches(currentPassword, text);
    UpdateUi();
}

void CUserAdminNewPass::on_m_lineEditNewPassword_textChanged(const QString &)
{
    UpdateUi();
}

void CUserAdminNewPass::on_m_lineEditNewPassword_2_textChanged(const QString &)
{
    UpdateUi();
}

void CUserAdminNewPass::UpdateUi()
{
    ui->m_lineEditUserName->setText(userName);
    ui->m_lineEditNewPassword->setEnabled(oldPasswordMatches);
    ui->m_lineEditNewPassword_2->setEnabled(oldPasswordMatches);
    const QString entered = ui->m_lineEditNewPassword->text();
    newPassword = entered == ui->m_lineEditNewPassword_2->text() ? entered : QString();
}
