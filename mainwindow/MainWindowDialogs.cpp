#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "configtab/ConfigPage.h"
#include "configtab/ConfigTab.h"
#include "dialogs/CAbout.h"
#include "dialogs/CFirmware.h"
#include "dialogs/CLcdMenu.h"
#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"
#include "dialogs/CSettings.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "ui_MainWindow.h"
#include "useradmin/AuditTrail.h"

// The password of a logger or file is asked once, whichever logger is shown; the prompt names
// it. Until it is typed the record is not shown; once it is, the record becomes the current one
// when it was the last one read and the user has not chosen another meanwhile, or when none is
// current.
// A refused or cancelled prompt closes the record (a logger still plugged in is read again by the
// next poll tick).
void MainWindow::AskLoggerPassword(const LoggerRecord &record)
{
    if (record.password.isEmpty()) {
        followUps.Drop(record, FollowUps::AskPassword);
        return;
    }
    const RecordKey asked = RecordKey::Of(record);
    passAskOpen = true;
    CPassAsk prompt(this, record.password, false);
    prompt.NameProtected(record.serial, record.filePath);
    prompt.exec();
    passAskOpen = false;

    LoggerRecord *answered = mainApp->FindRecord(asked);
    if (answered == nullptr)
        return;
    if (!prompt.ok) {
        followUps.Drop(*answered, 0xFF);
        mainApp->RemoveRecord(mainApp->IndexOfRecord(asked));
        return;
    }
    followUps.Drop(*answered, FollowUps::AskPassword);
    answered->passwordPending = false;
    const bool shownNow = shownOnceAnswered == asked || mainApp->CurrentRecord() == nullptr;
    // The tab takes the password answered as it is handed the record.
    if (shownNow || answered == mainApp->CurrentRecord())
        configTab->PasswordAnswered(asked);
    if (shownNow)
        mainApp->choice.MakeCurrent(asked, RecordChoice::By::Program);
}

// The password goes to the logger shown when the button was pressed, into its image as the LCD
// menu's word does: it reaches the logger with its next configuration and a file with its next
// save.
void MainWindow::on_m_pushButtonConfPassword_clicked()
{
    const std::optional<LoggerAct> act = TakeShownLogger();
    if (!act || !Permits(Right::Configure))
        return;
    CPass dialog(this, configTab->TypedPassword(), false);
    dialog.exec();
    if (!dialog.valid)
        return;
    LoggerRecord *record = FindAgain(act->record);
    if (record == nullptr) {
        QMessageBox::warning(this, DialogTitle(), GoneText(act->name).Shown());
        return;
    }
    if (record == configTab->ShownRecord()) {
        // What the user typed in the tab is stored before the tab shows the record again.
        configTab->Store();
        flagUpdating = 1;
        configTab->SetTypedPassword(dialog.password);
        flagUpdating = 0;
    }
    QByteArray *image = ModelImage(*record);
    if (const LoggerFamily *family = FamilyOf(record->modelCode); image && family) {
        record->password = dialog.password;
        ConfigPage::WritePassword(*image, family->password.offset, dialog.password);
    }
    RecordWritten(*mainApp, *record);
}

// The preferences are saved when the dialog closes. A changed preference that a record derives
// from (the temperature unit, the activation energy of the mean kinetic temperature) makes every
// record whole again, opened files and connected loggers alike, so that all show what it yields.
void MainWindow::on_m_actionPreferences_triggered()
{
    if (!Permits(Right::Administer))
        return;
    SettingsRecord &settings = mainApp->settings;
    const DerivingPreferences derived = DerivingPreferences::Of(settings);
    // The dialog lets the poll in, which may remove the current record: it finds the record
    // again by its key at each edit of the report ranges.
    const LoggerRecord *current = mainApp->CurrentRecord();
    {
        CSettings dialog(*mainApp, graphTab, &settings,
                         current ? RecordKey::Of(*current) : RecordKey());
        dialog.exec();
    }
    CFile::SaveSettings(&settings);
    FollowDerivingPreferences(*mainApp, derived);
    mainApp->news.TellSettingsEdited();
}

void MainWindow::on_m_actionFirmware_triggered()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    if (record == nullptr || !Permits(Right::Configure))
        return;
    const RecordKey upgraded = RecordKey::Of(*record);
    CFirmware dialog(mainApp, this, *auditTrail, record);
    dialog.exec();
    // The upgrade wrote the logger's record as it went (its configuration put back, the version
    // read again): made whole from it, it is shown afresh, if it is still listed.
    if (LoggerRecord *written = mainApp->FindRecord(upgraded))
        RecordWritten(*mainApp, *written, RecordNews::Written::Recording);
}

void MainWindow::on_m_actionAbout_triggered()
{
    CAbout about(this);
    about.exec();
}

// The word goes into the TakLcdMu image and reaches the logger with its next configuration.
void MainWindow::on_m_pushButtonConfLcdMenu_clicked()
{
    const std::optional<LoggerAct> act = TakeShownLogger();
    if (!act || !Permits(Right::Configure))
        return;
    CLcdMenu dialog(this, FindAgain(act->record));
    if (dialog.exec() != QDialog::Accepted)
        return;
    LoggerRecord *target = FindAgain(act->record);
    if (target == nullptr) {
        QMessageBox::warning(this, DialogTitle(), GoneText(act->name).Shown());
        return;
    }
    const LoggerFamily *family = FamilyOf(target);
    QByteArray *image = ModelImage(*target);
    if (family == nullptr || family->lcdMenuWord < 0 || image == nullptr)
        return;
    ImageBytes::SetU16(*image, family->lcdMenuWord, dialog.GetMenuWord());
    RecordWritten(*mainApp, *target);
}
