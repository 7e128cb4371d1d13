#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"
#include "common/WindowParts.h"
#include "mainwindow/PluggedLogger.h"

#include "app/SettingsBits.h"
#include "dialogs/WindowFit.h"
#include "files/OpenActs.h"
#include "mainwindow/NoticeBar.h"
#include "tabs/FollowUps.h"
#include "ui_ConfigForm.h"
#include "useradmin/CUserAdmin.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

// Thai, which no font of this computer prints, as the user's texts hold it: "ไทย".
const char kThai[] = u8"\u0E44\u0E17\u0E22";
// How a note names the letters it could not print, each once, in the order of the text, each
// also by its code points, which a computer without a font for them still shows.
const char kThaiLetters[] = u8"\"\u0E44\" (U+0E44), \"\u0E17\" (U+0E17), \"\u0E22\" (U+0E22)";

// The act that writes a PDF, done on the window of the plugged logger.
using PdfAct = std::function<void(PluggedLogger &)>;

void SavePdf(PluggedLogger &logger)
{
    logger.ui->m_actionSavePdfFile->trigger();
}

void SaveAsPdf(PluggedLogger &logger)
{
    DialogAnswerer answers;
    answers.ChooseFile(logger.home.filePath("chosen.pdf"));
    logger.ui->m_actionSave_As->trigger();
    QCOMPARE(answers.Pending(), 0);
}

void SaveAutomatically(PluggedLogger &logger)
{
    PartsOf(logger.window).mainApp->settings.automtion = Automation::SavePdf;
    PartsOf(logger.window)
        .followUps.Ask(*PartsOf(logger.window).mainApp->CurrentRecord(), FollowUps::AutoSave);
    logger.window.Timer();
}

void ExportBatch(PluggedLogger &logger)
{
    logger.ui->m_actionExportBatchPdf->trigger();
}

void Configure(PluggedLogger &logger)
{
    ConfigOf(logger.ui)->m_checkBoxConfStartTime->setChecked(false);
    ConfigOf(logger.ui)->m_checkBoxConfStopTime->setChecked(false);
    QTest::mouseClick(ConfigOf(logger.ui)->m_pushButtonConfigureLogger, Qt::LeftButton);
    QCOMPARE(logger.Bar()->value(), 75);
}

// A data file of the family whose TakMu description (offset 278, UTF-8) holds Thai.
QByteArray FileHoldingThai(quint16 model)
{
    VxlBuilder file = LoggerFileBuilder(model, "UP000001");
    file.U8(8, 0x02).U16(6, 0xFFFF).U16(model == 16 ? 330 : 288, 300);
    if (model == 16)
        file.Text(278, QByteArray("Kho ") + kThai);
    return OnVolume(file.Bytes());
}

} // namespace

Q_DECLARE_METATYPE(PdfAct)

// Every act that writes a PDF tells by one rule which letters of the user's texts it could not
// print: once, the letters first, so that the status line keeps them on a screen 1024 pixels wide
// and its tool tip shows the whole; and never of a text that its PDF does not print.
class UnprintedLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void toldOnceLettersFirst_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<PdfAct>("act");
        QTest::addColumn<QString>("told");
        // A batch names the logger whose letters it tells by its serial.
        QTest::addColumn<QString>("namedBy");
        const QString description = "Description: " + QString::fromUtf8(kThaiLetters);
        const QString user = "Configured by: " + QString::fromUtf8(kThaiLetters);
        QTest::newRow("File > Save PDF")
            << "TakMu" << 16 << PdfAct(SavePdf) << description << QString();
        QTest::newRow("Save As a PDF")
            << "TakMu" << 16 << PdfAct(SaveAsPdf) << description << QString();
        QTest::newRow("automatic save")
            << "TakMu" << 16 << PdfAct(SaveAutomatically) << description << QString();
        QTest::newRow("batch PDF export")
            << "TakMu" << 16 << PdfAct(ExportBatch) << description << "UP000001: ";
        QTest::newRow("Configure TakLcd")
            << "TakLcd" << 17 << PdfAct(Configure) << user << QString();
        QTest::newRow("Configure TakLcdMu")
            << "TakLcdMu" << 18 << PdfAct(Configure) << user << QString();
        QTest::newRow("Configure TakMu")
            << "TakMu" << 16 << PdfAct(Configure) << description + "; " + user << QString();
        // The smart logger's PDF names its sensor, not who configured it.
        QTest::newRow("Configure oTub")
            << "oTub" << 33 << PdfAct(Configure) << QString() << QString();
    }
    void toldOnceLettersFirst()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(PdfAct, act);
        QFETCH(QString, told);
        QFETCH(QString, namedBy);
        PluggedLogger logger(label, FileHoldingThai(quint16(model)));
        MainWindow &window = logger.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FitWindowInto(&window, QRect(0, 0, 1024, 728));
        // The user who configures, logged in, a first name in Thai (typed before its field
        // refused it).
        UserRecord somchai = MakeUser("somchai", UserRecord::Admin, "Admin12");
        somchai.firstName = QString::fromUtf8(kThai);
        PartsOf(window).mainApp->settings.modeUAEnable = 1;
        PartsOf(window).userAdmin->enabled = true;
        PartsOf(window).userAdmin->users = {somchai};
        PartsOf(window).userAdmin->SetCurrentUser(0);

        QStringList shown;
        connect(logger.ui->statusBar, &QStatusBar::messageChanged, this,
                [&shown](const QString &message) { shown << message; });
        act(logger);
        if (QTest::currentTestFailed())
            return;
        QStringList telling;
        for (const QString &message : qAsConst(shown))
            if (message.contains(QString::fromUtf8(kThaiLetters)))
                telling << message;
        if (told.isEmpty()) {
            QVERIFY2(telling.isEmpty(), qPrintable(telling.join('\n')));
            return;
        }
        QVERIFY2(telling.size() == 1, qPrintable(shown.join('\n')));
        const QRegularExpression start('^' + namedBy + QRegularExpression::escape(told));
        QVERIFY2(start.match(telling.first()).hasMatch() && telling.first().contains(told + ':'),
                 qPrintable(telling.first()));
        auto *bar = qobject_cast<NoticeBar *>(logger.ui->statusBar);
        QCOMPARE(bar->currentMessage(), telling.first());
        // What the line shows begins as the notice does and holds every letter, the code
        // points of the last perhaps cut.
        const QString visible = bar->ShownText();
        QVERIFY2(visible.startsWith(telling.first().section('"', 0, 0)), qPrintable(visible));
        for (const char *letter : {u8"\"\u0E44\"", u8"\"\u0E17\"", u8"\"\u0E22\""})
            QVERIFY2(visible.contains(QString::fromUtf8(letter)), qPrintable(visible));
        QCOMPARE(bar->toolTip(), telling.first());
    }

    // A batch of loggers is told once, when every file is written: each logger's unprinted
    // letters first, named by its serial, then the files saved; no notice of one file before.
    void batchToldOnceEveryLoggersLettersFirst()
    {
        QTemporaryDir folder;
        const QStringList names{"THAI", "HINDI", "LATIN"};
        const QList<QByteArray> descriptions{QByteArray("Kho ") + kThai, u8"Kho \u0939\u093F",
                                             "Kho 2"};
        QStringList files;
        for (int i = 0; i < names.size(); ++i) {
            files << folder.filePath(names.at(i) + ".VXL");
            QVERIFY(LoggerFileBuilder(16, "UP00000" + QByteArray::number(i + 1))
                        .U16(330, 300)
                        .Text(278, descriptions.at(i))
                        .WriteTo(files.last()));
        }
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = folder.filePath("out");
        PartsOf(window).openActs->OpenLoggerFiles(files);
        window.Timer();
        QCOMPARE(app.loggers.size(), 3);
        app.SelectIndexes({0, 1, 2});
        QStringList shown;
        connect(window.Form()->statusBar, &QStatusBar::messageChanged, this,
                [&shown](const QString &message) {
                    if (!message.isEmpty())
                        shown << message;
                });
        window.Form()->m_actionExportBatchPdf->trigger();

        QVERIFY2(shown.size() == 1, qPrintable(shown.join('\n')));
        const QString &told = shown.first();
        const QString thai = "UP000001: Description: " + QString::fromUtf8(kThaiLetters) + ':';
        const QString hindi =
            QString::fromUtf8(u8"UP000002: Description: \"\u0939\u093F\" (U+0939 U+093F):");
        const int saved = told.indexOf("Saved:");
        QVERIFY2(told.startsWith(thai) && told.indexOf(hindi) > 0 && told.indexOf(hindi) < saved &&
                     !told.contains("UP000003:"),
                 qPrintable(told));
        QStringList pdfs;
        for (const QString &name : names)
            pdfs << "Saved:" + folder.filePath(name + ".pdf");
        QVERIFY2(told.mid(saved) == pdfs.join(' '), qPrintable(told));
        for (const QString &name : names)
            QVERIFY(QFile::exists(folder.filePath(name + ".pdf")));
    }
};

TALVERIN_TEST(UnprintedLettersTest)
#include "UnprintedLettersTest.moc"
