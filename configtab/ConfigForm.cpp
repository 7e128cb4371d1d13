/*
 * Builds the generated widgets on the page; the destructor is defined here, where Ui_ConfigForm is
 * complete for unique_ptr.
 */
#include "configtab/ConfigForm.h"

#include "ui_ConfigForm.h"

ConfigForm::ConfigForm(QWidget *page) : ui(std::make_unique<Ui_ConfigForm>())
{
    ui->setupUi(page);
}

ConfigForm::~ConfigForm() = default;
