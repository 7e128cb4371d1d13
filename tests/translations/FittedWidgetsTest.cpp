#include "CutTexts.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/LanguageSetting.h"
#include "dialogs/CFirmware.h"
#include "dialogs/CPassAsk.h"
#include "dialogs/CSettings.h"
#include "dialogs/WindowFit.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "ui_TemplateTab.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>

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

// A small screen's free area under a desktop panel.
const QRect kLaptopScreen(0, 0, 1366, 728);

// The texts of a dialog shown on the small screen that it cuts or leaves outside itself, after
// show has put its notice up.
QStringList DialogNoticeFaults(QDialog &dialog, const std::function<void()> &show)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {"not shown"};
    show();
    FitWindowInto(&dialog, kLaptopScreen);
    QCoreApplication::processEvents();
    QStringList faults = CutTexts(dialog);
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->isVisible() &&
            !dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size())))
            faults << label->objectName() + " outside its dialog";
    if (!kLaptopScreen.contains(dialog.frameGeometry()))
        faults << "dialog outside the screen";
    return faults;
}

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
        PartsOf(window).mainApp->timer1Sec->stop();
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PartsOf(window).openActs->OpenCommandLineFile(path);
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
        PartsOf(window).mainApp->timer1Sec->stop();
        CSettings preferences(*PartsOf(window).mainApp, PartsOf(window).graphTab,
                              &PartsOf(window).mainApp->settings, RecordKey());
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        const QStringList cut = CutTexts(preferences);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        QVERIFY(preferences.width() <= 1600);
    }

    void templateHeadingWrapsInsideTheWindow_data() { LanguageRows(); }

    // The Template tab's heading on a 1,366-pixel screen, telling that no logger will be
    // configured into a production folder with a long path: wrapped whole inside the page, which
    // does not scroll sideways. (The heading ran off the window, which scrolled sideways with its
    // buttons.)
    void templateHeadingWrapsInsideTheWindow()
    {
        QFETCH(int, language);
        const Catalogue catalogue(language);
        QTemporaryDir folder;
        const QString templateFile =
            WriteFileIn(folder, "template.vxl", LoggerFile(18, "LM000000"));
        // The Template tab is the window's, as the settings turn it on.
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        MainWindow window;
        TestSupport::StoreSetting("modeTemplateEnable", 0);
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.templateButtons[0] = {1, "Cold room", QString(), templateFile};
        app.settings.prodPath = folder.filePath("Production/Cold-store-line-2/Logs of the year");
        Ui_MainWindow *ui = window.Form();
        ui->m_tabWidget->setCurrentWidget(TemplatePageOf(ui));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // As the window opens on a laptop's screen: its designed size cut to the free area.
        window.resize(1526, 1040);
        FitWindowInto(&window, kLaptopScreen);
        QTest::mouseClick(window.findChild<QPushButton *>("m_pushButtonTemplate_1"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();

        const QLabel *heading = TemplateOf(ui)->m_labelTemplateButtonInfo;
        QVERIFY2(heading->text().contains("Cold-store-line-2"), qPrintable(heading->text()));
        const QStringList cut = CutTexts(*TemplatePageOf(ui));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        const auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
        QVERIFY(scroll != nullptr);
        QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QString("the page scrolls by %1: window %2, viewport %3, content %4 "
                                    "at least %5")
                                .arg(scroll->horizontalScrollBar()->maximum())
                                .arg(window.width())
                                .arg(scroll->viewport()->width())
                                .arg(scroll->widget()->width())
                                .arg(scroll->widget()->minimumSizeHint().width())));
        const QRect inView(heading->mapTo(scroll->viewport(), QPoint(0, 0)), heading->size());
        QVERIFY(scroll->viewport()->rect().contains(inView));
    }

    void dialogNoticesAreWhole_data() { LanguageRows(); }

    // The red notices of the login box (what the last session's production ended with), of the
    // new-password dialog (a password refused) and of the password prompt (a wrong password),
    // each whole inside its dialog on a small screen. (They were cut at the dialogs' bottom.)
    void dialogNoticesAreWhole()
    {
        QFETCH(int, language);
        const Catalogue catalogue(language);
        const auto chain = [](const char *source) {
            return QCoreApplication::translate("CProduction", source);
        };
        const QString logger = "TakLcdMu LMG30041";
        const QString note =
            chain("Production of %1 ended: %2")
                .arg(logger,
                     chain("Production log: ERROR, the row of %1 was not written.").arg(logger) +
                         " " + chain("Done...")) +
            "\n" + chain("Production stopped: the user was logged out automatically.");
        QStringList faults;
        CUserAdminPass login;
        login.SetNote(note);
        faults << DialogNoticeFaults(login, [] {});
        CUserAdminNewPass change(nullptr, "ann", QString());
        change.refusalOf = [](const QString &) { return CUserAdmin::PasswordRuleText(); };
        faults << DialogNoticeFaults(change, [&change] { change.accept(); });
        CPassAsk prompt(nullptr, QString("Secret"), false);
        faults << DialogNoticeFaults(prompt, [&prompt] {
            auto *field = prompt.findChild<QLineEdit *>("m_lineEditPassword");
            QTest::keyClicks(field, "secret");
            QTest::keyClick(field, Qt::Key_Return);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(change.isVisible() && prompt.isVisible());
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
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.automtion = 0;
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFileBuilder(18, "AB123456").Bytes()));
        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 1);
        CFirmware dialog(&app, &window, *PartsOf(window).auditTrail, &app.loggers[0]);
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
