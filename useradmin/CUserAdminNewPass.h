#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class CUserAdminNewPass;
}

// Asks for the old password and twice for a new one; newPassword holds the new one while both
// entries agree, else it is empty. The new entries are open while the old password matches; it
// is checked when its field is left, a closed new entry clicked or the dialog confirmed, not at
// every key: a hash takes a good part of a second to verify. A click on a closed new entry opens
// it and gives it the focus once the old password matches, and says so when it does not. A new
// password that refusalOf refuses keeps the dialog open: it says why and asks again.
class CUserAdminNewPass : public QDialog
{
    Q_OBJECT

public:
    CUserAdminNewPass(QWidget *parent, const QString &userName, const QString &currentPassword);
    ~CUserAdminNewPass() override;

    QString userName;
    QString currentPassword; // as stored: a hash, or empty
    QString newPassword;
    // Why newPassword cannot be taken, asked when the dialog is confirmed; empty when it can.
    std::function<QString(const QString &newPassword)> refusalOf;

public slots:
    void accept() override;

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_m_lineEditOldPassword_textChanged(const QString &text);
    void on_m_lineEditOldPassword_editingFinished();
    void on_m_lineEditNewPassword_textChanged(const QString &text);
    void on_m_lineEditNewPassword_2_textChanged(const QString &text);

private:
    void UpdateUi();
    void CheckOldPassword();
    static QString OldPasswordWrong();
    // The reason above the buttons; the focus goes to field.
    void Refuse(const QString &reason, QWidget *field);

    bool oldPasswordMatches = false;
    bool oldPasswordChecked = true;

    std::unique_ptr<Ui::CUserAdminNewPass> ui;
};
