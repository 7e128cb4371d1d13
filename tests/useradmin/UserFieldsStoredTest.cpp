#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/DialogAnswerer.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/UsersTab.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <memory>

namespace {

// The levels a user has: the administrator's level stands for all the others.
quint16 Effective(quint16 flags)
{
    return (flags & UserRecord::Admin) != 0 ? quint16(UserRecord::Admin)
                                            : quint16(flags & UserRecord::kAccessLevels);
}

const QDateTime kStoredExpiry(QDate(2036, 6, 15), QTime(10, 0));

} // namespace

// The users tab shows what the user file holds at every moment the administrator can see it:
// a change the tab refuses (unticking a user's last level, an account ending in the past) leaves
// the fields showing the stored record, and a box says why. (The last level was ticked again
// without a word, and a past expiry showed "now" in the field while the account still ended
// years later, until the next change of any field stored that "now".)
class UserFieldsStoredTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    TableRows rows;
    std::unique_ptr<MainWindow> window;
    Ui_UsersTab *tab = nullptr;

    // The window of "admin", its users tab shown, with "ann" stored anew as given and selected
    // by a click in the list; the window is shared by the rows of a table.
    void ShowAnn(quint16 levels)
    {
        if (!rows.LaterRow()) {
            StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                        MakeUser("ann", UserRecord::Viewer, "Secret1", "12")});
            DialogAnswerer answerer;
            AnswerLogin(answerer, "admin", "Admin12");
            window = OpenWindow();
            tab = PartsOf(*window).usersTab->Form();
            window->Form()->m_tabWidget->setCurrentWidget(PartsOf(*window).usersTab);
        }
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        UserRecord ann = MakeUser("ann", levels, "Secret1", "12");
        ann.passwordExpiry = kStoredExpiry;
        admin->users[1] = ann;
        QVERIFY(admin->Save(admin->uaFile));
        PartsOf(*window).usersTab->FillUserList();
        QListWidget *list = tab->m_listWidgetUserAdminList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(tab->m_lineEditUserAdminUserName->text(), QString("ann"));
    }

    // "ann" as the user file holds her now.
    static UserRecord StoredAnn()
    {
        CUserAdmin stored(nullptr);
        return stored.users.value(1);
    }

    quint16 ShownLevels() const
    {
        const std::pair<QCheckBox *, quint16> boxes[] = {
            {tab->m_checkBoxUserAdminAccessAdmin, UserRecord::Admin},
            {tab->m_checkBoxUserAdminAccessViewer, UserRecord::Viewer},
            {tab->m_checkBoxUserAdminAccessDownload, UserRecord::Download},
            {tab->m_checkBoxUserAdminAccessConfigure, UserRecord::Configure}};
        quint16 shown = 0;
        for (const auto &box : boxes)
            if (box.first->isChecked())
                shown |= box.second;
        return shown;
    }

    QCheckBox *Box(const QString &text) const
    {
        for (QCheckBox *box :
             {tab->m_checkBoxUserAdminAccessAdmin, tab->m_checkBoxUserAdminAccessViewer,
              tab->m_checkBoxUserAdminAccessDownload, tab->m_checkBoxUserAdminAccessConfigure})
            if (box->text() == text)
                return box;
        return nullptr;
    }

    // A click at the start of the field, as a user gives it to type there; the click makes its
    // window the active one again after a box.
    static void Focus(QWidget *field)
    {
        field->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTRY_VERIFY(field->hasFocus());
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void cleanupTestCase()
    {
        window.reset();
        TestSupport::ClearSettingsStore();
    }

    // The boxes are clicked in turn; a click that would leave no level is refused and told.
    void levelsClickedInEachOrder_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("end");
        QTest::addColumn<QStringList>("refused"); // the boxes whose click was refused
        QTest::newRow("Configure ticked, then Viewer unticked")
            << int(UserRecord::Viewer) << QStringList{"Configure", "Viewer"}
            << int(UserRecord::Configure) << QStringList();
        QTest::newRow("Viewer unticked, then Configure ticked")
            << int(UserRecord::Viewer) << QStringList{"Viewer", "Configure"}
            << int(UserRecord::Viewer | UserRecord::Configure) << QStringList{"Viewer"};
        QTest::newRow("Viewer unticked, Configure ticked, Viewer unticked as told")
            << int(UserRecord::Viewer) << QStringList{"Viewer", "Configure", "Viewer"}
            << int(UserRecord::Configure) << QStringList{"Viewer"};
        QTest::newRow("the last level: Administrator")
            << int(UserRecord::Admin) << QStringList{"Administrator"} << int(UserRecord::Admin)
            << QStringList{"Administrator"};
        QTest::newRow("the last level: Download")
            << int(UserRecord::Download) << QStringList{"Download"} << int(UserRecord::Download)
            << QStringList{"Download"};
        QTest::newRow("the last level: Configure")
            << int(UserRecord::Configure) << QStringList{"Configure"} << int(UserRecord::Configure)
            << QStringList{"Configure"};
    }

    void levelsClickedInEachOrder()
    {
        QFETCH(int, start);
        QFETCH(QStringList, clicks);
        QFETCH(int, end);
        QFETCH(QStringList, refused);
        ShowAnn(quint16(start));
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        // While a box is open, too, the boxes show what is stored.
        QVector<quint16> shownUnderBoxes;
        answerer.beforeAnswer = [this, &shownUnderBoxes](QDialog *) {
            shownUnderBoxes << quint16(ShownLevels() ^ Effective(StoredAnn().flags));
        };
        QStringList told;
        for (const QString &name : clicks) {
            QCheckBox *box = Box(name);
            QVERIFY2(box != nullptr, qPrintable(name));
            const int toldBefore = int(answerer.texts.size());
            const int linesBefore = int(AuditTexts(admin).size());
            Click(box);
            // Whatever came of the click, the boxes show what is stored.
            QCOMPARE(ShownLevels(), Effective(StoredAnn().flags));
            QCOMPARE(ShownLevels(), Effective(admin->users.at(1).flags));
            if (answerer.texts.size() > toldBefore) {
                told << name;
                QCOMPARE(answerer.texts.mid(toldBefore),
                         QStringList("A user keeps at least one access level, so " + name +
                                     " stays ticked. Tick the level the user is to have first, "
                                     "then untick " +
                                     name + "."));
                QCOMPARE(AuditTexts(admin).size(), linesBefore);
            }
        }
        QCOMPARE(told, refused);
        QCOMPARE(shownUnderBoxes, QVector<quint16>(refused.size(), 0));
        QCOMPARE(int(Effective(StoredAnn().flags)), end);
    }

    // A year is typed into "Account expires" as a user types it (its section reached from the
    // start of the field with Tab);
    // then the first name is edited, which stores every field of the user again.
    void expiryTyped_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("audited");
        QTest::newRow("a later year")
            << "2040" << QDateTime(QDate(2040, 6, 15), QTime(10, 0)) << QStringList()
            << QStringList{"User: ann Change expiration date: 10:00 15/06/2036-->10:00 15/06/2040",
                           "User: ann Change first name: annFirst-->annFirstAnna"};
        QTest::newRow("a past year")
            << "2020" << kStoredExpiry
            << QStringList{"The account cannot end at 10:00 15/06/2020: that time has passed. "
                           "It still ends at 10:00 15/06/2036."}
            << QStringList{"User: ann Change first name: annFirst-->annFirstAnna"};
    }

    void expiryTyped()
    {
        QFETCH(QString, year);
        QFETCH(QDateTime, stored);
        QFETCH(QStringList, told);
        QFETCH(QStringList, audited);
        ShowAnn(UserRecord::Viewer);
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const int linesBefore = int(AuditTexts(admin).size());
        QDateTimeEdit *expiry = tab->m_dateTimeEditUserAdminPassExp;
        // While the box is open, too, the field shows what is stored.
        QVector<QDateTime> shownUnderBoxes;
        answerer.beforeAnswer = [expiry, &shownUnderBoxes](QDialog *) {
            shownUnderBoxes << expiry->dateTime();
        };

        Focus(expiry);
        QTest::keyClick(expiry, Qt::Key_Home);
        for (int section = 0; section < 4; ++section)
            QTest::keyClick(expiry, Qt::Key_Tab);
        QCOMPARE(expiry->currentSection(), QDateTimeEdit::YearSection);
        QTest::keyClicks(expiry, year);
        QTest::keyClick(expiry, Qt::Key_Return);

        QCOMPARE(answerer.texts, told);
        QCOMPARE(shownUnderBoxes, QVector<QDateTime>(told.size(), stored));
        QCOMPARE(expiry->dateTime(), stored);
        QCOMPARE(StoredAnn().passwordExpiry, stored);
        QLineEdit *firstName = tab->m_lineEditUserAdminFirstName;
        Focus(firstName);
        QTest::keyClick(firstName, Qt::Key_End);
        QTest::keyClicks(firstName, "Anna");
        QTest::keyClick(firstName, Qt::Key_Return);
        QCOMPARE(StoredAnn().firstName, QString("annFirstAnna"));
        QCOMPARE(StoredAnn().passwordExpiry, stored);
        QCOMPARE(expiry->dateTime(), stored);
        QCOMPARE(AuditTexts(admin).mid(linesBefore), audited);
    }

    // The time-out is the setting's: a time below a minute is refused, the field showing the
    // stored time again before the box tells why.
    void timeOutBelowAMinute()
    {
        ShowAnn(UserRecord::Viewer);
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QLineEdit *timeOut = tab->m_lineEditUserAdminTimeOut;
        QStringList shownUnderBoxes;
        answerer.beforeAnswer = [timeOut, &shownUnderBoxes](QDialog *) {
            shownUnderBoxes << timeOut->text();
        };
        const int linesBefore = int(AuditTexts(admin).size());
        Focus(timeOut);
        QTest::keyClick(timeOut, Qt::Key_End);
        QTest::keyClick(timeOut, Qt::Key_Backspace);
        QTest::keyClicks(timeOut, "0");
        QTest::keyClick(timeOut, Qt::Key_Return);
        QCOMPARE(answerer.texts,
                 QStringList("The automatic logout needs a time of at least 1 minute."));
        QCOMPARE(shownUnderBoxes, QStringList("3"));
        QCOMPARE(timeOut->text(), QString("3"));
        QCOMPARE(admin->logoutMinutes, 3);
        QCOMPARE(AuditTexts(admin).size(), linesBefore);
    }
};

TALVERIN_TEST(UserFieldsStoredTest)
#include "UserFieldsStoredTest.moc"
