/*
 * Checks CMessage's form and countdown: each Timer call lowers countdown by one and hides the
 * dialog when it reaches zero, while a countdown already at zero leaves it open.
 */
#include "common/TestRegistry.h"

#include "dialogs/CMessage.h"

#include <QLabel>
#include <QTest>

class CMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void formHasTitleAndLabel()
    {
        CMessage message;
        QCOMPARE(message.windowTitle(), QString("Dialog"));
        const QList<QLabel *> labels = message.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.at(0)->text(), QString("TextLabel"));
    }

    void closesWhenCountdownReachesZero()
    {
        CMessage message;
        message.countdown = 2;
        message.show();
        // Calling Timer directly makes each tick immediate: 2 drops to 1 with the window still
        // shown, then 1 to 0 hides it.
        message.Timer();
        QVERIFY(message.isVisible());
        QCOMPARE(message.countdown, 1);
        message.Timer();
        QVERIFY(!message.isVisible());
        QCOMPARE(message.countdown, 0);
    }

    void withoutCountdownStaysOpen()
    {
        CMessage message;
        message.show();
        message.Timer();
        QVERIFY(message.isVisible());
        QCOMPARE(message.countdown, 0);
    }
};

TALVERIN_TEST(CMessageTest)
#include "CMessageTest.moc"
