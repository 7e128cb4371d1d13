#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CMessage;
}

// A message dialog that can close itself when its countdown runs out.
class CMessage : public QDialog
{
    Q_OBJECT

public:
    explicit CMessage(QWidget *parent = nullptr);
    ~CMessage() override;

    int countdown = 0;

public slots:
    void Timer();

private:
    std::unique_ptr<Ui::CMessage> ui;
};
