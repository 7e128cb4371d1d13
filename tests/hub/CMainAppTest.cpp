#include "common/AsAnyUser.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/LocalZone.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/CFile.h"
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

QColor StoredColor(const QString &key)
{
    return QColor::fromRgb(TestSupport::StoredSetting(key).toUInt());
}

void StoreExistingRecord()
{
    TestSupport::StoreSetting("appVersion", "1.20.10");
    TestSupport::StoreSetting("HomePath", "/data/out");
}

} // namespace

class CMainAppTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::ClearSettingsStore(); }

    void firstRunAppliesAndSavesDefaults()
    {
        MainWindow window;
        const SettingsRecord &settings = window.mainApp->settings;
        QCOMPARE(settings.automtion, quint16(0x0001));
        QCOMPARE(settings.currentGraphTheme, 1);
        QCOMPARE(settings.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(settings.language, 3);
        QCOMPARE(settings.mktActivationEvergy, 83.1447);
        QCOMPARE(settings.HomePath, QDir::homePath());
        QCOMPARE(settings.templateButtons.size(), 30);
        QCOMPARE(settings.startButtonDelay, 12);
        QCOMPARE(settings.plotLegendPosition, QRectF(0.8, 0.0, 1.2, 0.4));
        QCOMPARE(window.mainApp->currentLogger, -1);
        QCOMPARE(window.mainApp->currentTemplateButton, -1);

        QCOMPARE(TestSupport::StoredSetting("appVersion").toString(), QString("1.20.10"));
        QCOMPARE(TestSupport::StoredSetting("automtion").toInt(), 1);
        QCOMPARE(TestSupport::StoredSetting("language").toInt(), 3);
        QCOMPARE(TestSupport::StoredSetting("HomePath").toString(), QDir::homePath());
    }

    // The loggers' clock zone of the first start is the computer's, which the preferences show;
    // a later start keeps the stored zone whatever the computer's.
    void firstStartTakesTheComputersZone_data()
    {
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("zone");
        QTest::newRow("Vietnam") << QByteArray("Asia/Ho_Chi_Minh") << "Asia/Ho_Chi_Minh";
        QTest::newRow("New York, named after a colon")
            << QByteArray(":America/New_York") << "America/New_York";
        QTest::newRow("a name the zone list lacks") << QByteArray("Etc/UTC") << "Etc/UTC";
        QTest::newRow("a zone nobody knows") << QByteArray("Mars/Olympus_Mons") << "Europe/Paris";
    }
    void firstStartTakesTheComputersZone()
    {
        QFETCH(QByteArray, computer);
        QFETCH(QString, zone);
        {
            const LocalZone local(computer);
            MainWindow window;
            QCOMPARE(window.mainApp->settings.timeZone, zone);
            QCOMPARE(TestSupport::StoredSetting("timeZone").toString(), zone);
            QString shown;
            DialogAnswerer answerer;
            answerer.Next<CSettings>([&shown](CSettings *dialog) {
                shown = dialog->findChild<QComboBox *>("m_comboBoxTimeZone")->currentText();
                dialog->reject();
            });
            window.Form()->m_actionPreferences->trigger();
            QCOMPARE(shown, zone);
        }
        const LocalZone moved("Asia/Tokyo");
        MainWindow later;
        QCOMPARE(later.mainApp->settings.timeZone, zone);
    }

    void logoutTimeBelowOneMinuteBecomesThree_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("minutes");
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
        QCOMPARE(window.mainApp->settings.UserAdminLogoutTime, minutes);
        CFile::SaveSettings(&window.mainApp->settings);
        QCOMPARE(TestSupport::StoredSetting("UserAdminLogoutTime").toInt(), minutes);
    }

    // A stored value of another type is no value of ours: a box names the preference as the
    // preferences dialog does, and its default is taken and stored.
    void damagedPreferenceIsToldInABox()
    {
        StoreExistingRecord();
        TestSupport::StoreSetting("showLegends", QRect(1, 2, 3, 4));
        TestSupport::StoreSetting("csvSepIndex", QSize(1, 2));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        MainWindow window;
        QTRY_COMPARE(answerer.texts.size(), 1);
        const QString text = answerer.texts.first();

        SettingsRecord shown = window.mainApp->settings;
        CSettings dialog(&window, &shown, nullptr);
        const auto *tabs = dialog.findChild<QTabWidget *>("m_tabWidgetSettings");
        const QString legends =
            tabs->tabText(tabs->indexOf(dialog.findChild<QWidget *>("m_tabGraph"))) + " > " +
            dialog.findChild<QCheckBox *>("m_checkBoxShowLegends")->text();
        QVERIFY2(text.contains(legends + "\n"), qPrintable(text));
        QVERIFY2(text.endsWith("\nGeneral > Excel CSV Separator"), qPrintable(text));
        QVERIFY2(text.contains("defaults were taken"), qPrintable(text));
        QVERIFY2(!text.contains("showLegends"), qPrintable(text));
        QVERIFY(window.mainApp->settings.showLegends);
        QCOMPARE(window.mainApp->settings.csvSepIndex, 1);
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

        SettingsRecord shown = window.mainApp->settings;
        CSettings dialog(&window, &shown, nullptr);
        const auto *tabs = dialog.findChild<QTabWidget *>("m_tabWidgetSettings");
        const QString general =
            tabs->tabText(tabs->indexOf(dialog.findChild<QWidget *>("m_tabGeneral")));
        const QString separator = dialog.findChild<QLabel *>("timeZoneLabel_4")->text();
        QVERIFY2(text.contains(general + " > " + separator.left(separator.indexOf(':')).trimmed()),
                 qPrintable(text));
        QCOMPARE(text.contains("defaults were taken"), inForce == kLanguageEnglish);
        QCOMPARE(window.mainApp->settings.language, inForce);
        QCOMPARE(window.mainApp->settings.csvSepIndex, 1);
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
        QVERIFY(Entries::RemoveAt(key));
        QVERIFY(Entries::RemoveAt(key + ".damaged"));
        if (state == "FIFO")
            QVERIFY(Entries::PlaceFifo(key));
        else
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        // A settings folder that may not be written keeps the preferences the start changes from
        // its store too: that is told in a box of its own.
        const auto keyTexts = [&answerer, &key] { return answerer.texts.filter(key); };
        const int storeBoxes = state == "FIFO" ? 0 : 1;
        {
            const AsAnyUser user;
            MainWindow window;
            QTRY_COMPARE(answerer.texts.size(), 1 + storeBoxes);
            QTemporaryDir written;
            WholeFile::WriteAll(
                {{written.filePath("LOG.VXL"), "image"}, {written.filePath("LOG.PDF"), "report"}});
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        QCOMPARE(answerer.texts.size(), 1 + storeBoxes);
        QCOMPARE(keyTexts().size(), 1);
        QCOMPARE(answerer.texts.filter("These preferences were not kept").size(), storeBoxes);
        const QString text = keyTexts().first();
        QVERIFY2(text.contains(key), qPrintable(text));
        QCOMPARE(text.contains(key + ".damaged"), state == "FIFO");
        QCOMPARE(Entries::KindAt(key + ".damaged"), QString(state == "FIFO" ? "FIFO" : "none"));
        QCOMPARE(JournalProof::KeepKey().state, JournalProof::Keeping::Kept);
        QVERIFY(Entries::RemoveAt(key + ".damaged"));
    }

    void storedHomePathKeepsTimeZone()
    {
        StoreExistingRecord();
        TestSupport::StoreSetting("backgroundColor", 0xFFFFFFFFu);
        MainWindow window;
        QCOMPARE(window.mainApp->settings.HomePath, QString("/data/out"));
        QCOMPARE(window.mainApp->settings.timeZone, QString());
    }

    void blackGraphRestoresOnlyThoseColours_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("expectedBackground");
        QTest::addColumn<QColor>("expectedCurve");
        const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0);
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
        TestSupport::StoreSetting("language", 5);
        TestSupport::StoreSetting("automtion", 0x12);
        TestSupport::StoreSetting("textColor", uint(QColor(1, 2, 3).rgb()));

        MainWindow window;
        const SettingsRecord &settings = window.mainApp->settings;
        QCOMPARE(settings.backgroundColor, expectedBackground);
        QCOMPARE(settings.curveColor, expectedCurve);
        QCOMPARE(settings.language, 5);
        QCOMPARE(settings.automtion, quint16(0x12));
        QCOMPARE(settings.textColor, QColor(1, 2, 3));
        QCOMPARE(StoredColor("backgroundColor"), expectedBackground);
    }

    void legendSavedAtExitOnlyWhenMoved()
    {
        auto window = std::make_unique<MainWindow>();
        SettingsStore::Open()->remove("plotLegendPosition");
        window.reset();
        QVERIFY(!TestSupport::HasStoredSetting("plotLegendPosition"));

        window = std::make_unique<MainWindow>();
        window->mainApp->settings.plotLegendCurrent = QRectF(0.1, 0.2, 0.5, 0.25);
        window.reset();
        QCOMPARE(TestSupport::StoredSetting("plotLegendPosition").toRectF(),
                 QRectF(0.1, 0.2, 0.5, 0.25));

        MainWindow again;
        QCOMPARE(again.mainApp->settings.plotLegendPosition, QRectF(0.1, 0.2, 0.5, 0.25));
        QCOMPARE(again.mainApp->settings.plotLegendCurrent, QRectF(0.1, 0.2, 0.5, 0.25));
    }

    void soundsAreNotQueuedWhileOff()
    {
        MainWindow window;
        CMainApp *app = window.mainApp;
        app->settings.flagSoundEnable = false;
        app->PlaySound("://Sound/Connected.wav");
        QVERIFY(app->soundQueue.isEmpty());
    }

    void queuedSoundsPlayOnePerTickOldestFirst()
    {
        MainWindow window;
        CMainApp *app = window.mainApp;
        app->timer->stop();
        app->settings.flagSoundEnable = true;
        app->PlaySound("://Sound/Connected.wav");
        app->PlaySound("://Sound/Diconnect.wav");
        app->PlaySound("://Sound/Configuration.wav");
        app->Timer();
        QCOMPARE(app->soundQueue,
                 QStringList({"://Sound/Diconnect.wav", "://Sound/Configuration.wav"}));

        app->settings.flagSoundEnable = false;
        app->Timer();
        QCOMPARE(app->soundQueue.size(), 2);

        app->settings.flagSoundEnable = true;
        app->Timer();
        app->Timer();
        app->Timer();
        QVERIFY(app->soundQueue.isEmpty());
    }

    void macAddressTakesARunningIpv4Interface()
    {
        MainWindow window;
        CMainApp *app = window.mainApp;
        app->networkName = "unset";
        if (app->MacAddress()) {
            QVERIFY(app->macAddress != "00:00:00:00:00:00");
            QVERIFY(!app->macAddress.isEmpty());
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
