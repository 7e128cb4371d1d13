#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class CPassAsk;
}

// Asks for a password; ok follows every keystroke and is read by the caller after exec(). A
// wrong password confirmed (Return, or a click on the closed OK) is told in the dialog.
class CPassAsk : public QDialog
{
    Q_OBJECT

public:
    // The typed text must equal expected; an empty expected password is never confirmed.
    CPassAsk(QWidget *parent, const QString &expected, bool hideTitle);
    // The typed text must satisfy matches (a stored hash, for instance).
    CPassAsk(QWidget *parent, std::function<bool(const QString &)> matches, bool hideTitle);
    ~CPassAsk() override;

    void CheckPassword();
    // Names the logger or file the password is asked for, below the title.
    void NameProtected(const QString &serial, const QString &path);

    bool ok = false;
    bool hideTitle;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_m_lineEditPassword_textChanged(const QString &text);
    void on_m_lineEditPassword_returnPressed();
    void on_m_pushButtonOk_clicked();

private:
    // Says that the password typed is not the right one, while it is not.
    void TellWrong();

    std::function<bool(const QString &)> matches;
    std::unique_ptr<Ui::CPassAsk> ui;
};
