/*
 * Drives the main window's template tab end to end against a settings store that is written before
 * each window is built. init stores six button records, Open builds and shows a fresh MainWindow
 * on the template page, and each test then clicks the numbered buttons, the admin box and the
 * editor. Each test reads back widget state, the app's settings record and the store. Modal
 * prompts (password ask, password set, warnings, the button editor) are answered by DialogAnswerer
 * handlers queued before the click that opens them. Pictures and template files live in one
 * temporary folder shared by every test, and cleanupTestCase puts back the offline store so later
 * classes do not inherit these records.
 */
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"
#include "common/WindowParts.h"

#include "app/PasswordHash.h"
#include "dialogs/CPass.h"
#include "dialogs/CPassAsk.h"
#include "dialogs/CTemplateButton.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "production/CProduction.h"
#include "ui_MainWindow.h"
#include "ui_TemplateTab.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Twenty-three low bits, 0 through 22. init stores this value with bit 0 cleared, and bit 0 is the
// bit these tests read as production being armed. Every other option therefore starts set, so
// selectionFeedsProduction can show which bits a selection clears and which it keeps.
constexpr quint32 allOptions = 0x7FFFFF;
// Only its hash goes into the store. The rows of adminBoxAsksThePassword type it, a copy differing
// only in the case of its first letter, or nothing, so the test shows the check is case-sensitive.
const char *const adminPassword = "Templ4te";

// Button widgets are numbered 1 to 30 while stored records and currentTemplateButton count from 0.
// Button(n) therefore shows record n - 1: record 0 is button 1 and record 29 is button 30.
// findChild gives null for a number with no such widget.
QPushButton *Button(MainWindow *window, int number)
{
    return window->findChild<QPushButton *>(QString("m_pushButtonTemplate_%1").arg(number));
}

// Uses the same numbering as Button: Label(n) carries the text of record n - 1.
QLabel *Label(MainWindow *window, int number)
{
    return window->findChild<QLabel *>(QString("m_labelTemplateButton_%1").arg(number));
}

// Draws the icon at 120 x 120 and samples its middle pixel. The test pictures are filled with one
// colour, so that pixel tells which picture a button shows without comparing whole images.
QRgb CentreOf(const QIcon &icon)
{
    return icon.pixmap(120, 120).toImage().pixel(60, 60);
}

// The start of a baseline greyscale JPEG of width x height pixels as its markers lay it out:
// start of image, a quantisation table, the frame, a DC and an AC Huffman table of one code each,
// the scan's header and a little of its data (every block a zero DC difference and an end of
// block); the rest of the scan is missing, as the decoder is never to reach it.
QByteArray JpegHeader(quint16 width, quint16 height)
{
    // Wraps a body in a marker segment: 0xFF, the marker byte, then a big-endian length. The
    // length counts the body plus its own two bytes but not the marker, so a 64-byte body gives
    // 66, written as 0x00 0x42.
    auto segment = [](quint8 marker, const QByteArray &body) {
        const int length = body.size() + 2;
        return QByteArray("\xFF") + char(marker) + char(length >> 8) + char(length & 0xFF) + body;
    };
    // Shared by both Huffman table segments, which differ only in the byte placed before it.
    const QByteArray oneCode = QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, '\0');
    // The frame body gives height before width, each split into a high and a low byte. Any side up
    // to 65535 fits, so the 65000 row can be written.
    const QByteArray frame = QByteArray(1, '\x08') + char(height >> 8) + char(height & 0xFF) +
                             char(width >> 8) + char(width & 0xFF) +
                             QByteArray("\x01\x01\x11\x00", 4);
    // After the scan header, the 64 zero bytes are all the scan data written; the file ends there.
    return QByteArray("\xFF\xD8", 2) + segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01')) +
           segment(0xC0, frame) + segment(0xC4, QByteArray(1, '\x00') + oneCode) +
           segment(0xC4, QByteArray(1, '\x10') + oneCode) +
           segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6)) + QByteArray(64, '\0');
}

} // namespace

class TemplatePanelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Rebuilt by Open in each test and destroyed in cleanup, so no widget state or selection
    // carries from one test to the next.
    std::unique_ptr<MainWindow> window;
    // Set by Open from the window. This pointer and app both belong to that window and are valid
    // only between Open and cleanup.
    Ui_MainWindow *ui = nullptr;
    CMainApp *app = nullptr;

    // Full path of a file in the shared temporary folder; the same name gives the same file in
    // every test.
    QString Path(const QString &name) const { return folder.filePath(name); }

    // Writes the four keys of the record at the given 0-based index. Every caller does so before
    // Open, so the window built afterwards is the one that reads them. An empty picture leaves the
    // button without an icon, as record 3 shows.
    void StoreButton(int index, int enable, const QString &text, const QString &picture,
                     const QString &file)
    {
        TestSupport::StoreSetting(QString("templateButtonEnable%1").arg(index), enable);
        TestSupport::StoreSetting(QString("templateButtonText%1").arg(index), text);
        TestSupport::StoreSetting(QString("templateButtonPict%1").arg(index), picture);
        TestSupport::StoreSetting(QString("templateButtonFile%1").arg(index), file);
    }

    void Open()
    {
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        app = PartsOf(*window).mainApp;
        // The production log's folder: a button arms a production that writes its rows there.
        app->settings.prodPath = folder.path();
        // Buttons on a page that is not current are hidden, so isVisible checks only mean
        // something once the template page is current and the window is exposed.
        ui->m_tabWidget->setCurrentWidget(TemplatePageOf(ui));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Ticks the admin box; the password prompt gets typed, then OK (or Escape).
    void ClickAdmin(const QString &typed, bool ok)
    {
        // Queued before the click that opens the prompt, since the handler must already be waiting
        // when the prompt appears.
        DialogAnswerer answers;
        answers.Next<CPassAsk>([typed, ok](CPassAsk *prompt) {
            prompt->findChild<QLineEdit *>("m_lineEditPassword")->setText(typed);
            auto *button = prompt->findChild<QPushButton *>("m_pushButtonOk");
            // OK may be disabled while the password field is empty. The prompt is then closed with
            // Escape, so the empty row ends as a refusal either way.
            if (ok && button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
            else
                QTest::keyClick(prompt, Qt::Key_Escape);
        });
        TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->click();
        // No pending handler shows the prompt appeared and was answered; no active modal widget
        // shows it closed.
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void EnterAdminMode()
    {
        // Requires the box to end up checked, so a test that needs administrator mode fails here
        // rather than later.
        ClickAdmin(adminPassword, true);
        QVERIFY(TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->isChecked());
    }

private slots:
    void initTestCase()
    {
        // Every file below goes into this folder, which stays until the class ends and is shared
        // by all tests.
        QVERIFY(folder.isValid());
        QImage red(120, 120, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(Path("red.png")));
        // A text file given a picture's name: the panel has to fall back to the default icon for
        // it.
        QFile notAnImage(Path("notes.png"));
        QVERIFY(notAnImage.open(QIODevice::WriteOnly));
        notAnImage.write("#!/bin/sh\necho not a picture\n");
        // Template files named by the code given to LoggerFile. selectionFeedsProduction shows
        // that model17 yields TakLcd, model18 TakLcdMu, model33 the generic logger prompt and
        // model16 TakMu. No gone.vxl is ever written.
        for (quint16 code : {16, 17, 18, 33}) {
            QFile file(Path(QString("model%1.vxl").arg(code)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(LoggerFile(code, "TPL")) > 0);
        }
    }

    void init()
    {
        // Each test starts from an empty store, so nothing a previous test wrote (a disabled
        // record, a new password hash) remains.
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        // allOptions with bit 0 cleared, which is 0x7FFFFE: every option set, production not
        // armed.
        TestSupport::StoreSetting("prodStatus", allOptions & ~1u);
        TestSupport::StoreSetting("templateButtonPass", HashOf(adminPassword));
        // Records 0, 1, 3, 4 and 29 are enabled and become buttons 1, 2, 4, 5 and 30. Record 2 is
        // disabled, record 1's picture is the text file, records 3, 4 and 29 have no picture, and
        // record 4's template file never exists. Records 5 to 28 are not stored at all.
        StoreButton(0, 1, "Cold chain", Path("red.png"), Path("model17.vxl"));
        StoreButton(1, 1, "Broken picture", Path("notes.png"), Path("model18.vxl"));
        StoreButton(2, 0, "Retired", Path("red.png"), Path("model16.vxl"));
        StoreButton(3, 1, "Tub", QString(), Path("model33.vxl"));
        StoreButton(4, 1, "Missing", QString(), Path("gone.vxl"));
        StoreButton(29, 1, "Last", QString(), Path("model16.vxl"));
    }
    // Destroys the window before the next init clears the store, so each test builds its own.
    void cleanup() { window.reset(); }
    // The store goes back to the offline one the other classes start from: the classes after
    // this one would read the store of the buttons above, not a first start's.
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void buttonsFromStoredRecords()
    {
        Open();
        QCOMPARE(app->currentTemplateButton, -1);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(), QString("Select a Template"));
        QVERIFY(!TemplateOf(ui)->m_pushButtonTemplateButtonEdit->isVisible());
        // Buttons for the enabled records 0, 1, 3, 4 and 29. The disabled record 2 and the
        // unstored records 5 to 28 hide both their button and their label.
        const QList<int> shown = {1, 2, 4, 5, 30};
        for (int number = 1; number <= 30; ++number) {
            const bool enabled = shown.contains(number);
            QCOMPARE(Button(window.get(), number)->isVisible(), enabled);
            QCOMPARE(Label(window.get(), number)->isVisible(), enabled);
            QCOMPARE(Label(window.get(), number)->isEnabled(), enabled);
        }
        QCOMPARE(Label(window.get(), 1)->text(), QString("Cold chain"));
        QCOMPARE(Label(window.get(), 30)->text(), QString("Last"));
        // The disabled record's label is hidden, yet it is still set to its text.
        QCOMPARE(Label(window.get(), 3)->text(), QString("Retired"));
        QCOMPARE(Button(window.get(), 1)->iconSize(), QSize(120, 120));
        QCOMPARE(CentreOf(Button(window.get(), 1)->icon()), QColor(Qt::red).rgb());
        // A file that is no picture shows the default icon.
        QCOMPARE(Button(window.get(), 2)->icon().pixmap(120, 120).toImage(),
                 QIcon(":/Pictures/TalverinLogo128.jpg").pixmap(120, 120).toImage());
        // Record 2 names red.png, yet its button gets no icon while the record is disabled.
        // enableAndDisable shows the red icon appearing once the record is enabled.
        QVERIFY(Button(window.get(), 3)->icon().isNull()); // disabled
        QVERIFY(Button(window.get(), 4)->icon().isNull()); // no picture
    }

    // A picture of more pixels than its format is decoded at, as its header tells them, is not
    // decoded: the button shows the default icon and its tip says why. A JPEG, which decodes at
    // an eighth of each side at the least, is decoded up to 16384 x 16384 pixels (at most
    // 2048 x 2048 then), never at 8125 x 8125 for a picture of 65000 x 65000.
    void picturesBeyondTheirBoundAreRefusedAndTold_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("shown");
        // 65000 fits in the quint16 that JpegHeader writes, and an eighth of it, 8125 per side, is
        // still refused. 16385 is one pixel past the 16384 bound. 8192 is within it; an eighth of
        // it is 1024.
        QTest::newRow("JPEG of 65000 x 65000") << 65000 << false;
        QTest::newRow("JPEG of 16385 x 16385") << 16385 << false;
        QTest::newRow("JPEG of 8192 x 8192") << 8192 << true;
    }
    void picturesBeyondTheirBoundAreRefusedAndTold()
    {
        QFETCH(int, side);
        QFETCH(bool, shown);
        // Each row gets its own file name, so the rows do not overwrite one another's picture in
        // the shared folder.
        const QString picture = Path(QString("large%1.jpg").arg(side));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(JpegHeader(quint16(side), quint16(side))) > 0);
        file.close();
        // Replaces only record 0; init has already stored the others.
        StoreButton(0, 1, "Cold chain", picture, Path("model17.vxl"));
        Open();
        const QImage defaultIcon =
            QIcon(":/Pictures/TalverinLogo128.jpg").pixmap(120, 120).toImage();
        // Only equality with the default icon is checked, so shown means that something other than
        // the default was drawn.
        QCOMPARE(Button(window.get(), 1)->icon().pixmap(120, 120).toImage() == defaultIcon, !shown);
        // Built with native separators because the tip names the path that way. The same text must
        // be absent when the picture is shown.
        const QString told =
            QDir::toNativeSeparators(picture) + " is larger than any file of its kind.";
        QCOMPARE(Button(window.get(), 1)->toolTip().contains(told), !shown);
    }

    // The pictures are decoded once while their files stay the same; a picture changed on the disk
    // shows at the next drawing of the buttons (here, a click on a button).
    void changedPictureIsShownAgain()
    {
        QImage blue(120, 120, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(Path("changing.png")));
        StoreButton(0, 1, "Cold chain", Path("changing.png"), Path("model17.vxl"));
        Open();
        QCOMPARE(CentreOf(Button(window.get(), 1)->icon()), QColor(Qt::blue).rgb());
        // Button 4 (record 3) triggers a redraw while changing.png is unchanged, so the decoded
        // blue is still shown.
        QTest::mouseClick(Button(window.get(), 4), Qt::LeftButton);
        QCOMPARE(CentreOf(Button(window.get(), 1)->icon()), QColor(Qt::blue).rgb());
        QImage green(120, 120, QImage::Format_RGB32);
        green.fill(Qt::green);
        // Overwrites the same file; the next redraw has to notice the change and decode the
        // picture again.
        QVERIFY(green.save(Path("changing.png")));
        QTest::mouseClick(Button(window.get(), 1), Qt::LeftButton);
        QCOMPARE(CentreOf(Button(window.get(), 1)->icon()), QColor(Qt::green).rgb());
    }

    // Production ticks while no logger is connected leave the prompt of the selected template.
    void promptStaysUntilALoggerComes()
    {
        Open();
        // Button 1 selects record 0 (model17), whose device gives the TakLcd prompt.
        QTest::mouseClick(Button(window.get(), 1), Qt::LeftButton);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(),
                 QString("Ready: Connect a TakLcd..."));
        for (int tick = 0; tick < 3; ++tick) {
            // Calls the production's tick directly. With no logger present, each tick has to leave
            // the selected template's prompt in place.
            PartsOf(*window).production->Timer();
            QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(),
                     QString("Ready: Connect a TakLcd..."));
        }
    }

    // A button armed while the production log cannot be written (its folder missing, or none
    // set) says so in place of the ready text, naming the folder; it says ready again once the
    // folder is there.
    void armingTellsALogThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("named");
        // The folder is never created before the first click; Path makes the name absolute.
        QTest::newRow("folder missing")
            << "productoin" << QDir::toNativeSeparators(Path("productoin"));
        QTest::newRow("no folder set") << ""
                                       << "No production folder is set";
    }
    void armingTellsALogThatCannotBeWritten()
    {
        QFETCH(QString, folder);
        QFETCH(QString, named);
        Open();
        // An empty name is kept empty, because joining it to the temporary folder would name that
        // existing folder. It is set after Open so it overrides the folder Open stored.
        app->settings.prodPath = folder.isEmpty() ? folder : Path(folder);
        QTest::mouseClick(Button(window.get(), 2), Qt::LeftButton);
        // Bit 0 is set even though the log cannot be written: arming goes ahead and only the label
        // tells the problem.
        QCOMPARE(app->settings.prodStatus & 1, 1);
        const QString told = TemplateOf(ui)->m_labelTemplateButtonInfo->text();
        // Checked by substring so the rest of the wording is not fixed; the label text is printed
        // on failure.
        QVERIFY2(told.contains(named) && !told.contains("Ready"), qPrintable(told));
        app->settings.prodPath = Path("productoin");
        QVERIFY(QDir().mkpath(Path("productoin")));
        // Once the folder exists, selecting another button arms again and the label returns to the
        // ready text.
        QTest::mouseClick(Button(window.get(), 1), Qt::LeftButton);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(),
                 QString("Ready: Connect a TakLcd..."));
        // Removed so later rows and tests find the folder absent again, since the temporary folder
        // is shared.
        QVERIFY(QDir(Path("productoin")).removeRecursively());
    }

    void selectionFeedsProduction_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("info");
        // Buttons 1, 2, 4 and 30 are records 0, 1, 3 and 29. Their files model17, model18, model33
        // and model16 give these device names, and model33's device gets the generic logger
        // prompt.
        QTest::newRow("TakLcd") << 1 << "TakLcd"
                                << "Ready: Connect a TakLcd...";
        QTest::newRow("TakLcdMu") << 2 << "TakLcdMu"
                                  << "Ready: Connect a TakLcdMu...";
        QTest::newRow("oTub") << 4 << "oTub"
                              << "Ready: Connect a logger...";
        QTest::newRow("TakMu") << 30 << "TakMu"
                               << "Ready: Connect a TakMu...";
    }
    void selectionFeedsProduction()
    {
        QFETCH(int, number);
        QFETCH(QString, deviceName);
        QFETCH(QString, info);
        Open();
        SettingsRecord &settings = app->settings;
        QTest::mouseClick(Button(window.get(), number), Qt::LeftButton);
        QCOMPARE(app->currentTemplateButton, number - 1);
        QVERIFY(Button(window.get(), number)->isChecked());
        // The selected label turns bold red; the style is cleared when the selection moves.
        QCOMPARE(Label(window.get(), number)->styleSheet(),
                 QString("color: rgb(200, 0, 0);font-weight: bold;"));
        // prodTemplate takes the record's file path exactly as stored.
        QCOMPARE(settings.prodTemplate, settings.templateButtons.at(number - 1).file);
        QCOMPARE(settings.prodDeviceName, deviceName);
        // Run and Configure set, bits 1-7 and 10-17 cleared, 18-22 kept; Upgrade Firmware (9)
        // goes with Check Version (13).
        QCOMPARE(quint32(settings.prodStatus), 0x7C0101u);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(), info);
        QVERIFY(window->findChild<QCheckBox *>("m_checkBoxProdConfigure")->isChecked());

        // Another button moves the selection; pressing the checked one again ends it.
        const int other = number == 1 ? 2 : 1;
        QTest::mouseClick(Button(window.get(), other), Qt::LeftButton);
        QVERIFY(!Button(window.get(), number)->isChecked());
        QCOMPARE(Label(window.get(), number)->styleSheet(), QString());
        // A second click on the now checked other button deselects it.
        QTest::mouseClick(Button(window.get(), other), Qt::LeftButton);
        QCOMPARE(app->currentTemplateButton, -1);
        // 0x7C0100: deselection clears only bit 0 and leaves bit 8 and bits 18 to 22 as the
        // selection set them.
        QCOMPARE(quint32(settings.prodStatus), 0x7C0100u);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(), QString("Select a Template"));

        // Leaving the tab ends a selection too.
        QTest::mouseClick(Button(window.get(), number), Qt::LeftButton);
        QCOMPARE(app->currentTemplateButton, number - 1);
        // Switching to the graph page deselects and disarms, just as deselecting a button does.
        ui->m_tabWidget->setCurrentWidget(GraphPageOf(ui));
        QCOMPARE(app->currentTemplateButton, -1);
        QCOMPARE(settings.prodStatus & 1, 0);
    }

    void unreadableTemplateIsRefused()
    {
        Open();
        // Kept to show that a refused selection leaves the previous template in place.
        const QString before = app->settings.prodTemplate;
        DialogAnswerer warning;
        // The warning is answered with OK, and its text is captured into texts.
        warning.Press(QMessageBox::Ok);
        // Button 5 is record 4, whose gone.vxl is never written.
        QTest::mouseClick(Button(window.get(), 5), Qt::LeftButton);
        QCOMPARE(warning.Pending(), 0);
        const QString shown = warning.texts.value(0);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(shown.contains(Path("gone.vxl")));
        QCOMPARE(app->currentTemplateButton, -1);
        QVERIFY(!Button(window.get(), 5)->isChecked());
        QCOMPARE(app->settings.prodStatus & 1, 0);
        QCOMPARE(app->settings.prodTemplate, before);
    }

    void adminBoxAsksThePassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("admin");
        // The cancelled row types the right password but closes with Escape. The empty row may
        // also end through Escape if OK is disabled, as ClickAdmin handles.
        QTest::newRow("right password") << adminPassword << true << true;
        QTest::newRow("wrong password") << "templ4te" << true << false;
        QTest::newRow("empty password") << "" << true << false;
        QTest::newRow("cancelled") << adminPassword << false << false;
    }
    void adminBoxAsksThePassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(bool, admin);
        Open();
        ClickAdmin(typed, ok);
        QCOMPARE(TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->isChecked(), admin);
        // The edit button and the info label swap visibility with administrator mode.
        QCOMPARE(TemplateOf(ui)->m_pushButtonTemplateButtonEdit->isVisible(), admin);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->isVisible(), !admin);
        // Administrator mode shows the disabled templates as well.
        QCOMPARE(Button(window.get(), 3)->isVisible(), admin);
        // Record 2's label stays disabled even when shown in administrator mode.
        QCOMPARE(Label(window.get(), 3)->isEnabled(), false);
        if (admin) {
            // No answerer is queued here, so unchecking has to close administrator mode without
            // opening a prompt.
            TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->click(); // leaving asks nothing
            QVERIFY(!TemplateOf(ui)->m_pushButtonTemplateButtonEdit->isVisible());
        }
    }

    void firstAdminLoginSetsThePassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::newRow("set") << "N3wpass" << true;
        QTest::newRow("cancelled") << "N3wpass" << false;
    }
    void firstAdminLoginSetsThePassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        // An empty stored hash makes the admin box open CPass, which sets a password, in place of
        // CPassAsk.
        TestSupport::StoreSetting("templateButtonPass", QString());
        Open();
        DialogAnswerer answers;
        answers.Next<CPass>([typed, ok](CPass *dialog) {
            dialog->findChild<QLineEdit *>("m_lineEditPass1")->setText(typed);
            dialog->findChild<QLineEdit *>("m_lineEditPass2")->setText(typed);
            auto *buttons = dialog->findChild<QDialogButtonBox *>("m_buttonBox");
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->click();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        // The box is checked only when the new password is accepted.
        QCOMPARE(TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->isChecked(), ok);
        const QString stored = TestSupport::StoredSetting("templateButtonPass").toString();
        // Only OK stores a value the typed password verifies against; after Cancel the test
        // expects no match.
        QCOMPARE(PasswordHash::Verify(stored, typed), ok);
        // The plain password never appears inside the stored value.
        QVERIFY(!stored.contains(typed));
    }

    void enableAndDisable()
    {
        Open();
        QTest::mouseClick(Button(window.get(), 1), Qt::LeftButton);
        // The Disable button stays hidden outside administrator mode, even with a selection.
        QVERIFY(!TemplateOf(ui)->m_pushButtonTemplateButtonDisable->isVisible());
        EnterAdminMode();
        // Disabling the selected template empties it and ends production from it.
        QVERIFY(TemplateOf(ui)->m_pushButtonTemplateButtonDisable->isEnabled());
        QVERIFY(!TemplateOf(ui)->m_pushButtonTemplateButtonEnable->isEnabled());
        QTest::mouseClick(TemplateOf(ui)->m_pushButtonTemplateButtonDisable, Qt::LeftButton);
        QCOMPARE(app->currentTemplateButton, -1);
        QCOMPARE(app->settings.prodStatus & 1, 0);
        // Disabling writes to the store at once, clearing the enable flag, text and file of record
        // 0.
        QCOMPARE(TestSupport::StoredSetting("templateButtonEnable0").toInt(), 0);
        QCOMPARE(TestSupport::StoredSetting("templateButtonText0").toString(), QString());
        QCOMPARE(TestSupport::StoredSetting("templateButtonFile0").toString(), QString());
        // Administrator mode keeps the disabled button visible while its label is disabled.
        QVERIFY(Button(window.get(), 1)->isVisible());
        QVERIFY(!Label(window.get(), 1)->isEnabled());
        // With the selection gone, none of the three administrator buttons has a record to act on,
        // so all are disabled.
        for (QPushButton *admin : {TemplateOf(ui)->m_pushButtonTemplateButtonEnable,
                                   TemplateOf(ui)->m_pushButtonTemplateButtonDisable,
                                   TemplateOf(ui)->m_pushButtonTemplateButtonEdit})
            QVERIFY(!admin->isEnabled());

        // The administrator selects a disabled template: nothing is produced from it.
        QTest::mouseClick(Button(window.get(), 3), Qt::LeftButton);
        QCOMPARE(app->currentTemplateButton, 2);
        QCOMPARE(app->settings.prodStatus & 1, 0);
        // Enable and Disable follow the selected record's state, offering only the opposite
        // action.
        QVERIFY(TemplateOf(ui)->m_pushButtonTemplateButtonEnable->isEnabled());
        QVERIFY(!TemplateOf(ui)->m_pushButtonTemplateButtonDisable->isEnabled());
        QTest::mouseClick(TemplateOf(ui)->m_pushButtonTemplateButtonEnable, Qt::LeftButton);
        QCOMPARE(TestSupport::StoredSetting("templateButtonEnable2").toInt(), 1);
        QVERIFY(Label(window.get(), 3)->isEnabled());
        // The stored red.png now shows, which it did not while the record was disabled.
        QCOMPARE(CentreOf(Button(window.get(), 3)->icon()), QColor(Qt::red).rgb());
        // Still editing: production starts from the enabled template once it is selected
        // outside the editing.
        QCOMPARE(app->settings.prodStatus & 1, 0);
        // Leaving administrator mode clears the selection, as editingArmsNoProduction shows, so
        // the next click on button 3 selects it afresh instead of deselecting it.
        TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->click();
        QTest::mouseClick(Button(window.get(), 3), Qt::LeftButton);
        QCOMPARE(app->settings.prodTemplate, Path("model16.vxl"));
        QCOMPARE(app->settings.prodStatus & 1, 1);
    }

    // A button selected to edit it arms no production: a logger plugged meanwhile is only read.
    // Only a button selected after the editing does.
    void editingArmsNoProduction()
    {
        Open();
        // Both timers are stopped, so the logger is looked at only by the explicit ticks below,
        // when the test chooses.
        app->timer1Sec->stop();
        PartsOf(*window).production->timer->stop();
        QTest::mouseClick(Button(window.get(), 2), Qt::LeftButton);
        QCOMPARE(app->settings.prodStatus & 1, 1);
        EnterAdminMode();
        // Entering administrator mode disarms what button 2 had armed.
        QCOMPARE(app->settings.prodStatus & 1, 0);
        QTest::mouseClick(Button(window.get(), 1), Qt::LeftButton);
        QCOMPARE(app->currentTemplateButton, 0);
        QVERIFY(TemplateOf(ui)->m_pushButtonTemplateButtonEdit->isEnabled());
        FakeVolumes volumes;
        // A volume with a logger file made with code 17, the same code as model17, which belongs
        // to the selected record 0. Only editing keeps it from being produced.
        QVERIFY(!volumes.Plug("Pendra", "LOG.VXL", OnVolume(LoggerFile(17, "LC1"))).isEmpty());
        const QString volume = volumes.Root("Pendra");
        // Snapshot of every file on the volume, compared after the ticks to show nothing was
        // written to the logger.
        const QMap<QString, QByteArray> plugged = FilesIn(volume);

        // One app tick lets the app find the logger; three production ticks give production its
        // chances to take it.
        app->Timer1Sec();
        for (int tick = 0; tick < 3; ++tick)
            PartsOf(*window).production->Timer();

        // The app knows the logger, yet production holds none and the volume's files are
        // unchanged.
        QCOMPARE(app->loggers.size(), 1);
        QVERIFY(!PartsOf(*window).production->HasLoggerInHand());
        QCOMPARE(FilesIn(volume), plugged);
        QCOMPARE(app->settings.prodStatus & 1, 0);

        // Leaving the editing selects nothing; a button selected then arms production.
        TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->click();
        QCOMPARE(app->currentTemplateButton, -1);
        QCOMPARE(app->settings.prodStatus & 1, 0);
        QTest::mouseClick(Button(window.get(), 1), Qt::LeftButton);
        QCOMPARE(app->settings.prodStatus & 1, 1);
        QCOMPARE(app->settings.prodTemplate, Path("model17.vxl"));
    }

    void editorChangesTheSelectedButton_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void editorChangesTheSelectedButton()
    {
        QFETCH(bool, accepted);
        Open();
        EnterAdminMode();
        // Button 3 is record 2, the disabled "Retired" one, so the editor starts from its stored
        // values.
        QTest::mouseClick(Button(window.get(), 3), Qt::LeftButton);
        QString title;
        DialogAnswerer editor;
        // The handler captures by reference to hand the title out. It types into the text field,
        // so " again" is appended to the existing text.
        editor.Next<CTemplateButton>([&](CTemplateButton *edit) {
            title = edit->findChild<QLabel *>("m_labelTemplate")->text();
            QCOMPARE(edit->findChild<QLineEdit *>("m_lineEditText")->text(), QString("Retired"));
            edit->findChild<QLineEdit *>("m_lineEditTextTemplate")->setText(Path("model18.vxl"));
            QTest::keyClicks(edit->findChild<QLineEdit *>("m_lineEditText"), " again");
            edit->findChild<QLineEdit *>("m_lineEditTextPicture")->setText(Path("notes.png"));
            auto *buttons = edit->findChild<QDialogButtonBox *>("buttonBox");
            buttons->button(accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QTest::mouseClick(TemplateOf(ui)->m_pushButtonTemplateButtonEdit, Qt::LeftButton);
        QCOMPARE(editor.Pending(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        // The title carries the 0-based record index, 2, not the button number 3.
        QCOMPARE(title, QString("Template #2"));
        const TemplateButtonRecord &record = app->settings.templateButtons.at(2);
        if (!accepted) {
            // Cancel leaves the record as it was, still disabled and with its old text and file.
            QCOMPARE(record.enable, 0u);
            QCOMPARE(record.text, QString("Retired"));
            QCOMPARE(record.file, Path("model16.vxl"));
            return;
        }
        // Accepting the editor enables the record as well as keeping the typed values.
        QCOMPARE(record.enable, 1u);
        QCOMPARE(record.text, QString("Retired again"));
        QCOMPARE(record.picture, Path("notes.png"));
        QCOMPARE(record.file, Path("model18.vxl"));
        // The new file reaches the store, not only the record held by the app.
        QCOMPARE(TestSupport::StoredSetting("templateButtonFile2").toString(), Path("model18.vxl"));
        QCOMPARE(Label(window.get(), 3)->text(), QString("Retired again"));
        // Editing does not arm production, even for the record just enabled.
        QCOMPARE(app->settings.prodStatus & 1, 0);
        TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->click();
        QTest::mouseClick(Button(window.get(), 3), Qt::LeftButton);
        // The new file, model18, gives TakLcdMu, as button 2 does in selectionFeedsProduction.
        QCOMPARE(app->settings.prodDeviceName, QString("TakLcdMu"));
    }

    // The editor's title line carries the index of the selected button.
    void editorTitleIsTheButtonIndex_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        // Buttons 1 and 30 are records 0 and 29, the two ends of the range.
        QTest::newRow("first button") << 1 << "Template #0";
        QTest::newRow("last button") << 30 << "Template #29";
    }
    void editorTitleIsTheButtonIndex()
    {
        QFETCH(int, button);
        QFETCH(QString, title);
        Open();
        EnterAdminMode();
        QTest::mouseClick(Button(window.get(), button), Qt::LeftButton);
        QString shown;
        DialogAnswerer editor;
        editor.Next<CTemplateButton>([&](CTemplateButton *edit) {
            shown = edit->findChild<QLabel *>("m_labelTemplate")->text();
            // Escape closes the editor once the title is read.
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        QTest::mouseClick(TemplateOf(ui)->m_pushButtonTemplateButtonEdit, Qt::LeftButton);
        QCOMPARE(editor.Pending(), 0);
        QCOMPARE(shown, title);
    }

    void editorKeepsTypedPaths()
    {
        // The editor is built directly from a record and settings made here, with no main window.
        TemplateButtonRecord record;
        record.text = "Old";
        record.picture = "/old.png";
        record.file = "/old.vxl";
        SettingsRecord settings;
        CTemplateButton editor(12, record, &settings);
        // The title shows the index exactly as passed to the constructor.
        QCOMPARE(editor.findChild<QLabel *>("m_labelTemplate")->text(), QString("Template #12"));
        auto *text = editor.findChild<QLineEdit *>("m_lineEditText");
        auto *picture = editor.findChild<QLineEdit *>("m_lineEditTextPicture");
        auto *file = editor.findChild<QLineEdit *>("m_lineEditTextTemplate");
        file->setText("/typed.vxl");
        picture->setText("/typed.png");
        // Setting the text after the paths checks that the editor's reaction to a text change
        // keeps the path fields as typed.
        text->setText("New"); // a refresh
        QCOMPARE(file->text(), QString("/typed.vxl"));
        QCOMPARE(picture->text(), QString("/typed.png"));
        // GetTemplateButton returns what the fields now hold, not the record passed in.
        const TemplateButtonRecord result = editor.GetTemplateButton();
        QCOMPARE(result.text, QString("New"));
        QCOMPARE(result.picture, QString("/typed.png"));
        QCOMPARE(result.file, QString("/typed.vxl"));
        // Built without a parent, so it is a top-level dialog that lives only in this function's
        // scope.
        QVERIFY(!editor.parent());
    }
};

// Registers the class with the test runner. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
TALVERIN_TEST(TemplatePanelTest)
#include "TemplatePanelTest.moc"
