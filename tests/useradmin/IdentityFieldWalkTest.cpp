#include "UserAdminSupport.h"
#include "UserAdminWindow.h"
#include "common/WindowParts.h"

#include "common/ConfigTabForm.h"
#include "common/Shortcut.h"
#include "common/TestRegistry.h"

#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/UsersTab.h"

#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// How a field counts what it holds: Latin-1 letters or UTF-8 bytes of a logger image's field, or
// letters of a name of the user store.
enum class Counted
{
    Latin1,
    Utf8,
    Letters
};

// A text field that reaches paper or the audit trail, as the image maps and the users tab give
// its room: a field of N bytes keeps N - 1 and its NUL.
struct WalkedField
{
    const char *name;
    Counted counted;
    int room;
};

// The fields of a TakLcd's (Latin-1 description) and of a TakMu's (UTF-8 description)
// configuration, and of the users tab.
const WalkedField kTakLcdFields[] = {
    {"m_lineEditConfDeviceName", Counted::Latin1, 16},
    {"m_lineEditConfDeviceSerial", Counted::Latin1, 16},
    {"m_lineEditConfDeviceDescription", Counted::Latin1, 32},
};
const WalkedField kTakMuFields[] = {
    {"m_lineEditConfDeviceName", Counted::Latin1, 16},
    {"m_lineEditConfDeviceSerial", Counted::Latin1, 16},
    {"m_lineEditConfDeviceDescription", Counted::Utf8, 32},
};
const WalkedField kUserFields[] = {
    {"m_lineEditUserAdminUserName", Counted::Letters, 16},
    {"m_lineEditUserAdminFirstName", Counted::Letters, 16},
    {"m_lineEditUserAdminLastName", Counted::Letters, 16},
};

// The window's text fields that reach neither paper nor the audit trail, and why.
const QMap<QString, QString> kFieldsOffPaper{
    {"m_lineEditConfFirmwareVersion", "a figure of the image, read-only"},
    {"m_lineEditConfCurrentTrip", "a count of the image, read-only"},
    {"m_lineEditConfMaxTrip", "a count of the image"},
    {"m_lineEditConfPassword", "the logger's password, a secret"},
    {"m_lineEditUserAdminPassword", "a password, a secret"},
    {"m_lineEditUserAdminPassword2", "a password, a secret"},
    {"m_lineEditUserAdminTimeOut", "minutes"},
    {"m_lineEditAddEditText2Graph", "the note under the graph, drawn by the window's fonts"},
};

// A letter as a keyboard types it, one key per code point, as the field keeps it composed, and as
// the status line names it when the field refuses it: quoted and by its code points, which a
// computer without a font for it shows all the same.
struct TypedLetter
{
    const char *name;
    const char *typed;
    const char *kept; // empty: no font prints it, no field keeps it
    const char *named;
};

const TypedLetter kTypedLetters[] = {
    {"e and acute", u8"e\u0301", u8"\u00E9", u8"\"\u00E9\" (U+00E9)"},
    {"q and tilde", u8"q\u0303", u8"q\u0303", u8"\"q\u0303\" (U+0071 U+0303)"},
    {"shin and shin dot", u8"\u05E9\u05C1", u8"\u05E9\u05C1", u8"\"\u05E9\u05C1\" (U+05E9 U+05C1)"},
    {"emoji", u8"\U0001F600", "", u8"\"\U0001F600\" (U+1F600)"},
    {"joiner between refused emoji", u8"\U0001F600\u200D\U0001F600", "",
     u8"\"\U0001F600\" (U+1F600)"},
    {"emoji and joiner", u8"\U0001F600\u200D", "", u8"\"\U0001F600\u200D\" (U+1F600 U+200D)"},
    {"Thai letter", u8"\u0E44", "", u8"\"\u0E44\" (U+0E44)"},
    {"Thai letter and tone mark", u8"\u0E01\u0E48", "", u8"\"\u0E01\u0E48\" (U+0E01 U+0E48)"},
};

void ClearField(QLineEdit *field)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
}

// The room the letter takes as the field counts it; -1 when the field cannot hold it at all.
int RoomOf(Counted counted, const QString &letter)
{
    if (letter.isEmpty())
        return -1;
    switch (counted) {
    case Counted::Latin1:
        return std::all_of(letter.cbegin(), letter.cend(),
                           [](QChar c) { return c.unicode() < 0x100; })
                   ? letter.size()
                   : -1;
    case Counted::Utf8:
        return letter.toUtf8().size();
    default:
        return 1;
    }
}

// Whether the text holds half a letter of two UTF-16 units or a joiner.
bool HoldsBrokenLetter(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(0x200D))
            return true;
        if (c.isHighSurrogate() && (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()))
            return true;
        if (c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            return true;
    }
    return false;
}

} // namespace

// Every text field of the window that reaches paper or the audit trail keeps its letters whole by
// one rule: typed with real key events at its limit, a letter with its marks is taken whole where
// it fits and the field holds it, else refused whole and told, named by its code points too; no
// field keeps half of a letter beyond the plane nor a joiner left alone. The window's other text
// fields are listed with why they reach neither.
class IdentityFieldWalkTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;

    // Each walked field at its limit with each letter: room for the letter, and one unit less;
    // filled with a letter that takes no mark into one ("x") and with one that does ("a"), so
    // that a mark typed after a refused letter could only join the field's last letter wrongly.
    // Then full, a mark typed before its first letter: no letter of its own, refused.
    QStringList WalkFields(const WalkedField *fields, int count, QWidget *root)
    {
        QStringList faults;
        for (int f = 0; f < count; ++f) {
            const WalkedField &walked = fields[f];
            auto *field = root->findChild<QLineEdit *>(walked.name);
            if (field == nullptr || !field->isEnabled() || field->isReadOnly()) {
                faults << QString("%1 cannot be typed in").arg(walked.name);
                continue;
            }
            for (const char fill : {'x', 'a'})
                for (const TypedLetter &letter : kTypedLetters) {
                    const QString kept = QString::fromUtf8(letter.kept);
                    const int size = RoomOf(walked.counted, kept);
                    // A letter no field keeps is typed with room for any letter and for one unit.
                    for (const bool enough : {true, false}) {
                        const int left = size < 0 ? (enough ? 8 : 1) : enough ? size : size - 1;
                        const QString filler(walked.room - left, fill);
                        ClearField(field);
                        TypeLetters(field, filler);
                        ui->statusBar->clearMessage();
                        TypeLetters(field, QString::fromUtf8(letter.typed));
                        const bool taken = size >= 0 && enough;
                        const QString expected = taken ? filler + kept : filler;
                        const QString message = ui->statusBar->currentMessage();
                        const QString where = QString("%1, %2 after \"%3\" with %4 left: ")
                                                  .arg(walked.name, letter.name, QString(fill))
                                                  .arg(left);
                        if (field->text() != expected || HoldsBrokenLetter(field->text()))
                            faults << where + "holds \"" + field->text().mid(filler.size()) + "\"";
                        if (!taken && !message.contains(QString::fromUtf8(letter.named)))
                            faults << where + "told \"" + message + "\"";
                        if (taken && !message.isEmpty())
                            faults << where + "told \"" + message + "\" of a letter it took";
                    }
                }
            const QString full = QString(walked.room - 1, 'a') + 'x';
            ClearField(field);
            TypeLetters(field, full);
            QTest::keyClick(field, Qt::Key_Home);
            ui->statusBar->clearMessage();
            const QString mark = QString::fromUtf8(u8"\u0301");
            TypeLetters(field, mark);
            if (field->text() != full)
                faults << QString("%1, a mark before the first letter: holds \"%2\"")
                              .arg(walked.name, field->text());
            if (!ui->statusBar->currentMessage().contains('"' + mark + "\" (U+0301)"))
                faults << QString("%1, a mark before the first letter: told \"%2\"")
                              .arg(walked.name, ui->statusBar->currentMessage());
        }
        return faults;
    }

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }
    void init()
    {
        RemoveUserFolder();
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        DialogAnswerer answerer;
        AnswerLogin(answerer, "admin", "Admin12");
        window = OpenWindow();
        ui = window->Form();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    // The text fields of the window's pages are the walked ones and those that reach neither
    // paper nor the audit trail.
    void everyTextFieldIsListed()
    {
        QStringList unlisted;
        QSet<QString> walked;
        for (const auto *fields : {kTakMuFields, kUserFields})
            for (int f = 0; f < 3; ++f)
                walked << fields[f].name;
        for (int page = 0; page < ui->m_tabWidget->count(); ++page)
            for (const QLineEdit *field :
                 ui->m_tabWidget->widget(page)->findChildren<QLineEdit *>())
                if (field->objectName().startsWith("m_lineEdit") &&
                    !walked.contains(field->objectName()) &&
                    !kFieldsOffPaper.contains(field->objectName()))
                    unlisted << field->objectName();
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(", ")));
        for (const QString &name : qAsConst(walked)) {
            const auto *field = window->findChild<QLineEdit *>(name);
            QVERIFY2(field != nullptr && ui->m_tabWidget->isAncestorOf(field), qPrintable(name));
        }
    }

    void configurationFieldsAtTheirLimit()
    {
        for (const char *family : {"TakLcd", "TakMu"}) {
            window->findChild<QAction *>(QString("m_actionNew_") + family)->trigger();
            window->Timer();
            const bool takMu = QString(family) == "TakMu";
            const QStringList faults =
                WalkFields(takMu ? kTakMuFields : kTakLcdFields, 3, ConfigPageOf(ui));
            QVERIFY2(faults.isEmpty(), qPrintable(QString(family) + ":\n" + faults.join('\n')));
        }
    }

    // The names the users tab stores are what the fields show, the user's record and its audit
    // line alike.
    void userNamesAtTheirLimit()
    {
        ui->m_tabWidget->setCurrentWidget(PartsOf(*window).usersTab);
        Ui_UsersTab *form = PartsOf(*window).usersTab->Form();
        Click(form->m_pushButtonUserAdminNew);
        QCOMPARE(form->m_lineEditUserAdminUserName->text(), QString("New User"));
        const QStringList faults = WalkFields(kUserFields, 3, PartsOf(*window).usersTab);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // A first name of sixteen letters, the last with its marks, is stored whole.
        QLineEdit *first = form->m_lineEditUserAdminFirstName;
        ClearField(first);
        TypeLetters(first, QString(15, 'x') + QString::fromUtf8(u8"\u05E9\u05C1\u05B8"));
        QTest::keyClick(first, Qt::Key_Return);
        const QString name =
            QString(15, 'x') +
            QString::fromUtf8(u8"\u05E9\u05C1\u05B8").normalized(QString::NormalizationForm_C);
        QCOMPARE(first->text(), name);
        QCOMPARE(PartsOf(*window).userAdmin->users.last().firstName, name);
        QVERIFY(AuditTexts(PartsOf(*window).userAdmin).last().endsWith("-->" + name));
    }
};

TALVERIN_TEST(IdentityFieldWalkTest)
#include "IdentityFieldWalkTest.moc"
