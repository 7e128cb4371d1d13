/*
 * Checks the main window's PDF save actions end to end: each test writes a logger file into a
 * temporary folder and opens it through the command-line open path. It then triggers one menu
 * action and inspects the output folder, the status bar and the text extracted from the produced
 * PDF. The two helpers in the anonymous namespace are shared by the tests. OpenInWindow has to run
 * before an action is triggered, because it points the home path at the output folder and stops
 * the one-second timer, so only its explicit Timer call drives the window.
 */
#include "common/DialogAnswerer.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/ViewerStandIn.h"
#include "common/WindowParts.h"
#include "pdf/ToolOutput.h"

#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the path even when the file could not be opened, so a failed write shows up later as no
// logger being loaded. Every file gets the serial AB123456, which the tests then look for in file
// names and report text.
QString WriteLoggerFile(const QTemporaryDir &folder, quint16 model, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(LoggerFile(model, "AB123456"));
    return path;
}

// Opens a data file of the family of model in the window, with home as output folder.
CMainApp &OpenInWindow(MainWindow &window, const QString &home, const QString &file)
{
    CMainApp &app = *PartsOf(window).mainApp;
    // With the one-second timer stopped, the application does not poll on its own during a test,
    // so only the calls the test makes change its state.
    app.timer1Sec->stop();
    app.settings.HomePath = home;
    // subFolder 0 keeps reports directly in the home path, which is why the tests list HomePath
    // itself for *.pdf.
    app.settings.subFolder = 0;
    // The output folder lies below the temporary folder and does not exist until it is made here.
    QDir().mkpath(home);
    PartsOf(window).openActs->OpenCommandLineFile(file);
    // One call of the window's Timer lets the window act on the newly opened file before the
    // caller triggers an action.
    window.Timer();
    return app;
}

} // namespace

// The window's PDF entries write the data report of an opened file.
class PdfSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void savePdfWritesTheOpenedFilesReport()
    {
        QTemporaryDir folder;
        MainWindow window;
        PartsOf(window).mainApp->settings.pdfstatus = 0x01;
        CMainApp &app =
            OpenInWindow(window, folder.filePath("out"), WriteLoggerFile(folder, 17, "TRIP.VXL"));
        // Exactly one logger must be loaded, so the save below reports on the file just written.
        QCOMPARE(app.loggers.size(), 1);
        window.Form()->m_actionSavePdfFile->trigger();
        const QStringList saved = QDir(app.settings.HomePath).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        // The report's file name begins with the serial and an underscore.
        QVERIFY(saved.first().startsWith("AB123456_"));
        const QString path = app.settings.HomePath + "/" + saved.first();
        QVERIFY(window.statusBar()->currentMessage().startsWith("Saved:"));
        const QString text = PdfText(path);
        QVERIFY(text.contains("AB123456"));
        // Besides the serial, the extracted text must carry a second-page marker, so this report
        // is expected to span more than one page.
        QVERIFY(text.contains("(p.2)"));
        QVERIFY(text.contains("00003"));
    }

    void savedReportOpensWhenAsked_data()
    {
        QTest::addColumn<int>("pdfstatus");
        QTest::addColumn<bool>("opened");
        // Each row gives the pdfstatus value and whether the saved PDF is expected to reach
        // ViewerStandIn.
        QTest::newRow("open") << 0x02 << true;
        QTest::newRow("keep closed") << 0x00 << false;
    }

    void savedReportOpensWhenAsked()
    {
        QFETCH(int, pdfstatus);
        QFETCH(bool, opened);
        QTemporaryDir folder;
        // ViewerStandIn exists before the window, so it is in place when the save runs; its opened
        // list is compared with the saved path below.
        ViewerStandIn viewer;
        MainWindow window;
        PartsOf(window).mainApp->settings.pdfstatus = quint16(pdfstatus);
        CMainApp &app =
            OpenInWindow(window, folder.filePath("out"), WriteLoggerFile(folder, 17, "TRIP.VXL"));
        window.Form()->m_actionSavePdfFile->trigger();
        const QStringList saved = QDir(app.settings.HomePath).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QStringList expected{app.settings.HomePath + "/" + saved.first()};
        // In the open row the list must hold exactly the full path of the one saved PDF, and in
        // the keep closed row it must be empty.
        QCOMPARE(viewer.opened, opened ? expected : QStringList());
    }

    void saveAsPdf()
    {
        QTemporaryDir folder;
        MainWindow window;
        OpenInWindow(window, folder.filePath("out"), WriteLoggerFile(folder, 17, "TRIP.VXL"));
        // The answer is queued before the action so that the file dialog raised by Save As gets a
        // name, one that contains a space.
        DialogAnswerer answers;
        const QString name = folder.filePath("chosen report.pdf");
        answers.ChooseFile(name);
        window.Form()->m_actionSave_As->trigger();
        // No queued answer may be left over, so the action must have raised the file dialog.
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(PdfText(name).contains("AB123456"));
        // Unlike Save PDF, the status line must equal Saved: followed by the chosen path, with no
        // other text.
        QCOMPARE(window.statusBar()->currentMessage(), "Saved:" + name);
    }

    // A description the file holds with letters no font of this computer prints (read from a
    // file, not typed): the report prints a mark for each and keeps them in its text, and the
    // save says once which letters of which field it could not print.
    void saveTellsTheLettersItCouldNotPrint()
    {
        QTemporaryDir folder;
        MainWindow window;
        PartsOf(window).mainApp->settings.pdfstatus = 0x01;
        // TakMu's description (offset 278) in UTF-8: "Kho ไทย 😀".
        const QString file = folder.filePath("TRIP.VXL");
        // The bytes are written escaped into the file at that offset, so the description reaches
        // the window only through the file reader.
        QVERIFY(LoggerFileBuilder(16, "AB123456")
                    .Text(278, "Kho \xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2 \xF0\x9F\x98\x80")
                    .WriteTo(file));
        CMainApp &app = OpenInWindow(window, folder.filePath("out"), file);
        window.Form()->m_actionSavePdfFile->trigger();
        const QStringList saved = QDir(app.settings.HomePath).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QString path = app.settings.HomePath + "/" + saved.first();
        const QString message = window.statusBar()->currentMessage();
        // The message must list the four characters in order, each quoted with its code point, and
        // end with Saved: and the path. It may name the Description field only once, so all four
        // are reported together rather than one message each.
        QVERIFY2(
            message.startsWith(QString::fromUtf8(
                u8"Description: \"\u0E44\" (U+0E44), \"\u0E17\" (U+0E17), \"\u0E22\" (U+0E22), "
                u8"\"\U0001F600\" (U+1F600)")) &&
                message.endsWith("Saved:" + path) && message.count("Description:") == 1,
            qPrintable(message));
        // Although no font could print them, the characters must still be in the PDF's extractable
        // text.
        QVERIFY(PdfText(path).contains(QString::fromUtf8(u8"Kho \u0E44\u0E17\u0E22 \U0001F600")));
    }

    void batchPdfGoesBesideTheFile()
    {
        QTemporaryDir folder;
        MainWindow window;
        // Here the home path is the temporary folder itself, where A1.VXL was written, so beside
        // the file and in the home path are the same place.
        OpenInWindow(window, folder.path(), WriteLoggerFile(folder, 33, "A1.VXL"));
        window.Form()->m_actionExportBatchPdf->trigger();
        // The batch PDF is named after the data file's base name: A1.VXL gives A1.pdf.
        QVERIFY(QFile::exists(folder.filePath("A1.pdf")));
        QVERIFY(PdfText(folder.filePath("A1.pdf")).contains("Multi-use Smart Logger"));
    }

    void humidityFamiliesWriteTheirReport_data()
    {
        QTest::addColumn<int>("model");
        // The rows differ only in the model number written into the file; both go through the same
        // checks.
        QTest::newRow("TakLcdMu") << 18;
        QTest::newRow("TakMu") << 16;
    }

    void humidityFamiliesWriteTheirReport()
    {
        QFETCH(int, model);
        QTemporaryDir folder;
        MainWindow window;
        PartsOf(window).mainApp->settings.pdfstatus = 0x01;
        CMainApp &app = OpenInWindow(window, folder.filePath("out"),
                                     WriteLoggerFile(folder, quint16(model), "MU.VXL"));
        QCOMPARE(app.loggers.size(), 1);
        window.Form()->m_actionSavePdfFile->trigger();
        const QStringList saved = QDir(app.settings.HomePath).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        QVERIFY(window.statusBar()->currentMessage().startsWith("Saved:"));
        const QString text = PdfText(app.settings.HomePath + "/" + saved.first());
        QVERIFY(text.contains("AB123456"));
        QVERIFY(text.contains("Multi-use"));
        QVERIFY(text.contains("ELAPSED"));
    }
};

TALVERIN_TEST(PdfSaveTest)
#include "PdfSaveTest.moc"
