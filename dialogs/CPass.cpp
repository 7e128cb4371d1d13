/*
 * Collects a password typed twice. UpdateUi runs after every radio click and keystroke and enables
 * OK only when both entries agree, or when no password is chosen. Until OK is pressed, password
 * holds the old value. On accept, the final password is picked from the entries; reject restores
 * the old one.
 */
#include "dialogs/CPass.h"

#include "dialogs/DialogTitle.h"
#include "dialogs/WindowFit.h"
#include "ui_CPass.h"

#include <QMessageBox>
#include <QPushButton>

CPass::CPass(QWidget *parent, const QString &oldPassword, bool setOnly)
    : QDialog(parent), oldPassword(oldPassword), password(oldPassword), setOnly(setOnly),
      ui(new Ui::CPass)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowTitle(DialogTitle());
    ui->m_labelPass->setText(QString());
    ui->m_labelPass->hide();
    if (oldPassword.isEmpty())
        ui->m_radioButtonNoPass->setChecked(true);
    else
        ui->m_radioButtonPass->setChecked(true);
    if (setOnly) {
        ui->m_radioButtonNoPass->hide();
        ui->m_radioButtonPass->hide();
    }
    UpdateUi();
}

CPass::~CPass() = default;

bool CPass::EntriesMatch() const
{
    const QString first = ui->m_lineEditPass1->text();
    // Two empty fields never count as a match, so an empty password can never be entered this way.
    return !first.isEmpty() && first == ui->m_lineEditPass2->text();
}

void CPass::UpdateUi()
{
    const bool match = EntriesMatch();
    QPushButton *ok = ui->m_buttonBox->button(QDialogButtonBox::Ok);
    ui->m_labelPass->setVisible(match);
    if (setOnly) {
        ui->m_groupBoxPass->setEnabled(true);
        ok->setEnabled(match);
        // Edits never change password directly; the typed text is taken only in
        // on_m_buttonBox_accepted.
        password = oldPassword;
        return;
    }
    const bool noPassword = ui->m_radioButtonNoPass->isChecked();
    ui->m_groupBoxPass->setEnabled(ui->m_radioButtonPass->isChecked());
    ok->setEnabled(match || noPassword);
    if (noPassword) {
        password.clear();
        valid = true;
    } else {
        password = oldPassword;
        valid = match;
    }
}

void CPass::on_m_radioButtonNoPass_clicked()
{
    UpdateUi();
}

void CPass::on_m_radioButtonPass_clicked()
{
    UpdateUi();
}

void CPass::on_m_lineEditPass1_textChanged(const QString &text)
{
    // Text longer than 16 characters clears the whole field rather than being cut to 16.
    if (text.size() > maxLength) {
        ui->m_lineEditPass1->clear();
        QMessageBox::warning(this, DialogTitle(), tr("Maximum password length: 16 characters"));
    }
    UpdateUi();
}

void CPass::on_m_lineEditPass2_textChanged(const QString &)
{
    UpdateUi();
}

void CPass::on_m_buttonBox_accepted()
{
    const bool match = EntriesMatch();
    if (setOnly) {
        // If the entries do not match, the old password is kept instead of a half-typed one.
        password = match ? ui->m_lineEditPass1->text() : oldPassword;
    } else if (ui->m_radioButtonNoPass->isChecked()) {
        password.clear();
    } else {
        password = match ? ui->m_lineEditPass1->text() : oldPassword;
    }
    accept();
}

void CPass::on_m_buttonBox_rejected()
{
    reject();
}

void CPass::reject()
{
    password = oldPassword;
    valid = false;
    QDialog::reject();
}
