/*
 * Lets an administrator edit the user records, read a day's audit trail, add a message to it and
 * set the automatic logout time. The list shows the active users first and the removed ones after
 * them, so a row below userAdmin->users.size() is an active user and any later row is a removed
 * one. Selecting a row fills the fields while flagFillingUser is set, so the change slots leave
 * alone what the program sets. An edit goes through its slot's checks, adds its audit lines, then
 * StoreUserFields copies every field into the record and SaveUsers writes the user file.
 */
#include "useradmin/UsersTab.h"

#include "app/CFile.h"
#include "app/ReadingText.h"
#include "configtab/FieldTextValidator.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "ui_UsersTab.h"
#include "useradmin/CUserAdmin.h"

#include <QDir>
#include <QMessageBox>
#include <QScrollBar>

namespace {

// The audit message box is cut back to this many characters as it is typed.
constexpr int kMessageMaxLength = 512;
// The audit view shows at most the end of a day's file.
constexpr qint64 kAuditViewBytes = 1 << 20;
// Hour and minute, then day, month and year; used for the expiration lines of the trail, while a
// refusal box uses the date edit's own display format.
const char *const kDateTimeFormat = "hh:mm dd/MM/yyyy";

// For example LevelLine("operator1", "viewer", false) gives "User: operator1 Change viewer access
// level: Disable".
QString LevelLine(const QString &userName, const QString &level, bool enabled)
{
    return "User: " + userName + " Change " + level +
           " access level: " + (enabled ? "Enable" : "Disable");
}

// Gives "User: <name> Change active: Yes" or "No"; shared by the radio slots and AuditNewUser so
// both write the same wording.
QString ActiveLine(const QString &userName, bool active)
{
    return "User: " + userName + " Change active: " + (active ? "Yes" : "No");
}

} // namespace

// The tab owns ui and deletes it in the destructor.
UsersTab::UsersTab(CMainApp *hub, CUserAdmin *users, TabWindow &routes, AuditLine &audit,
                   QWidget *parent)
    : TabBase(routes, parent), mainApp(hub), userAdmin(users), auditLine(audit), ui(new Ui_UsersTab)
{
    // Must come first: the loop below attaches validators to edits that setupUi creates.
    ui->setupUi(this);
    // The names reach the audit trail and the logger PDFs: identity fields, held by letters.
    for (QLineEdit *name : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                            ui->m_lineEditUserAdminLastName})
        FieldTextValidator::AttachName(name, CUserAdmin::kNameMaxLetters);
}

UsersTab::~UsersTab()
{
    delete ui;
}

// The list row, or -1 when nothing is selected; it indexes users first and then removedUsers, in
// the order FillUserList adds them.
int UsersTab::SelectedUserRow() const
{
    return ui->m_listWidgetUserAdminList->currentRow();
}

// The selected active user; null for no selection or a removed user.
UserRecord *UsersTab::SelectedUser()
{
    const int row = SelectedUserRow();
    QList<UserRecord> &users = userAdmin->users;
    // A pointer into the QList, so it is only good until that list gains or loses an entry; a
    // removed user's row gives null.
    return row >= 0 && row < users.size() ? &users[row] : nullptr;
}

bool UsersTab::MayEditUsers() const
{
    // Unlike the button slots, which call tabWindow.Permits, this only asks the current access and
    // tells nobody.
    return tabWindow.CurrentAccess().Allows(Right::Administer);
}

// Only an administrator sees the users and their records.
void UsersTab::ShowUsersByAccess()
{
    // Anybody else gets an empty list, and FillUserFields then finds no selection and blanks the
    // fields.
    if (MayEditUsers())
        FillUserList();
    else
        ui->m_listWidgetUserAdminList->clear();
    FillUserFields();
}

void UsersTab::FillUserList()
{
    QListWidget *list = ui->m_listWidgetUserAdminList;
    // The current row is dropped to -1 before clearing, so selection signals raised by the
    // clearing reach the selection slot with row < 0 and return at once.
    list->setCurrentRow(-1);
    list->clear();
    // Active users first, removed users after: SelectedUser and the Remove slot both rely on this
    // order to turn a row into a record.
    for (const UserRecord &user : userAdmin->users)
        list->addItem(user.userName);
    for (const UserRecord &user : userAdmin->removedUsers)
        list->addItem(user.userName + "-Disable");
}

void UsersTab::FillUserFields()
{
    // Slots such as the date, duration and StoreUserFields return while this is set, so the values
    // written below are not stored back as edits.
    flagFillingUser = true;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(
        !ui->m_plainTextEditUserAdminMessage->toPlainText().isEmpty());
    // The unlock choice is always hidden here, though its radios are still set from the record
    // below.
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_labelUAUnlock),
                            static_cast<QWidget *>(ui->m_radioButtonUserAdminUnlockUser),
                            static_cast<QWidget *>(ui->m_radioButtonUserAdminUnlockAdmin)})
        widget->hide();
    ui->m_lineEditUserAdminTimeOut->setText(QString::number(userAdmin->logoutMinutes));

    const int row = SelectedUserRow();
    const QList<QWidget *> fields = {
        ui->m_pushButtonUserAdminRemove,       ui->m_lineEditUserAdminUserName,
        ui->m_lineEditUserAdminFirstName,      ui->m_lineEditUserAdminLastName,
        ui->m_lineEditUserAdminPassword,       ui->m_lineEditUserAdminPassword2,
        ui->m_dateTimeEditUserAdminPassExp,    ui->m_spinBoxUserAdminPassDuration,
        ui->m_checkBoxUserAdminAccessAdmin,    ui->m_checkBoxUserAdminAccessViewer,
        ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure,
        ui->m_radioButtonUserAdminActiveYes,   ui->m_radioButtonUserAdminActiveNo,
        ui->m_radioButtonUserAdminUnlockAdmin, ui->m_radioButtonUserAdminUnlockUser};
    // Enabled for any selected row, a removed user's included; the selection slot disables them
    // again for a removed user.
    for (QWidget *widget : fields)
        widget->setEnabled(row != -1);
    // Clearing emits currentIndexChanged with empty text, which the combo slot ignores.
    ui->m_comboBoxUserAdminEmployeeNb->clear();

    const QList<QCheckBox *> levels = {
        ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
        ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure};
    const QList<QRadioButton *> radios = {
        ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo,
        ui->m_radioButtonUserAdminUnlockAdmin, ui->m_radioButtonUserAdminUnlockUser};
    UserRecord *user = SelectedUser();
    // No active user selected: every field is blanked and left that way.
    if (user == nullptr) {
        for (QLineEdit *edit : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                                ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                                ui->m_lineEditUserAdminPassword2})
            edit->clear();
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(QDateTime::currentDateTime());
        ui->m_spinBoxUserAdminPassDuration->setValue(0);
        for (QCheckBox *box : levels)
            box->setChecked(false);
        for (QRadioButton *radio : radios)
            radio->setChecked(false);
        return;
    }
    // Read-only rather than disabled: a disabled edit would lose the focus while it is typed in.
    ui->m_lineEditUserAdminUserName->setReadOnly(user->userName != CUserAdmin::kNewUserName);
    ui->m_lineEditUserAdminUserName->setText(user->userName);
    ui->m_lineEditUserAdminFirstName->setText(user->firstName);
    ui->m_lineEditUserAdminLastName->setText(user->lastName);
    // An administrator holds no other level: the three are cleared in the record in memory only,
    // and the boxes below show them cleared.
    const bool admin = user->Has(UserRecord::Admin);
    if (admin)
        user->flags &= ~(UserRecord::Viewer | UserRecord::Download | UserRecord::Configure);
    userAdmin->FillEmployeeCombo(row, ui->m_comboBoxUserAdminEmployeeNb);
    ui->m_dateTimeEditUserAdminPassExp->setVisible(!admin);
    ui->m_labelUserAdminPassExp->setVisible(!admin);
    ui->m_dateTimeEditUserAdminPassExp->setDateTime(user->passwordExpiry);
    // Days from today to passwordDate, bounded to 0..365: a date 10 days ago gives -10 and shows
    // 0, one 400 days ahead shows 365, and an invalid date shows 0.
    const qint64 days =
        user->passwordDate.isValid() ? QDate::currentDate().daysTo(user->passwordDate) : 0;
    ui->m_spinBoxUserAdminPassDuration->setValue(int(qBound<qint64>(0, days, 365)));
    // Same order as levels, so box i shows bit i.
    const quint16 levelBits[] = {UserRecord::Admin, UserRecord::Viewer, UserRecord::Download,
                                 UserRecord::Configure};
    for (int i = 0; i < levels.size(); ++i)
        levels.at(i)->setChecked(user->Has(UserRecord::Flag(levelBits[i])));
    ui->m_radioButtonUserAdminActiveYes->setChecked(user->Has(UserRecord::Active));
    ui->m_radioButtonUserAdminActiveNo->setChecked(!user->Has(UserRecord::Active));
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(user->Has(UserRecord::UnlockByAdmin));
    ui->m_radioButtonUserAdminUnlockUser->setChecked(!user->Has(UserRecord::UnlockByAdmin));
    // A new user can be added only once the selected user is complete.
    ui->m_pushButtonUserAdminNew->setEnabled(userAdmin->IsUserComplete(row));
    flagFillingUser = false;
}

// Stores the fields into the selected user and saves the user file; the trail tells the changes
// first, then every level the stored ones gain or lose (those the program clears included). The
// password due date is left alone: only the duration field moves it.
void UsersTab::StoreUserFields(const QStringList &changes)
{
    UserRecord *user = SelectedUser();
    // Removed users' rows give null and are never stored.
    if (flagFillingUser || user == nullptr)
        return;
    const QString password = ui->m_lineEditUserAdminPassword->text();
    const QString repeated = ui->m_lineEditUserAdminPassword2->text();
    // Two different non-empty entries store nothing at all, not even the other fields; one empty
    // entry passes and sets no password.
    if (!password.isEmpty() && !repeated.isEmpty() && password != repeated) {
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        QMessageBox::warning(this, DialogTitle(),
                             tr("Warning!\n\nPassword incorrect, please retry..."),
                             QMessageBox::Ok);
        return;
    }
    user->userName = ui->m_lineEditUserAdminUserName->text();
    user->firstName = ui->m_lineEditUserAdminFirstName->text();
    user->lastName = ui->m_lineEditUserAdminLastName->text();
    // StoreNewPassword reads the entry itself and empties both entries whether or not the rule
    // passes.
    if (!password.isEmpty() && password == repeated)
        StoreNewPassword(*user);
    user->passwordExpiry = ui->m_dateTimeEditUserAdminPassExp->dateTime();
    const std::pair<QAbstractButton *, quint16> bits[] = {
        {ui->m_checkBoxUserAdminAccessAdmin, UserRecord::Admin},
        {ui->m_checkBoxUserAdminAccessViewer, UserRecord::Viewer},
        {ui->m_checkBoxUserAdminAccessDownload, UserRecord::Download},
        {ui->m_checkBoxUserAdminAccessConfigure, UserRecord::Configure},
        {ui->m_radioButtonUserAdminActiveYes, UserRecord::Active},
        {ui->m_radioButtonUserAdminUnlockAdmin, UserRecord::UnlockByAdmin}};
    // Only the kPasswordDaysMask part of the old flags is kept; every other bit comes from the six
    // buttons below, and a bit neither in the mask nor among them is dropped.
    quint16 flags = user->flags & UserRecord::kPasswordDaysMask;
    for (const auto &bit : bits) {
        if (bit.first->isChecked())
            flags |= bit.second;
    }
    // The lines are added before the save, so they are in the trail even when the save fails;
    // LevelChanges compares with the levels the user file holds, not with user->flags.
    for (const QString &change : changes + LevelChanges(SelectedUserRow(), *user, flags))
        auditLine.Add(change);
    user->flags = flags;
    // On failure SaveUsers has already rebuilt the list and selection, so nothing below may run.
    if (!SaveUsers(SelectedUserRow()))
        return;
    user = SelectedUser();
    // The saved file keeps whatever boxes were ticked; only the record in memory drops the other
    // levels of an administrator.
    if (user->Has(UserRecord::Admin))
        user->flags &= ~(UserRecord::Viewer | UserRecord::Download | UserRecord::Configure);
    // Clearing the user list and resetting the date make the audit view show the refusal instead
    // of the trail.
    if (!MayEditUsers()) {
        // The administrator took the level from himself: the window follows at once.
        emit OwnLevelTaken();
        ShowUsersByAccess();
        ShowToday();
        return;
    }
    FillUserFields();
}

// The levels flags gives the user where the user file holds others, in the order of the boxes.
QStringList UsersTab::LevelChanges(int row, const UserRecord &user, quint16 flags) const
{
    // Same order as the boxes, so the trail lists the changes as the boxes stand.
    const std::pair<UserRecord::Flag, const char *> levels[] = {
        {UserRecord::Admin, "admin"},
        {UserRecord::Viewer, "viewer"},
        {UserRecord::Download, "download"},
        {UserRecord::Configure, "configure"}};
    const quint16 stored = userAdmin->StoredLevels(row);
    QStringList lines;
    // XOR keeps the levels that differ: stored Admin and new Viewer give two lines, admin Disable
    // then viewer Enable.
    for (const auto &level : levels)
        if ((stored ^ flags) & level.first)
            lines << LevelLine(user.userName, level.second, (flags & level.first) != 0);
    return lines;
}

// Saves the user file; a change it cannot take is given up, and the tab shows the users as
// stored again, row selected (the row selected before the change) as a click selects it.
bool UsersTab::SaveUsers(int row)
{
    // On success the list and fields are left as they are.
    if (userAdmin->SaveUserFile())
        return true;
    FillUserList();
    // Selecting the row raises the selection slot, which fills the fields; for row -1 the
    // selection does not change after FillUserList, so the fields are filled here instead.
    ui->m_listWidgetUserAdminList->setCurrentRow(row);
    if (row < 0)
        FillUserFields();
    return false;
}

// Two equal entries set a new password once it passes the rule; the entries are emptied either
// way, so no password is ever shown.
void UsersTab::StoreNewPassword(UserRecord &user)
{
    // Read before the entries are cleared below.
    const QString password = ui->m_lineEditUserAdminPassword->text();
    ui->m_lineEditUserAdminPassword->clear();
    ui->m_lineEditUserAdminPassword2->clear();
    // A password failing the rule sets nothing; the box shows the rule's text.
    if (!CUserAdmin::CheckPasswordRule(password)) {
        QMessageBox::information(this, DialogTitle(), CUserAdmin::PasswordRuleText(),
                                 QMessageBox::Ok);
        return;
    }
    CUserAdmin::SetPassword(user, password);
    // The trail masks both passwords.
    auditLine.Add("User: " + user.userName + " Change password: **** --> ****");
}

void UsersTab::on_m_listWidgetUserAdminList_itemSelectionChanged()
{
    const int row = SelectedUserRow();
    // Only an administrator's selection fills the fields; row -1 comes from the list being cleared
    // or refilled.
    if (row < 0 || !MayEditUsers())
        return;
    if (SelectedUser() != nullptr) {
        FillUserFields();
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        // The user named kAdminName can never be removed from here.
        ui->m_pushButtonUserAdminRemove->setEnabled(SelectedUser()->userName !=
                                                    CUserAdmin::kAdminName);
        return;
    }
    // Set so that clearing the duration and hiding the date do not reach the store slots; only
    // Remove stays usable for a removed user.
    flagFillingUser = true;
    for (QLineEdit *edit : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                            ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                            ui->m_lineEditUserAdminPassword2}) {
        edit->clear();
        edit->setEnabled(false);
    }
    ui->m_comboBoxUserAdminEmployeeNb->clear();
    ui->m_comboBoxUserAdminEmployeeNb->setEnabled(false);
    ui->m_dateTimeEditUserAdminPassExp->hide();
    ui->m_labelUserAdminPassExp->hide();
    ui->m_spinBoxUserAdminPassDuration->clear();
    ui->m_spinBoxUserAdminPassDuration->setEnabled(false);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
             ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure,
             ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo}) {
        button->setChecked(false);
        button->setEnabled(false);
    }
    ui->m_pushButtonUserAdminRemove->setEnabled(true);
}

// Stores the name alone: the other fields are left as they are, being typed in perhaps.
void UsersTab::on_m_lineEditUserAdminUserName_editingFinished()
{
    UserRecord *user = SelectedUser();
    QLineEdit *edit = ui->m_lineEditUserAdminUserName;
    // The edit is read-only once a name other than the placeholder is stored, so only a new user
    // reaches the steps below.
    if (user == nullptr || !MayEditUsers() || edit->isReadOnly())
        return;
    QListWidgetItem *item = ui->m_listWidgetUserAdminList->currentItem();
    const QString name = edit->text();
    if (name == user->userName)
        return;
    if (name.isEmpty()) {
        // An empty name is refused silently by putting back the name the list shows.
        edit->setText(item->text());
        return;
    }
    // A name another user already has is emptied and refused.
    if (userAdmin->FindUserName(name) != -1) {
        edit->clear();
        QMessageBox::warning(this, DialogTitle(), tr("This user name is taken: ") + name,
                             QMessageBox::Ok);
        return;
    }
    // The trail and list item change only when the list shows another name.
    if (name != item->text()) {
        auditLine.Add("User: " + item->text() + " Change user name: " + item->text() + "-->" +
                      name);
        item->setText(name);
    }
    user->userName = name;
    // Only the name is stored; a failed save rebuilds the list and leaves the rest of this slot
    // undone.
    if (!SaveUsers(SelectedUserRow()))
        return;
    // Locks the name once it is no longer the placeholder, and the New button follows the user's
    // completeness.
    edit->setReadOnly(name != CUserAdmin::kNewUserName);
    ui->m_pushButtonUserAdminNew->setEnabled(userAdmin->IsUserComplete(SelectedUserRow()));
}

void UsersTab::on_m_lineEditUserAdminFirstName_editingFinished()
{
    UserRecord *user = SelectedUser();
    const QString name = ui->m_lineEditUserAdminFirstName->text();
    if (user == nullptr || !MayEditUsers() || name == user->firstName)
        return;
    // The audit line comes before StoreUserFields, which stores every field, password entries
    // included when both are typed.
    auditLine.Add("User: " + user->userName + " Change first name: " + user->firstName + "-->" +
                  name);
    StoreUserFields();
}

void UsersTab::on_m_lineEditUserAdminLastName_editingFinished()
{
    UserRecord *user = SelectedUser();
    const QString name = ui->m_lineEditUserAdminLastName->text();
    if (user == nullptr || !MayEditUsers() || name == user->lastName)
        return;
    auditLine.Add("User: " + user->userName + " Change last name: " + user->lastName + "-->" +
                  name);
    StoreUserFields();
}

// A password is stored once both entries are typed: one entry alone changes nothing.
void UsersTab::StorePasswordEntries()
{
    // Called from both entries' editingFinished, so it is the second entry finished that stores
    // the pair.
    if (MayEditUsers() && !ui->m_lineEditUserAdminPassword->text().isEmpty() &&
        !ui->m_lineEditUserAdminPassword2->text().isEmpty())
        StoreUserFields();
}

void UsersTab::on_m_lineEditUserAdminPassword_editingFinished()
{
    StorePasswordEntries();
}

void UsersTab::on_m_lineEditUserAdminPassword_textChanged(const QString &text)
{
    // Emptying the first entry empties the repeat, so an older repeat cannot pair with a newly
    // typed password.
    if (text.isEmpty())
        ui->m_lineEditUserAdminPassword2->clear();
}

void UsersTab::on_m_lineEditUserAdminPassword2_editingFinished()
{
    StorePasswordEntries();
}

void UsersTab::on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime &dateTime)
{
    UserRecord *user = SelectedUser();
    if (flagFillingUser || user == nullptr || !MayEditUsers() || dateTime == user->passwordExpiry)
        return;
    // A time not after now is refused; Refuse refills the fields, so the edit shows the stored
    // expiry again.
    if (dateTime <= QDateTime::currentDateTime()) {
        const QString format = ui->m_dateTimeEditUserAdminPassExp->displayFormat();
        Refuse(tr("The account cannot end at %1: that time has passed. It still ends at %2.")
                   .arg(dateTime.toString(format), user->passwordExpiry.toString(format)));
        return;
    }
    // The trail shows old and new in kDateTimeFormat, not in the edit's display format.
    auditLine.Add("User: " + user->userName +
                  " Change expiration date: " + user->passwordExpiry.toString(kDateTimeFormat) +
                  "-->" + dateTime.toString(kDateTimeFormat));
    StoreUserFields();
}

// A change the tab does not store: the fields show what is stored again (the selected user's
// record, the time-out), and only then is the reason told, so that no box stands over a field
// showing what is not stored.
void UsersTab::Refuse(const QString &text)
{
    // FillUserFields sets flagFillingUser, so putting the stored date back does not run the date
    // slot again.
    FillUserFields();
    QMessageBox::warning(this, DialogTitle(), text, QMessageBox::Ok);
}

// Refuses a change that would leave no administrator who can log in; true when refused.
bool UsersTab::RefuseForLastAdmin(int row, const QString &text)
{
    // The check is on the row as stored; the caller calls this only for a change that would take
    // the right away.
    if (!userAdmin->IsLastAdministratorWhoCanLogIn(row))
        return false;
    Refuse(text);
    return true;
}

// A user keeps at least one access level: unticking the last one ticked is refused and told;
// true when refused.
bool UsersTab::RefuseLastLevel(QCheckBox *box, bool checked)
{
    const QList<QCheckBox *> boxes = {
        ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
        ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure};
    // The clicked box already holds its new state, so only the other three are checked: if Viewer
    // alone was ticked and is unticked, checked is false with no other ticked, and the refusal
    // ticks it again from the record.
    const bool othersChecked = std::any_of(boxes.begin(), boxes.end(), [box](QCheckBox *other) {
        return other != box && other->isChecked();
    });
    if (checked || othersChecked)
        return false;
    Refuse(tr("A user keeps at least one access level, so %1 stays ticked. Tick the level the "
              "user is to have first, then untick %1.")
               .arg(box->text()));
    return true;
}

void UsersTab::on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked)
{
    UserRecord *user = SelectedUser();
    if (user == nullptr || !MayEditUsers())
        return;
    if (RefuseLastLevel(ui->m_checkBoxUserAdminAccessAdmin, checked))
        return;
    // Ticking Admin is always allowed; unticking is refused for the last administrator who can log
    // in.
    if (!checked && RefuseForLastAdmin(SelectedUserRow(),
                                       tr("The last administrator who can log in must stay one.")))
        return;
    StoreUserFields();
}

void UsersTab::AccessBoxClicked(QCheckBox *box, bool checked)
{
    UserRecord *user = SelectedUser();
    if (user == nullptr || !MayEditUsers())
        return;
    if (RefuseLastLevel(box, checked))
        return;
    // Any click on another level is taken as leaving the administrator level, so for the last
    // administrator even ticking Viewer is refused.
    const bool wasAdmin = ui->m_checkBoxUserAdminAccessAdmin->isChecked();
    if (wasAdmin && RefuseForLastAdmin(SelectedUserRow(),
                                       tr("The last administrator who can log in must stay one.")))
        return;
    // Admin and the other levels exclude each other: another level clears the Admin box before the
    // store.
    ui->m_checkBoxUserAdminAccessAdmin->setChecked(false);
    StoreUserFields();
}

void UsersTab::on_m_checkBoxUserAdminAccessViewer_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessViewer, checked);
}

void UsersTab::on_m_checkBoxUserAdminAccessDownload_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessDownload, checked);
}

void UsersTab::on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessConfigure, checked);
}

void UsersTab::on_m_radioButtonUserAdminActiveYes_clicked()
{
    UserRecord *user = SelectedUser();
    if (user == nullptr || !MayEditUsers())
        return;
    // The radios are kept opposite by hand before StoreUserFields reads them.
    ui->m_radioButtonUserAdminActiveNo->setChecked(
        !ui->m_radioButtonUserAdminActiveYes->isChecked());
    // The Active line goes to the trail before the level changes StoreUserFields adds.
    StoreUserFields({ActiveLine(user->userName, true)});
}

void UsersTab::on_m_radioButtonUserAdminActiveNo_clicked()
{
    UserRecord *user = SelectedUser();
    if (user == nullptr || !MayEditUsers())
        return;
    // Only a change to No is checked, and only when this user is the last administrator who can
    // log in.
    if (ui->m_radioButtonUserAdminActiveNo->isChecked() &&
        RefuseForLastAdmin(SelectedUserRow(),
                           tr("The last administrator who can log in cannot be deactivated.")))
        return;
    ui->m_radioButtonUserAdminActiveYes->setChecked(
        !ui->m_radioButtonUserAdminActiveNo->isChecked());
    StoreUserFields({ActiveLine(user->userName, false)});
}

void UsersTab::on_m_radioButtonUserAdminUnlockAdmin_clicked()
{
    if (!MayEditUsers())
        return;
    // No selection check here: StoreUserFields returns when no active user is selected.
    ui->m_radioButtonUserAdminUnlockUser->setChecked(
        !ui->m_radioButtonUserAdminUnlockAdmin->isChecked());
    StoreUserFields();
}

void UsersTab::on_m_radioButtonUserAdminUnlockUser_clicked()
{
    if (!MayEditUsers())
        return;
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(
        !ui->m_radioButtonUserAdminUnlockUser->isChecked());
    StoreUserFields();
}

void UsersTab::on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged(const QString &text)
{
    UserRecord *user = SelectedUser();
    // Empty text comes from the combo being cleared, and the same number means nothing changed.
    if (text.isEmpty() || user == nullptr || text == user->employeeNumber || !MayEditUsers())
        return;
    // The trail gets this line only while someone is logged in.
    if (userAdmin->IsLoggedIn())
        auditLine.Add(QString("Change employee number: %1 --> %2").arg(user->employeeNumber, text));
    user->employeeNumber = text;
    StoreUserFields();
}

void UsersTab::on_m_spinBoxUserAdminPassDuration_valueChanged(int days)
{
    UserRecord *user = SelectedUser();
    if (flagFillingUser || user == nullptr || !MayEditUsers())
        return;
    // For example 90 days sets passwordDate 90 days from today, which FillUserFields shows as 90
    // again; StoreUserFields keeps the record's kPasswordDaysMask part of flags.
    user->passwordDate = QDate::currentDate().addDays(days);
    user->SetPasswordDays(days);
    auditLine.Add("User: " + user->userName +
                  " Change password duration: " + QString::number(days) + " days");
    StoreUserFields();
}

void UsersTab::on_m_pushButtonUserAdminNew_clicked()
{
    CUserAdmin *admin = userAdmin;
    if (!tabWindow.Permits(Right::Administer))
        return;
    // The row selected before the add, reselected by SaveUsers if the save fails.
    const int selected = SelectedUserRow();
    // The size before AddUser is the index the new user takes.
    const int added = admin->users.size();
    const bool addable = admin->AddUser(CUserAdmin::kNewUserName);
    FillUserList();
    // Selects the last active user, the new one when AddUser succeeded.
    ui->m_listWidgetUserAdminList->setCurrentRow(admin->users.size() - 1);
    FillUserFields();
    // Added to the trail whether or not the user could be added.
    auditLine.Add("Add new user");
    if (!addable)
        return;
    // The new user's starting levels and state are its first trail lines, written before the save.
    AuditNewUser(admin->users.at(added));
    SaveUsers(selected);
}

// The levels and state a new user starts with are its first changes.
void UsersTab::AuditNewUser(const UserRecord &user)
{
    const std::pair<UserRecord::Flag, const char *> levels[] = {
        {UserRecord::Admin, "admin"},
        {UserRecord::Viewer, "viewer"},
        {UserRecord::Download, "download"},
        {UserRecord::Configure, "configure"}};
    for (const auto &level : levels)
        if (user.Has(level.first))
            auditLine.Add(LevelLine(user.userName, level.second, true));
    auditLine.Add(ActiveLine(user.userName, user.Has(UserRecord::Active)));
}

void UsersTab::on_m_pushButtonUserAdminRemove_clicked()
{
    CUserAdmin *admin = userAdmin;
    const int row = SelectedUserRow();
    if (row < 0 || !tabWindow.Permits(Right::Administer))
        return;
    // A removed user's row: 3 active users and row 4 give removedUsers[1], which is dropped for
    // good.
    if (row >= admin->users.size()) {
        const UserRecord removed = admin->removedUsers.takeAt(row - admin->users.size());
        auditLine.Add("Remove diabled user: " + removed.userName);
    } else {
        if (RefuseForLastAdmin(row, tr("The last administrator who can log in cannot be removed.")))
            return;
        // The logged-in user, held by index in currentUser, cannot be removed.
        if (row == admin->currentUser) {
            QMessageBox::warning(this, DialogTitle(),
                                 tr("The user who is logged in cannot be removed."),
                                 QMessageBox::Ok);
            return;
        }
        UserRecord user = admin->users.takeAt(row);
        // The logged-in user's index moves down with the rows below it: current 2 and row 0
        // removed leave current 1.
        if (row < admin->currentUser)
            --admin->currentUser;
        auditLine.Add("Remove user: " + user.userName);
        // A user still carrying the placeholder name leaves no removed entry; any other goes to
        // removedUsers flagged Removed.
        if (!user.userName.contains(CUserAdmin::kNewUserName)) {
            user.flags |= UserRecord::Removed;
            admin->removedUsers.append(user);
        }
    }
    FillUserList();
    FillUserFields();
    // On a failed save the same row number is selected again.
    SaveUsers(row);
}

void UsersTab::on_m_plainTextEditUserAdminMessage_textChanged()
{
    QPlainTextEdit *message = ui->m_plainTextEditUserAdminMessage;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!message->toPlainText().isEmpty());
    // Characters over the limit are removed just before the cursor: 510 characters and 5 pasted
    // give an excess of 3, and the last 3 pasted go.
    const int excess = message->toPlainText().size() - kMessageMaxLength;
    if (excess <= 0)
        return;
    QTextCursor cursor = message->textCursor();
    // Bounded by the cursor position, so the selection never runs past the start of the text.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                        qMin(excess, cursor.position()));
    cursor.removeSelectedText();
}

void UsersTab::on_m_pushButtonUserAdminAddAuditMessage_clicked()
{
    if (!tabWindow.Permits(Right::Administer))
        return;
    auditLine.Add("Message: " + ui->m_plainTextEditUserAdminMessage->toPlainText());
    ui->m_plainTextEditUserAdminMessage->clear();
}

void UsersTab::on_m_lineEditUserAdminTimeOut_editingFinished()
{
    CUserAdmin *admin = userAdmin;
    if (!MayEditUsers())
        return;
    // toInt gives 0 for text that is not a number, which the check below refuses.
    const int minutes = ui->m_lineEditUserAdminTimeOut->text().toInt();
    if (minutes == admin->logoutMinutes)
        return;
    if (minutes < 1) {
        Refuse(tr("The automatic logout needs a time of at least 1 minute."));
        return;
    }
    // The time goes to the user admin, the settings file and the running timer, and the trail
    // tells it last.
    admin->logoutMinutes = minutes;
    mainApp->settings.UserAdminLogoutTime = minutes;
    CFile::SaveSettings(&mainApp->settings);
    admin->ResetLogoutTimer();
    auditLine.Add(QString("Change time out: %1 min").arg(minutes));
}

void UsersTab::on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime &dateTime)
{
    // Also reached from ShowToday, so resetting the date refreshes the view.
    ShowAuditTrail(dateTime.date());
}

void UsersTab::ShowToday()
{
    ui->m_dateEditUserAdminDate->setDateTime(QDateTime::currentDateTime());
}

// Only an administrator reads the trail; anybody else is told why the view is empty.
void UsersTab::ShowAuditTrail(const QDate &date)
{
    {
        // Blocked so that setting the date does not call this method again through the date slot.
        const QSignalBlocker blocker(ui->m_dateEditUserAdminDate);
        ui->m_dateEditUserAdminDate->setDate(date);
    }
    QPlainTextEdit *view = ui->m_plainTextEditUserAdminAudit;
    const QString refusal = tabWindow.CurrentAccess().Refusal(Right::Administer);
    // A refusal for anyone without the administrator right takes the view's place.
    if (!refusal.isEmpty()) {
        view->setPlainText(refusal);
        return;
    }
    const UserStore::AuditDay day = userAdmin->ReadAuditDay(date, kAuditViewBytes);
    const QString path = QDir::toNativeSeparators(userAdmin->AuditFilePath(date));
    QString text = day.text;
    // The header names the full file's path for the bytes that the view's limit leaves out.
    if (day.skipped > 0)
        text.prepend(tr("(The first %1 bytes of this day are not shown here; the whole trail is "
                        "in %2)")
                         .arg(day.skipped)
                         .arg(path) +
                     "\n\n");
    // Any reading outcome other than read or missing replaces the whole text with its description;
    // a missing day shows the text read.
    if (day.found != WholeFile::Reading::Read && day.found != WholeFile::Reading::Missing)
        text = ReadingText::Of(day.found, path);
    view->setPlainText(text);
    view->ensureCursorVisible();
    view->setCenterOnScroll(true);
    // Scrolls to just short of the end, so the latest lines are in view.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() - 10);
}

QList<GatedWidget> UsersTab::GatedWidgets()
{
    // The whole tab is gated by the administrator right.
    return {{Right::Administer, this, GatedWidget::Gating::OwnedByRight}};
}
