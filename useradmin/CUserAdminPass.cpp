#include "useradmin/CUserAdminPass.h"

#include "dialogs/DialogTitle.h"

#include "mainwindow/WindowFit.h"
#include "ui_CUserAdminPass.h"

CUserAdminPass::CUserAdminPass(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      ui(std::make_unique<Ui::CUserAdminPass>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowTitle(DialogTitle());
}

CUserAdminPass::~CUserAdminPass() = default;

void CUserAdminPass::SetHeading(const QString &text)
{
    ui->label->setText(text);
}

// Both fields count as typed when the dialog is accepted, whichever has the focus.
void CUserAdminPass::accept()
{
    userName = ui->m_lineEditUserName->text();
    password = ui->m_lineEditPassword->text();
    QDialog::accept();
}
