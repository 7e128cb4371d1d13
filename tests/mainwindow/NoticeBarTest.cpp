#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "dialogs/WindowFit.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NoticeBar.h"
#include "mainwindow/StatusMessages.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

// The status line of the window on the small screens: a message that fits is shown whole; one
// that does not is cut with an ellipsis after its last whole letter that fits, before the
// progress bar, and is whole in the line's tool tip; what the message says stays whole for
// whoever listens to the line.
class NoticeBarTest : public QObject
{
    Q_OBJECT

    // The window shown, fitted to a screen of the width, its poll stopped.
    static bool ShowOn(MainWindow &window, int screenWidth)
    {
        PartsOf(window).mainApp->timer1Sec->stop();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        FitWindowInto(&window, QRect(0, 0, screenWidth, 728));
        return true;
    }

private slots:
    void messageCutWithAnEllipsisIsWholeInItsToolTip_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("cut");
        const QString longNotice =
            QString("The server's reply CalCert_LM000001_Latest.pdf for logger TakLcdMu LM000001 "
                    "came after its request was given up and was dropped. ")
                .repeated(4);
        QTest::newRow("short, 1024") << "Copy Graph to Clipboard." << QString() << 1024 << false;
        QTest::newRow("long, 1366") << longNotice << QString() << 1366 << true;
        QTest::newRow("long beside the progress text, 1024")
            << longNotice << "Ready, please disconnect logger: TakLcdMu LM000001" << 1024 << true;
        // Each e carries its accent: a letter is never parted from its mark.
        QTest::newRow("letters with their marks, 1024")
            << QString("e\u0301").repeated(600) << QString() << 1024 << true;
    }
    void messageCutWithAnEllipsisIsWholeInItsToolTip()
    {
        QFETCH(QString, message);
        QFETCH(QString, progress);
        QFETCH(int, screenWidth);
        QFETCH(bool, cut);
        TestSupport::StoreOfflineSettings();
        MainWindow window;
        QVERIFY(ShowOn(window, screenWidth));
        if (!progress.isEmpty())
            PartsOf(window).progressBar->SetProgressText(progress);
        PartsOf(window).statusMessages->ShowForAction(message, 10);
        QCoreApplication::processEvents();

        auto *bar = qobject_cast<NoticeBar *>(window.statusBar());
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->currentMessage(), message);
        QCOMPARE(bar->toolTip(), message);
        const QString shown = bar->ShownText();
        if (!cut) {
            QCOMPARE(shown, message);
            return;
        }
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        const QString kept = shown.chopped(1);
        QVERIFY2(message.startsWith(kept) && kept.size() < message.size(), qPrintable(shown));
        if (message.startsWith("e\u0301"))
            QVERIFY2(kept.size() % 2 == 0, qPrintable(QString::number(kept.size())));
        // The message starts a few pixels in and ends before the progress bar, when it shows.
        const auto *progressBar =
            bar->findChild<QProgressBar *>(QString(), Qt::FindDirectChildrenOnly);
        const int end =
            progressBar != nullptr && progressBar->isVisible() ? progressBar->x() : bar->width();
        const int drawn = bar->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(drawn < end - 4, qPrintable(QString("%1 of %2").arg(drawn).arg(end)));
    }

    // The progress bar is as wide as its text where the line has the room, and then shows it
    // whole, whatever fraction of a pixel its letters end in. (The serial of "Ready, please
    // disconnect logger: " was cut with an ellipsis beside an empty line before.)
    void progressTextIsWholeWhereTheLineHasRoom_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *serial : {"CF000001", "LM5A0123", "LS9A0042", "TMU00004", "W"})
            QTest::newRow(serial) << QString("Ready, please disconnect logger: ") + serial;
        QTest::newRow("configuring") << "Configure Logger: TakLcdMu LM5A0123";
    }
    void progressTextIsWholeWhereTheLineHasRoom()
    {
        QFETCH(QString, text);
        TestSupport::StoreOfflineSettings();
        MainWindow window;
        QVERIFY(ShowOn(window, 1366));
        PartsOf(window).progressBar->SetProgressText(text);
        QCoreApplication::processEvents();

        const auto *bar = window.statusBar()->findChild<QProgressBar *>();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->text(), text);
        QCOMPARE(bar->width(), bar->sizeHint().width());
    }
};

TALVERIN_TEST(NoticeBarTest)
#include "NoticeBarTest.moc"
