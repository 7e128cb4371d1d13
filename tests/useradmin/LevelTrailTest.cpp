#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/DialogAnswerer.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"

#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/UsersTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

// Whoever reads the audit trail knows a user's access levels: after any clicks on the level
// boxes, the levels the trail's lines give the user (from what the user file held before) are
// those the user file holds. So for every order of ticking the four boxes, on a new user and on
// an administrator whose file record keeps lower levels beneath. (New user, Administrator, then
// Configure left the user with Configure alone, but the trail never told Viewer taken away.)
class LevelTrailTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    TableRows rows;
    std::unique_ptr<MainWindow> window;
    Ui_UsersTab *tab = nullptr;

    static const QMap<QString, quint16> &Levels()
    {
        static const QMap<QString, quint16> levels = {{"admin", UserRecord::Admin},
                                                      {"viewer", UserRecord::Viewer},
                                                      {"download", UserRecord::Download},
                                                      {"configure", UserRecord::Configure}};
        return levels;
    }

    // The levels of name in the user file.
    static quint16 StoredLevels(const QString &name)
    {
        UserStore stored;
        if (!stored.Load(stored.uaFile))
            return 0xFFFF;
        const int index = stored.FindUserName(name);
        return index >= 0 && index < stored.users.size()
                   ? quint16(stored.users.at(index).flags & UserRecord::kAccessLevels)
                   : 0xFFFF;
    }

    // The levels a reader of these trail lines gives a user who had levels before them.
    static quint16 LevelsTold(quint16 levels, const QStringList &lines)
    {
        static const QRegularExpression levelLine(
            "^User: .+ Change (\\w+) access level: (Enable|Disable)$");
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = levelLine.match(line);
            if (!match.hasMatch())
                continue;
            const quint16 level = Levels().value(match.captured(1));
            levels =
                match.captured(2) == "Enable" ? quint16(levels | level) : quint16(levels & ~level);
        }
        return levels;
    }

    QCheckBox *Box(const QString &text) const
    {
        for (QCheckBox *box :
             {tab->m_checkBoxUserAdminAccessViewer, tab->m_checkBoxUserAdminAccessDownload,
              tab->m_checkBoxUserAdminAccessConfigure, tab->m_checkBoxUserAdminAccessAdmin})
            if (box->text() == text)
                return box;
        return nullptr;
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void cleanupTestCase()
    {
        window.reset();
        TestSupport::ClearSettingsStore();
    }

    void everyOrderOfTheLevelBoxes_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("order");
        QStringList order = {"Administrator", "Configure", "Download", "Viewer"};
        do {
            for (const QString user : {"new user", "carol"})
                QTest::newRow(qPrintable(user + ": " + order.join(", "))) << user << order;
        } while (std::next_permutation(order.begin(), order.end()));
    }

    void everyOrderOfTheLevelBoxes()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, order);
        // carol is an administrator whose record keeps Viewer and Download beneath.
        tab = StartUsersRow(
            rows, window,
            {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
             MakeUser("carol", UserRecord::Admin | UserRecord::Viewer | UserRecord::Download,
                      "Secret1", "5")});
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const int linesBefore = int(AuditTexts(admin).size());
        QString name = user;
        quint16 levelsBefore = StoredLevels(name);
        ClickListRow(tab->m_listWidgetUserAdminList, "admin");
        if (user == "new user") {
            name = "bob";
            levelsBefore = 0;
            Click(tab->m_pushButtonUserAdminNew);
            QLineEdit *edit = tab->m_lineEditUserAdminUserName;
            ClickToType(edit);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            ClickListRow(tab->m_listWidgetUserAdminList, name);
        }
        QCOMPARE(StoredLevels(name) == 0xFFFF, false);

        // A refusal (the last level unticked) is answered before the next click.
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        for (const QString &box : order) {
            QVERIFY(Box(box) != nullptr);
            Click(Box(box));
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        const QStringList lines = AuditTexts(admin).mid(linesBefore);
        QCOMPARE(LevelsTold(levelsBefore, lines), StoredLevels(name));
    }
};

TALVERIN_TEST(LevelTrailTest)
#include "LevelTrailTest.moc"
