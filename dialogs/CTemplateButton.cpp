/*
 * Edits a copy of one template button's caption, picture file and template file in a top-level
 * dialog. The constructor copies those three fields of the record into button and shows them. Each
 * slot first reads all three line edits back into button, then changes the field it handles and
 * refreshes the form through ShowText. GetTemplateButton reads the edits once more, so the caller
 * gets what is on screen even when no edit has been finished.
 */
#include "dialogs/CTemplateButton.h"

#include "dialogs/DialogTitle.h"

#include "dialogs/QtDialogs.h"
#include "dialogs/WindowFit.h"
#include "ui_CTemplateButton.h"

namespace {

// Leaves an unchanged field alone, so its cursor stays where the user is typing.
void ShowText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

CTemplateButton::CTemplateButton(int number, const TemplateButtonRecord &record,
                                 SettingsRecord *settings)
    : QDialog(nullptr), number(number), settings(settings), ui(new Ui_CTemplateButton)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(DialogTitle());
    // Only these three members are copied from record; any other member of button keeps its
    // default value.
    button.text = record.text;
    button.picture = record.picture;
    button.file = record.file;
    UpdateUi();
}

CTemplateButton::~CTemplateButton()
{
    // ui is a plain pointer that the dialog owns, so it is released here.
    delete ui;
}

void CTemplateButton::UpdateUi()
{
    ui->m_labelTemplate->setText(tr("Template #%1").arg(number));
    ShowText(ui->m_lineEditText, button.text);
    ShowText(ui->m_lineEditTextPicture, button.picture);
    ShowText(ui->m_lineEditTextTemplate, button.file);
}

TemplateButtonRecord CTemplateButton::GetTemplateButton()
{
    ReadFields();
    return button;
}

void CTemplateButton::ReadFields()
{
    button.text = ui->m_lineEditText->text();
    button.picture = ui->m_lineEditTextPicture->text();
    button.file = ui->m_lineEditTextTemplate->text();
}

void CTemplateButton::on_m_pushButtonPicture_clicked()
{
    const QString name = QtDialogs::OpenFile(this, tr("%1 File Open").arg(kApplicationName),
                                             settings->HomePath, "*.*");
    // The fields are read before the cancel check, so a cancelled pick still keeps whatever was
    // typed in the other fields.
    ReadFields();
    if (name.isEmpty())
        return;
    button.picture = name;
    UpdateUi();
}

void CTemplateButton::on_m_lineEditText_textChanged(const QString &text)
{
    ReadFields();
    // UpdateUi leaves the caption edit untouched, because ShowText finds the text it already
    // holds.
    button.text = text;
    UpdateUi();
}

void CTemplateButton::on_m_lineEditTextPicture_editingFinished()
{
    ReadFields();
    UpdateUi();
}

void CTemplateButton::on_m_pushButtonTemplate_clicked()
{
    const QString name = QtDialogs::OpenFile(
        this, tr("%1 Template File Open").arg(kApplicationName), settings->HomePath,
        QString("%1 (*%2);;").arg(kApplicationName, ".vxl"));
    ReadFields();
    if (name.isEmpty())
        return;
    button.file = name;
    UpdateUi();
}
