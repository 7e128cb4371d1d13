/*
 * A dialog with a countdown: each Timer call lowers a positive countdown, and the dialog closes
 * when it reaches zero.
 */
#include "CMessage.h"

#include "ui_CMessage.h"

CMessage::CMessage(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::CMessage>())
{
    ui->setupUi(this);
}

CMessage::~CMessage() = default;

void CMessage::Timer()
{
    if (countdown <= 0)
        return;
    if (--countdown == 0)
        close();
}
