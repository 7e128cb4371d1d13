/*
 * Checks that a language chosen in the settings reaches the menu titles, the configuration tab's
 * name, the preferences dialog's first page, the data table's labels and the text of a saved PDF
 * report. Each data row gives a stored language number, the suffix of its catalogue resource and
 * the texts expected in that language. The setting is stored and the translator installed before
 * the window is built. A logger file is then written to a temporary folder and opened, and a PDF
 * is saved into an empty folder. The window lives in an inner scope, so it is gone before the
 * translator is removed.
 */
#include "common/ConfigTabForm.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "pdf/PdfFixture.h"

#include "dialogs/CSettings.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Gathers the text of every filled cell, row by row, skipping positions where item returns null;
// the test looks up a translated label in this list and prints the list joined when the label is
// missing.
QStringList CellTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem *item = table->item(row, column))
                texts << item->text();
    return texts;
}

} // namespace

// The window, a dialog, the report table and a PDF report in the languages users pick.
class LanguageWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all rows, so that each MainWindow built by a row reads offline settings and
    // the current application version; cleanupTestCase empties the store afterwards.
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        TestSupport::StoreSetting("appVersion", TALVERIN_VERSION);
    }

    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    // Language numbers and catalogue suffixes are paired per row rather than derived from each
    // other: Chinese is 0 with "cn", Japanese 9 with "jp".
    void wholeInterfaceFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("configureTab");
        QTest::addColumn<QString>("preferencesPage");
        QTest::addColumn<QString>("tableLabel");
        QTest::addColumn<QStringList>("pdfTexts");
        QTest::newRow("German") << 2 << "de" << QStringList{"Datei", "Hilfe"} << "Konfigurieren"
                                << "Allgemein" << QString::fromUtf8(u8"Gerätename:")
                                << QStringList{QString::fromUtf8(u8"Gerätename:"),
                                               "Spezifikation & Konfiguration"};
        QTest::newRow("French") << 4 << "fr" << QStringList{"Fichier", "Aide"} << "Configurer"
                                << QString::fromUtf8(u8"Général") << "Nom de l'appareil :"
                                << QStringList{
                                       "Nom de l'appareil :",
                                       QString::fromUtf8(u8"Caractéristiques et configuration")};
        // The PDF texts differ from the table label in this row, so the report's own wording is
        // checked apart from the table's.
        QTest::newRow("Chinese") << 0 << "cn"
                                 << QStringList{QString::fromUtf8(u8"檔案"),
                                                QString::fromUtf8(u8"幫助")}
                                 << QString::fromUtf8(u8"配置") << QString::fromUtf8(u8"常規")
                                 << QString::fromUtf8(u8"裝置名稱:")
                                 << QStringList{QString::fromUtf8(u8"設備名稱"),
                                                QString::fromUtf8(u8"參數 & 配置")};
        QTest::newRow("Japanese") << 9 << "jp"
                                  << QStringList{QString::fromUtf8(u8"ファイル"),
                                                 QString::fromUtf8(u8"ヘルプ")}
                                  << QString::fromUtf8(u8"設定") << QString::fromUtf8(u8"一般")
                                  << QString::fromUtf8(u8"装置名:")
                                  << QStringList{QString::fromUtf8(u8"装置名:"),
                                                 QString::fromUtf8(u8"仕様及び設定")};
    }

    void wholeInterfaceFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, menus);
        QFETCH(QString, configureTab);
        QFETCH(QString, preferencesPage);
        QFETCH(QString, tableLabel);
        QFETCH(QStringList, pdfTexts);
        // Stored before the window is built so that the application's settings carry it, as the
        // comparison on app.settings.language confirms.
        TestSupport::StoreSetting("language", language);
        QTranslator translator;
        // Loading must succeed, or every later comparison would fail against untranslated text.
        QVERIFY(translator.load(":/Lang/VorixManager_" + catalogue + ".qm"));
        QCoreApplication::installTranslator(&translator);

        QTemporaryDir folder;
        const QString dataFile = folder.filePath("TRIP.VXL");
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LoggerFile(17, "AB123456"));
        file.close();
        {
            // The scope destroys the window and the preferences dialog before the translator is
            // removed below.
            MainWindow window;
            CMainApp &app = *PartsOf(window).mainApp;
            QCOMPARE(app.settings.language, language);
            // With the one-second timer stopped, the window advances only through the explicit
            // Timer call after the file is opened.
            app.timer1Sec->stop();
            app.settings.HomePath = folder.filePath("out");
            app.settings.subFolder = 0;
            app.settings.pdfstatus = 0x01;
            app.settings.dataStatus = 0x09;
            // The report folder is created empty, so exactly one PDF is expected in it after
            // saving.
            QDir().mkpath(app.settings.HomePath);
            Ui_MainWindow *ui = window.Form();
            QStringList titles;
            for (const QAction *menu : ui->menuBar->actions())
                titles << menu->text();
            for (const QString &menu : menus)
                QVERIFY2(titles.contains(menu), qPrintable(titles.join(" | ")));
            QCOMPARE(ui->m_tabWidget->tabText(ui->m_tabWidget->indexOf(ConfigPageOf(ui))),
                     configureTab);

            CSettings preferences(app, PartsOf(window).graphTab, &app.settings, RecordKey());
            const QTabWidget *pages = preferences.findChild<QTabWidget *>();
            QVERIFY(pages != nullptr);
            QCOMPARE(pages->tabText(0), preferencesPage);

            PartsOf(window).openActs->OpenCommandLineFile(dataFile);
            // One manual tick lets the window take in the opened file before the table is read.
            window.Timer();
            ui->m_tabWidget->setCurrentWidget(DataPageOf(ui));
            QVERIFY2(CellTexts(DataTableOf(ui)).contains(tableLabel),
                     qPrintable(CellTexts(DataTableOf(ui)).join(" | ")));

            ui->m_actionSavePdfFile->trigger();
            const QStringList saved = QDir(app.settings.HomePath).entryList({"*.pdf"});
            QCOMPARE(saved.size(), 1);
            // Both sides are brought to NFKC, so compatibility forms in the text taken from the
            // PDF, such as full-width punctuation, still match the expected strings.
            const QString text = PdfFixture::Text(app.settings.HomePath + "/" + saved.first())
                                     .normalized(QString::NormalizationForm_KC);

            for (const QString &expected : pdfTexts)
                QVERIFY2(text.contains(expected.normalized(QString::NormalizationForm_KC)),
                         qPrintable(expected + " not in:\n" + text));
        }
        // Removed only after the window has gone, so later tests do not see this catalogue.
        QCoreApplication::removeTranslator(&translator);
    }
};

TALVERIN_TEST(LanguageWindowTest)
#include "LanguageWindowTest.moc"
