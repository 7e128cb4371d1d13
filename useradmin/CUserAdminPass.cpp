/*
 * The login form, set up, kept on screen and titled. SetHeading and SetNote change its text before
 * it is shown. accept copies both fields into public members, which the caller reads after exec
 * returns.
 */
#include "useradmin/CUserAdminPass.h"

#include "dialogs/DialogTitle.h"

#include "dialogs/WindowFit.h"
#include "ui_CUserAdminPass.h"

#include <QLabel>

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

void CUserAdminPass::SetNote(const QString &text)
{
    if (text.isEmpty())
        return;
    auto *note = new QLabel(text, this);
    note->setObjectName("m_labelLoginNote");
    note->setWordWrap(true);
    note->setStyleSheet("color: rgb(200, 0, 0);");
    // rowCount() is the first free row and a span of -1 reaches the last column, so each note goes
    // below the fields, across the whole width.
    ui->gridLayout->addWidget(note, ui->gridLayout->rowCount(), 0, 1, -1);
}

// Both fields count as typed when the dialog is accepted, whichever has the focus.
void CUserAdminPass::accept()
{
    userName = ui->m_lineEditUserName->text();
    password = ui->m_lineEditPassword->text();
    QDialog::accept();
}
