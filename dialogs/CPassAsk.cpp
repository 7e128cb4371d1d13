/*
 * Asks for a password and tests it with a matches predicate. CheckPassword runs at construction
 * and on each keystroke, sets ok, and enables OK only on a match. Return, or a press on the
 * disabled OK, calls TellWrong. TellWrong shows the wrong-password label, which stays until the
 * text changes.
 */
#include "dialogs/CPassAsk.h"

#include "dialogs/DialogTitle.h"
#include "dialogs/WindowFit.h"
#include "ui_CPassAsk.h"

#include <QDir>
#include <QEvent>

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
    ui->m_labelProtected->hide();
    ui->m_labelWrong->hide();
    // A disabled button emits no clicked signal, so its mouse presses are caught here to report a
    // wrong password.
    ui->m_pushButtonOk->installEventFilter(this);
    KeepOnScreen(this);
    setWindowTitle(DialogTitle());
    // Runs at once so that OK starts disabled for the empty field, unless matches accepts empty
    // text.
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

void CPassAsk::NameProtected(const QString &serial, const QString &path)
{
    ui->m_labelProtected->setText(tr("Logger %1 (%2)").arg(serial, QDir::toNativeSeparators(path)));
    ui->m_labelProtected->show();
}

void CPassAsk::on_m_lineEditPassword_textChanged(const QString &)
{
    ui->m_labelWrong->hide();
    CheckPassword();
}

void CPassAsk::on_m_lineEditPassword_returnPressed()
{
    TellWrong();
}

// The closed OK gets no click of its own: a click on it is the user confirming.
bool CPassAsk::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->m_pushButtonOk && event->type() == QEvent::MouseButtonPress &&
        !ui->m_pushButtonOk->isEnabled())
        TellWrong();
    return QDialog::eventFilter(watched, event);
}

void CPassAsk::TellWrong()
{
    if (ok)
        return;
    ui->m_labelWrong->show();
    // Showing the label makes the content taller, so the window is refitted.
    FitToContent(this);
    // Selecting the text means the next keystroke replaces the wrong password.
    ui->m_lineEditPassword->selectAll();
    ui->m_lineEditPassword->setFocus();
}

void CPassAsk::on_m_pushButtonOk_clicked()
{
    accept();
}
