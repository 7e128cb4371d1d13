#pragma once

#include "dialogs/CPass.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Where the data file of the TakLcd (family byte 17) and of the TakLcdMu (18) keeps the scrambled
// password.
constexpr int kPasswordOffset = 231;

// A password as a logger's image holds it: each byte with its bits 0 and 7 exchanged, then all
// eight bits inverted, ended by a zero byte.
inline QByteArray ScrambledPassword(const QByteArray &password)
{
    QByteArray bytes;
    for (const char letter : password) {
        const auto byte = quint8(letter);
        const auto swapped = quint8((byte & 0x7E) | ((byte & 0x01) << 7) | ((byte & 0x80) >> 7));
        bytes.append(char(~swapped));
    }
    return bytes + '\0';
}

// Answers the password dialog as a user sets a password: the choice, the password typed twice
// and OK.
inline void SetPasswordIn(CPass *dialog, const QString &password)
{
    dialog->findChild<QRadioButton *>("m_radioButtonPass")->click();
    dialog->findChild<QLineEdit *>("m_lineEditPass1")->setText(password);
    dialog->findChild<QLineEdit *>("m_lineEditPass2")->setText(password);
    dialog->findChild<QDialogButtonBox *>("m_buttonBox")->button(QDialogButtonBox::Ok)->click();
}
