#pragma once

#include "app/SettingsRecord.h"

#include <QDialog>

class Ui_CTemplateButton;

// Editor of one template button: its caption, picture file and template file.
class CTemplateButton : public QDialog
{
    Q_OBJECT

public:
    // A top-level window: it is given no parent.
    CTemplateButton(int number, const TemplateButtonRecord &record, SettingsRecord *settings);
    ~CTemplateButton() override;

    void UpdateUi();
    // The three fields as typed; enable is not part of the result.
    TemplateButtonRecord GetTemplateButton();

private slots:
    void on_m_pushButtonPicture_clicked();
    void on_m_lineEditText_textChanged(const QString &text);
    void on_m_lineEditTextPicture_editingFinished();
    void on_m_pushButtonTemplate_clicked();

private:
    // Takes what is typed in all three fields, so no refresh loses a typed path.
    void ReadFields();

    int number;
    TemplateButtonRecord button;
    SettingsRecord *settings;
    Ui_CTemplateButton *ui;
};
