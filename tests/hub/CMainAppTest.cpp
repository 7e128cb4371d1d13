/*
 * Tests what the main window's app object does when it starts and exits. On a first start it
 * applies and stores default preferences and takes the computer's time zone, or Paris with a
 * notice. It repairs damaged or out-of-range stored values, tells problems with the journals'
 * proof key, restores graph colours, saves the legend position, queues sounds and picks a network
 * interface. Each test builds a MainWindow and reaches the app through PartsOf after init empties
 * the settings store, so any stored value comes from the test itself. Notices go to a
 * DialogAnswerer that presses Ok and keeps their texts, and their wording is checked against the
 * labels the CSettings dialog shows.
 */
#include "common/AsAnyUser.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/LocalZone.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/CFile.h"
#include "app/ComputerZone.h"
#include "app/InterfaceTranslators.h"
#include "app/LanguageSetting.h"
#include "dialogs/CSettings.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "platform/JournalProof.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFileSets.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Colours are stored as the unsigned number QColor::rgb gives, so 0xFFFFFFFF reads back as opaque
// white; a stored value that is no number gives 0 from toUInt and so black.
QColor StoredColor(const QString &key)
{
    return QColor::fromRgb(TestSupport::StoredSetting(key).toUInt());
}

// The menu, tab and field of the time zone preference as the window and its dialog show them.
QString PreferencePlace(CSettings *dialog)
{
    // The tab is found by its page widget, so its title is the one the installed translation
    // shows; a newline joins tab and label so NamesThePlace can split them apart again.
    const auto *tabs = dialog->findChild<QTabWidget *>("m_tabWidgetSettings");
    return tabs->tabText(tabs->indexOf(dialog->findChild<QWidget *>("m_tabGeneral"))) + "\n" +
           dialog->findChild<QLabel *>("timeZoneLabel")->text();
}

// Whether the notice names the menu, the item, the tab and the field of place.
bool NamesThePlace(const QString &notice, MainWindow &window, const QString &place)
{
    // The File menu's title and the Preferences action's text lose their mnemonic ampersands, so
    // "&File" is looked for as "File".
    QStringList names = place.split('\n');
    names << window.Form()->menuFile->title().remove('&')
          << window.Form()->m_actionPreferences->text().remove('&');
    for (const QString &name : names) {
        // An empty name fails the check rather than matching every text, so a label or title left
        // blank cannot pass unnoticed.
        if (name.isEmpty() || !notice.contains(name))
            return false;
    }
    return true;
}

// Makes the store look like one a start has already written: the version a first start stores, as
// firstRunAppliesAndSavesDefaults shows, and a home path other than the default.
void StoreExistingRecord()
{
    TestSupport::StoreSetting("appVersion", "1.20.10");
    TestSupport::StoreSetting("HomePath", "/data/out");
}

} // namespace

// Each private slot is a test QTest runs in turn; a slot ending in _data feeds the slot of the
// same name one row at a time, and init runs before each of them.
class CMainAppTest : public QObject
{
    Q_OBJECT

    // A zone database, the system's link and its name file, for the first start to read.
    QTemporaryDir zoneFiles;

private slots:
    void initTestCase()
    {
        const QDir folder(zoneFiles.path());
        for (const char *zone :
             {"zoneinfo/Asia/Ho_Chi_Minh", "zoneinfo/America/New_York", "zoneinfo/Europe/Berlin",
              "zoneinfo/posix/Asia/Tokyo", "elsewhere/Asia/Ho_Chi_Minh"}) {
            // The folders of each zone file are made first, since none of them exist in the fresh
            // temporary folder.
            QVERIFY(folder.mkpath(QFileInfo(folder.filePath(zone)).path()));
            QVERIFY(Entries::PlaceFile(folder.filePath(zone), "TZif2"));
        }
        // "lab-zone" sits outside the zoneinfo folder but links to a zone inside it, for the row
        // that names such a link.
        QVERIFY(
            QFile::link(folder.filePath("zoneinfo/America/New_York"), folder.filePath("lab-zone")));
        // The link and name file passed here are made afresh per row by
        // firstStartTakesTheComputersZone, so they start absent.
        ComputerZone::SetSystemFiles({folder.filePath("zoneinfo"), folder.filePath("localtime"),
                                      folder.filePath("timezone")});
    }
    void cleanupTestCase()
    {
        // Withdraws the paths into the temporary folder, which QTemporaryDir removes when the test
        // object goes.
        ComputerZone::SetSystemFiles({});
        TestSupport::ClearSettingsStore();
    }
    // Each test starts with an empty store; a test that needs an existing record writes it itself.
    void init() { TestSupport::ClearSettingsStore(); }

    // With nothing stored, building the window must give these defaults and write several of them
    // to the store; automtion 0x0001, for example, reads back as 1.
    void firstRunAppliesAndSavesDefaults()
    {
        MainWindow window;
        const SettingsRecord &settings = PartsOf(window).mainApp->settings;
        QCOMPARE(settings.automtion, quint16(0x0001));
        QCOMPARE(settings.currentGraphTheme, 1);
        QCOMPARE(settings.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(settings.language, 3);
        QCOMPARE(settings.mktActivationEvergy, 83.1447);
        QCOMPARE(settings.HomePath, QDir::homePath());
        QCOMPARE(settings.templateButtons.size(), 30);
        QCOMPARE(settings.startButtonDelay, 12);
        QCOMPARE(settings.plotLegendPosition, QRectF(0.8, 0.0, 1.2, 0.4));
        // Both indexes at -1 mean nothing is selected on a first start.
        QCOMPARE(PartsOf(window).mainApp->CurrentIndex(), -1);
        QCOMPARE(PartsOf(window).mainApp->currentTemplateButton, -1);

        // The version written here is the one StoreExistingRecord stores, so that helper's record
        // reads as one this program wrote.
        QCOMPARE(TestSupport::StoredSetting("appVersion").toString(), QString("1.20.10"));
        QCOMPARE(TestSupport::StoredSetting("automtion").toInt(), 1);
        QCOMPARE(TestSupport::StoredSetting("language").toInt(), 3);
        QCOMPARE(TestSupport::StoredSetting("HomePath").toString(), QDir::homePath());
    }

    // The loggers' clock zone of the first start is the computer's, however it names it, which
    // the preferences show; where it names no zone known here, the start takes Paris and says
    // so, naming the preference. A later start keeps the stored zone whatever the computer's.
    void firstStartTakesTheComputersZone_data()
    {
        // Each row gives TZ and whether it is set, the target of the system's localtime link, the
        // contents of the timezone name file, the zone the start must take, and whether a notice
        // must come.
        const QString database = zoneFiles.filePath("zoneinfo");
        const QString link = zoneFiles.filePath("localtime");
        QTest::addColumn<bool>("tzSet");
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("linkTarget");  // empty: no link
        QTest::addColumn<QByteArray>("nameFile"); // empty: none
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("told");
        // Most rows point the link at Berlin, so a row that ends in another zone shows that TZ
        // came before the link.
        const QString berlin = database + "/Europe/Berlin";
        QTest::newRow("name") << true << QByteArray("Asia/Ho_Chi_Minh") << berlin << QByteArray()
                              << "Asia/Ho_Chi_Minh" << false;
        // A leading colon is dropped, so ":America/New_York" gives "America/New_York".
        QTest::newRow(":name") << true << QByteArray(":America/New_York") << berlin << QByteArray()
                               << "America/New_York" << false;
        QTest::newRow("path") << true << (database + "/Asia/Ho_Chi_Minh").toUtf8() << berlin
                              << QByteArray() << "Asia/Ho_Chi_Minh" << false;
        QTest::newRow(":path") << true << (":" + database + "/America/New_York").toUtf8() << berlin
                               << QByteArray() << "America/New_York" << false;
        // The posix part of the path is dropped along with the database prefix, giving
        // "Asia/Tokyo".
        QTest::newRow("path of the database's POSIX copy")
            << true << (database + "/posix/Asia/Tokyo").toUtf8() << berlin << QByteArray()
            << "Asia/Tokyo" << false;
        // Here TZ names the system's link itself, whose target gives Ho_Chi_Minh.
        QTest::newRow("path of the system's link")
            << true << link.toUtf8() << database + "/Asia/Ho_Chi_Minh" << QByteArray()
            << "Asia/Ho_Chi_Minh" << false;
        QTest::newRow("path of a link into the database")
            << true << zoneFiles.filePath("lab-zone").toUtf8() << berlin << QByteArray()
            << "America/New_York" << false;
        // With TZ unset the link to Berlin wins over a name file holding Tokyo; the name file is
        // read only in the next row, where no link exists.
        QTest::newRow("unset, the system's link")
            << false << QByteArray() << berlin << QByteArray("Asia/Tokyo\n") << "Europe/Berlin"
            << false;
        QTest::newRow("unset, the system's name file")
            << false << QByteArray() << QString() << QByteArray("America/New_York\n")
            << "America/New_York" << false;
        // The zone is taken without a notice although initTestCase made no file for it.
        QTest::newRow("a name the zone list lacks")
            << true << QByteArray("Etc/UTC") << berlin << QByteArray() << "Etc/UTC" << false;
        // TZ set but empty gives "UTC" and no notice.
        QTest::newRow("empty, UTC to the C library")
            << true << QByteArray() << berlin << QByteArray() << "UTC" << false;
        // Every row from here to the end takes Europe/Paris and expects a notice.
        QTest::newRow("a zone nobody knows") << true << QByteArray("Mars/Olympus_Mons") << berlin
                                             << QByteArray() << "Europe/Paris" << true;
        // A rule names no zone of the system's list (Qt would look for it in the zone folder).
        QTest::newRow("a rule Qt reads")
            << true << QByteArray("<+07>-7") << berlin << QByteArray() << "Europe/Paris" << true;
        QTest::newRow("a rule nobody reads")
            << true << QByteArray("<+07>") << berlin << QByteArray() << "Europe/Paris" << true;
        // The file exists and its path ends in a zone's name, yet it lies outside zoneinfo, so it
        // gives no zone.
        QTest::newRow("a path outside the database")
            << true << zoneFiles.filePath("elsewhere/Asia/Ho_Chi_Minh").toUtf8() << berlin
            << QByteArray() << "Europe/Paris" << true;
        QTest::newRow("unset, no system setting")
            << false << QByteArray() << QString() << QByteArray() << "Europe/Paris" << true;
        // Neither a link outside the database nor an unknown name in the name file gives a zone.
        QTest::newRow("unset, a link outside the database, a name nobody knows")
            << false << QByteArray() << zoneFiles.filePath("elsewhere/Asia/Ho_Chi_Minh")
            << QByteArray("Mars/Olympus_Mons\n") << "Europe/Paris" << true;
    }
    void firstStartTakesTheComputersZone()
    {
        QFETCH(bool, tzSet);
        QFETCH(QByteArray, tz);
        QFETCH(QString, linkTarget);
        QFETCH(QByteArray, nameFile);
        QFETCH(QString, zone);
        QFETCH(bool, told);
        const QString link = zoneFiles.filePath("localtime");
        const QString name = zoneFiles.filePath("timezone");
        // The link and name file of the previous row are removed first, so each row sees only its
        // own.
        QFile::remove(link);
        QFile::remove(name);
        // An empty column leaves that file absent.
        QVERIFY(linkTarget.isEmpty() || QFile::link(linkTarget, link));
        QVERIFY(nameFile.isEmpty() || Entries::PlaceFile(name, nameFile));
        {
            // LocalZone gets the row's TZ and whether it is set for this block; the block ends the
            // first window before the later start reads what it stored.
            const LocalZone local(tz, tzSet);
            DialogAnswerer answerer;
            // Every box is answered with Ok, so the start does not stop on a notice.
            answerer.PressAlways(QMessageBox::Ok);
            MainWindow window;
            QCOMPARE(PartsOf(window).mainApp->settings.timeZone, zone);
            QCOMPARE(TestSupport::StoredSetting("timeZone").toString(), zone);
            // The offset taken at the start is the one the preferences compute for the zone.
            const int startOffset = PartsOf(window).mainApp->settings.GMT;
            QString shown;
            QString place;
            int shownOffset = -1;
            // The dialog is read and then rejected, so it closes without being accepted and
            // trigger returns.
            answerer.Next<CSettings>([&shown, &place, &shownOffset](CSettings *dialog) {
                shown = dialog->findChild<QComboBox *>("m_comboBoxTimeZone")->currentText();
                place = PreferencePlace(dialog);
                shownOffset = dialog->settings->GMT;
                dialog->reject();
            });
            // Opening the preferences through the window's own action gives the dialog as a user
            // sees it.
            window.Form()->m_actionPreferences->trigger();
            QCOMPARE(shown, zone);
            QCOMPARE(startOffset, shownOffset);
            // What the start tells comes once the event loop runs.
            QCoreApplication::processEvents();
            // QTRY waits for the count of boxes, 0 or 1, so a notice on a quiet row fails the
            // test.
            QTRY_COMPARE(answerer.texts.size(), int(told));
            if (told) {
                const QString notice = answerer.texts.first();
                // A space before and a full stop after make the zone stand as a word that ends a
                // sentence.
                QVERIFY2(notice.contains(" " + zone + "."), qPrintable(notice));
                QVERIFY2(NamesThePlace(notice, window, place), qPrintable(notice));
                // The exact TZ value, such as "(TZ=<+07>)", must be quoted only when TZ was set.
                QVERIFY2(!tzSet || notice.contains("(TZ=" + QString::fromUtf8(tz) + ")"),
                         qPrintable(notice));
            }
        }
        // With TZ now Asia/Tokyo the stored zone must stay, and no notice may come, even on rows
        // where the first start told one.
        const LocalZone moved("Asia/Tokyo");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        MainWindow later;
        QCOMPARE(PartsOf(later).mainApp->settings.timeZone, zone);
        QCoreApplication::processEvents();
        QVERIFY(answerer.texts.isEmpty());
    }

    // The notice of a zone the computer does not name says where the preference is as the window
    // shows it, in the language the program started in.
    void zoneNoticeNamesThePreferenceInTheLanguageInForce_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(kLanguageGerman);
        QTest::newRow("Vietnamese") << int(kLanguageVietnamese);
        QTest::newRow("Japanese") << int(kLanguageJapanese);
    }
    void zoneNoticeNamesThePreferenceInTheLanguageInForce()
    {
        QFETCH(int, language);
        // An unknown zone makes sure a notice comes.
        const LocalZone local("Mars/Olympus_Mons");
        InterfaceTranslators translators;
        // The translators are installed before the window, so the notice is written in that
        // language.
        translators.Install(language);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        MainWindow window;
        QTRY_COMPARE(answerer.texts.size(), 1);
        const QString notice = answerer.texts.first();
        SettingsRecord shown = PartsOf(window).mainApp->settings;
        // The dialog is built on a copy of the record, so it gives the translated labels without
        // being shown, and anything it changes lands on the copy.
        CSettings dialog(*PartsOf(window).mainApp, PartsOf(window).graphTab, &shown, RecordKey());
        QVERIFY2(NamesThePlace(notice, window, PreferencePlace(&dialog)), qPrintable(notice));
        QVERIFY2(notice.contains("(TZ=Mars/Olympus_Mons)") && notice.contains("Europe/Paris"),
                 qPrintable(notice));
        // The English phrase "time zone" must not appear in any of the three languages.
        QVERIFY2(!notice.contains("time zone"), qPrintable(notice));
    }

    void logoutTimeBelowOneMinuteBecomesThree_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("minutes");
        // A missing value, zero and a negative number all become 3 minutes, while 7 is kept.
        QTest::newRow("missing") << QVariant() << 3;
        QTest::newRow("zero") << QVariant(0) << 3;
        QTest::newRow("negative") << QVariant(-5) << 3;
        QTest::newRow("seven") << QVariant(7) << 7;
    }
    void logoutTimeBelowOneMinuteBecomesThree()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, minutes);
        StoreExistingRecord();
        if (stored.isValid())
            TestSupport::StoreSetting("UserAdminLogoutTime", stored);
        MainWindow window;
        QCOMPARE(PartsOf(window).mainApp->settings.UserAdminLogoutTime, minutes);
        // Saving writes the corrected value, so a stored 0 reads back as 3.
        CFile::SaveSettings(&PartsOf(window).mainApp->settings);
        QCOMPARE(TestSupport::StoredSetting("UserAdminLogoutTime").toInt(), minutes);
    }

    // A stored value of another type is no value of ours: a box names the preference as the
    // preferences dialog does, and its default is taken and stored.
    void damagedPreferenceIsToldInABox()
    {
        StoreExistingRecord();
        // A QRect in place of a flag and a QSize in place of an index are stored values of the
        // wrong type.
        TestSupport::StoreSetting("showLegends", QRect(1, 2, 3, 4));
        TestSupport::StoreSetting("csvSepIndex", QSize(1, 2));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        MainWindow window;
        // Both damaged values are told in one box.
        QTRY_COMPARE(answerer.texts.size(), 1);
        const QString text = answerer.texts.first();

        SettingsRecord shown = PartsOf(window).mainApp->settings;
        CSettings dialog(*PartsOf(window).mainApp, PartsOf(window).graphTab, &shown, RecordKey());
        const auto *tabs = dialog.findChild<QTabWidget *>("m_tabWidgetSettings");
        // The expected name joins the graph tab's title and the checkbox's text with " > ", the
        // path a user follows to it.
        const QString legends =
            tabs->tabText(tabs->indexOf(dialog.findChild<QWidget *>("m_tabGraph"))) + " > " +
            dialog.findChild<QCheckBox *>("m_checkBoxShowLegends")->text();
        // The legends line is followed by a newline and the separator line ends the text, so each
        // damaged value gets a line of its own.
        QVERIFY2(text.contains(legends + "\n"), qPrintable(text));
        QVERIFY2(text.endsWith("\nGeneral > Excel CSV Separator"), qPrintable(text));
        QVERIFY2(text.contains("defaults were taken"), qPrintable(text));
        // The store's key name must not be shown to the user.
        QVERIFY2(!text.contains("showLegends"), qPrintable(text));
        // Both defaults are taken and written back; the flag is stored so that it reads as the
        // text "true".
        QVERIFY(PartsOf(window).mainApp->settings.showLegends);
        QCOMPARE(PartsOf(window).mainApp->settings.csvSepIndex, 1);
        QCOMPARE(TestSupport::StoredSetting("showLegends").toString(), QString("true"));
        QCOMPARE(TestSupport::StoredSetting("csvSepIndex").toInt(), 1);
    }

    // A damaged value is named in the language the program started in, and a damaged language
    // starts it in English, as the default is.
    void damagedValueIsNamedInTheLanguageInForce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("inForce");
        QTest::newRow("French") << "4" << int(kLanguageFrench);
        QTest::newRow("a language in words") << "Chinese" << int(kLanguageEnglish);
    }
    void damagedValueIsNamedInTheLanguageInForce()
    {
        QFETCH(QString, language);
        QFETCH(int, inForce);
        StoreExistingRecord();
        TestSupport::StoreOfflineSettings();
        // "4" reads as French, while "Chinese" is no number and falls back to English; this is
        // checked before any window is built.
        TestSupport::StoreSetting("language", language);
        TestSupport::StoreSetting("csvSepIndex", "many");
        QCOMPARE(ReadLanguageSetting(), inForce);
        InterfaceTranslators translators;
        translators.Install(inForce);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        MainWindow window;
        QTRY_COMPARE(answerer.texts.size(), 1);
        const QString text = answerer.texts.first();

        SettingsRecord shown = PartsOf(window).mainApp->settings;
        CSettings dialog(*PartsOf(window).mainApp, PartsOf(window).graphTab, &shown, RecordKey());
        const auto *tabs = dialog.findChild<QTabWidget *>("m_tabWidgetSettings");
        const QString general =
            tabs->tabText(tabs->indexOf(dialog.findChild<QWidget *>("m_tabGeneral")));
        const QString separator = dialog.findChild<QLabel *>("timeZoneLabel_4")->text();
        QVERIFY2(text.contains(general + " > " + separator.left(separator.indexOf(':')).trimmed()),
                 qPrintable(text));
        // "defaults were taken" is English wording, so it may appear only when English is in
        // force.
        QCOMPARE(text.contains("defaults were taken"), inForce == kLanguageEnglish);
        QCOMPARE(PartsOf(window).mainApp->settings.language, inForce);
        QCOMPARE(PartsOf(window).mainApp->settings.csvSepIndex, 1);
        // A damaged language is replaced in the store by the one in force.
        QCOMPARE(TestSupport::StoredSetting("language").toInt(), inForce);
    }

    // A key of the journals' proofs that cannot be kept is told once, at start, with its path;
    // what held no key at its name is told with the place it went to.
    void keyProblemIsToldOnceWithItsPath_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("a FIFO at the key's name") << "FIFO";
        QTest::newRow("a settings folder that may not be written") << "read-only folder";
    }
    void keyProblemIsToldOnceWithItsPath()
    {
        QFETCH(QString, state);
        StoreExistingRecord();
        TestSupport::StoreOfflineSettings();
        const QString key = JournalProof::KeyFileName();
        const QString folder = QFileInfo(key).path();
        // Leftovers of an earlier run at the key's name and at its ".damaged" name are removed
        // first.
        QVERIFY(Entries::RemoveAt(key));
        QVERIFY(Entries::RemoveAt(key + ".damaged"));
        // Either a FIFO stands at the key's name, or the folder is set to 0500, read and enter for
        // its owner only, so nothing can be written there.
        if (state == "FIFO")
            QVERIFY(Entries::PlaceFifo(key));
        else
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        // A settings folder that may not be written keeps the preferences the start changes from
        // its store too: that is told in a box of its own.
        const auto keyTexts = [&answerer, &key] { return answerer.texts.filter(key); };
        // The read-only folder adds a second box for preferences that could not be kept.
        const int storeBoxes = state == "FIFO" ? 0 : 1;
        {
            const AsAnyUser user;
            MainWindow window;
            QTRY_COMPARE(answerer.texts.size(), 1 + storeBoxes);
            QTemporaryDir written;
            // Files written after the start must add no box, so the key problem is told once and
            // only at start.
            WholeFile::WriteAll(
                {{written.filePath("LOG.VXL"), "image"}, {written.filePath("LOG.PDF"), "report"}});
        }
        // Write permission comes back before the checks, so KeepKey and the removal below can
        // write in the folder.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        QCOMPARE(answerer.texts.size(), 1 + storeBoxes);
        QCOMPARE(keyTexts().size(), 1);
        QCOMPARE(answerer.texts.filter("These preferences were not kept").size(), storeBoxes);
        const QString text = keyTexts().first();
        QVERIFY2(text.contains(key), qPrintable(text));
        // Only the FIFO is moved to the ".damaged" name, so only that notice names it.
        QCOMPARE(text.contains(key + ".damaged"), state == "FIFO");
        QCOMPARE(Entries::KindAt(key + ".damaged"), QString(state == "FIFO" ? "FIFO" : "none"));
        // With the folder writable and nothing left at the key's name, keeping the key now
        // succeeds.
        QCOMPARE(JournalProof::KeepKey().state, JournalProof::Keeping::Kept);
        QVERIFY(Entries::RemoveAt(key + ".damaged"));
    }

    void storedHomePathKeepsTimeZone()
    {
        // Stored colour 0xFFFFFFFF is opaque white.
        StoreExistingRecord();
        TestSupport::StoreSetting("backgroundColor", 0xFFFFFFFFu);
        MainWindow window;
        QCOMPARE(PartsOf(window).mainApp->settings.HomePath, QString("/data/out"));
        // An existing record without a zone keeps the zone empty, whereas a first start takes the
        // computer's.
        QCOMPARE(PartsOf(window).mainApp->settings.timeZone, QString());
    }

    void blackGraphRestoresOnlyThoseColours_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("expectedBackground");
        QTest::addColumn<QColor>("expectedCurve");
        const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0);
        // Only a black curve on a black background is changed, and only the background turns
        // white; a black background with a red curve stays black.
        QTest::newRow("both black") << black << black << white << black;
        QTest::newRow("black background, red curve") << black << red << black << red;
        QTest::newRow("white background, black curve") << white << black << white << black;
    }
    void blackGraphRestoresOnlyThoseColours()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, curve);
        QFETCH(QColor, expectedBackground);
        QFETCH(QColor, expectedCurve);
        StoreExistingRecord();
        TestSupport::StoreSetting("backgroundColor", uint(background.rgb()));
        TestSupport::StoreSetting("curveColor", uint(curve.rgb()));
        // The other stored values must come through unchanged beside the colours.
        TestSupport::StoreSetting("language", 5);
        TestSupport::StoreSetting("automtion", 0x12);
        TestSupport::StoreSetting("textColor", uint(QColor(1, 2, 3).rgb()));

        MainWindow window;
        const SettingsRecord &settings = PartsOf(window).mainApp->settings;
        QCOMPARE(settings.backgroundColor, expectedBackground);
        QCOMPARE(settings.curveColor, expectedCurve);
        QCOMPARE(settings.language, 5);
        QCOMPARE(settings.automtion, quint16(0x12));
        QCOMPARE(settings.textColor, QColor(1, 2, 3));
        // The restored background is also written back to the store.
        QCOMPARE(StoredColor("backgroundColor"), expectedBackground);
    }

    void legendSavedAtExitOnlyWhenMoved()
    {
        auto window = std::make_unique<MainWindow>();
        // The key is removed after the first start; closing without moving the legend must not
        // write it again.
        TestSupport::OpenStore()->remove("plotLegendPosition");
        window.reset();
        QVERIFY(!TestSupport::HasStoredSetting("plotLegendPosition"));

        window = std::make_unique<MainWindow>();
        // A current legend place that differs from the stored one is written at exit.
        PartsOf(*window).mainApp->settings.plotLegendCurrent = QRectF(0.1, 0.2, 0.5, 0.25);
        window.reset();
        QCOMPARE(TestSupport::StoredSetting("plotLegendPosition").toRectF(),
                 QRectF(0.1, 0.2, 0.5, 0.25));

        // The next start reads the saved place as both the stored and the current position.
        MainWindow again;
        QCOMPARE(PartsOf(again).mainApp->settings.plotLegendPosition, QRectF(0.1, 0.2, 0.5, 0.25));
        QCOMPARE(PartsOf(again).mainApp->settings.plotLegendCurrent, QRectF(0.1, 0.2, 0.5, 0.25));
    }

    void soundsAreNotQueuedWhileOff()
    {
        MainWindow window;
        CMainApp *app = PartsOf(window).mainApp;
        // With sound off, PlaySound must not queue anything.
        app->settings.flagSoundEnable = false;
        app->PlaySound("://Sound/Connected.wav");
        QVERIFY(app->soundQueue.isEmpty());
    }

    void queuedSoundsPlayOnePerTickOldestFirst()
    {
        MainWindow window;
        CMainApp *app = PartsOf(window).mainApp;
        // The timer is stopped, so only the explicit Timer calls below take sounds from the queue.
        app->timer->stop();
        app->settings.flagSoundEnable = true;
        app->PlaySound("://Sound/Connected.wav");
        app->PlaySound("://Sound/Diconnect.wav");
        app->PlaySound("://Sound/Configuration.wav");
        // One tick removes the oldest sound only.
        app->Timer();
        QCOMPARE(app->soundQueue,
                 QStringList({"://Sound/Diconnect.wav", "://Sound/Configuration.wav"}));

        // With sound off a tick leaves the queue as it is.
        app->settings.flagSoundEnable = false;
        app->Timer();
        QCOMPARE(app->soundQueue.size(), 2);

        app->settings.flagSoundEnable = true;
        // Three ticks for two sounds: the last tick meets an empty queue.
        app->Timer();
        app->Timer();
        app->Timer();
        QVERIFY(app->soundQueue.isEmpty());
    }

    void macAddressTakesARunningIpv4Interface()
    {
        MainWindow window;
        CMainApp *app = PartsOf(window).mainApp;
        // "unset" marks the name, so the test can see whether MacAddress wrote it.
        app->networkName = "unset";
        // A computer with no suitable interface makes MacAddress return false; then name and
        // address must stay untouched, so both outcomes pass.
        if (app->MacAddress()) {
            QVERIFY(app->macAddress != "00:00:00:00:00:00");
            QVERIFY(!app->macAddress.isEmpty());
            // A dot in the address shows that an IPv4 address was taken.
            QVERIFY(app->networkAddress.contains('.'));
            QVERIFY(app->networkName != "unset");
        } else {
            QCOMPARE(app->networkName, QString("unset"));
            QVERIFY(app->macAddress.isEmpty());
        }
    }
};

TALVERIN_TEST(CMainAppTest)
#include "CMainAppTest.moc"
