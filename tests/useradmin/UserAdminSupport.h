#pragma once

#include "common/DialogAnswerer.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/CUserAdminPass.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The settings of a window with user administration on that reaches no server.
inline void StoreUserAdminSettings(const QString &homePath)
{
    TestSupport::StoreOfflineSettings();
    TestSupport::StoreSetting("appVersion", "1.20.10");
    TestSupport::StoreSetting("modeUAEnable", 1);
    TestSupport::StoreSetting("HomePath", homePath);
}

// The next login dialog gets the name and password typed and is accepted.
inline void AnswerLogin(DialogAnswerer &answerer, const QString &name, const QString &password)
{
    answerer.Next<CUserAdminPass>([name, password](CUserAdminPass *dialog) {
        dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText(name);
        dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText(password);
        dialog->accept();
    });
}

// User administration on in the window with these users, the one at loggedIn logged in (-1:
// nobody).
inline CUserAdmin *TurnOnUserAdmin(MainWindow &window, const QList<UserRecord> &users, int loggedIn)
{
    PartsOf(window).mainApp->settings.modeUAEnable = 1;
    CUserAdmin *admin = PartsOf(window).userAdmin;
    admin->enabled = true;
    admin->users = users;
    admin->SetCurrentUser(loggedIn);
    return admin;
}

// A mouse click as a user gives it: on the mark of a check box or radio button, in the middle
// of a push button.
inline void Click(QAbstractButton *button)
{
    const bool marked = button->isCheckable() && qobject_cast<QPushButton *>(button) == nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      marked ? QPoint(6, button->height() / 2) : button->rect().center());
}

// A mouse click on the row of the list that shows text, scrolled to first.
inline void ClickListRow(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
    QCOMPARE(list->currentItem(), items.first());
}

// A click at the start of the field, as a user gives it to type there; the click makes its
// window the active one again after a box.
inline void ClickToType(QWidget *field)
{
    field->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(field->window()));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    QTRY_VERIFY(field->hasFocus());
}
