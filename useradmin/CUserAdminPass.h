#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CUserAdminPass;
}

// The login dialog: a user name and a password, read by the caller once it is accepted.
class CUserAdminPass : public QDialog
{
    Q_OBJECT

public:
    explicit CUserAdminPass(QWidget *parent = nullptr);
    ~CUserAdminPass() override;

    // Replaces the line above the fields ("User Admin Login").
    void SetHeading(const QString &text);
    // A line below the fields for whoever comes to the login (why the last session ended what it
    // did); an empty text adds none.
    void SetNote(const QString &text);

    QString userName;
    QString password;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::CUserAdminPass> ui;
};
