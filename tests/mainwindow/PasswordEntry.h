#pragma once

#include "dialogs/CPass.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Where the data file of the TakLcd (family byte 17) and of the TakLcdMu (18) keeps the scrambled
// password.
constexpr int kPasswordOffset = 231;

// Answers the password dialog as a user sets a password: the choice, the password typed twice
// and OK.
inline void SetPasswordIn(CPass *dialog, const QString &password)
{
    dialog->findChild<QRadioButton *>("m_radioButtonPass")->click();
    dialog->findChild<QLineEdit *>("m_lineEditPass1")->setText(password);
    dialog->findChild<QLineEdit *>("m_lineEditPass2")->setText(password);
    dialog->findChild<QDialogButtonBox *>("m_buttonBox")->button(QDialogButtonBox::Ok)->click();
}
