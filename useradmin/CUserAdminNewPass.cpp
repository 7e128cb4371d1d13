#include "useradmin/CUserAdminNewPass.h"

#include "dialogs/DialogTitle.h"
#include "useradmin/CUserAdmin.h"

#include "dialogs/WindowFit.h"
#include "ui_CUserAdminNewPass.h"

#include <QEvent>

CUserAdminNewPass::CUserAdminNewPass(QWidget *parent, const QString &userName,
                                     const QString &currentPassword)
    : QDialog(parent), userName(userName), currentPassword(currentPassword),
      ui(std::make_unique<Ui::CUserAdminNewPass>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowTitle(DialogTitle());
    ui->m_labelRefusal->hide();
    ui->m_lineEditNewPassword->installEventFilter(this);
    ui->m_lineEditNewPassword_2->installEventFilter(this);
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

// A closed new entry gets no mouse event of its own: its click checks the old password, and the
// entry opened takes the click as if it had been open.
bool CUserAdminNewPass::eventFilter(QObject *watched, QEvent *event)
{
    auto *entry = qobject_cast<QLineEdit *>(watched);
    const bool newEntry =
        entry == ui->m_lineEditNewPassword || entry == ui->m_lineEditNewPassword_2;
    if (newEntry && event->type() == QEvent::MouseButtonPress && !entry->isEnabled()) {
        CheckOldPassword();
        if (oldPasswordMatches)
            entry->setFocus(Qt::MouseFocusReason);
        else
            Refuse(OldPasswordWrong(), ui->m_lineEditOldPassword);
    }
    return QDialog::eventFilter(watched, event);
}

// A refused password is cleared from both entries, the reason shown above the buttons. Where
// new passwords are refused, a wrong old password is the reason named, whatever the new entries
// hold.
void CUserAdminNewPass::accept()
{
    CheckOldPassword();
    const QString refusal = !refusalOf            ? QString()
                            : !oldPasswordMatches ? OldPasswordWrong()
                                                  : refusalOf(newPassword);
    if (refusal.isEmpty()) {
        QDialog::accept();
        return;
    }
    ui->m_lineEditNewPassword->clear();
    ui->m_lineEditNewPassword_2->clear();
    Refuse(refusal, oldPasswordMatches ? ui->m_lineEditNewPassword : ui->m_lineEditOldPassword);
}

QString CUserAdminNewPass::OldPasswordWrong()
{
    return tr("The old password is not right: type it first, then the new one.");
}

void CUserAdminNewPass::Refuse(const QString &reason, QWidget *field)
{
    ui->m_labelRefusal->setText(reason);
    ui->m_labelRefusal->show();
    FitToContent(this);
    field->setFocus();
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
