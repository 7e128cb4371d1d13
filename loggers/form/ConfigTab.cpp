/*
 * Builds the tab's generated form on construction and deletes it on destruction.
 */
#include "loggers/form/ConfigTab.h"

#include "ui_ConfigForm.h"

ConfigTab::ConfigTab(QWidget *parent) : QWidget(parent), ui(new Ui_ConfigForm)
{
    ui->setupUi(this);
}

ConfigTab::~ConfigTab()
{
    delete ui;
}
