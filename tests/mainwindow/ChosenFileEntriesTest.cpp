#include "common/AsAnyUser.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"
#include "common/Watchdog.h"
#include "common/WindowParts.h"

#include "app/ReadingText.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "production/CalibrationTab.h"
#include "ui_CalibrationTab.h"
#include "ui_MainWindow.h"
#include "ui_TemplateTab.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// The readers of a file whose path the user or the preferences chose, each reached as the user
// reaches it.
enum class ChosenFile
{
    TemplatePicture, // a template button's picture, read as the Template tab draws its buttons
    TemplateFile,    // a template button's template, read as its button is pressed
    OpenedFile,      // a data file named on the command line, as File > Open and a drop open it
    LoadedTemplate,  // a template chosen in Logger > Load Template
    CalibrationFile, // a calibration file chosen with the Calibration tab's Open
};

const char *ChosenName(ChosenFile reader)
{
    switch (reader) {
    case ChosenFile::TemplatePicture:
        return "template picture";
    case ChosenFile::TemplateFile:
        return "template file";
    case ChosenFile::OpenedFile:
        return "opened data file";
    case ChosenFile::LoadedTemplate:
        return "loaded template";
    case ChosenFile::CalibrationFile:
        return "calibration file";
    }
    return "";
}

} // namespace

// Every reader of a file whose path the user or the preferences chose (a template button's
// picture and template, a data file opened, a template loaded, a calibration file) over every
// kind of entry a disk can hold at that path, in one real window with a watchdog on its thread:
// each is refused and tells what stands there, and nothing is followed, waited on or read past
// the bytes of its kind.
class ChosenFileEntriesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    CMainApp *app = nullptr;

    QPushButton *TemplateButton() const
    {
        return window->findChild<QPushButton *>("m_pushButtonTemplate_1");
    }

    // The first template button, enabled, with the picture and the template given.
    void SetTemplateButton(const QString &picture, const QString &file)
    {
        TemplateButtonRecord &button = app->settings.templateButtons[0];
        button.enable = 1;
        button.text = "Hostile";
        button.picture = picture;
        button.file = file;
    }

    // What the reader told of path: the text it showed.
    QString Told(ChosenFile reader, const QString &path)
    {
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        ui->statusBar->clearMessage();
        switch (reader) {
        case ChosenFile::TemplatePicture:
            SetTemplateButton(path, folder.filePath("model17.vxl"));
            PartsOf(*window).templateTab->UpdateTemplateButtons(-1);
            return TemplateButton()->toolTip();
        case ChosenFile::TemplateFile:
            SetTemplateButton(QString(), path);
            PartsOf(*window).templateTab->UpdateTemplateButtons(-1);
            TemplateButton()->click();
            return answerer.texts.join('\n');
        case ChosenFile::OpenedFile:
            PartsOf(*window).openActs->OpenCommandLineFile(path);
            return ui->statusBar->currentMessage();
        case ChosenFile::LoadedTemplate:
            answerer.ChooseFile(path);
            ui->m_actionLoadTemplate->trigger();
            return answerer.texts.join('\n');
        case ChosenFile::CalibrationFile:
            answerer.ChooseFile(path);
            PartsOf(*window).calibrationTab->Form()->m_pushButtonCalOpen->click();
            return ui->statusBar->currentMessage();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        QVERIFY(WriteAll(folder.filePath("model17.vxl"), LoggerFile(17, "TPL")));
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        app = PartsOf(*window).mainApp;
        app->timer1Sec->stop();
        // A record shown, for Load Template.
        ui->m_actionNew_TakLcd->trigger();
        window->Timer();
        QVERIFY(app->CurrentRecord() != nullptr);
    }
    void cleanupTestCase()
    {
        window.reset();
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void eachEntryIsRefusedAndTold_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("kind");
        const QList<Entries::HostileEntry> every{
            Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
            Entries::HostileEntry::Fifo,         Entries::HostileEntry::Folder,
            Entries::HostileEntry::Device,       Entries::HostileEntry::Unreadable,
            Entries::HostileEntry::File,         Entries::HostileEntry::Oversized};
        // A file dialog takes no name where nothing stands, nor a folder's (it opens the folder).
        const QList<Entries::HostileEntry> chosenInADialog{
            Entries::HostileEntry::Fifo, Entries::HostileEntry::Device,
            Entries::HostileEntry::Unreadable, Entries::HostileEntry::Oversized};
        const QList<std::pair<ChosenFile, QList<Entries::HostileEntry>>> rows{
            {ChosenFile::TemplatePicture, every},
            {ChosenFile::TemplateFile, every},
            {ChosenFile::OpenedFile, every},
            {ChosenFile::LoadedTemplate, chosenInADialog},
            {ChosenFile::CalibrationFile, chosenInADialog}};
        for (const auto &[reader, kinds] : rows) {
            for (const Entries::HostileEntry kind : kinds)
                QTest::addRow("%s, %s", ChosenName(reader), Entries::HostileName(kind))
                    << int(reader) << int(kind);
        }
    }
    void eachEntryIsRefusedAndTold()
    {
        QFETCH(int, reader);
        QFETCH(int, kind);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        const QTemporaryDir scratch(folder.filePath("XXXXXX"));
        // The name a user would choose; a path through a file reads below the file there.
        const QString entry = scratch.filePath(
            reader == int(ChosenFile::CalibrationFile) ? "chosen.ini" : "chosen.vxl");
        const QString path = hostile == Entries::HostileEntry::File ? entry + "/chosen.vxl" : entry;
        QVERIFY(Entries::PlaceHostile(hostile, entry, LoggerFile(17, "HOSTILE")));
        const int records = app->loggers.size();
        const QByteArray image = app->CurrentRecord()->ModelAs<CTakLcd>()->image;

        QString told;
        {
            const Watchdog watchdog(QTest::currentDataTag());
            std::optional<AsAnyUser> user;
            if (hostile == Entries::HostileEntry::Unreadable)
                user.emplace();
            told = Told(ChosenFile(reader), path);
        }

        const QString standing =
            ReadingText::Of(Entries::ReadingOf(hostile), QDir::toNativeSeparators(path));
        QVERIFY2(told.contains(standing), qPrintable(told));
        QCOMPARE(app->loggers.size(), records);
        QCOMPARE(app->CurrentRecord()->ModelAs<CTakLcd>()->image, image);
        QCOMPARE(Entries::KindAt(entry),
                 hostile == Entries::HostileEntry::Folder   ? QString("directory")
                 : hostile == Entries::HostileEntry::Fifo   ? QString("FIFO")
                 : hostile == Entries::HostileEntry::Device ? QString("other")
                 : hostile == Entries::HostileEntry::DanglingLink ||
                         hostile == Entries::HostileEntry::LinkLoop
                     ? QString("link")
                     : QString("file"));
        QVERIFY(!QApplication::activeModalWidget());
        Entries::RemoveAt(entry);
    }
};

TALVERIN_TEST(ChosenFileEntriesTest)
#include "ChosenFileEntriesTest.moc"
