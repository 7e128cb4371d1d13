#pragma once

#include <memory>

class QWidget;
class Ui_ConfigForm;

// The configuration tab's form, made on the tab's page. Its helpers and the families' form
// adapters are handed the form and include "ui_ConfigForm.h" in their .cpp files; this class
// includes nothing of them, so that none of them reaches back to the tab.
class ConfigForm
{
public:
    explicit ConfigForm(QWidget *page);
    ~ConfigForm();
    ConfigForm(const ConfigForm &) = delete;
    ConfigForm &operator=(const ConfigForm &) = delete;

    Ui_ConfigForm *Widgets() const { return ui.get(); }
    Ui_ConfigForm *operator->() const { return ui.get(); }

private:
    std::unique_ptr<Ui_ConfigForm> ui;
};
