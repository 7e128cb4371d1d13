#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CPass;
}

// Sets, changes or clears a password. The caller reads valid and password after exec().
class CPass : public QDialog
{
    Q_OBJECT

public:
    // setOnly: a password must be entered; the no-password choice is hidden.
    CPass(QWidget *parent, const QString &oldPassword, bool setOnly);
    ~CPass() override;

    void UpdateUi();
    // Escape, the close button and Cancel keep the old password and apply nothing.
    void reject() override;

    static constexpr int maxLength = 16;

    QString oldPassword;
    QString password;
    bool setOnly;
    bool valid = false;

private slots:
    void on_m_radioButtonNoPass_clicked();
    void on_m_radioButtonPass_clicked();
    void on_m_lineEditPass1_textChanged(const QString &text);
    void on_m_lineEditPass2_textChanged(const QString &text);
    void on_m_buttonBox_accepted();
    void on_m_buttonBox_rejected();

private:
    bool EntriesMatch() const;

    std::unique_ptr<Ui::CPass> ui;
};
