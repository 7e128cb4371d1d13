#include "CutTexts.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/LanguageSetting.h"
#include "dialogs/CFirmware.h"
#include "dialogs/CSettings.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// The application's catalogue of a language, installed while the object lives.
class Catalogue
{
public:
    explicit Catalogue(int language)
    {
        const QString resource = TranslationResource(language);
        if (!resource.isEmpty() && translator.load(resource))
            QCoreApplication::installTranslator(&translator);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&translator); }

private:
    QTranslator translator;
};

void LanguageRows()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language < kLanguageCount; ++language)
        QTest::addRow("language %d", language) << language;
}

} // namespace

// Forms whose texts have fixed places, in every interface language: nothing cut off, nothing
// wider than the screen.
class FittedWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        TestSupport::StoreSetting("appVersion", TALVERIN_VERSION);
    }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void reassessmentTimesShowTheirSeconds_data() { LanguageRows(); }

    // The graph page's reassessment row on a 1,600-pixel screen: each date edit is as wide as
    // the date and time with seconds that it holds.
    void reassessmentTimesShowTheirSeconds()
    {
        QFETCH(int, language);
        const Catalogue catalogue(language);
        QTemporaryDir folder;
        const QString path = WriteFileIn(folder, "TRIP.VXL", LoggerFile(17, "AB123456"));
        QVERIFY(!path.isEmpty());
        MainWindow window;
        window.mainApp->timer1Sec->stop();
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.OpenCommandLineFile(path);
        window.Timer();
        Ui_MainWindow *ui = window.Form();
        ui->m_actionReassessment->trigger();
        QVERIFY(GraphOf(ui)->m_groupBoxReassessment->isVisible());
        QCOMPARE(window.width(), 1600);
        for (QDateTimeEdit *edit : {GraphOf(ui)->m_dateTimeEditReassessmentStart,
                                    GraphOf(ui)->m_dateTimeEditReassessmentStop}) {
            edit->setDateTime(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 59)));
            QVERIFY2(edit->displayFormat().contains("ss"), qPrintable(edit->displayFormat()));
            const QLineEdit *line = edit->findChild<QLineEdit *>();
            const int needed = line->fontMetrics().horizontalAdvance(line->text());
            QVERIFY2(line->width() >= needed + 4, qPrintable(QString("\"%1\" needs %2 pixels in %3")
                                                                 .arg(line->text())
                                                                 .arg(needed)
                                                                 .arg(line->width())));
        }
    }

    void preferencesKeepTheirLabelsWhole_data() { LanguageRows(); }

    void preferencesKeepTheirLabelsWhole()
    {
        QFETCH(int, language);
        const Catalogue catalogue(language);
        MainWindow window;
        window.mainApp->timer1Sec->stop();
        CSettings preferences(&window, &window.mainApp->settings, RecordKey());
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        const QStringList cut = CutTexts(preferences);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        QVERIFY(preferences.width() <= 1600);
    }

    void firmwareDialogKeepsItsSize_data() { LanguageRows(); }

    // The firmware dialog of a TakLcdMu: its labels whole, and typed file names read by Return
    // without opening the file picker, their messages never widening the dialog.
    void firmwareDialogKeepsItsSize()
    {
        QFETCH(int, language);
        const Catalogue catalogue(language);
        QTemporaryDir files;
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *window.mainApp;
        app.timer1Sec->stop();
        app.settings.automtion = 0;
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFileBuilder(18, "AB123456").Bytes()));
        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 1);
        CFirmware dialog(&app, &window, &app.loggers[0]);
        dialog.timer->stop();
        dialog.timer1s->stop();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int width = dialog.width();
        dialog.resize(dialog.minimumSizeHint());
        QCoreApplication::processEvents();
        const QStringList cut = CutTexts(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        dialog.resize(width, dialog.height());

        // A file picker opened by Return would be cancelled.
        DialogAnswerer answers;
        answers.CancelFile().CancelFile().CancelFile();
        QLineEdit *field = dialog.findChild<QLineEdit *>("m_lineEditNewFirmwareFile");
        const QLabel *info = dialog.findChild<QLabel *>("m_labelInfo");
        const QString folder = files.filePath(QString(12, 'f') + "/" + QString(40, 'g'));
        for (const char *name : {"missing.hex", "another missing firmware.vxf", "x.hex"}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, folder + "/" + name);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(dialog.firmwareFile, folder + "/" + QString(name));
            QCoreApplication::processEvents();
            QVERIFY2(dialog.width() <= width,
                     qPrintable(QString("%1 pixels, first %2").arg(dialog.width()).arg(width)));
            QVERIFY2(info->height() >= info->heightForWidth(info->width()),
                     qPrintable(QString("\"%1\" %2 pixels high in %3")
                                    .arg(info->text())
                                    .arg(info->heightForWidth(info->width()))
                                    .arg(info->height())));
        }
        QVERIFY(width <= 1600);
        QCOMPARE(answers.Pending(), 3);
    }
};

TALVERIN_TEST(FittedWidgetsTest)
#include "FittedWidgetsTest.moc"
