#include "useradmin/CUserAdminNewPass.h"

#include "dialogs/DialogTitle.h"
#include "useradmin/CUserAdmin.h"

#include "dialogs/WindowFit.h"
#include "ui_CUserAdminNewPass.h"

CUserAdminNewPass::CUserAdminNewPass(QWidget *parent, const QString &userName,
                                     const QString &currentPassword)
    : QDialog(parent), userName(userName), currentPassword(currentPassword),
      ui(std::make_unique<Ui::CUserAdminNewPass>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowTitle(DialogTitle());
    ui->m_labelRefusal->hide();
    oldPasswordMatches = CUserAdmin::PasswordMatches(currentPassword, QString());
    UpdateUi();
}

CUserAdminNewPass::~CUserAdminNewPass() = default;

// A key only closes the new entries until the old password has been checked again.
void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged(const QString &)
{
    oldPasswordChecked = false;
    oldPasswordMatches = false;
    UpdateUi();
}

void CUserAdminNewPass::on_m_lineEditOldPassword_editingFinished()
{
    CheckOldPassword();
}

// Tab from the old password goes on to the first new entry: the check opens it before the focus
// moves.
bool CUserAdminNewPass::focusNextPrevChild(bool next)
{
    if (ui->m_lineEditOldPassword->hasFocus())
        CheckOldPassword();
    return QDialog::focusNextPrevChild(next);
}

// A refused password is cleared from both entries, the reason shown above the buttons.
void CUserAdminNewPass::accept()
{
    CheckOldPassword();
    const QString refusal = refusalOf ? refusalOf(newPassword) : QString();
    if (refusal.isEmpty()) {
        QDialog::accept();
        return;
    }
    ui->m_labelRefusal->setText(refusal);
    ui->m_labelRefusal->show();
    ui->m_lineEditNewPassword->clear();
    ui->m_lineEditNewPassword_2->clear();
    (oldPasswordMatches ? ui->m_lineEditNewPassword : ui->m_lineEditOldPassword)->setFocus();
}

void CUserAdminNewPass::CheckOldPassword()
{
    if (oldPasswordChecked)
        return;
    oldPasswordChecked = true;
    oldPasswordMatches =
        CUserAdmin::PasswordMatches(currentPassword, ui->m_lineEditOldPassword->text());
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
    // Entries typed while the old password matched stay in their disabled fields: they count only
    // while it still matches.
    newPassword =
        oldPasswordMatches && entered == ui->m_lineEditNewPassword_2->text() ? entered : QString();
}
