#pragma once

#include <QWidget>

class Ui_ConfigForm;

// The window's configuration tab: the shown logger's identity, start and stop, alarms, memory,
// battery and certificate. The families fill its form (ConfigToUi) and read it back (UiToConfig).
class ConfigTab : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigTab(QWidget *parent);
    ~ConfigTab() override;

    // The form; include "ui_ConfigForm.h" only in .cpp files.
    Ui_ConfigForm *Form() const { return ui; }

private:
    Ui_ConfigForm *ui;
};
