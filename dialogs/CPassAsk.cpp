#include "CPassAsk.h"

#include "dialogs/DialogTitle.h"
#include "mainwindow/WindowFit.h"
#include "ui_CPassAsk.h"

CPassAsk::CPassAsk(QWidget *parent, const QString &expected, bool hideTitle)
    : CPassAsk(
          parent,
          [expected](const QString &typed) { return !expected.isEmpty() && typed == expected; },
          hideTitle)
{
}

CPassAsk::CPassAsk(QWidget *parent, std::function<bool(const QString &)> matches, bool hideTitle)
    : QDialog(parent), hideTitle(hideTitle), matches(std::move(matches)), ui(new Ui::CPassAsk)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowTitle(DialogTitle());
    CheckPassword();
}

CPassAsk::~CPassAsk() = default;

void CPassAsk::CheckPassword()
{
    ok = matches(ui->m_lineEditPassword->text());
    ui->m_labelPass->setVisible(ok);
    ui->m_pushButtonOk->setEnabled(ok);
    ui->m_labelTitle->setVisible(!hideTitle);
}

void CPassAsk::on_m_lineEditPassword_textChanged(const QString &)
{
    CheckPassword();
}

void CPassAsk::on_m_pushButtonOk_clicked()
{
    accept();
}
