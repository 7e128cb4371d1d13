#include "common/TestRegistry.h"

#include "mainwindow/StatusMessages.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

// What stands in the status line when the user acts is not lost to the act's message: a notice
// held for the login and a server's news that waited behind a line about the user's files both
// come back once the act's message has stood its time.
class StatusMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void whatStoodComesBackAfterTheAct_data()
    {
        // Held for the login and standing, or a server's news waiting behind a line about the
        // user's files.
        QTest::addColumn<bool>("held");
        QTest::newRow("held notice") << true;
        QTest::newRow("news behind the files") << false;
    }
    void whatStoodComesBackAfterTheAct()
    {
        QFETCH(bool, held);
        QMainWindow window;
        StatusMessages messages(window);
        messages.secondLength = 20;
        const QString failure = "The update check at the server failed: HTTP status 500.";
        if (held) {
            messages.ShowHeld(failure, 10);
        } else {
            messages.ShowAboutFiles("The download was saved as AB123456_0003.", 10);
            messages.ShowRoutine(failure, 10);
        }

        messages.ShowForAction("Saved:/tmp/AB123456.pdf", 10);

        QCOMPARE(window.statusBar()->currentMessage(), QString("Saved:/tmp/AB123456.pdf"));
        QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(), failure, 5000);
    }
};

TALVERIN_TEST(StatusMessagesTest)
#include "StatusMessagesTest.moc"
