#include "PluggedLogger.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Watchdog.h"
#include "common/WindowParts.h"

#include "files/OpenActs.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QHelpEvent>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

// A path below folder whose name holds a picture tag naming a FIFO of the folder by its whole
// path: the folders between make the tag's slashes. A label that took the text as rich text
// would open the FIFO, and wait for a writer that never comes.
QString PathHoldingATag(const QTemporaryDir &folder, const QString &suffix)
{
    const QString fifo = folder.filePath("fifo");
    const QString tag = "<img src=" + fifo + ">";
    const QString path = folder.path() + "/" + tag + suffix;
    if (!Entries::PlaceFifo(fifo) || !QDir().mkpath(QFileInfo(path).path()))
        return QString();
    return path;
}

} // namespace

// A name read from outside (a file's, a logger's) that holds a tag is shown as it is written,
// wherever the window shows it: a tool tip and a message box never lay it out as rich text, so a
// picture it names is never opened.
class PlainTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void aTagInANameOpensNothing_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::newRow("the status line's tool tip") << "tool tip";
        QTest::newRow("a message box") << "message box";
    }
    void aTagInANameOpensNothing()
    {
        QFETCH(QString, surface);
        QTemporaryDir folder;
        PluggedLogger logger("TakLcd", 17);
        const Watchdog watchdog("a picture named in a text shown by the window", 60);
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        QString told;
        if (surface == "tool tip") {
            // Not opened, as the name is a folder's: the status line names it.
            const QString path = PathHoldingATag(folder, ".vxl");
            QVERIFY(QDir().mkpath(path));
            PartsOf(logger.window).openActs->OpenCommandLineFile(path);
            logger.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
            QStatusBar *bar = logger.window.statusBar();
            QVERIFY2(bar->toolTip().contains("<img src="), qPrintable(bar->toolTip()));
            const QPoint inside(10, bar->height() / 2);
            QHelpEvent help(QEvent::ToolTip, inside, bar->mapToGlobal(inside));
            QApplication::sendEvent(bar, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            told = QToolTip::text();
            QToolTip::hideText();
        } else {
            // A TakMu template for the TakLcd shown: the box names the template's file.
            const QString path = PathHoldingATag(folder, ".vxl");
            QVERIFY(LoggerFileBuilder(16, "CF000002").WriteTo(path));
            answers.ChooseFile(path);
            logger.ui->m_actionLoadTemplate->trigger();
            QCOMPARE(answers.texts.size(), 1);
            told = answers.texts.first();
        }
        QVERIFY2(told.contains("<img src=" + folder.filePath("fifo") + ">"), qPrintable(told));
    }
};

TALVERIN_TEST(PlainTextsTest)

#include "PlainTextsTest.moc"
