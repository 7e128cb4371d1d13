/*
 * Drives the Template tab's template buttons. A user's click selects a button, and
 * UpdateTemplateButtons redraws the buttons and captions from the hub's settings. For an enabled,
 * readable template outside administration, it also writes the production settings that arm
 * configuring loggers from that template. The selected index lives in
 * mainApp->currentTemplateButton, and the enable, disable and edit slots act on whatever the last
 * redraw stored there. Administration, entered through the admin box and guarded by rights or a
 * password, shows the disabled buttons and the edit controls. Each edit is saved to the settings
 * file and written to the audit line before the panel is redrawn.
 */
#include "production/TemplateTab.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "app/PasswordHash.h"
#include "app/ReadingText.h"
#include "app/TemplatePicture.h"
#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"
#include "dialogs/CTemplateButton.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "platform/WholeFile.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "ui_TemplateTab.h"

#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// ConnectTemplateButtons wires this many buttons, and UpdateTemplateButtons draws at most this
// many even when the settings hold more records.
constexpr int templateButtonCount = 30;
// Side in pixels of the square button icon, used both as the icon size and as the size asked of
// the picture cache.
constexpr int templateIconSize = 120;
// Options a template selection switches off.
constexpr int clearedBySelection =
    ProductionOption::Masks(ProductionOption::StopLogger, ProductionOption::SaveJpg) |
    ProductionOption::Masks(ProductionOption::SerialNumber, ProductionOption::DoubleCheck);
// Marks the caption of the selected button; every other caption gets an empty style sheet.
const char *const selectedStyle = "color: rgb(200, 0, 0);font-weight: bold;";

// The logger family a template file is for: the production device name, and whether the ready
// text names its model (the production line makes the Tak families only: "a logger" else).
struct TemplateFamily
{
    // Compared with the model that CFile::ReadVxlModel reads from the template file.
    int modelCode;
    const char *deviceName;
    bool named;
};

// Searched in order by FamilyOfTemplate; a template whose model code is not listed here cannot arm
// production.
constexpr TemplateFamily templateFamilies[] = {
    {17, "TakLcd", true},
    {18, "TakLcdMu", true},
    {16, "TakMu", true},
    {33, "oTub", false},
};

// The family of the template file, or null when it cannot be read (found gets what stood at its
// path) or is no logger template.
const TemplateFamily *FamilyOfTemplate(const QString &path, WholeFile::Reading *found = nullptr)
{
    // An empty path returns before found is touched, so found keeps the caller's starting value.
    if (path.isEmpty())
        return nullptr;
    const int model = CFile::ReadVxlModel(path, found);
    for (const TemplateFamily &family : templateFamilies)
        if (family.modelCode == model)
            return &family;
    return nullptr;
}

// The audit line of a change to template button index, naming the template it was or is now.
QString TemplateAuditLine(int index, const char *change, const TemplateButtonRecord &record)
{
    return QString("Template #%1 %2: %3 %4").arg(index).arg(change, record.text, record.file);
}

QIcon DefaultTemplateIcon()
{
    // Stands in for a picture that does not load.
    return QIcon(":/Pictures/TalverinLogo128.jpg");
}

// The button picture; the default icon when it does not load (found gets what stood at its path).
QIcon TemplateIcon(TemplatePicture::Kept &pictures, const QString &path, WholeFile::Reading &found)
{
    const QImage image = pictures.Picture(path, templateIconSize, found);
    if (image.isNull())
        return DefaultTemplateIcon();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

// The clicks are wired right after setupUi, because the buttons are looked up by object name among
// the widgets the form creates.
TemplateTab::TemplateTab(CMainApp *hub, CProduction *production, TabWindow &routes,
                         AuditLine &audit, QWidget *parent)
    : TabBase(routes, parent), mainApp(hub), production(production), auditLine(audit),
      ui(new Ui_TemplateTab)
{
    ui->setupUi(this);
    ConnectTemplateButtons();
}

TemplateTab::~TemplateTab()
{
    delete ui;
}

QPushButton *TemplateTab::TemplateButton(int index) const
{
    // Object names are one-based, so index 0 finds m_pushButtonTemplate_1; a name the form lacks
    // gives null.
    return findChild<QPushButton *>(QString("m_pushButtonTemplate_%1").arg(index + 1));
}

QLabel *TemplateTab::TemplateLabel(int index) const
{
    return findChild<QLabel *>(QString("m_labelTemplateButton_%1").arg(index + 1));
}

void TemplateTab::ConnectTemplateButtons()
{
    // Each lambda captures its own index, so one slot serves every button.
    for (int index = 0; index < templateButtonCount; ++index)
        connect(TemplateButton(index), &QPushButton::clicked, this,
                [this, index]() { TemplateButtonClicked(index); });
}

void TemplateTab::TemplateButtonClicked(int index)
{
    // Clicks are ignored while UpdateTemplateButtons is redrawing and setting the buttons' checked
    // states.
    if (updatingTemplates)
        return;
    // Clicking the selected button unchecks it, and a user without the Configure right cannot
    // select. Both cases end with nothing selected, which also switches stress testing off in the
    // redraw.
    if (!TemplateButton(index)->isChecked() || !tabWindow.Permits(Right::Configure)) {
        UpdateTemplateButtons(-1);
        return;
    }
    // A disabled record skips the readability check and is selected as it is; the redraw arms no
    // production from it.
    const TemplateButtonRecord &record = mainApp->settings.templateButtons.at(index);
    // Starts as Read, so ReadingText has a state even when FamilyOfTemplate returns before reading
    // (an enabled record with an empty file).
    WholeFile::Reading found = WholeFile::Reading::Read;
    if (record.enable != 0 && FamilyOfTemplate(record.file, &found) == nullptr) {
        // The reason line is added only when ReadingText gives a text for what was found.
        const QString why = ReadingText::Of(found, QDir::toNativeSeparators(record.file));
        QMessageBox::warning(this, DialogTitle(),
                             tr("The template file cannot be read: %1").arg(record.file) +
                                 (why.isEmpty() ? QString() : "\n" + why));
        // The administrator keeps the button selected, to edit it.
        if (!ui->m_checkBoxTemplateButtonAdmin->isChecked()) {
            UpdateTemplateButtons(-1);
            return;
        }
    }
    UpdateTemplateButtons(index);
}

void TemplateTab::UpdateTemplateButtons(int n)
{
    SettingsRecord &settings = mainApp->settings;
    const QList<TemplateButtonRecord> &records = settings.templateButtons;
    // Any index outside -1..size-1 becomes -1; for example, 30 with thirty records selects
    // nothing. This means records.at(n) below is only reached with a valid n.
    if (n < -1 || n >= records.size())
        n = -1;
    updatingTemplates = true;
    // Shared with the enable, disable and edit slots, which act on this index.
    mainApp->currentTemplateButton = n;

    // In administration the edit controls take the place of the prompt line.
    const bool admin = ui->m_checkBoxTemplateButtonAdmin->isChecked();
    ui->m_pushButtonTemplateButtonEnable->setVisible(admin);
    ui->m_pushButtonTemplateButtonDisable->setVisible(admin);
    ui->m_pushButtonTemplateButtonEdit->setVisible(admin);
    ui->m_labelTemplateButtonInfo->setVisible(!admin);
    const bool selected = n != -1;
    ui->m_pushButtonTemplateButtonEnable->setEnabled(selected && records.at(n).enable == 0);
    ui->m_pushButtonTemplateButtonDisable->setEnabled(selected && records.at(n).enable != 0);
    ui->m_pushButtonTemplateButtonEdit->setEnabled(selected);

    // A button the user may not press says why.
    const QString refusal = tabWindow.CurrentAccess().Refusal(Right::Configure);
    // Stops at the shorter of the button count and the settings list; buttons past the list are
    // not touched.
    for (int k = 0; k < templateButtonCount && k < records.size(); ++k) {
        const TemplateButtonRecord &record = records.at(k);
        const bool enabled = record.enable != 0;
        QPushButton *button = TemplateButton(k);
        QLabel *label = TemplateLabel(k);
        button->setChecked(k == n);
        label->setText(record.text);
        label->setEnabled(enabled);
        // A picture that cannot be read says why on its button.
        QString pictureProblem;
        // A record with no picture leaves the button's icon as it was and adds no picture problem.
        if (!record.picture.isEmpty()) {
            WholeFile::Reading found = WholeFile::Reading::Read;
            button->setIconSize(QSize(templateIconSize, templateIconSize));
            // A disabled button gets no icon, and found stays Read because nothing is loaded.
            button->setIcon(enabled ? TemplateIcon(pictures, record.picture, found) : QIcon());
            pictureProblem = ReadingText::Of(found, QDir::toNativeSeparators(record.picture));
        }
        // Joins the access refusal and the picture problem with a line break only when both are
        // present; either one alone becomes the tip as it is.
        button->setToolTip(refusal.isEmpty() || pictureProblem.isEmpty()
                               ? refusal + pictureProblem
                               : refusal + "\n" + pictureProblem);
        // Outside administration, disabled buttons and their captions are hidden.
        button->setVisible(admin || enabled);
        label->setVisible(admin || enabled);
        label->setStyleSheet(k == n ? selectedStyle : "");
    }
    // Called only after the loop has asked for every picture this redraw shows.
    pictures.ForgetUnused();

    // A button selected for editing arms no production.
    const TemplateFamily *family = selected && !admin && records.at(n).enable != 0
                                       ? FamilyOfTemplate(records.at(n).file)
                                       : nullptr;
    // Arming writes the template path and device name into the settings. It then switches off the
    // options in clearedBySelection, switches stress testing and configuring on, and tells the
    // hub's news that the settings changed.
    if (family) {
        settings.prodTemplate = records.at(n).file;
        settings.prodDeviceName = family->deviceName;
        SettingsBits::Set(settings.prodStatus, clearedBySelection, false);
        ProductionOption::Set(settings.prodStatus, ProductionOption::StressTestEnable, true);
        ProductionOption::Set(settings.prodStatus, ProductionOption::Configure, true);
        mainApp->news.TellSettingsEdited();
        // A non-empty refusal from production takes the place of the ready prompt.
        const QString armingRefusal = production->ArmingRefusal();
        templatePrompt = !armingRefusal.isEmpty() ? armingRefusal
                         : family->named
                             ? tr("Ready: Connect a %1...").arg(ModelName(family->modelCode))
                             : tr("Ready: Connect a logger...");
    } else {
        // No production from an empty or unreadable template.
        if (ProductionOption::IsSet(settings.prodStatus, ProductionOption::StressTestEnable)) {
            ProductionOption::Set(settings.prodStatus, ProductionOption::StressTestEnable, false);
            mainApp->news.TellSettingsEdited();
        }
        // Without a refusal the user is asked to pick a button; with one, the line carries the
        // access refusal.
        templatePrompt = refusal.isEmpty()
                             ? tr("Select a Template")
                             : tr("A template button configures loggers: %1").arg(refusal);
    }
    ui->m_labelTemplateButtonInfo->setText(templatePrompt);
    // Lets the window's access gate act on the states just set; the edit controls it narrows were
    // enabled above by the selection.
    tabWindow.GateRoutes();
    updatingTemplates = false;
}

void TemplateTab::on_m_pushButtonTemplateButtonEnable_clicked()
{
    // Acts on the selection the last redraw stored; with -1, or for a user without the Administer
    // right, it does nothing.
    const int n = mainApp->currentTemplateButton;
    if (n == -1 || !tabWindow.Permits(Right::Administer))
        return;
    TemplateButtonRecord &record = mainApp->settings.templateButtons[n];
    record.enable = 1;
    // The settings are saved before the audit line and the redraw, so the file already holds the
    // change that is logged.
    CFile::SaveSettings(&mainApp->settings);
    auditLine.AddWhileLoggedIn(TemplateAuditLine(n, "enabled", record));
    UpdateTemplateButtons(n);
}

void TemplateTab::on_m_pushButtonTemplateButtonDisable_clicked()
{
    const int n = mainApp->currentTemplateButton;
    if (n == -1 || !tabWindow.Permits(Right::Administer))
        return;
    // Copied before the record is reset, so the audit line names the template that was removed.
    const TemplateButtonRecord disabled = mainApp->settings.templateButtons.at(n);
    // Disabling clears the whole record (caption, picture and file), not just its enable flag.
    mainApp->settings.templateButtons[n] = TemplateButtonRecord();
    CFile::SaveSettings(&mainApp->settings);
    auditLine.AddWhileLoggedIn(TemplateAuditLine(n, "disabled", disabled));
    // Nothing stays selected after a disable.
    UpdateTemplateButtons(-1);
}

void TemplateTab::on_m_pushButtonTemplateButtonEdit_clicked()
{
    const int n = mainApp->currentTemplateButton;
    if (n == -1 || !tabWindow.Permits(Right::Administer))
        return;
    // The record is changed only when the dialog is accepted; a cancel leaves it as it was.
    TemplateButtonRecord &record = mainApp->settings.templateButtons[n];
    CTemplateButton editor(n, record, &mainApp->settings);
    if (editor.exec() != QDialog::Accepted)
        return;
    const TemplateButtonRecord edited = editor.GetTemplateButton();
    record.text = edited.text;
    record.picture = edited.picture;
    record.file = edited.file;
    // Accepting the editor always enables the button, even one that was disabled.
    record.enable = 1;
    CFile::SaveSettings(&mainApp->settings);
    auditLine.AddWhileLoggedIn(TemplateAuditLine(n, "edited", record));
    UpdateTemplateButtons(mainApp->currentTemplateButton);
}

void TemplateTab::on_m_checkBoxTemplateButtonAdmin_clicked()
{
    QCheckBox *box = ui->m_checkBoxTemplateButtonAdmin;
    // Unchecking the box ends administration.
    if (!box->isChecked()) {
        // Leaving the editing keeps no selection: production starts from a button selected
        // afterwards.
        UpdateTemplateButtons(-1);
        return;
    }
    // A refused check is undone before the redraw, so the panel is drawn outside administration
    // with the current selection.
    if (!TemplateAdministrationAllowed())
        box->setChecked(false);
    UpdateTemplateButtons(mainApp->currentTemplateButton);
}

// With user administration on, the administrator level; without it, the template-administration
// password, set the first time.
bool TemplateTab::TemplateAdministrationAllowed()
{
    SettingsRecord &settings = mainApp->settings;
    // With any access state other than Off, only the Administer right counts and no password is
    // asked.
    if (tabWindow.CurrentAccess().state != AccessRights::State::Off)
        return tabWindow.Permits(Right::Administer);
    if (settings.templateButtonPass.isEmpty()) {
        CPass setter(this, QString(), true);
        // A cancelled dialog or an empty password refuses and stores nothing, so the next attempt
        // asks to set the password again.
        if (setter.exec() != QDialog::Accepted || setter.password.isEmpty())
            return false;
        // Only the hash is stored; setting the password also grants this first entry.
        settings.templateButtonPass = PasswordHash::Make(setter.password);
        CFile::SaveSettings(&settings);
        return true;
    }
    const QString stored = settings.templateButtonPass;
    // The stored hash is copied into the check, which verifies each typed password against it.
    CPassAsk prompt(
        this, [stored](const QString &typed) { return PasswordHash::Verify(stored, typed); }, true);
    // Entry needs both an accepted dialog and a password that verified.
    return prompt.exec() == QDialog::Accepted && prompt.ok;
}

void TemplateTab::ShowProdStatus(const QString &text)
{
    // An empty text brings back the prompt that UpdateTemplateButtons last set.
    ui->m_labelTemplateButtonInfo->setText(text.isEmpty() ? templatePrompt : text);
}

void TemplateTab::LeaveAdministration()
{
    // Outside administration there is nothing to leave, and the selection is kept.
    if (!ui->m_checkBoxTemplateButtonAdmin->isChecked())
        return;
    ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
    // Clears the selection as unchecking the box does, so production starts only from a button
    // selected afterwards.
    UpdateTemplateButtons(-1);
}

// A template button starts a production that configures every logger plugged; the buttons that
// edit the template buttons are enabled by the template selected for editing.
QList<GatedWidget> TemplateTab::GatedWidgets()
{
    using Gating = GatedWidget::Gating;
    QList<GatedWidget> gated;
    // The anchored pattern takes only the numbered template buttons. It leaves out the Enable,
    // Disable and Edit buttons, whose names share the prefix.
    for (QPushButton *button :
         findChildren<QPushButton *>(QRegularExpression("^m_pushButtonTemplate_\\d+$")))
        gated.append({Right::Configure, button, Gating::OwnedByRight});
    gated.append({Right::Administer, ui->m_checkBoxTemplateButtonAdmin, Gating::OwnedByRight});
    for (QWidget *button :
         {ui->m_pushButtonTemplateButtonEnable, ui->m_pushButtonTemplateButtonDisable,
          ui->m_pushButtonTemplateButtonEdit})
        gated.append({Right::Administer, button, Gating::NarrowedByRight});
    return gated;
}
