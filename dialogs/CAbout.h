#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CAbout;
}

// The about box: company link, application name, version, logo and release history.
class CAbout : public QDialog
{
    Q_OBJECT

public:
    explicit CAbout(QWidget *opener);
    ~CAbout() override;

private:
    std::unique_ptr<Ui::CAbout> ui;
};
