/*
 * A dialog whose Timer slot counts countdown down and closes the dialog when it reaches zero; a
 * countdown of 0 never closes it.
 */
#include "dialogs/CMessage.h"

#include "dialogs/WindowFit.h"
#include "ui_CMessage.h"

CMessage::CMessage(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::CMessage>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
}

CMessage::~CMessage() = default;

void CMessage::Timer()
{
    if (countdown <= 0)
        return;
    if (--countdown == 0)
        close();
}
