#pragma once

#include "tabs/AuditLine.h"
#include "tabs/TabBase.h"

class CMainApp;
class CUserAdmin;
class QCheckBox;
class QListWidgetItem;
class QModelIndex;
class Ui_UsersTab;
struct UserRecord;

// The users tab: the list of users, the fields of the selected one, the automatic-logout time,
// free audit messages and the audit trail of a chosen day. Only an administrator sees the users
// and the trail, and every change of a user asks the window's access gate.
class UsersTab : public TabBase
{
    Q_OBJECT

public:
    UsersTab(CMainApp *hub, CUserAdmin *users, TabWindow &routes, AuditLine &audit,
             QWidget *parent);
    ~UsersTab() override;

    // The form; include "ui_UsersTab.h" only in .cpp files.
    Ui_UsersTab *Form() const { return ui; }
    // The widgets the access table gates, each with the right it needs.
    QList<GatedWidget> GatedWidgets() override;

    // The users and the selected one's fields, as the logged-in user may see them.
    void ShowUsersByAccess();
    void FillUserList();
    void FillUserFields();
    // The audit trail of date; the date box always names the day shown.
    void ShowAuditTrail(const QDate &date);
    // The audit trail of today, as a login shows it.
    void ShowToday();

signals:
    // The administrator logged in took a level from himself: the window follows his rights.
    void OwnLevelTaken();

private slots:
    void on_m_listWidgetUserAdminList_itemSelectionChanged();
    void on_m_lineEditUserAdminUserName_editingFinished();
    void on_m_lineEditUserAdminFirstName_editingFinished();
    void on_m_lineEditUserAdminLastName_editingFinished();
    void on_m_lineEditUserAdminPassword_editingFinished();
    void on_m_lineEditUserAdminPassword_textChanged(const QString &text);
    void on_m_lineEditUserAdminPassword2_editingFinished();
    void on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime &dateTime);
    void on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessViewer_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessDownload_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked);
    void on_m_radioButtonUserAdminActiveYes_clicked();
    void on_m_radioButtonUserAdminActiveNo_clicked();
    void on_m_radioButtonUserAdminUnlockAdmin_clicked();
    void on_m_radioButtonUserAdminUnlockUser_clicked();
    void on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged(const QString &text);
    void on_m_spinBoxUserAdminPassDuration_valueChanged(int days);
    void on_m_pushButtonUserAdminNew_clicked();
    void on_m_pushButtonUserAdminRemove_clicked();
    void on_m_plainTextEditUserAdminMessage_textChanged();
    void on_m_pushButtonUserAdminAddAuditMessage_clicked();
    void on_m_lineEditUserAdminTimeOut_editingFinished();
    void on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime &dateTime);

private:
    // The hub whose user store and settings the tab shows.
    CMainApp *const mainApp;
    int SelectedUserRow() const;
    UserRecord *SelectedUser();
    bool MayEditUsers() const;
    void StoreUserFields(const QStringList &changes = {});
    bool SaveUsers(int row);
    QStringList LevelChanges(int row, const UserRecord &user, quint16 flags) const;
    void StoreNewPassword(UserRecord &user);
    void StorePasswordEntries();
    void AccessBoxClicked(QCheckBox *box, bool checked);
    void AuditNewUser(const UserRecord &user);
    void Refuse(const QString &text);
    bool RefuseForLastAdmin(int row, const QString &text);
    bool RefuseLastLevel(QCheckBox *box, bool checked);

    CUserAdmin *const userAdmin;
    AuditLine &auditLine;
    Ui_UsersTab *ui;
    bool flagFillingUser = false;
};
